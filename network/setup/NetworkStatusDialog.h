#pragma once

#include "core/events/MiddlewareEvents.h"
#include "facade/widgets/Button.h"
#include "kit/views/Text.h"
#include "nonmenu/system/ConfirmOneOptionDialog.h"

#include <cstdint>

namespace Network {

// The one-button page the framed-look wireless dialogs open after starting
// a join: it takes the middleware's report of a completed join and offers
// Cancel to return to the page that opened it.
class NetworkStatusDialog : public NonMenuSystem::ConfirmOneOptionDialog {
    KIT_CLASS(Network, NetworkStatusDialog, NonMenuSystem::ConfirmOneOptionDialog)
public:
    NetworkStatusDialog();

    // A connect-complete report is traced; a completed join is taken here,
    // any other goes on.
    Kit::XObject* HandleEvent(Core::Event* event) override;
    // The button: "Done" goes on, "Cancel" goes back.
    void DoActivate(Kit::XObject* sender);
};

// A result line of the connection test: "Testing " with one to three dots
// added every 500 ms until a result replaces it.
class TestingButton : public RuziRiv::Button {
    KIT_CLASS(Network, TestingButton, RuziRiv::Button)
public:
    static constexpr int32_t Period = 500;

    TestingButton();

    void WaitingSlot(Kit::XObject* sender);
    // Stops the dots and shows the result.
    void Finish(const Kit::String& text);
    bool Running() { return Timer->OnGetEnabled(); }

    Kit::Ref<Core::Timer> Timer {this, Kit::New<Core::Timer>()};
    int32_t Phase = 0;
};

// "Network Connection Test": the name lookup (DNS), the time service (NTP)
// and the throughput, each turning from "Testing ..." into its result,
// within a time limit (two minutes, one from a menu). Once done the page
// returns to the menu by itself 6 s later; leaving earlier ends the test.
class ConnectionTestDialog : public NetworkStatusDialog {
    KIT_CLASS(Network, ConnectionTestDialog, NetworkStatusDialog)
public:
    static constexpr int32_t TestTimeOut = 120000;
    static constexpr int32_t DoneTimeOut = 6000;
    static constexpr int32_t TestSet = 15;

    ConnectionTestDialog();

    // The confirmation's Initialize, then the animation and the test.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Results fill the lines; escape and exit return to the menu.
    Kit::XObject* HandleEvent(Core::Event* event) override;
    // Ends an unfinished test, then the animation.
    void Close() override;
    // The time limit: every line still waiting failed.
    void DoTimeout(Kit::XObject* sender);

    bool OnGetTestDone() { return TestDone; }
    // Done: the button reads "Done", 6 s until the page returns, the test
    // ends.
    void OnSetTestDone(bool value);

    bool TestDone = false;
    Kit::Ref<TestingButton> Dns {this, Kit::New<TestingButton>()};
    Kit::Ref<TestingButton> Ntp {this, Kit::New<TestingButton>()};
    Kit::Ref<TestingButton> Throughput {this, Kit::New<TestingButton>()};
    Kit::Ref<Views::Text> DnsLabel {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> NtpLabel {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> ThroughputLabel {this, Kit::New<Views::Text>()};

private:
    void EnterPrevStateSlot(Kit::XObject* sender);
    bool Animating_ = false;
};

}  // namespace Network
