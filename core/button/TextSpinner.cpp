#include "core/button/TextSpinner.h"

#include <algorithm>
#include <limits>

#include "kit/core/Event.h"

namespace Button {

void TextSpinner::OnSetMinimum(int32_t value)
{
    Minimum_ = std::clamp(value, 0, TextCount - 1);
}

void TextSpinner::OnSetMaximum(int32_t value)
{
    Maximum_ = std::clamp(value, 0, TextCount - 1);
}

void TextSpinner::OnSetCurrent(int32_t value)
{
    if (value < Minimum_)
        Current_ = WrapAround ? Maximum_ : Minimum_;
    else if (value > Maximum_)
        Current_ = WrapAround ? Minimum_ : Maximum_;
    else
        Current_ = value;
    OnSetText(Texts[static_cast<size_t>(Current_)]);
}

Kit::XObject* TextSpinner::HandleEvent(Core::Event* event)
{
    auto* key = Kit::Cast<Core::KeyEvent>(event);
    if (!key || !key->Down || (key->Code != IncreaseKey && key->Code != DecreaseKey))
        return Button::HandleEvent(event);
    const int64_t step = key->Code == IncreaseKey ? Step : -int64_t {Step};
    OnSetCurrent(static_cast<int32_t>(std::clamp<int64_t>(Current_ + step, std::numeric_limits<int32_t>::min(),
                                                          std::numeric_limits<int32_t>::max())));
    Kit::Signal(OnValueChange, this);
    return this;
}

}  // namespace Button
