/*
 * Drives the scan page, which is either searching (ShowWaiting 1) or idle (0); ConfigScan makes
 * the switch. A search ends with a WlanScanCompleteEvent or with ScanTimeout, and both go idle
 * before the notice is shown or removed. The list reports a choice to DoSelectAP, which picks the
 * next dialog, and EnterNextState passes it the mode and the network's name.
 */
#include "network/setup/WirelessScanDialog.h"

#include "core/primitives/KeyRoutingParameter.h"
#include "core/subsystem/State.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/UserRefInt.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "network/setup/EasySetupPages.h"
#include "network/setup/NetworkConfirmDialog.h"
#include "network/setup/NetworkStatusDialog.h"
#include "resources/strings/Strings.h"

namespace Network {

namespace {

constexpr Kit::Point NoticeOrigin {283, 145};
constexpr int32_t WpsPinEnroll = 0;
constexpr int32_t WpsPinRegister = 1;

}  // namespace

WirelessScanDialog::WirelessScanDialog()
{
    OnSetCaption(OptionDatabase::TextOf(&Strings::NetworkingMenuWirelessScan));
    OnSetBounds({0, 0, 560, 360});
    IsShortcut = true;
    OnSetNextState(&NetworkStatusDialog::ClassOf());
    List->OnSetBounds({16, 56, 476, 266});
    List->OnConnectAP = Kit::SlotOf(this, &WirelessScanDialog::DoSelectAP);
    Add(List);
    OnSetFocus(List);
    OnSetShowWaiting(1);
}

void WirelessScanDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ZornNetworkWidgetClass::Initialize(parameter);
    // Without such a payload Mode keeps its default, the plain scan.
    if (auto* box = Kit::Cast<RuziRiv::UserRefInt>(parameter ? parameter->Data.Get() : nullptr))
        Mode = box->Value;
    // With kept results the page starts idle, otherwise it starts out searching.
    ConfigScan(!Setup()->KeepScanResult);
    List->Initialize(Kit::New<Primitives::KeyRoutingParameter>(this));
}

void WirelessScanDialog::ConfigScan(bool on)
{
    if (on) {
        ShowNoApFound(false);
        OnSetShowWaiting(1);
        OnTimeOut = Kit::SlotOf(this, &WirelessScanDialog::ScanTimeout);
    } else {
        List->StopSearching();
        OnSetShowWaiting(0);
        OnSetTimeOutValue(IdleTimeOut);
        OnTimeOut = Kit::SlotOf(this, &WirelessScanDialog::ClearAllSlot);
    }
    // Off and on again restarts the clock for the slot just set.
    SetTimeout(false);
    SetTimeout(true);
}

void WirelessScanDialog::ScanTimeout(Kit::XObject*)
{
    ConfigScan(false);
    ShowNoApFound(true);
}

// NoAp is set exactly while the notice is on the page, so showing it twice adds only one.
void WirelessScanDialog::ShowNoApFound(bool show)
{
    if (show) {
        if (NoAp)
            return;
        auto* notice = Kit::New<NoApFound>();
        notice->OnSetOrigin(NoticeOrigin);
        Add(notice);
        NoAp = notice;
        return;
    }
    if (NoApFound* notice = NoAp) {
        Remove(notice);
        NoAp = nullptr;
    }
    // Hiding returns the focus to the list even if no notice was up.
    OnSetFocus(List);
}

Kit::XObject* WirelessScanDialog::HandleEvent(Core::Event* event)
{
    if (Kit::IsA(event, &Events::WlanScanCompleteEvent::ClassOf())) {
        ConfigScan(false);
        const bool none = List->GetScanResult() == 0;
        if (!none)
            OnSetFocus(List);
        ShowNoApFound(none);
        return this;
    }
    auto* key = Kit::Cast<Core::KeyEvent>(event);
    if (key && key->Down && key->Code == Core::KEY_FUNC1) {
        // During a search F1 doesn't start a second scan; it only restarts the time-out.
        if (ShowWaiting != 1) {
            ConfigScan(true);
            List->StartScan();
        }
        ResetTimeout();
        return this;
    }
    if (key && key->Down && key->Code == Core::KEY_OK) {
        ResetTimeout();
        return this;
    }
    return ZornNetworkWidgetClass::HandleEvent(event);
}

void WirelessScanDialog::DoSelectAP(Kit::XObject*)
{
    // A choice made while the search is running is ignored.
    if (ShowWaiting == 1)
        return;
    if (Mode == ModeWpsPin) {
        // A PIN mode other than these two leaves NextState as it is, at first NetworkStatusDialog.
        const int32_t pinMode = MainApp::Settings().OnGetWPSPinMode();
        if (pinMode == WpsPinEnroll)
            OnSetNextState(&WPSGeneratePinDialog::ClassOf());
        else if (pinMode == WpsPinRegister)
            OnSetNextState(&PinEnterDialog::ClassOf());
    } else {
        // Security 0 needs no key and goes straight to the status page; any other value asks for
        // the key first.
        OnSetNextState(List->SelectedSecurity != 0 ? &PinEnterDialog::ClassOf() : &NetworkStatusDialog::ClassOf());
    }
    EnterNextState();
}

// Closes first, then reads the next state, mode and name from the closed dialog, while the
// NoCollection is in scope. Without a next state or an owner it ends there, with nothing opened.
void WirelessScanDialog::EnterNextState()
{
    Kit::NoCollection holding;
    Close();
    const Kit::Class* next = OnGetNextState();
    NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem();
    if (!next || !owner)
        return;
    auto* box = Kit::New<RuziRiv::UserRefInt>(Mode, OriginTag());
    box->Text = List->SelectedNetworkName;
    auto* state = Kit::New<SubSystem::State>(next, box);
    state->PrevState = &GetClass();
    owner->ChangeState(state);
}

void WirelessScanDialog::DoCancel()
{
    // The scan is stopped before the base class closes the dialog.
    Setup()->WLAN_StopScan();
    ZornNetworkWidgetClass::DoCancel();
}

void WirelessScanDialog::ClearAllSlot(Kit::XObject*)
{
    ClearAll();
}

}  // namespace Network
