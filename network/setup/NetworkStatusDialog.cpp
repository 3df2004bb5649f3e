/*
 * Shows the progress of a wireless join or of a connection test on a page with one button. The
 * test dialog builds on the join dialog and adds three result lines, each animated by its own
 * timer until Finish stops it. Middleware reports, the time limit and the keys all arrive at the
 * test dialog, and the first two end in OnSetTestDone, which turns the page from testing to done.
 * The TestDone flag then tells Close whether the middleware's test still has to be ended.
 */
#include "network/setup/NetworkStatusDialog.h"

#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/Concerns.h"
#include "facade/ruziriv/NetworkSetup.h"
#include "facade/wrapper/Wrapper.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "network/setup/NetworkWidgetClass.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

#include <string>

namespace Network {

namespace {

using OptionDatabase::TextOf;

// The one button's width. Named apart from the inherited ItemWidth, which a
// name looked up inside the class would find first.
constexpr int32_t StatusButtonWidth = 110;
// The test's outcomes of the name lookup and the time service.
constexpr int32_t Failed = 0;
// The values are compared one by one, so a report with any other value leaves its line waiting.
constexpr int32_t Passed = 1;

void SetUpLabel(Views::Text* label, const char* text, Kit::Rect bounds)
{
    // The small font, sized to the text: the medium font does not fit the
    // labels' boxes.
    label->OnSetFont(Fonts::EPGListFont0);
    label->OnSetColor(Colors::StandardTextColor);
    label->OnSetAlignV(Views::AlignMiddle);
    label->OnSetBounds(bounds);
    label->OnSetAutoSize(true);
    label->OnSetString(text);
}

}  // namespace

NetworkStatusDialog::NetworkStatusDialog()
{
    OnSetBounds({0, 0, 450, 330});
    OnSetItemWidth(StatusButtonWidth);
    OnSetYesButtonLabel(TextOf(&Strings::SID_CANCEL));
    // The dialogs' button look, not the one-button base's list-button look.
    OkButton->Nonfocused_Bitmap = &Bitmaps::DialogButtonNonfocus;
    OkButton->Focused_Bitmap = &Bitmaps::DialogButtonFocus;
    // ConnectionTestDialog puts its own slot here after this constructor has run, so DoActivate
    // serves the plain status page.
    OkButton->OnActivate = Kit::SlotOf(this, &NetworkStatusDialog::DoActivate);
}

void NetworkStatusDialog::DoActivate(Kit::XObject*)
{
    // The shown label decides the action, so it has to be exactly the text of SID_DONE or
    // SID_CANCEL; with another label the button does nothing.
    const Kit::String label = OkButton->OnGetText();
    if (label == TextOf(&Strings::SID_DONE))
        EnterNextState();
    else if (label == TextOf(&Strings::SID_CANCEL))
        EnterPrevState();
}

Kit::XObject* NetworkStatusDialog::HandleEvent(Core::Event* event)
{
    if (auto* done = Kit::Cast<Events::WlanConnectCompleteEvent>(event)) {
        Kit::TraceLine("------- WIRELESS CONNECT COMPLETE -------- EVENT STATUS " + std::to_string(done->Status));
        // Any other status falls through to the base, as does every other event.
        if (done->Status == Events::WlanConnectCompleteEvent::Complete) {
            Kit::TraceLine("------- WIRELESS CONNECT COMPLETE in status DIALOG");
            return this;
        }
    }
    return ConfirmOneOptionDialog::HandleEvent(event);
}

TestingButton::TestingButton()
{
    OnSetBounds({0, 0, 120, 30});
    OnSetTextAlignH(Views::AlignLeft);
    Nonfocused_Bitmap = nullptr;
    Focused_Bitmap = nullptr;
    // One font and one colour for all the states, so that a line looks the same although
    // ConnectionTestDialog disables it.
    Disabled_TextFont = Fonts::EPGListFont0;
    Nonfocused_TextFont = Fonts::EPGListFont0;
    Focused_TextFont = Fonts::EPGListFont0;
    Default_TextFont = Fonts::EPGListFont0;
    Nonfocused_TextColor = Colors::StandardTextColor;
    Default_TextColor = Colors::StandardTextColor;
    Disabled_TextColor = Colors::StandardTextColor;
    Focused_TextColor = Colors::StandardTextColor;
    OnSetText("Testing ");
    Timer->OnSetPeriod(Period);
    Timer->OnSetBegin(Period);
    Timer->OnTrigger = Kit::SlotOf(this, &TestingButton::WaitingSlot);
    Timer->OnSetEnabled(true);
}

void TestingButton::WaitingSlot(Kit::XObject*)
{
    static const char* const texts[] = {"Testing ", "Testing .", "Testing ..", "Testing ..."};
    // Phase stays within 0 to 3, the indices of the four texts. The first tick shows "Testing "
    // again, the next three add one dot each, and the fifth starts over.
    OnSetText(texts[Phase]);
    Phase = (Phase + 1) % 4;
}

void TestingButton::Finish(const Kit::String& text)
{
    // The timer goes off before the text is set, as another tick would overwrite the result.
    // Running reads the same timer, so a finished line no longer counts as waiting.
    Timer->OnSetEnabled(false);
    OnSetText(text);
}

ConnectionTestDialog::ConnectionTestDialog()
{
    OnSetCaption(TextOf(&Strings::SID_NETWORK_CONNECTION_TEST));
    OnSetBounds({0, 0, 430, 340});
    OnSetTimeOutValue(TestTimeOut);
    OnTimeOut = Kit::SlotOf(this, &ConnectionTestDialog::DoTimeout);
    IsShortcut = true;
    const Kit::Class* menu = ClassNamed("MenuSystem::ClassicNetworkingMenu");
    OnSetPrevState(menu);
    OnSetNextState(menu);
    // Replaces the label check of the base: the button goes back to the menu whether it reads
    // "Cancel" or "Done".
    OkButton->OnActivate = Kit::SlotOf(this, &ConnectionTestDialog::EnterPrevStateSlot);
    // 200 wide rather than 120, so that a rate such as "20000KBit/sec" fits.
    Dns->OnSetBounds({206, 66, 406, 96});
    Ntp->OnSetBounds({206, 116, 406, 146});
    Throughput->OnSetBounds({206, 166, 406, 196});
    for (TestingButton* line : {Dns.Get(), Ntp.Get(), Throughput.Get()}) {
        line->OnSetEnabled(false);
        Add(line);
    }
    SetUpLabel(DnsLabel, "Establish DNS:", {36, 71, 132, 93});
    SetUpLabel(NtpLabel, "Establish NTP:", {36, 123, 130, 145});
    SetUpLabel(ThroughputLabel, "Throughput:", {36, 170, 116, 192});
    Add(DnsLabel);
    Add(NtpLabel);
    Add(ThroughputLabel);
}

void ConnectionTestDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    NetworkStatusDialog::Initialize(parameter);
    MainApp::Facade().StartAnimation();
    Animating_ = true;
    MainApp::NetworkSetup()->LAN_TestConnection(TestSet);
}

