#include "core/button/NumberSpinner.h"

#include <algorithm>

#include "core/button/StepValue.h"
#include "kit/core/Event.h"

namespace Button {

namespace {

// The number of digits of a Maximum of 10 or more (1 below that).
int32_t DigitsOf(int32_t maximum)
{
    return maximum >= 1000 ? 4 : maximum >= 100 ? 3 : maximum >= 10 ? 2 : 1;
}

}  // namespace

NumberSpinner::NumberSpinner()
{
    DigitTimer_->OnSetBegin(DigitEntryMs);
    DigitTimer_->OnSetPeriod(0);
    DigitTimer_->OnTrigger = Kit::SlotOf(this, &NumberSpinner::verifySlot);
}

void NumberSpinner::Done()
{
    DigitTimer_->OnSetEnabled(false);
    Button::Done();
}

void NumberSpinner::OnSetCurrent(int32_t value)
{
    // A typed number below the range stays while digits are typed, also on
    // a spinner that wraps: its first digits are often below the range (the
    // "2" of a year 2015) and must not turn into the maximum.
    if (value < Minimum_)
        Current_ = DigitEntry_ ? value : WrapAround ? Maximum_ : Minimum_;
    else if (value > Maximum_)
        Current_ = WrapAround ? Minimum_ : Maximum_;
    else
        Current_ = value;
    if (Current_ == -1) {
        OnSetText("--");
        return;
    }
    const int32_t width = HasLeadingZeros && Maximum_ >= 10 ? DigitsOf(Maximum_) : 0;
    OnSetText(Kit::String::FromInt(Current_, width, u'0'));
}

void NumberSpinner::OnSetMinimum(int32_t value)
{
    if (value < 0)
        value = 0;
    Minimum_ = std::min(value, Maximum_);
}

void NumberSpinner::OnSetMaximum(int32_t value)
{
    if (value >= 10000)
        value = 9999;
    Maximum_ = std::max(value, Minimum_);
}

void NumberSpinner::OnSetStep(int32_t value)
{
    Step_ = value < Minimum_ ? 1 : value;
}

Kit::XObject* NumberSpinner::HandleKeyDown(Core::KeyEvent& key)
{
    // Any other key ends the typing: a number still outside the range is
    // settled first, so that OK or a step never hands it on.
    if (DigitTimer_->OnGetEnabled() && (key.Code < Core::KEY_0 || key.Code > Core::KEY_9))
        verifySlot(this);
    DigitEntry_ = false;
    if (key.Code == IncreaseKey || key.Code == DecreaseKey) {
        OnSetCurrent(StepValue(Current_, Step_, key.Code == IncreaseKey));
        Kit::Signal(OnValueChange, this);
        return this;
    }
    if (key.Code >= Core::KEY_0 && key.Code <= Core::KEY_9) {
        processDigit(key.Code - Core::KEY_0);
        return this;
    }
    return Button::HandleKeyDown(key);
}

void NumberSpinner::processDigit(int32_t digit)
{
    DigitEntry_ = true;
    int32_t value = digit;
    if (DigitTimer_->OnGetEnabled() && Maximum_ >= 10) {
        // Another digit while the last one is fresh: append it when the
        // longer number still fits the range.
        const int32_t limit = Maximum_ >= 1000 ? 1000 : Maximum_ >= 100 ? 100 : 10;
        if (Current_ < limit && int64_t {Current_} * 10 + digit <= Maximum_)
            value = Current_ * 10 + digit;
    }
    OnSetCurrent(value);
    Kit::Signal(OnValueChange, this);
    DigitTimer_->Restart();
}

void NumberSpinner::verifySlot(Kit::XObject*)
{
    DigitTimer_->OnSetEnabled(false);
    if (Current_ >= Minimum_ && Current_ <= Maximum_)
        return;
    // The number the owner was last told of is gone: tell it the one shown.
    OnSetCurrent(DefaultValue);
    Kit::Signal(OnValueChange, this);
}

}  // namespace Button
