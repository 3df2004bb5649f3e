/*
 * Lets C code reach a canvas's pixels and size through an object handle; locking and size queries
 * answer 0, or -1 on failure.
 */
#include "kit/graphics/CanvasC.h"

#include "kit/graphics/Canvas.h"

int32_t KitCanvasLock(KitObject object, KitPixels* pixels)
{
    auto* canvas = Kit::Cast<Graphics::Canvas>(Kit::FromC(object));
    if (!canvas || !pixels)
        return -1;
    const Resources::PixelBuffer buffer = canvas->Lock();
    if (!buffer.IsValid()) {
        // Lock has already raised the count even though there are no pixels, so it is undone here:
        // after -1 the caller owes no unlock.
        canvas->Unlock();
        return -1;
    }
    *pixels = {buffer.Pixels, buffer.Width, buffer.Height, buffer.Stride};
    return 0;
}

void KitCanvasUnlock(KitObject object)
{
    if (auto* canvas = Kit::Cast<Graphics::Canvas>(Kit::FromC(object)))
        canvas->Unlock();
}

int32_t KitCanvasGetSize(KitObject object, int32_t* width, int32_t* height)
{
    auto* canvas = Kit::Cast<Graphics::Canvas>(Kit::FromC(object));
    const Kit::Point size = canvas ? canvas->Size() : Kit::Point {0, 0};
    if (width)
        *width = size.X;
    if (height)
        *height = size.Y;
    return canvas ? 0 : -1;
}
