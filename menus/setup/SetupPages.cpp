/*
 * Hands the class objects of the setup pages to the Kit registry, where Kit::FindClass can look
 * them up by name. The function only passes class objects on; it creates no page itself.
 */
#include "menus/setup/SetupPages.h"

#include "kit/runtime/ClassRegistry.h"
#include "menus/setup/AVConnectionMenu.h"
#include "menus/setup/AutoInputMenu.h"
#include "menus/setup/ChBrowserSetupMenu.h"
#include "menus/setup/ClosedCaptionMenu.h"
#include "menus/setup/DigitalCCMenu.h"
#include "menus/setup/DisplaySettingsMenu.h"
#include "menus/setup/ParentalLocksMenu.h"
#include "menus/setup/PreferencesMenu.h"
#include "menus/setup/SetupMenu.h"

namespace MenuSystem {

void RegisterSetupPages()
{
    Kit::RegisterClass(SetupMenu::ClassOf());
    Kit::RegisterClass(TVSettingsMenu::ClassOf());
    Kit::RegisterClass(AutoInputMenu::ClassOf());
    Kit::RegisterClass(AVConnectionMenu::ClassOf());
    Kit::RegisterClass(HDMISettingsMenu::ClassOf());
    Kit::RegisterClass(HDMIInputModeMenu::ClassOf());
    Kit::RegisterClass(ChBrowserSetupMenu::ClassOf());
    Kit::RegisterClass(PreferencesMenu::ClassOf());
    // This class and EnergySavingSettingsMenu are declared in PreferencesMenu.h, as TVSettingsMenu
    // is in SetupMenu.h. A page class added to a shared header still needs a line of its own here.
    Kit::RegisterClass(CECSetupMenu::ClassOf());
    Kit::RegisterClass(DisplaySettingsMenu::ClassOf());
    Kit::RegisterClass(EnergySavingSettingsMenu::ClassOf());
    Kit::RegisterClass(ClosedCaptionMenu::ClassOf());
    Kit::RegisterClass(DigitalCCMenu::ClassOf());
    Kit::RegisterClass(ParentalLocksMenu::ClassOf());
    Kit::RegisterClass(PINSettingMenu::ClassOf());
}

}  // namespace MenuSystem
