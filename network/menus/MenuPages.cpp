/*
 * Passes the class descriptors of the three wireless menu pages to the runtime's class registry;
 * no page is built here.
 */
#include "network/menus/MenuPages.h"

#include "kit/runtime/ClassRegistry.h"
#include "network/menus/WirelessInformationMenu.h"
#include "network/menus/WirelessSetupMenus.h"

namespace Network {

void RegisterWirelessMenus()
{
    Kit::RegisterClass(WirelessSetupMenu::ClassOf());
    Kit::RegisterClass(EasySetupMenu::ClassOf());
    Kit::RegisterClass(WirelessInformationMenu::ClassOf());
}

}  // namespace Network
