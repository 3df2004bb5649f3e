#pragma once

#include <string_view>

#include "kit/resources/Bitmap.h"

namespace Bitmaps {

// The big station logo of that two-digit id ("01" to "76"), our own artwork:
// a strip of three frames of 55 x 41 holding the same logo at three sizes,
// whole for the logo picker, in the top-left 42 x 31 for the banner and in
// the top-left 36 x 27 for the lists. Made and registered (as
// "ChannelLogoBig_" + id) on the first ask; null for another id.
Resources::Bitmap* ChannelLogoBig(std::string_view id);

}  // namespace Bitmaps
