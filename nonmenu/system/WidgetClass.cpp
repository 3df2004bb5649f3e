/*
 * Gives a screen element its layout, time-out, keys, placement and steps to other screens.
 * Initialize turns the payload's Origin into flags, OriginTag turns those flags back into a tag,
 * and the state steps hand that tag to the screen they open. Opening another state goes through
 * Owner_; without it a step ends after Close, except that a shortcut still returns to the menus. A
 * changed size reaches the layout through a posted RefreshSlot, which calls the virtual Refresh.
 */
#include "nonmenu/system/WidgetClass.h"

#include "core/agent/MessageAgent.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/subsystem/State.h"
#include "core/widgetmanager/Layers.h"
#include "facade/ruziriv/UserRefInt.h"
#include "facade/utility/WrapperUtility.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "kit/core/Root.h"
#include "kit/graphics/Color.h"
#include "nonmenu/system/FormClasses.h"

namespace NonMenuSystem {

namespace {

constexpr Kit::Rect DefaultBounds {0, 0, 200, 150};
constexpr Graphics::Color BackgroundColor = Graphics::MakeColor(0x09, 0x0A, 0x0B);
// How far a centred widget sits above the screen's centre.
constexpr int32_t CentreLift = 18;

}  // namespace

WidgetClass::WidgetClass()
{
    Background->OnSetColor(BackgroundColor);
    FrameImage->OnSetVisible(false);
    Add(Background);
    Add(FrameImage);
    OnSetBounds(DefaultBounds);
    // Qualified because a virtual call from a constructor would not reach a subclass's layout
    // anyway.
    WidgetClass::Refresh();
    OnTimeOut = Kit::SlotOf(this, &WidgetClass::ClearAllSlot);
    OnSetTimeOutValue(WidgetTimeOut);
    OnSetLayer(Layers::LAYER_E);
    OnSetSubSystemClass(&::NonMenuSystem::NonMenuSystem::ClassOf());
}

void WidgetClass::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    KeyRoutingForm::Initialize(parameter);
    // A null parameter becomes a null box, which leaves the flags and the time-out as they were.
    auto* box = Kit::Cast<RuziRiv::UserRefInt>(parameter ? parameter->Data.Get() : nullptr);
    if (!box)
        return;
    if (box->Origin == Constants::MSG_FROM_MENUSYSTEM) {
        OnSetMenuTriggered(true);
    } else if (box->Origin == Constants::MSG_FROM_QUICKMENU) {
        QuickMenuTriggered = true;
        IsShortcut = false;
    }
}

void WidgetClass::OnSetMenuTriggered(bool value)
{
    MenuTriggered = value;
    // False clears the flag but leaves the present time-out value in place.
    if (value)
        OnSetTimeOutValue(MenuTimeOut);
}

Kit::XObject* WidgetClass::HandleKeyDown(Core::KeyEvent& key)
{
    switch (key.Code) {
    case Core::KEY_ESCAPE:
    case Core::KEY_EXIT:
        // Without an owner ClearAll leaves the widget open, so the countdown is restarted after
        // it.
        ClearAll();
        ResetTimeout();
        return this;
    case Core::KEY_UP:
    case Core::KEY_DOWN:
    case Core::KEY_LEFT:
    case Core::KEY_RIGHT:
        ResetTimeout();
        return this;
    case Core::KEY_BACK:
        if (OnGetPrevState())
            EnterPrevState();
        else
            Close();
        ResetTimeout();
        return this;
    default:
        return KeyRoutingForm::HandleKeyDown(key);
    }
}

void WidgetClass::HandleFocus(bool focused)
{
    KeyRoutingForm::HandleFocus(focused);
    if (!IsPersistent)
        return;
    // SetTimeout starts from the full value only when the countdown is off.
    if (focused)
        SetTimeout(false);
    // Gaining the focus thus runs false, then true; losing it runs false alone, which stops the
    // countdown.
    SetTimeout(focused);
}

void WidgetClass::OnSetBounds(Kit::Rect bounds)
{
    // Read before the base call, which replaces the bounds. A pure move, such as {0, 0, 200, 150}
    // to {10, 10, 210, 160}, keeps the size and posts nothing.
    const Kit::Point size = OnGetSize();
    KeyRoutingForm::OnSetBounds(bounds);
    if (bounds.Size() != size)
        Kit::PostSignal(Kit::SlotOf(this, &WidgetClass::RefreshSlot), this);
}

