#pragma once

#include "core/subsystem/SubSystemClass.h"
#include "kit/runtime/Kit.h"

namespace FactorySystem {

// The subsystem of the factory and service mode. This version holds what the
// rest of the program relies on: it receives the service remote's commands
// and the front-panel notices (and says so in a trace line), opens factory
// pages only through its own ChangeState, and closes the factory layers on
// MSG_CLEAR_ALL; requests of other subsystems to open a form are ignored.
class FactorySystem : public SubSystem::SubSystemClass {
    KIT_CLASS(FactorySystem, FactorySystem, SubSystem::SubSystemClass)
public:
    // Registers with the message agent.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Unregisters and closes.
    void Close() override;

    // Takes every factory command; keys are not taken outside factory mode.
    Kit::XObject* HandleEvent(Core::Event* event) override;
    // MSG_CLEAR_ALL closes the factory layers; MSG_CHANGE_STATE is ignored.
    void HandleMessage(Structures::Message* message) override;
    Primitives::KeyRoutingForm* ChangeState(SubSystem::State* state) override;
};

}  // namespace FactorySystem
