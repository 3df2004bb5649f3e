#pragma once

#include <cstdint>

#include "channels/initialsetup/InitialSetup.h"
#include "core/primitives/KeyRoutingForm.h"
#include "core/primitives/KeyRoutingGroup.h"
#include "kit/runtime/Kit.h"
#include "root/mainapp/ActiveApp.h"

namespace MainApp {

// The power state machine: the root's only child, which decides what the GUI
// is. Dark (the set is off or not yet woken: no children), first-time setup
// (the InitialSetup wizard) or normal TV (the ActiveApp group); at most one
// of the two children exists. The persistent "SetupStep" chooses between
// them at wake-up: 9 means setup is done.
//
// It takes the middleware's wake-up and standby reports, standby requests
// made inside the GUI, the power key, factory-reset requests and the restart
// of first-time setup. Being the outermost group below the root, it sees what
// its focused child leaves unhandled.
class Standby : public Primitives::KeyRoutingGroup {
    KIT_CLASS(MainApp, Standby, Primitives::KeyRoutingGroup)
public:
    // Standby reasons (Events::VELK_EVENT_STANDBY::Reason) and wake-up
    // reasons (Events::VELK_EVENT_WAKEUP::Reason) this group acts on.
    static constexpr int32_t StandbyReasonPower = 1;
    static constexpr int32_t StandbyReasonForcePowerDown = 7;
    static constexpr int32_t WakeupReasonPower = 1;
    static constexpr int32_t WakeupReasonTimer = 2;
    static constexpr int32_t WakeupReasonForceOn = 3;
    static constexpr int32_t WakeupReasonDevice = 4;
    static constexpr int32_t WakeupReasonAgingMode = 5;
    // The message-bar type of the "please wait" bar of a factory reset.
    static constexpr int32_t PleaseWaitMessageType = 27;

    // Group initialisation over the parent's whole area; registers with the
    // message agent.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Unregisters and closes the group.
    void Close() override;
    Kit::XObject* HandleEvent(Core::Event* event) override;
    // MSG_RESTART_INITIAL_SETUP restarts first-time setup; MSG_EVENT_CACHED
    // hands its event to HandleEvent.
    void HandleMessage(Structures::Message* message) override;

    // The middleware woke the set: in the dark state enters normal TV or
    // first-time setup, else only traces.
    void wakeup(int32_t reason);
    // Switches the set off: the UI is cleared and the middleware asked to go
    // to standby. Callers that may interrupt a recording go through
    // RequestStandby instead.
    void standby(int32_t reason);
    // standby for the sleep timer (reason 5), as a slot.
    void SleepStandby(Kit::XObject* sender = nullptr);
    // Goes to standby unless a tuner records or time-shifts; then the
    // non-menu system asks the viewer first.
    void RequestStandby(int32_t reason);
    // Clears every message, form and layer and forgets both children: dark.
    void ClearApp();
    // Normal TV: closes first-time setup when it runs and opens the
    // normal-TV group. Also the slot of the wizard's completion.
    void EnterNormalTVState(Kit::XObject* sender = nullptr);
    void EnterInitialSetupState();
    // Clears the UI, shows the "please wait" bar and resets the set to its
    // factory settings once the bar is on screen; then standby.
    void ResetFactory();
    void DoResetFactory(Kit::XObject* sender);
    // Back to first-time setup from its first step.
    void RestartInitialSetup();

    // The normal-TV group, or null.
    Kit::Ref<MainApp::ActiveApp> ActiveApp {this};
    // The first-time setup wizard, or null.
    Kit::Ref<MainApp::InitialSetup> InitialSetup {this};
    // The "please wait" bar shown during a factory reset, or null.
    Kit::Ref<Primitives::KeyRoutingForm> ResetMessageBar {this};

private:
    // In the dark state, the state "SetupStep" asks for.
    void LeaveDarkState();
};

}  // namespace MainApp
