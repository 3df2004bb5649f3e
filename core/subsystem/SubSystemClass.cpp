#include "core/subsystem/SubSystemClass.h"

#include "core/agent/MessageAgent.h"
#include "core/primitives/KeyRoutingForm.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/subsystem/State.h"
#include "core/widgetmanager/WidgetManager.h"

namespace SubSystem {

void SubSystemClass::Add(Core::View* view)
{
    KeyRoutingGroup::Add(view);
    auto* form = Kit::Cast<Primitives::KeyRoutingForm>(view);
    if (ManageWidget_ && form && form->OnGetOwner() == this)
        if (::WidgetManager::WidgetManager* registry = ::WidgetManager::Registry())
            registry->InsertForm(form);
}

void SubSystemClass::Remove(Core::View* view)
{
    KeyRoutingGroup::Remove(view);
    auto* form = Kit::Cast<Primitives::KeyRoutingForm>(view);
    if (ManageWidget_ && form)
        if (::WidgetManager::WidgetManager* registry = ::WidgetManager::Registry())
            registry->DeleteForm(form);
}

Core::View* SubSystemClass::FindFocusable(Core::View* view)
{
    const int32_t index = IndexOfChild(view);
    auto claims = [](Core::View* child) {
        auto* form = Kit::Cast<Primitives::KeyRoutingForm>(child);
        return form && form->OnGetPreemptiveFocus();
    };
    if (index >= 0) {
        for (int32_t i = index + 1; i < ChildCount(); ++i)
            if (claims(ChildAt(i)))
                return ChildAt(i);
        for (int32_t i = index - 1; i >= 0; --i)
            if (claims(ChildAt(i)))
                return ChildAt(i);
    }
    return KeyRoutingGroup::FindFocusable(view);
}

Primitives::KeyRoutingForm* SubSystemClass::FormOfState(State* state)
{
    if (!state || !state->FormClass)
        return nullptr;
    Kit::XObject* object = state->Form ? state->Form.Get() : state->FormClass->New();
    auto* form = Kit::Cast<Primitives::KeyRoutingForm>(object);
    if (form && IsOwnForm(form)) {
        if (state->PrevState && !form->OnGetPrevState())
            form->OnSetPrevState(state->PrevState);
        if (state->NextState && !form->OnGetNextState())
            form->OnSetNextState(state->NextState);
    }
    return form;
}

Primitives::KeyRoutingForm* SubSystemClass::ChangeState(State* state)
{
    Kit::NoCollection holding;
    auto* form = FormOfState(state);
    if (!form)
        return nullptr;
    if (!IsOwnForm(form)) {
        const Kit::Class* owner = form->OnGetSubSystemClass();
        if (!owner)
            return form;
        // The owning subsystem opens it; the state carries the instance, so
        // the form is made only once.
        state->Form = form;
        auto* message = Kit::New<Structures::Message>(Constants::MSG_CHANGE_STATE, state);
        MainApp::MessageAgent.Get()->Dispatch(message, owner);
    }
    return form;
}

bool SubSystemClass::IsOwnForm(Primitives::KeyRoutingForm* form)
{
    return form && form->OnGetSubSystemClass() == &GetClass();
}

namespace {

// The form that takes the keys once `form` opens in `group`.
Primitives::KeyRoutingForm* TopFormFrom(Core::Group* group, Primitives::KeyRoutingForm* form)
{
    // A form opened under one of a higher layer that shows and takes keys (a
    // banner a trick-play key brings up under the quick menu) leaves the
    // keys with that one: the keys go to the top form on the screen.
    Primitives::KeyRoutingForm* top = form;
    for (int32_t index = 0; index < group->ChildCount(); ++index) {
        auto* other = Kit::Cast<Primitives::KeyRoutingForm>(group->ChildAt(index));
        if (!other || other == form || !other->OnGetVisible() || !other->IsOpen() || !other->TakesKeys())
            continue;
        if (static_cast<uint32_t>(other->OnGetLayer()) > static_cast<uint32_t>(top->OnGetLayer()))
            top = other;
    }
    return top;
}

}  // namespace

void SubSystemClass::OpenForm(Primitives::KeyRoutingForm* form, Kit::XObject* data)
{
    if (!form)
        return;
    Kit::NoCollection holding;
    form->Initialize(Kit::New<Primitives::KeyRoutingParameter>(this, data));
    PlaceForm(form);
    form->Open();
    if (!form->OnGetFocusOnOpen())
        return;
    // The new form takes the focus; a form above it that still takes keys
    // without it (a menu, not a notice that takes keys only while they come
    // to it) takes it back.
    OnSetFocus(form);
    if (Primitives::KeyRoutingForm* top = TopFormFrom(this, form); top != form)
        OnSetFocus(top);
}

void SubSystemClass::PlaceForm(Primitives::KeyRoutingForm*) {}

bool SubSystemClass::HandleChangeState(Structures::Message* message)
{
    if (!message || message->Id != Constants::MSG_CHANGE_STATE)
        return false;
    auto* state = Kit::Cast<State>(message->Data.Get());
    if (!state)
        return false;
    if (Core::Group* owner = OnGetOwner())
        owner->OnSetFocus(this);
    ChangeState(state);
    return true;
}

}  // namespace SubSystem
