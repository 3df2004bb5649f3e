#pragma once

#include "kit/resources/Bitmap.h"

// The artwork of the channel lists: the focused rows of the scan, option and
// logo lists. Our own drawings, made on first use.
namespace Bitmaps {

// The focused row of the scan result list (nine-part).
extern Resources::Bitmap ChannelListButtonFocus;
// The focused row of the logo setting list (nine-part) and the ring around
// the focused logo of the logo picker (nine-part).
extern Resources::Bitmap ChannelLogoListButtonFocus;
extern Resources::Bitmap LogoPanelFocus;

}  // namespace Bitmaps
