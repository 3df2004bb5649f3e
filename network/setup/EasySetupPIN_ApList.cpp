/*
 * Shows a generated PIN above a list of scanned networks and opens the PIN setup page for the
 * chosen one. Scanning, its time-out and the empty-result notice come from the ApListPage
 * templates, which see events before the base class does.
 */
#include "network/setup/EasySetupPIN_ApList.h"

#include "facade/optiondb/OptionDataClass.h"
#include "network/setup/ApListPage.h"
#include "network/setup/CancelDialog.h"
#include "network/setup/EasySetupPages.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/strings/Strings.h"

namespace Network {

Kit::String PinText(int32_t pin)
{
    // Going through uint32_t keeps the text free of a minus sign: -1 would become 4294967295.
    // Shorter numbers are filled with zeros up to PinDigits.
    return Kit::String::FromInt(static_cast<int64_t>(static_cast<uint32_t>(pin)), EasySetupPIN_ApList::PinDigits, u'0');
}

EasySetupPIN_ApList::EasySetupPIN_ApList()
{
    OnSetBounds({0, 0, 750, 390});
    OnSetCaption(OptionDatabase::TextOf(&Strings::SID_EASY_SETUP_PIN));
    OnSetInfo("Enter the PIN into your AP or PC.");
    HelpString = HelpLabelList({&Strings::SID_ENTER, &Strings::SID_AP_SCAN, &Strings::SID_BACK});
    HelpMask = NonMenuSystem::HelpOk | NonMenuSystem::HelpRed | NonMenuSystem::HelpReturn;
    OnSetTimeOutValue(ScanTimeOut);
    OnTimeOut = Kit::SlotOf(this, &EasySetupPIN_ApList::ScanTimeout);
    OnSetNextState(&EasySetupPIN::ClassOf());
    OnSetPrevState(ClassNamed("Network::EasySetupMenu"));
    PinRow->OnSetBounds({151, 73, 566, 98});
    PinRow->OnSetText(OptionDatabase::TextOf(&Strings::SID_PIN));
    // The row only displays the PIN, so it is disabled and the list takes the focus.
    PinRow->OnSetEnabled(false);
    Add(PinRow);
    List->OnSetOrigin({19, 120});
    List->OnConnectAP = Kit::SlotOf(this, &EasySetupPIN_ApList::DoConnectAP);
    Add(List);
    OnSetFocus(List);
    OnSetShowWaiting(WaitingBusy);
}

void EasySetupPIN_ApList::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    NetworkWidgetClass::Initialize(parameter);
    ApListPage::Initialize(this);
    // A PIN is requested each time the page is initialized. One string feeds both the row and the
    // list, so the PIN on screen matches the one the list holds.
    const Kit::String pin = PinText(ApListPage::ScanSetup()->WPS_GeneratePin());
    PinRow->OnSetValueString(pin);
    List->OnSetPIN(pin);
}

Kit::XObject* EasySetupPIN_ApList::HandleEvent(Core::Event* event)
{
    if (Kit::XObject* handled = ApListPage::HandleEvent(this, event))
        return handled;
    return NetworkWidgetClass::HandleEvent(event);
}

void EasySetupPIN_ApList::DoCancel()
{
    // Stops the scan before the base class cancels the page.
    ApListPage::ScanSetup()->WLAN_StopScan();
    NetworkWidgetClass::DoCancel();
}

void EasySetupPIN_ApList::DoConnectAP(Kit::XObject*)
{
    // A choice made during a scan is ignored.
    if (ShowWaiting != WaitingBusy)
        EnterNextState();
}

void EasySetupPIN_ApList::ScanTimeout(Kit::XObject*)
{
    ApListPage::ScanTimeout(this);
}

}  // namespace Network
