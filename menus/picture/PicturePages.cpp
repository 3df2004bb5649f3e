/*
 * Hands the class object of each picture and colour page to the kit's class registry in one call.
 */
#include "menus/picture/PicturePages.h"

#include "kit/runtime/ClassRegistry.h"
#include "menus/picture/ColorCalibrationMenus.h"
#include "menus/picture/PictureMenus.h"

namespace MenuSystem {

void RegisterPicturePages()
{
    // The registry is given what ClassOf() returns; no page is constructed by this function
    // itself. Including a page's header is not enough to register it here: each page class needs
    // its own call in this list.
    Kit::RegisterClass(PictureMenu::ClassOf());
    Kit::RegisterClass(AdvancedPictureMenu::ClassOf());
    Kit::RegisterClass(ExpertPictureMenu::ClassOf());
    Kit::RegisterClass(NoiseReductionMenu::ClassOf());
    Kit::RegisterClass(CrispenMenu::ClassOf());
    Kit::RegisterClass(AutoBrightnessSensorMenu::ClassOf());
    Kit::RegisterClass(ColorSensorSettingsMenu::ClassOf());
    Kit::RegisterClass(PicturePositionMenu::ClassOf());
    Kit::RegisterClass(PCSettingsMenu::ClassOf());
    Kit::RegisterClass(OrvelDCRMenu::ClassOf());
    Kit::RegisterClass(WhiteBalanceMenu::ClassOf());
    Kit::RegisterClass(WhiteBalance2PMenu::ClassOf());
    Kit::RegisterClass(WhiteBalance10PMenu::ClassOf());
    Kit::RegisterClass(RGBFilterMenu::ClassOf());
    Kit::RegisterClass(BaseColorAdjustmentMenu::ClassOf());
}

}  // namespace MenuSystem
