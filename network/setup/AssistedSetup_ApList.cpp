/*
 * Lists scanned networks and opens the next page for the chosen one, with a variant for wireless
 * information. The scan logic sits in the ApListPage templates, which call back into this class
 * through List, NoAp and ScanTimeout. Events go to those templates first and reach the base class
 * only if they answer null.
 */
#include "network/setup/AssistedSetup_ApList.h"

#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/Concerns.h"
#include "facade/ruziriv/NetworkSetup.h"
#include "network/setup/ApListPage.h"
#include "network/setup/AssistedSetup_ApInfo.h"
#include "network/setup/CancelDialog.h"
#include "network/setup/WirelessInformationPages.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/strings/Strings.h"

namespace Network {

// Defined once for all pages that use the ApListPage templates, so the header needs no access to
// MainApp.
RuziRiv::NetworkSetup* ApListPage::ScanSetup()
{
    return MainApp::NetworkSetup();
}

AssistedSetup_ApList::AssistedSetup_ApList()
{
    OnSetBounds({0, 0, 750, 320});
    OnSetCaption(OptionDatabase::TextOf(&Strings::SID_ASSISTED_SETUP));
    HelpString = HelpLabelList({&Strings::SID_ENTER, &Strings::SID_AP_SCAN, &Strings::SID_BACK});
    HelpMask = NonMenuSystem::HelpOk | NonMenuSystem::HelpRed | NonMenuSystem::HelpReturn;
    OnSetTimeOutValue(ScanTimeOut);
    OnTimeOut = Kit::SlotOf(this, &AssistedSetup_ApList::ScanTimeout);
    OnSetNextState(&AssistedSetup_ApInfo::ClassOf());
    OnSetPrevState(ClassNamed("Network::WirelessSetupMenu"));
    List->OnSetOrigin({19, 50});
    List->OnConnectAP = Kit::SlotOf(this, &AssistedSetup_ApList::DoSelectAP);
    Add(List);
    OnSetFocus(List);
    // Starts as busy, so DoSelectAP ignores a choice until ConfigScan reports the page idle.
    OnSetShowWaiting(WaitingBusy);
}

void AssistedSetup_ApList::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    NetworkWidgetClass::Initialize(parameter);
    ApListPage::Initialize(this);
}

Kit::XObject* AssistedSetup_ApList::HandleEvent(Core::Event* event)
{
    if (Kit::XObject* handled = ApListPage::HandleEvent(this, event))
        return handled;
    return NetworkWidgetClass::HandleEvent(event);
}

void AssistedSetup_ApList::DoCancel()
{
    // The scan is stopped before the base class cancels the page, so it doesn't run on without its
    // page.
    ApListPage::ScanSetup()->WLAN_StopScan();
    NetworkWidgetClass::DoCancel();
}

void AssistedSetup_ApList::DoSelectAP(Kit::XObject*)
{
    // While a scan runs the list can still change, so a choice is dropped, not queued.
    if (ShowWaiting != WaitingBusy)
        EnterNextState();
}

void AssistedSetup_ApList::ScanTimeout(Kit::XObject*)
{
    ApListPage::ScanTimeout(this);
}

WirelessInformation_ApList::WirelessInformation_ApList()
{
    // Replaces the values set by the base constructor; scanning and selection stay the same.
    OnSetCaption(OptionDatabase::TextOf(&Strings::SID_WIRELESS_INFORMATION));
    OnSetPrevState(ClassNamed("Network::WirelessInformationMenu"));
    OnSetNextState(&WirelessInformation_ApInfo::ClassOf());
    List->ProtocolMode = true;
}

}  // namespace Network
