#include "menus/system/MenuSystem.h"

#include "core/agent/MessageAgent.h"
#include "core/primitives/KeyRoutingForm.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/subsystem/State.h"
#include "core/widgetmanager/Layers.h"
#include "facade/ruziriv/WidgetManager.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "resources/winids/WinIDs.h"

namespace MenuSystem {

void MenuSystem::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    MenuSystemClass::Initialize(parameter);
    MainApp::MessageAgent.Get()->Register(this);
}

void MenuSystem::Close()
{
    MainApp::MessageAgent.Get()->UnRegister(this);
    MenuSystemClass::Close();
}

bool MenuSystem::IsMenuOpen()
{
    return MainApp::WidgetManager.Get()->HasWidgetInGroup(WinIDs::WIN_ID_MenuSystem);
}

Kit::XObject* MenuSystem::HandleEvent(Core::Event* event)
{
    auto* key = Kit::Cast<Core::KeyEvent>(event);
    if (key && key->Down && key->Code == Core::KEY_MENU && IsMenuOpen()) {
        Kit::Trace("MenuSystem closes the menus");
        MainApp::WidgetManager.Get()->CloseLayers(Layers::LAYER_MENU);
        return this;
    }
    return MenuSystemClass::HandleEvent(event);
}

void MenuSystem::HandleMessage(Structures::Message* message)
{
    if (!message)
        return;
    if (message->Id == Constants::MSG_CLEAR_ALL)
        MainApp::WidgetManager.Get()->CloseLayers(Layers::LAYER_MENU);
    else
        HandleChangeState(message);
}

Primitives::KeyRoutingForm* MenuSystem::ChangeState(SubSystem::State* state)
{
    Primitives::KeyRoutingForm* form = MenuSystemClass::ChangeState(state);
    if (IsOwnForm(form))
        OpenForm(form, state->Data);
    return form;
}

}  // namespace MenuSystem
