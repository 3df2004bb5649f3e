/*
 * Chooses the bitmap frame from a control state and lets the image draw only while it is enabled.
 */
#include "kit/forms/ImageIndicator.h"

#include "kit/resources/Bitmap.h"

namespace Forms {

void ImageIndicator::UpdateCtrlState(uint16_t state)
{
    Resources::Bitmap* bitmap = OnGetBitmap();
    // State 3 needs at least four frames; with fewer, or without a bitmap, frame 0 is used.
    OnSetFrameNumber(bitmap && state < bitmap->FrameCount() ? state : 0);
}

void ImageIndicator::Draw(Graphics::Painter& painter, Kit::Rect clip, Kit::Point offset, uint8_t opacity)
{
    if (OnGetEnabled())
        Image::Draw(painter, clip, offset, opacity);
}

void ImageIndicator::StateChanged()
{
    // Enabling shows the bitmap and disabling hides it.
    Invalidate();
}

}  // namespace Forms
