/*
 * Steps an index through the texts and shows the chosen one; the keys and outside callers both go
 * through OnSetCurrent, which applies the limits.
 */
#include "core/button/TextSpinner.h"

#include <algorithm>

#include "core/button/StepValue.h"
#include "kit/core/Event.h"

namespace Button {

void TextSpinner::OnSetMinimum(int32_t value)
{
    // The current index and caption stay as they are until the next OnSetCurrent, even if the new
    // limit excludes them.
    Minimum_ = std::clamp(value, 0, TextCount - 1);
}

void TextSpinner::OnSetMaximum(int32_t value)
{
    Maximum_ = std::clamp(value, 0, TextCount - 1);
}

void TextSpinner::OnSetCurrent(int32_t value)
{
    // Wrapping lands on the opposite limit whatever the overshoot: with a range of 0 to 11, 13
    // becomes 0, not 1.
    if (value < Minimum_)
        Current_ = WrapAround ? Maximum_ : Minimum_;
    else if (value > Maximum_)
        Current_ = WrapAround ? Minimum_ : Maximum_;
    else
        Current_ = value;
    OnSetText(Texts[static_cast<size_t>(Current_)]);
}

Kit::XObject* TextSpinner::HandleKeyDown(Core::KeyEvent& key)
{
    if (key.Code != IncreaseKey && key.Code != DecreaseKey)
        return Button::HandleKeyDown(key);
    OnSetCurrent(StepValue(Current_, Step, key.Code == IncreaseKey));
    Kit::Signal(OnValueChange, this);
    return this;
}

}  // namespace Button
