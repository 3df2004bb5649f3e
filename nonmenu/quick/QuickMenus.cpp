/*
 * Registers the quick form classes at start-up and holds the one picture event class that is
 * handed in from outside.
 */
#include "nonmenu/quick/QuickMenus.h"

#include "kit/runtime/ClassRegistry.h"
#include "nonmenu/quick/PlayerControlMenu.h"
#include "nonmenu/quick/Quick3DSettings.h"
#include "nonmenu/quick/QuickMenu.h"
#include "nonmenu/quick/QuickSubMenus.h"

namespace QuickMenu {

namespace {

// Set at start-up on the GUI thread, read there.
const Kit::Class* PictureEventClass = nullptr;

}  // namespace

void SetViewerPictureEvent(const Kit::Class* cls)
{
    PictureEventClass = cls;
}

const Kit::Class* ViewerPictureEvent()
{
    // Null until SetViewerPictureEvent has been called, so a caller has to allow for having no
    // class to pass on.
    return PictureEventClass;
}

void RegisterQuickMenus()
{
    Kit::RegisterClass(QuickMenu::ClassOf());
    Kit::RegisterClass(PictureMenu::ClassOf());
    Kit::RegisterClass(AudioMenu::ClassOf());
    Kit::RegisterClass(ScaleWindowMenu::ClassOf());
    Kit::RegisterClass(BgMusicMenu::ClassOf());
    Kit::RegisterClass(Quick3DSettings::ClassOf());
    Kit::RegisterClass(PlayerControlMenu::ClassOf());
}

}  // namespace QuickMenu
