#include "nonmenu/system/NonMenuSystem.h"

#include "core/agent/MessageAgent.h"
#include "core/events/Events.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/subsystem/EventRoutes.h"
#include "core/subsystem/State.h"
#include "core/widgetmanager/Layers.h"
#include "facade/ruziriv/WidgetManager.h"
#include "kit/core/Root.h"
#include "nonmenu/system/DirectMessageBar.h"
#include "nonmenu/system/HelpBar.h"
#include "nonmenu/system/WidgetClass.h"
#include "resources/winids/WinIDs.h"

#include <cstdio>
#include <string>

namespace NonMenuSystem {

namespace {

std::string Hex(int32_t value)
{
    char text[16];
    std::snprintf(text, sizeof(text), "0x%X", static_cast<unsigned>(value));
    return text;
}

}  // namespace

void NonMenuSystem::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    SubSystemClass::Initialize(parameter);
    MainApp::MessageAgent.Get()->Register(this);
}

void NonMenuSystem::Close()
{
    MainApp::MessageAgent.Get()->UnRegister(this);
    SubSystemClass::Close();
}

Kit::XObject* NonMenuSystem::HandleEvent(Core::Event* event)
{
    if (!MainApp::RouteContains(MainApp::EventRoute(event), 'n'))
        return SubSystemClass::HandleEvent(event);
    if (auto* key = Kit::Cast<Core::KeyEvent>(event))
        Kit::Trace("NonMenuSystem takes key", key->Code);
    else
        Kit::Trace("NonMenuSystem takes", static_cast<Kit::XObject*>(event));
    return this;
}

void NonMenuSystem::HandleMessage(Structures::Message* message)
{
    if (!message)
        return;
    Kit::Trace("NonMenuSystem message " + Hex(message->Id), message->Param);
    switch (message->Id) {
    case Constants::MSG_CHANGE_STATE:
        HandleChangeState(message);
        break;
    case Constants::MSG_SHOW_MESSAGE:
        ShowMessage(message->Param);
        break;
    case Constants::MSG_CLEAR_MESSAGE:
        ClearMessage();
        break;
    case Constants::MSG_CLEAR_ALL:
        MainApp::WidgetManager.Get()->CloseLayers(WidgetManager::LAYER_NONMENU);
        break;
    default:
        break;
    }
}

Primitives::KeyRoutingForm* NonMenuSystem::ChangeState(SubSystem::State* state)
{
    Primitives::KeyRoutingForm* form = SubSystemClass::ChangeState(state);
    if (IsOwnForm(form))
        OpenForm(form, state->Data);
    return form;
}

void NonMenuSystem::ShowMessage(int32_t type)
{
    Kit::NoCollection holding;
    auto* bar = Kit::New<DirectMessageBar>();
    bar->OnSetMessageType(type);
    OpenForm(bar, nullptr);
}

void NonMenuSystem::ClearMessage()
{
    if (auto* bar = MainApp::WidgetManager.Get()->FindForm(WinIDs::WIN_ID_DirectMessageBar))
        bar->Close();
}

void NonMenuSystem::UpdateHelp(int32_t mask, const Kit::String& labels)
{
    Kit::NoCollection holding;
    auto* bar = Kit::Cast<HelpBar>(MainApp::WidgetManager.Get()->FindForm(WinIDs::WIN_ID_HelpBar));
    if (!bar) {
        bar = Kit::New<HelpBar>();
        OpenForm(bar, nullptr);
    }
    bar->Mask = mask;
    bar->Text = labels;
    bar->UpdateHelp();
}

void NonMenuSystem::PlaceForm(Primitives::KeyRoutingForm* form)
{
    auto* widget = Kit::Cast<WidgetClass>(form);
    if (!widget)
        return;
    const Kit::Rect bounds = widget->OnGetBounds();
    Kit::Point origin = widget->WidgetOrigin;
    if (origin.X == 0 && origin.Y == 0)
        origin = {(Core::Root::ScreenWidth - bounds.Width()) / 2, (Core::Root::ScreenHeight - bounds.Height()) / 2 - 18};
    widget->OnSetBounds({origin.X, origin.Y, origin.X + bounds.Width(), origin.Y + bounds.Height()});
}

}  // namespace NonMenuSystem
