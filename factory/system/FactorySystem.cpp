#include "factory/system/FactorySystem.h"

#include "core/agent/MessageAgent.h"
#include "core/events/Events.h"
#include "core/primitives/KeyRoutingForm.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/subsystem/State.h"
#include "core/widgetmanager/Layers.h"
#include "facade/ruziriv/WidgetManager.h"

namespace FactorySystem {

void FactorySystem::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    SubSystemClass::Initialize(parameter);
    MainApp::MessageAgent.Get()->Register(this);
}

void FactorySystem::Close()
{
    MainApp::MessageAgent.Get()->UnRegister(this);
    SubSystemClass::Close();
}

Kit::XObject* FactorySystem::HandleEvent(Core::Event* event)
{
    if (auto* command = Kit::Cast<Events::VELK_EVENT_FACTORY_COMMAND>(event)) {
        Kit::Trace("FactorySystem takes command kind", command->Kind);
        return this;
    }
    return SubSystemClass::HandleEvent(event);
}

void FactorySystem::HandleMessage(Structures::Message* message)
{
    if (message && message->Id == Constants::MSG_CLEAR_ALL)
        MainApp::WidgetManager.Get()->CloseLayers(Layers::LAYER_FACTORY);
}

Primitives::KeyRoutingForm* FactorySystem::ChangeState(SubSystem::State* state)
{
    Primitives::KeyRoutingForm* form = SubSystemClass::ChangeState(state);
    if (IsOwnForm(form))
        OpenForm(form, state->Data);
    return form;
}

}  // namespace FactorySystem
