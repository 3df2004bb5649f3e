#pragma once

#include <cstdint>

namespace NonMenuSystem::AmplifierBarLayout {

// An amplifier bar's row: where its icon sits, and the gap between the icon
// and the caption.
inline constexpr int32_t IconLeft = 7;
inline constexpr int32_t CaptionGap = 12;

}  // namespace NonMenuSystem::AmplifierBarLayout
