#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Button {

// `value` moved one `step` up or down, summed in 64 bits so that a step past
// the int32 range ends at its edge instead of wrapping.
inline int32_t StepValue(int32_t value, int32_t step, bool up)
{
    const int64_t next = int64_t {value} + (up ? int64_t {step} : -int64_t {step});
    return static_cast<int32_t>(
        std::clamp<int64_t>(next, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace Button
