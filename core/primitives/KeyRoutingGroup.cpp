/*
 * Opens a group into its parent and takes it out again, with a countdown armed on the way in and
 * stopped on the way out. Expiry is passed on as OnTimeOut; the group stays open unless that slot
 * closes it.
 */
#include "core/primitives/KeyRoutingGroup.h"

#include "core/primitives/KeyRoutingParameter.h"

namespace Primitives {

KeyRoutingGroup::KeyRoutingGroup()
{
    Core::Timer* timer = Kit::New<Core::Timer>();
    timer->OnSetBegin(DefaultTimeOut);
    timer->OnSetPeriod(0);
    timer->OnTrigger = Kit::SlotOf(this, &KeyRoutingGroup::TimeOutSlot);
    TimeOutTimer_ = timer;
}

void KeyRoutingGroup::Initialize(KeyRoutingParameter* parameter)
{
    if (parameter)
        Parent_ = parameter->Parent.Get();
}

void KeyRoutingGroup::Open()
{
    if (!Parent_)
        return;
    Parent_->Add(this);
    // A value of 0 or less starts no countdown, and ResetTimeout then has nothing to restart,
    // since it acts on an enabled timer only.
    if (TimeOutValue_ > 0)
        TimeOutTimer_->OnSetEnabled(true);
}

void KeyRoutingGroup::Close()
{
    if (!IsOpen())
        return;
    TimeOutTimer_->OnSetEnabled(false);
    Parent_->Remove(this);
}

bool KeyRoutingGroup::IsOpen()
{
    return Parent_ && Parent_->IndexOfChild(this) >= 0;
}

void KeyRoutingGroup::HandleMessage(Structures::Message*) {}

void KeyRoutingGroup::ResetTimeout(Kit::XObject*)
{
    if (TimeOutTimer_->OnGetEnabled())
        TimeOutTimer_->Restart();
}

void KeyRoutingGroup::OnSetTimeOutValue(int32_t value)
{
    TimeOutValue_ = value;
    TimeOutTimer_->OnSetBegin(value);
    TimeOutTimer_->OnSetPeriod(0);
}

void KeyRoutingGroup::TimeOutSlot(Kit::XObject*)
{
    Kit::Signal(OnTimeOut, this);
}

}  // namespace Primitives
