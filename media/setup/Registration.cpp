/*
 * Enters the setup pages and menus in the class registry. This has to run before they are looked
 * up by name, which some page constructors do already.
 */
#include "media/setup/Registration.h"

#include "kit/runtime/ClassRegistry.h"
#include "media/setup/DeviceNameSetupDialog.h"
#include "media/setup/DmsDeviceInfo.h"
#include "media/setup/RendererDialogs.h"
#include "media/setup/RendererMenus.h"
#include "media/setup/SelectMediaControllerDialog.h"

namespace MediaPlayer {

void RegisterSetupPages()
{
    // RendererQuestionDialog is left out because it serves as the base of the three question pages
    // and is not opened itself.
    Kit::RegisterClass(MediaRenderSetupMenu::ClassOf());
    Kit::RegisterClass(MediaControllerSetupMenu::ClassOf());
    Kit::RegisterClass(MediaPlayerSetupMenu::ClassOf());
    Kit::RegisterClass(MediaRendererOnOffDialog::ClassOf());
    Kit::RegisterClass(AccessControlSelectDialog::ClassOf());
    Kit::RegisterClass(SelectMediaControllerConfirmDialog::ClassOf());
    Kit::RegisterClass(MaximumVolumeSetupDialog::ClassOf());
    Kit::RegisterClass(DeviceNameSetupDialog::ClassOf());
    Kit::RegisterClass(DmsDeviceInfo::ClassOf());
    Kit::RegisterClass(SelectMediaControllerDialog::ClassOf());
}

}  // namespace MediaPlayer
