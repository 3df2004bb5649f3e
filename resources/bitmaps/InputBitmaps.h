#pragma once

#include "kit/resources/Bitmap.h"
#include "resources/bitmaps/GuideBitmaps.h"

#include <cstdint>

// The artwork of the input lists, the input labelling list and the channel
// browser: our own drawings, made on first use.
namespace Bitmaps {

// The focus bar of an input row (280 x 28) and of a device row (250 x 28),
// and the device row's look without the focus.
extern Resources::Bitmap InputDialogButtonFocus;
extern Resources::Bitmap CECInputDialogButtonFocus;
extern Resources::Bitmap CECInputDialogButtonNonfocus;
// The mark of an input with an HDMI-CEC device (26 x 14) and the small left
// arrow beside a focused row (9 x 12); the right one is the guide's
// InputListRightArrow.
extern Resources::Bitmap InputListCECImage;
extern Resources::Bitmap InputListLeftArrow;
// The focused row of the labelling list (320 x 26, nine-part).
extern Resources::Bitmap InputLabelsListButtonFocus;
// The device dialog's top and bottom edges (250 x 7, nine-part).
extern Resources::Bitmap CECListTopFrame;
extern Resources::Bitmap CECListBottomFrame;
// The channel browser's scroll arrows (13 x 10).
extern Resources::Bitmap ChBrowserArrowLeft;
extern Resources::Bitmap ChBrowserArrowRight;

// The input icon of a source type: the antenna and digital tuners, composite
// video, component video, HDMI and DVI, PC; null for any other type.
Resources::Bitmap* SourceTypeIcon(int32_t type);

}  // namespace Bitmaps
