#pragma once

#include <cstdint>

namespace NonMenuSystem::AdjustmentBarLayout {

// An adjustment bar's row: where its caption starts, the width of the number
// after it, and the gap between the number and the slider.
inline constexpr int32_t CaptionLeft = 20;
inline constexpr int32_t NumberWidth = 40;
inline constexpr int32_t SliderGap = 8;

}  // namespace NonMenuSystem::AdjustmentBarLayout