void WidgetClass::Refresh()
{
    const Kit::Point size = OnGetSize();
    Background->OnSetBounds({0, 0, size.X, size.Y});
    FrameImage->OnSetBounds({0, 0, size.X, size.Y});
}

void WidgetClass::ClearAll()
{
    if (Owner_)
        Owner_->ClearAll();
}

int32_t WidgetClass::OriginTag()
{
    // The menu flag wins when both are set.
    if (MenuTriggered)
        return Constants::MSG_FROM_MENUSYSTEM;
    if (QuickMenuTriggered)
        return Constants::MSG_FROM_QUICKMENU;
    return Constants::MSG_FROM_NONMENUSYSTEM;
}

void WidgetClass::EnterNextState()
{
    // Held to the end of the method, which goes on using this widget and newly made objects after
    // Close.
    Kit::NoCollection holding;
    Close();
    const Kit::Class* next = OnGetNextState();
    if (!next)
        return;
    auto* state = Kit::New<SubSystem::State>(next, Kit::New<RuziRiv::UserRefInt>(0, OriginTag()));
    // GetClass gives the actual subclass, so going back from the next screen reopens that one and
    // not this base.
    state->PrevState = &GetClass();
    if (Owner_)
        Owner_->ChangeState(state);
}

void WidgetClass::EnterPrevState()
{
    Kit::NoCollection holding;
    Close();
    // A shortcut goes back to the menus even when a previous state is set.
    if (IsShortcut) {
        if (Owner_)
            Owner_->ClearHelpBar();
        ReturnToMenus();
        return;
    }
    if (!Owner_)
        return;
    // The help bar belongs to the page that showed it: when nothing opens in
    // the page's place, the bar goes with it instead of staying on screen.
    const Kit::Class* previous = OnGetPrevState();
    // ChangeState runs only when there is a previous class; a false result from it clears the bar
    // just as a missing class does.
    if (!previous ||
        !Owner_->ChangeState(Kit::New<SubSystem::State>(previous, Kit::New<RuziRiv::UserRefInt>(0, OriginTag()))))
        Owner_->ClearHelpBar();
}

void WidgetClass::ReturnToMenus()
{
    Kit::NoCollection holding;
    Agent::MessageAgent* agent = MainApp::MessageAgent.Get();
    agent->Dispatch(Kit::New<Structures::Message>(Constants::MSG_CHANGE_APPEARANCE, nullptr, 1), nullptr);
    // Sent second, so the menus are told to show before they are told to take the focus. When
    // there is no menu class, only the first message goes out.
    if (const Kit::Class* menus = FormClass(::NonMenuSystem::Form::MenuSystem))
        agent->Dispatch(Kit::New<Structures::Message>(Constants::MSG_CHANGE_APPEARANCE, nullptr, 3), menus);
}

void WidgetClass::Exit(Kit::XObject*)
{
    Close();
}

void WidgetClass::PlaceWidget(WidgetClass* widget)
{
    if (!widget)
        return;
    Kit::Point origin = widget->WidgetOrigin;
    // For the default 200 x 150 widget on a 960 x 540 screen the centre is (380, 195), and the
    // lift makes it (380, 177).
    if (origin == CentredOrigin) {
        const Kit::Point size = widget->OnGetSize();
        origin = ::Wrapper::GetCenterPosition(Core::Root::ScreenWidth, Core::Root::ScreenHeight, size.X, size.Y);
        origin.Y -= CentreLift;
    }
    widget->OnSetOrigin(origin);
}

Primitives::KeyRoutingForm* WidgetClass::ShowMessageOver(int32_t type)
{
    if (!Owner_)
        return nullptr;
    Primitives::KeyRoutingForm* bar = Owner_->ShowMessage(type);
    if (bar) {
        // The offset is relative to this widget, so its own origin is added. A 300 x 60 bar over a
        // 500 x 80 widget at (230, 230) gets offset (100, 10) and lands at (330, 240).
        const Kit::Point size = OnGetSize();
        const Kit::Point barSize = bar->OnGetSize();
        const Kit::Point offset = ::Wrapper::GetCenterPosition(size.X, size.Y, barSize.X, barSize.Y);
        const Kit::Point origin = OnGetOrigin();
        bar->OnSetOrigin({origin.X + offset.X, origin.Y + offset.Y});
    }
    return bar;
}

void WidgetClass::ClearAllSlot(Kit::XObject*)
{
    ClearAll();
}

void WidgetClass::RefreshSlot(Kit::XObject*)
{
    Refresh();
}

}  // namespace NonMenuSystem
