/*
 * Hands the class objects of the 3D menus, mode and format choosers, start message, display-mode
 * banner and information dialog to the class registry. It creates no page itself, so it has to run
 * before the first lookup of one by name.
 */
#include "menus/threed/ThreeDPages.h"

#include "kit/runtime/ClassRegistry.h"
#include "menus/threed/ThreeDChoosers.h"
#include "menus/threed/ThreeDMenu.h"
#include "menus/threed/ThreeDNotices.h"
#include "menus/threed/ThreeDStart.h"

namespace ThreeD {

void RegisterThreeDPages()
{
    Kit::RegisterClass(ThreeDMenu::ClassOf());
    Kit::RegisterClass(ThreeDPinMenu::ClassOf());
    Kit::RegisterClass(ThreeDSafetyMenu::ClassOf());
    Kit::RegisterClass(SelectMode_Button::ClassOf());
    Kit::RegisterClass(SelectMode_Flag::ClassOf());
    Kit::RegisterClass(SelectFormat::ClassOf());
    Kit::RegisterClass(Select2DFormat::ClassOf());
    Kit::RegisterClass(DisplayMode::ClassOf());
    Kit::RegisterClass(StartMessage::ClassOf());
    Kit::RegisterClass(ImportantInfoDialog::ClassOf());
}

}  // namespace ThreeD
