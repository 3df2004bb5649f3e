#pragma once

#include "kit/resources/Bitmap.h"

// The rating check boxes, the lock mark and the access-point rows: our own
// drawing, made on first use.
namespace Bitmaps {

// The rating check boxes: the box with a cross (blocked) and the empty box
// (allowed), 22 x 22.
extern Resources::Bitmap CheckBox_x;
extern Resources::Bitmap CheckBox_s;
// A closed padlock (20 x 24): a blocked level, a secured network.
extern Resources::Bitmap LockImage;
// The focused row of the wireless scan list (440 x 30).
extern Resources::Bitmap WiFiScanButtonFocus;

}  // namespace Bitmaps
