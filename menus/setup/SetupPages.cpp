#include "menus/setup/SetupPages.h"

#include "kit/runtime/ClassRegistry.h"
#include "menus/setup/AVConnectionMenu.h"
#include "menus/setup/ChBrowserSetupMenu.h"
#include "menus/setup/PreferencesMenu.h"
#include "menus/setup/SetupMenu.h"

namespace MenuSystem {

void RegisterSetupPages()
{
    Kit::RegisterClass(SetupMenu::ClassOf());
    Kit::RegisterClass(TVSettingsMenu::ClassOf());
    Kit::RegisterClass(AVConnectionMenu::ClassOf());
    Kit::RegisterClass(HDMISettingsMenu::ClassOf());
    Kit::RegisterClass(HDMIInputModeMenu::ClassOf());
    Kit::RegisterClass(ChBrowserSetupMenu::ClassOf());
    Kit::RegisterClass(PreferencesMenu::ClassOf());
    Kit::RegisterClass(CECSetupMenu::ClassOf());
    Kit::RegisterClass(EnergySavingSettingsMenu::ClassOf());
}

}  // namespace MenuSystem
