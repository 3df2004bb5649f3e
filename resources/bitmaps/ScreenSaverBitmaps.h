#pragma once

#include "kit/resources/Bitmap.h"

// The screen saver's artwork: our own drawing, made on first use.
namespace Bitmaps {

// The logo that fades and jumps over the screen saver's colour (168 x 59).
extern Resources::Bitmap ScreenSaverLogo;

}  // namespace Bitmaps