Kit::XObject* ConnectionTestDialog::HandleEvent(Core::Event* event)
{
    if (auto* result = Kit::Cast<Events::NetworkTestResultsEvent>(event)) {
        const int32_t rate = result->Result0;
        const int32_t dns = result->Result1;
        const int32_t ntp = result->Result2;
        // Without the name lookup the other two cannot pass, so all three lines fail and the test
        // is over.
        if (dns == Failed) {
            for (TestingButton* line : {Dns.Get(), Ntp.Get(), Throughput.Get()})
                line->Finish("Failed");
            OnSetTestDone(true);
        } else if (dns == Passed) {
            Dns->Finish("Passed");
            if (ntp == Failed)
                Ntp->Finish("Failed");
            else if (ntp == Passed)
                Ntp->Finish("Passed");
            // A rate of 0 is taken as not measured yet and leaves the line waiting.
            if (rate > 0) {
                Throughput->Finish(Kit::String::FromInt(rate) + "KBit/sec");
                // Each report is judged by itself: the time service must have passed in the same
                // report that brings the rate. With dns 1, ntp 0 and rate 20000 the lines read
                // "Passed", "Failed" and "20000KBit/sec", and the page waits for another report or
                // the time limit.
                if (ntp == Passed)
                    OnSetTestDone(true);
            }
        }
        return this;
    }
    auto* key = Kit::Cast<Core::KeyEvent>(event);
    if (key && key->Down && (key->Code == Core::KEY_ESCAPE || key->Code == Core::KEY_EXIT)) {
        // No quit call here, unlike in NetworkConnectionTest: Close makes it while TestDone is
        // false.
        EnterPrevState();
        ResetTimeout();
        return this;
    }
    return NetworkStatusDialog::HandleEvent(event);
}

void ConnectionTestDialog::DoTimeout(Kit::XObject*)
{
    for (TestingButton* line : {Dns.Get(), Ntp.Get(), Throughput.Get()})
        if (line->Running())
            line->Finish("Failed");
    OnSetTestDone(true);
}

void ConnectionTestDialog::OnSetTestDone(bool value)
{
    // Set before anything else, since Close reads it to avoid ending the test a second time.
    // Passing false just stores the flag.
    TestDone = value;
    if (!value)
        return;
    OnSetYesButtonLabel(TextOf(&Strings::SID_DONE));
    OnSetTimeOutValue(DoneTimeOut);
    // From here on the time-out leaves the page instead of failing the lines. It is switched off
    // and on so that the 6000 ms start now; a further report that completes the test starts them
    // again.
    OnTimeOut = Kit::SlotOf(this, &ConnectionTestDialog::EnterPrevStateSlot);
    SetTimeout(false);
    SetTimeout(true);
    MainApp::NetworkSetup()->LAN_QuitTestConnection();
}

void ConnectionTestDialog::Close()
{
    // Read before the base closes the page. A Close on a page that was not open must not end a
    // test or stop an animation.
    const bool wasOpen = IsOpen();
    NetworkStatusDialog::Close();
    if (!wasOpen)
        return;
    // A line still waiting stops with the page.
    for (TestingButton* line : {Dns.Get(), Ntp.Get(), Throughput.Get()})
        line->Timer->OnSetEnabled(false);
    if (!TestDone)
        MainApp::NetworkSetup()->LAN_QuitTestConnection();
    if (Animating_) {
        Animating_ = false;
        MainApp::Facade().StopAnimation();
    }
}

void ConnectionTestDialog::EnterPrevStateSlot(Kit::XObject*)
{
    EnterPrevState();
}

}  // namespace Network
