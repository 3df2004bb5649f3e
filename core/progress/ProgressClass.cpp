#include "core/progress/ProgressClass.h"

#include <algorithm>
#include <limits>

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
    int64_t step = 0;
    if (key->Code == IncreaseKey)
        step = Step;
    else if (key->Code == DecreaseKey)
        step = -static_cast<int64_t>(Step);
    else
        return KeyRoutingCtrl::HandleEvent(event);
    // Summed in 64 bits: a step past the int32 range ends at its edge.
    const int64_t next = std::clamp<int64_t>(int64_t {Value_} + step, std::numeric_limits<int32_t>::min(),
                                             std::numeric_limits<int32_t>::max());
    OnSetValue(static_cast<int32_t>(next));
    Kit::Signal(OnValueChanged, this);
    return this;
}

}  // namespace Progress
