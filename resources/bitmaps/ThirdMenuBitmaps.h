#pragma once

#include "kit/resources/Bitmap.h"

// The third-level setting pages' artwork: our own, drawn procedurally.
namespace Bitmaps {

// The value rows' backgrounds (490 x 25): the plain row and the focused row.
extern Resources::Bitmap OptionButtonNonFocused;
extern Resources::Bitmap OptionButtonFocused;

// The slider rows' groove without the middle mark (the marked one is
// SliderBgFrame), and the dimmed groove and knob of a greyed slider row.
extern Resources::Bitmap SliderBgFrameNoY;
extern Resources::Bitmap GraySliderBgFrame;
extern Resources::Bitmap GraySliderBgFrameNoY;
extern Resources::Bitmap GraySliderIndicator;

}  // namespace Bitmaps
