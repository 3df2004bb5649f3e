#pragma once

#include "kit/resources/Bitmap.h"

// The backlight curve's artwork: our own drawing, made on first use.
namespace Bitmaps {

// The marker of a curve point and of a slider's level (10 x 10).
extern Resources::Bitmap Point;
// The focused slider's level marker (14 x 14).
extern Resources::Bitmap FocusedPoint;
// The chart under the curve in the result view (264 x 136): ten level bands
// and a column line at each of the eleven points.
extern Resources::Bitmap BacklightAdjustResultBg;
// The chart in the adjusting view (276 x 136), wider to hold the sliders.
extern Resources::Bitmap BacklightAdjustingBg;

}  // namespace Bitmaps
