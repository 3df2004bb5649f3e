/*
 * Runs the pages of a WPS join from waiting to result. A waiting page moves a status value on a
 * connect-complete event or on its own time-out; the status setter changes the text and, for a
 * final answer other than a join, ends the busy state. The next time-out reads that status to
 * choose the page to open, so one timer serves in turn as join limit, short pause and closing
 * delay. The result pages share one base class that shows the wireless link's record, and differ
 * in caption and previous page.
 */
#include "network/setup/EasySetupPages.h"

#include "core/events/MiddlewareEvents.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/Concerns.h"
#include "facade/ruziriv/HelpTexts.h"
#include "facade/ruziriv/NetworkSetup.h"
#include "network/setup/AssistedSetup_ApInfo.h"
#include "network/setup/CancelDialog.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/strings/Strings.h"

namespace Network {

namespace {

using OptionDatabase::TextOf;

constexpr int32_t WaitTimeOut = 120000;
constexpr int32_t ResultTimeOut = 60000;
// How long "AP found." stays before the result page.
constexpr int32_t FoundDelay = 2000;

// A page whose message fills the space under the caption, vertically centred.
void CentreInfo(NetworkWidgetClass* page)
{
    // Reads the page's size, so the bounds must be set first. For 560 x 150 the text box becomes
    // {20, 40, 540, 140}, 520 wide and 100 high.
    const Kit::Point size = page->OnGetSize();
    page->InfoView->OnSetAlignV(Views::AlignMiddle);
    page->InfoView->OnSetBounds({20, 40, size.X - 20, size.Y - 10});
}

// What the WPS waiting pages share: busy, asking before a cancel, two minutes.
template <class Page>
void SetUpWaitingPage(Page* page, const Resources::StringConstant* caption, const Kit::String& info)
{
    // Wider and taller than 470 x 130, so that the texts fit without shrinking
    // the font.
    page->OnSetBounds({0, 0, 560, 150});
    page->OnSetCaption(TextOf(caption));
    page->OnSetInfo(info);
    CentreInfo(page);
    page->OnSetTimeOutValue(WaitTimeOut);
    page->OnTimeOut = Kit::SlotOf(page, &Page::DoTimeout);
    const Kit::Class* menu = ClassNamed("Network::EasySetupMenu");
    // Both directions lead to the menu while the join is open; DoTimeout replaces the next state
    // with the result page once the join has succeeded.
    page->OnSetNextState(menu);
    page->OnSetPrevState(menu);
    page->OnSetShowWaiting(NetworkWidgetClass::WaitingBusy);
    page->PromptCancel = true;
}

// A final answer of a waiting page: the busy state ends, OK goes on.
void EndWaiting(NetworkWidgetClass* page)
{
    // The time-out is left alone here, so a caller that wants a new delay has to set and restart
    // it itself.
    page->OnSetShowWaiting(NetworkWidgetClass::WaitingRemoved);
    page->HelpString = TextOf(&Strings::SID_ENTER);
    page->HelpMask = NonMenuSystem::HelpOk;
    page->ShowHelp();
}

// The status of a connect-complete event; -1 for any other event.
int32_t ConnectStatus(Core::Event* event)
{
    auto* done = Kit::Cast<Events::WlanConnectCompleteEvent>(event);
    return done ? done->Status : -1;
}

}  // namespace

RuziRiv::NetworkSetup* Setup()
{
    return MainApp::NetworkSetup();
}

Structures::WLAN_Info* ChosenAccessPoint()
{
    RuziRiv::NetworkSetup* setup = Setup();
    const int32_t index = setup->SelectedIndex;
    // The index is checked against both the number of results and the capacity of the array, since
    // a count above MaxAccessPoints would otherwise allow a read past its end. With no results,
    // index 0 already gives null.
    if (index < 0 || index >= setup->NumAccessPoints || index >= RuziRiv::NetworkSetup::MaxAccessPoints)
        return nullptr;
    return setup->AccessPoints[index];
}

EasySetupPBC::EasySetupPBC()
{
    SetUpWaitingPage(this, &Strings::SID_EASY_SETUP_PBC,
                     Kit::String("Push the appropriate button on your AP.\nPlease wait until the AP has been found."));
}

void EasySetupPBC::OnSetAP_Num(int32_t value)
{
    AP_Num = value;
    switch (value) {
    case Searching:
        // Still searching: the text of the constructor and the busy state stay.
        return;
    case Failed:
        OnSetInfo(TextOf(&Strings::SID_PBC_SEARCH_FAILURE));
        break;
    case Joined:
        OnSetInfo(TextOf(&Strings::SID_PBC_SEARCH_SUCCESS));
        // Returns before EndWaiting: a joined page stays busy for the short delay until DoTimeout
        // opens the result page.
        return;
    case WrongName:
        OnSetInfo(TextOf(&Strings::SID_PIN_SEARCH_BAD_SSID));
        break;
    default:
        // Any value without a case of its own, such as 3, is shown as several access points found.
        OnSetInfo(TextOf(&Strings::SID_PBC_SEARCH_MULTIPLE_FOUND));
        break;
    }
    EndWaiting(this);
}

Kit::XObject* EasySetupPBC::HandleEvent(Core::Event* event)
{
    if (!Kit::IsA(event, &Events::WlanConnectCompleteEvent::ClassOf()))
        return NetworkWidgetClass::HandleEvent(event);
    if (ConnectStatus(event) == Events::WlanConnectCompleteEvent::Complete) {
        OnSetAP_Num(Joined);
        // The new delay is set before the timer is switched off and on, so that the two seconds
        // count from the join and not from the opening of the page.
        OnSetTimeOutValue(FoundDelay);
        SetTimeout(false);
        SetTimeout(true);
    } else {
        OnSetAP_Num(Failed);
    }
    return this;
}

// With no answer at all the page passes here twice: after 120 s Searching becomes Failed and the
// timer restarts with 60 s, then the second time-out goes back to the menu. A joined page passes
// once, after its 2 s.
void EasySetupPBC::DoTimeout(Kit::XObject*)
{
    if (AP_Num == Searching) {
        OnSetAP_Num(Failed);
        OnSetTimeOutValue(ResultTimeOut);
        SetTimeout(false);
        SetTimeout(true);
    } else if (AP_Num == Joined) {
        OnSetNextState(&EasySetup_ApInfo::ClassOf());
        EnterNextState();
    } else {
        EnterPrevState();
    }
}

void EasySetupPBC::DoCancel()
{
    // The join is given up before the base class handles the cancel; leaving the page alone would
    // not stop a join already started.
    Setup()->WLAN_QuitNetwork();
    NetworkWidgetClass::DoCancel();
}

EasySetupPIN::EasySetupPIN()
{
    SetUpWaitingPage(this, &Strings::SID_EASY_SETUP_PIN, TextOf(&Strings::SID_WAIT_UNTIL_SETUP_COMPLETE_MSG));
}

void EasySetupPIN::OnSetAP_Status(int32_t value)
{
    AP_Status = value;
    switch (value) {
    case Waiting:
        return;
    case TimedOut:
        OnSetInfo(TextOf(&Strings::SID_SETUP_TIMED_OUT_MSG));
        break;
    case Joined:
        // The same text as in the constructor, so a successful join changes nothing in the message
        // during the 2 s before the result page.
        OnSetInfo(TextOf(&Strings::SID_WAIT_UNTIL_SETUP_COMPLETE_MSG));
        return;
    case WrongName:
        OnSetInfo(TextOf(&Strings::SID_PIN_SEARCH_BAD_SSID));
        break;
    case WrongPin:
        OnSetInfo(TextOf(&Strings::SID_PIN_SEARCH_PIN_MISMATCH));
        break;
    // An unlisted value keeps the text shown so far but still ends the busy state.
    default:
        break;
    }
    EndWaiting(this);
}

Kit::XObject* EasySetupPIN::HandleEvent(Core::Event* event)
{
    if (!Kit::IsA(event, &Events::WlanConnectCompleteEvent::ClassOf()))
        return NetworkWidgetClass::HandleEvent(event);
    if (ConnectStatus(event) == Events::WlanConnectCompleteEvent::Complete) {
        OnSetAP_Status(Joined);
        OnSetTimeOutValue(FoundDelay);
        SetTimeout(false);
        SetTimeout(true);
    } else {
        OnSetAP_Status(TimedOut);
    }
    return this;
}

// The same steps as on the push-button page: Waiting turns into TimedOut with a further 60 s,
// Joined opens the PIN result page, and a failure already shown returns to the menu.
void EasySetupPIN::DoTimeout(Kit::XObject*)
{
    if (AP_Status == Waiting) {
        OnSetAP_Status(TimedOut);
        OnSetTimeOutValue(ResultTimeOut);
        SetTimeout(false);
        SetTimeout(true);
    } else if (AP_Status == Joined) {
        OnSetNextState(&EasySetup_PINApInfo::ClassOf());
        EnterNextState();
    } else {
        EnterPrevState();
    }
}

void EasySetupPIN::DoCancel()
{
    Setup()->WLAN_QuitNetwork();
    NetworkWidgetClass::DoCancel();
}

// Also runs for the three derived result pages, before their own constructors, which therefore
// only replace the caption and, for assisted and manual setup, the previous page.
EasySetup_ApInfo::EasySetup_ApInfo()
{
    OnSetBounds({0, 0, 470, 240});
    OnSetCaption(TextOf(&Strings::SID_EASY_SETUP_PBC));
    OnSetInfo("Wireless configuration is complete.");
    HelpString = RuziRiv::HelpLabels(Strings::SID_ENTER, Strings::SID_BACK);
    HelpMask = NonMenuSystem::HelpOk | NonMenuSystem::HelpReturn;
    OnSetTimeOutValue(ResultTimeOut);
    OnSetNextState(ClassNamed("Network::WirelessSetupMenu"));
    OnSetPrevState(ClassNamed("Network::EasySetupMenu"));
    OnSetShowWaiting(WaitingRemoved);
    OnSetIsModal(false);
    // Disabled, because the form only displays the record here.
    Info->OnSetEnabled(false);
    Info->OnSetOrigin({27, 90});
    Add(Info);
}

void EasySetup_ApInfo::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    NetworkWidgetClass::Initialize(parameter);
    // The status is fetched when the page opens, not when it is constructed, so the form gets the
    // link as it is after the join.
    Info->Initialize(Kit::New<Primitives::KeyRoutingParameter>(this, Setup()->WLAN_GetStatus()));
}

EasySetup_PINApInfo::EasySetup_PINApInfo()
{
    OnSetCaption(TextOf(&Strings::SID_EASY_SETUP_PIN));
}

AssistedSetup_ApConnected::AssistedSetup_ApConnected()
{
    OnSetCaption(TextOf(&Strings::SID_ASSISTED_SETUP));
    OnSetPrevState(&AssistedSetup_ApInfo::ClassOf());
}

ManualSetup_ApConnected::ManualSetup_ApConnected()
{
    OnSetCaption(TextOf(&Strings::SID_MANUAL_SETUP));
    OnSetPrevState(&ManualSetup_ApInfo::ClassOf());
}

}  // namespace Network
