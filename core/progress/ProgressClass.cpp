/*
 * Keeps the bar's value within its range and lets two keys step it unless the bar is read-only.
 */
#include "core/progress/ProgressClass.h"

#include "core/button/StepValue.h"
#include "kit/core/Event.h"

namespace Progress {

void ProgressClass::OnSetValue(int32_t value)
{
    if (value < Min)
        value = Min;
    if (value > Max)
        value = Max;
    Value_ = value;
    PostRefresh();
}

Kit::XObject* ProgressClass::HandleEvent(Core::Event* event)
{
    auto* key = Kit::Cast<Core::KeyEvent>(event);
    if (ReadOnly || !key)
        return KeyRoutingCtrl::HandleEvent(event);
    if (key->Code != IncreaseKey && key->Code != DecreaseKey)
        return KeyRoutingCtrl::HandleEvent(event);
    OnSetValue(Button::StepValue(Value_, Step, key->Code == IncreaseKey));
    // Sent after clamping, even when the value stayed at a limit; calling OnSetValue directly
    // sends nothing.
    Kit::Signal(OnValueChanged, this);
    return this;
}

}  // namespace Progress
