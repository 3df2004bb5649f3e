#pragma once

#include "core/primitives/KeyRoutingGroup.h"
#include "core/subsystem/EventRoutes.h"
#include "factory/system/FactorySystem.h"
#include "kit/runtime/Kit.h"
#include "menus/system/MenuSystem.h"
#include "nonmenu/system/NonMenuSystem.h"

#include <cstdint>

namespace MainApp {

// Fills the non-menu system's table of the classes it reaches but cannot name
// (nonmenu/system/FormClasses.h). ActiveApp::Initialize calls it.
void FillNonMenuFormClasses();

// The group of normal TV operation (after first-time setup). It holds the
// three UI subsystems - non-menu, menu and factory - routes keys and status
// events to them by their routing strings (the first subsystem that takes an
// event gets the focus), and handles the status events that concern the
// whole application: picture acquisition, aging mode, the DPMS power-down,
// language changes made by other applications, external applications and
// streaming, network and HDMI-CEC notices, channel scans.
class ActiveApp : public Primitives::KeyRoutingGroup, public SubSystem::EventRouter {
    KIT_CLASS(MainApp, ActiveApp, Primitives::KeyRoutingGroup)
public:
    // DPMS states: the warning, and from which state on the set powers down.
    static constexpr int32_t DpmsWarningState = 840;
    static constexpr int32_t DpmsPowerDownState = 880;

    // Creates the three subsystems, lets the kept status events reach them,
    // re-applies the menu language, subscribes to the language keys of the
    // register table, registers for messages and records the current input
    // in the viewing history.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Closes and forgets the menu, non-menu and factory systems, then itself.
    void Close() override;
    Kit::XObject* HandleEvent(Core::Event* event) override;
    // MSG_CLEAR_ALL restarts the demonstration timer.
    void HandleMessage(Structures::Message* message) override;

    // Creates, initialises and opens the subsystem of that class unless it
    // exists.
    void InitSubSystem(const Kit::Class* subsystemClass);
    // Offers the event to the subsystems its route names, in order; the first
    // that takes it gets the focus and its handler is the answer.
    Kit::XObject* MapEventHandler(Core::Event* event);
    // True while aging mode is on: every event then stops here.
    bool InAgingMode();
    // Whether the event's route names that subsystem: what a subsystem asks
    // of an event one of its forms hands it.
    bool RoutesTo(Core::Event* event, const SubSystem::SubSystemClass& system) const override;

    Kit::Ref<::MenuSystem::MenuSystem> MenuSystem {this};
    Kit::Ref<::NonMenuSystem::NonMenuSystem> NonMenuSystem {this};
    Kit::Ref<::FactorySystem::FactorySystem> FactorySystem {this};

private:
    // The subsystem of that name; null for none or one not opened.
    SubSystem::SubSystemClass* SystemOf(Subsystem way) const;
    // Hands the keys to the top form on the screen when it lies in another
    // subsystem than the one holding the focus.
    void KeepKeysWithTopForm();
    Kit::XObject* HandleAcquired(Core::Event* event);
    Kit::XObject* HandleAgingMode(Core::Event* event);

    // The status events that concern the whole application, one handler per
    // event class (the rules in ActiveApp.cpp); true when the event was taken.
    bool HandleStatusEvent(Core::Event* event);
    bool Swallow(Core::Event* event);
    bool KeepForEventAgent(Core::Event* event);
    bool HandleEmergencyAlert(Core::Event* event);
    bool HandleCecOsdString(Core::Event* event);
    bool HandleResolutionChange(Core::Event* event);
    bool HandleCecAudioStatus(Core::Event* event);
    bool HandleNetworkTestResults(Core::Event* event);
    bool HandleDpms(Core::Event* event);
    bool HandleLanguageChange(Core::Event* event);
    bool HandleWidgetEngineState(Core::Event* event);
    bool HandleExternalAppStatus(Core::Event* event);
    bool HandleStreamingState(Core::Event* event);
    bool HandleNetworkInterfaceUp(Core::Event* event);
    bool HandleScanProgress(Core::Event* event);
    void RecordCurrentInput();
    // The slot that lets the event agent offer its kept events.
    void ProcessKeptEvents(Kit::XObject* sender);
    void SendToNonMenu(int32_t id, int32_t param = -1);
    void ClearAll();
};

}  // namespace MainApp
