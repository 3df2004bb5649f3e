#include "core/primitives/KeyRoutingForm.h"

#include "core/primitives/KeyRoutingParameter.h"
#include "kit/core/Root.h"

namespace Primitives {

KeyRoutingForm::KeyRoutingForm()
{
    Core::Timer* timer = Kit::New<Core::Timer>();
    timer->OnSetBegin(DefaultTimeOut);
    timer->OnSetPeriod(0);
    timer->OnTrigger = Kit::SlotOf(this, &KeyRoutingForm::TimeOutSlot);
    TimeOutTimer_ = timer;
}

void KeyRoutingForm::Initialize(KeyRoutingParameter* parameter)
{
    if (parameter)
        Parent_ = parameter->Parent.Get();
}

void KeyRoutingForm::Refresh() {}

void KeyRoutingForm::Open()
{
    if (!Parent_)
        return;
    Parent_->Add(this);
    if (IsModal_)
        if (Core::Root* root = GetRoot())
            root->BeginModal(this);
    SetTimeout(true);
}

void KeyRoutingForm::Close()
{
    if (!IsOpen())
        return;
    SetTimeout(false);
    // Ended whatever IsModal says now: a form made modal when it opened must
    // not come back modal when it opens again.
    if (Core::Root* root = GetRoot())
        root->EndModal(this);
    Parent_->Remove(this);
}

bool KeyRoutingForm::IsOpen()
{
    return Parent_ && Parent_->IndexOfChild(this) >= 0;
}

Kit::XObject* KeyRoutingForm::HandleKeyDown(Core::KeyEvent&)
{
    return nullptr;
}

void KeyRoutingForm::HandleMessage(Structures::Message*) {}

void KeyRoutingForm::TimeOutSlot(Kit::XObject*)
{
    Kit::Signal(OnTimeOut, this);
}

void KeyRoutingForm::SetTimeout(bool on)
{
    // A time-out of 0 would fire at once; it means "no time-out" instead.
    if (on && TimeOutValue_ <= 0)
        on = false;
    if (TimeOutTimer_->OnGetEnabled() != on)
        TimeOutTimer_->OnSetEnabled(on);
}

void KeyRoutingForm::ResetTimeout(Kit::XObject*)
{
    if (!TimeOutTimer_->OnGetEnabled())
        return;
    if (TimeOutValue_ <= 0)
        TimeOutTimer_->OnSetEnabled(false);
    else
        TimeOutTimer_->Restart();
}

bool KeyRoutingForm::IsTimeoutRunning()
{
    return TimeOutTimer_->OnGetEnabled();
}

void KeyRoutingForm::OnSetTimeOutValue(int32_t value)
{
    TimeOutValue_ = value;
    TimeOutTimer_->OnSetBegin(value);
    TimeOutTimer_->OnSetPeriod(0);
}

}  // namespace Primitives
