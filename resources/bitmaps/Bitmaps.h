#pragma once

#include "kit/resources/Bitmap.h"

// The program's bitmaps: our own artwork, drawn procedurally on first use and
// registered under the names below. A bitmap meant for nine-part drawing
// measures a multiple of 3 both ways.
namespace Bitmaps {

// The sliders: the image slider's groove and knob, the framed slider's groove
// and red bar (nine-part).
extern Resources::Bitmap SliderBgFrame;
extern Resources::Bitmap SliderIndicator;
extern Resources::Bitmap SliderGroove;
extern Resources::Bitmap SliderIndicatorRed;

// The scroll bar: its background (16 x 331), arrows (16 x 16) and thumb (16 x 80).
extern Resources::Bitmap ScrollBackground;
extern Resources::Bitmap ScrollUp;
extern Resources::Bitmap ScrollDown;
extern Resources::Bitmap ScrollBar;

// The channel browser's focus ring (nine-part).
extern Resources::Bitmap ChBrowserCursor;

// The up and down arrows of the colour adjustment screens.
extern Resources::Bitmap BaseColorAdjustUpArrow;
extern Resources::Bitmap BaseColorAdjustDownArrow;

}  // namespace Bitmaps
