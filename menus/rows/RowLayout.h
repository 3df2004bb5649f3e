#pragma once

#include "kit/runtime/Geometry.h"

#include <cstdint>

namespace MenuSystem::RowLayout {

// A sub-menu row's caption: the gap it keeps before the value's half, and
// the smallest font a long caption (in French or Spanish, say) takes to keep it.
inline constexpr int32_t CaptionGap = 8;
inline constexpr int32_t SmallestCaption = 16;

// How far a value's arrows sit in from the edges of the value's part.
inline constexpr int32_t ArrowInset = 7;

// A colour row: where its swatch sits, and the gap between swatch and caption.
inline constexpr Kit::Point ColorSwatchOrigin {7, 2};
inline constexpr int32_t ColorCaptionGap = 7;

}  // namespace MenuSystem::RowLayout
