#pragma once

#include <cstdint>

namespace ListForm {

// The height of a row of the input list and of its HDMI-CEC device list.
inline constexpr int32_t InputRowHeight = 28;

}  // namespace ListForm
