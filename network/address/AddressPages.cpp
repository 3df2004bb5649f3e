/*
 * Collects the class objects of the address dialogs and menu pages in one local array and
 * registers them in a loop. The shared base AddressSetupMenu is not listed, only the pages built
 * on it.
 */
#include "network/address/AddressPages.h"

#include "kit/runtime/ClassRegistry.h"
#include "network/address/AddressMenus.h"
#include "network/address/ESNDialog.h"
#include "network/address/IPConfigDialog.h"
#include "network/address/NetworkSetupDialog.h"

namespace Network {

void RegisterAddressPages()
{
    const Kit::Class* pages[] = {
        &NetworkSetupDialog::ClassOf(),       &IPConfigDialog::ClassOf(),     &ESNDialog::ClassOf(),
        &AdvancedNetworkSetupMenu::ClassOf(), &IPAddressSetupMenu::ClassOf(), &DNSSetupMenu::ClassOf(),
        &MACAddressMenu::ClassOf(),
    };
    for (const Kit::Class* page : pages)
        Kit::RegisterClass(*page);
}

}  // namespace Network
