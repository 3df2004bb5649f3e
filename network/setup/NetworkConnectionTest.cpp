/*
 * Runs the network test behind an animation and then shows a short verdict page. The next state
 * holds the verdict: it starts as the failure page and is swapped for the success page when a
 * positive result arrives, so the time-out simply goes on to whatever is stored. Initialize starts
 * the test and the animation; Close stops the animation alone, and ending the test is left to
 * escape and exit.
 */
#include "network/setup/NetworkConnectionTest.h"

#include "core/events/MiddlewareEvents.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/Settings.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "network/setup/EasySetupPages.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/bitmaps/NetworkBitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/strings/Strings.h"

namespace Network {

using OptionDatabase::TextOf;

NetworkConnectionTest::NetworkConnectionTest()
{
    OnSetBounds({0, 0, 360, 140});
    OnSetCaption(TextOf(&Strings::SID_NETWORK_CONNECTION_TEST));
    OnSetInfo("Now Testing\u2026");
    HelpString = TextOf(&Strings::SID_CANCEL);
    HelpMask = NonMenuSystem::HelpExit;
    OnSetTimeOutValue(TestTimeOut);
    OnTimeOut = Kit::SlotOf(this, &NetworkConnectionTest::DoTimeout);
    OnSetNextState(&NetworkTestFail::ClassOf());
    OnSetPrevState(ClassNamed("MenuSystem::NetworkSetupMenu"));
    Animation->OnSetBounds({20, 70, 339, 124});
    Animation->OnSetAutoSize(true);
    Animation->OnSetEndless(true);
    Add(Animation);
}

void NetworkConnectionTest::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    NetworkWidgetClass::Initialize(parameter);
    RuziRiv::Wrapper* settings = &MainApp::Settings();
    Animation->OnSetBitmap(settings->GetCurrentLanDevId() == 1 ? &Bitmaps::AnimationWireless
                                                               : &Bitmaps::AnimationWired);
    Animation->OnSetAnimated(true);
    settings->NetworkSetup->LAN_TestConnection(TestSet);
    settings->StartAnimation();
    Animating_ = true;
}

void NetworkConnectionTest::Close()
{
    NetworkWidgetClass::Close();
    // The flag pairs the StartAnimation of Initialize with one StopAnimation, so a second Close
    // stops nothing more.
    if (Animating_) {
        Animating_ = false;
        Animation->OnSetAnimated(false);
        MainApp::Settings().StopAnimation();
    }
}

void NetworkConnectionTest::DoTimeout(Kit::XObject*)
{
    EnterNextState();
}

Kit::XObject* NetworkConnectionTest::HandleEvent(Core::Event* event)
{
    if (auto* result = Kit::Cast<Events::NetworkTestResultsEvent>(event)) {
        const int32_t outcome = result->Result0;
        // A zero outcome fails the test at once unless it belongs to the name lookup. With Result1
        // = 1 and Result0 = 0 neither branch runs and the page keeps waiting; with Result1 = 4 and
        // Result0 = 0 the failure page opens.
        if (result->Result1 != DnsTest && outcome == 0) {
            EnterNextState();
        } else if (outcome > 0) {
            OnSetNextState(&NetworkTestSuccess::ClassOf());
            OnSetTimeOutValue(SuccessDelay);
            // Off and on again, so that the 2000 ms count from this result instead of the rest of
            // the 120000.
            SetTimeout(false);
            SetTimeout(true);
        }
        return this;
    }
    auto* key = Kit::Cast<Core::KeyEvent>(event);
    if (key && key->Down && (key->Code == Core::KEY_ESCAPE || key->Code == Core::KEY_EXIT)) {
        Setup()->LAN_QuitTestConnection();
        EnterPrevState();
        ResetTimeout();
        return this;
    }
    return NetworkWidgetClass::HandleEvent(event);
}

NetworkTestSuccess::NetworkTestSuccess()
{
    // Wider than 470: the failure text takes two lines.
    OnSetBounds({0, 0, 560, 90});
    OnSetCaption(Kit::String());
    OnSetInfo("Network connection was completed successfully.");
    Background->OnSetColor(Colors::DirectMessageBg);
    InfoView->OnSetAlignV(Views::AlignMiddle);
    // With the caption empty the text takes the full height. The right edge agrees with Refresh:
    // 20 + 560 - 40 = 540.
    InfoView->OnSetBounds({20, 1, 540, 90});
    OnSetTimeOutValue(ShowTime);
    OnTimeOut = Kit::SlotOf(static_cast<NetworkWidgetClass*>(this), &NetworkWidgetClass::EnterPrevStateSlot);
    const Kit::Class* menu = ClassNamed("MenuSystem::NetworkSetupMenu");
    OnSetNextState(menu);
    OnSetPrevState(menu);
}

// The success page's constructor has run by now; only the text is replaced, so the size, the 4 s
// and the way back to the menu stay shared.
NetworkTestFail::NetworkTestFail()
{
    OnSetInfo("Unable to complete network connection. Please check your network settings.");
}

}  // namespace Network
