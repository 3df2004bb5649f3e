#pragma once

#include <cstdint>

namespace ListForm {

// The height of a rating row: a level of the rating grid's columns, or a
// dimension of the framed-look dimension list.
inline constexpr int32_t RatingRowHeight = 28;
// The height of a level row of the framed-look level list.
inline constexpr int32_t ZornLevelRowHeight = 32;

}  // namespace ListForm
