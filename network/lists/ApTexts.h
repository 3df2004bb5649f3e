#pragma once

#include <cstdint>

#include "kit/runtime/String.h"

namespace ListForm {

// The texts of an access point's 802.11 modes (by the mode bits; 16 and above
// show "None") and of its signal level (0 and 1 weak, 2 and 3 medium, 4 and
// above strong), in the menu language.
Kit::String WlanModeText(uint8_t mode);
Kit::String SignalText(uint8_t level);

}  // namespace ListForm
