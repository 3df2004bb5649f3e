/*
 * Enters the wireless setup, test and status pages into the class registry, from which
 * Kit::FindClass, and so ClassNamed, looks classes up by name. It has to run before the first such
 * lookup, because a name not yet registered gives null, and a page whose next state is null closes
 * without opening anything.
 */
#include "network/setup/NetworkPages.h"

#include "kit/runtime/ClassRegistry.h"
#include "network/setup/AssistedSetup_ApInfo.h"
#include "network/setup/AssistedSetup_ApList.h"
#include "network/setup/CancelDialog.h"
#include "network/setup/EasySetupPIN_ApList.h"
#include "network/setup/EasySetupPages.h"
#include "network/setup/NetworkConfirmDialog.h"
#include "network/setup/NetworkConnectionTest.h"
#include "network/setup/NetworkStatusDialog.h"
#include "network/setup/SetupErrorPages.h"
#include "network/setup/WirelessAdvancedDialog.h"
#include "network/setup/WirelessInformationPages.h"
#include "network/setup/WirelessScanDialog.h"

namespace Network {

void RegisterPages()
{
    // A new page that is to be opened by name needs its entry here. Pages opened through
    // ClassOf(), as NetworkConnectionTest opens NetworkTestFail, do not depend on the lookup.
    const Kit::Class* pages[] = {
        &EasySetupPBC::ClassOf(),
        &EasySetupPIN::ClassOf(),
        &EasySetupPIN_ApList::ClassOf(),
        &EasySetup_ApInfo::ClassOf(),
        &EasySetup_PINApInfo::ClassOf(),
        &AssistedSetup_ApList::ClassOf(),
        &AssistedSetup_ApInfo::ClassOf(),
        &ManualSetup_ApInfo::ClassOf(),
        &AssistedSetup_ApConnected::ClassOf(),
        &ManualSetup_ApConnected::ClassOf(),
        &CheckNoEncryption::ClassOf(),
        &CancelDialog::ClassOf(),
        &AssistedSetupSecureError::ClassOf(),
        &AssistedSetupInvalidName::ClassOf(),
        &AssistedSetupInvalidWEPKey::ClassOf(),
        &AssistedSetupInvalidWPAKey::ClassOf(),
        &AssistedSetupNoApFound::ClassOf(),
        &NetworkConnectionTest::ClassOf(),
        &NetworkTestSuccess::ClassOf(),
        &NetworkTestFail::ClassOf(),
        &WirelessInformation_ApList::ClassOf(),
        &WirelessInformation_ApInfo::ClassOf(),
        &WirelessScanDialog::ClassOf(),
        &NetworkStatusDialog::ClassOf(),
        &ConnectionTestDialog::ClassOf(),
        &WPSPBCDialog::ClassOf(),
        &WPSGeneratePinDialog::ClassOf(),
        &PinEnterDialog::ClassOf(),
        &WirelessAdvancedDialog::ClassOf(),
    };
    // The array lasts for this call only; what is registered is the class object behind each
    // pointer.
    for (const Kit::Class* page : pages)
        Kit::RegisterClass(*page);
}

}  // namespace Network
