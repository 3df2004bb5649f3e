#include "menus/setup/SetupPages.h"

#include "kit/runtime/ClassRegistry.h"
#include "menus/setup/AVConnectionMenu.h"
#include "menus/setup/ChBrowserSetupMenu.h"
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
}

}  // namespace MenuSystem
