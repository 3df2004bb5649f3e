/*
 * Keeps one frame of ARGB pixels that can be drawn by a Painter, by raw access between Lock and
 * Unlock, or by DirectFB through a surface laid over the same memory. That surface is cached, and
 * it is dropped before the pixels are reallocated or the canvas goes away. Raw writes are
 * announced through Touch when the outermost lock closes.
 */
#include "kit/graphics/Canvas.h"

#include "kit/display/Display.h"

#include <cstdio>

namespace Graphics {

Canvas::Canvas(int width, int height) : Resources::Bitmap(width, height, 1) {}

Canvas::~Canvas()
{
    ReleaseSurface();
}

void Canvas::OnSetSize(Kit::Point size)
{
    ReleaseSurface();
    Allocate(size.X, size.Y, 1);
}

Resources::PixelBuffer Canvas::Lock()
{
    ++Locks_;
    return Pixels();
}

void Canvas::Unlock()
{
    // An unmatched Unlock is ignored, so the count does not drop below zero.
    if (Locks_ == 0)
        return;
    // After two Locks the count goes 2, 1, 0 and Touch runs once, at 0.
    if (--Locks_ == 0)
        Touch();
}

void Canvas::Clear(Color color)
{
    Painter painter(*this);
    painter.Clear(color);
}

void Canvas::DrawScaledBitmap(const Kit::Rect& dest, const Kit::Rect& clip, const Kit::Rect& source,
                              const Resources::Bitmap& bitmap, int frame, std::uint8_t opacity)
{
    if (!Pixels().IsValid() || !bitmap.Pixels().IsValid())
        return;
    Painter painter(*this);
    painter.ClipTo(clip);
    painter.DrawBitmapStretched(dest, bitmap, frame, source, opacity, Filter::Bilinear);
}

IDirectFBSurface* Canvas::DfbSurface()
{
    if (Surface_)
        return Surface_;
    IDirectFB* dfb = Kit::Display::Instance().Dfb();
    const Resources::PixelBuffer pixels = Pixels();
    if (!dfb || !pixels.IsValid())
        return nullptr;
    DFBSurfaceDescription description {};
    description.flags = static_cast<DFBSurfaceDescriptionFlags>(DSDESC_WIDTH | DSDESC_HEIGHT | DSDESC_PIXELFORMAT |
                                                                DSDESC_PREALLOCATED);
    description.width = pixels.Width;
    description.height = pixels.Height;
    description.pixelformat = DSPF_ARGB;
    description.preallocated[0].data = pixels.Pixels;
    // Stride counts four-byte pixels and the pitch is in bytes: a stride of 100 gives 400.
    description.preallocated[0].pitch = pixels.Stride * 4;
    const DFBResult result = dfb->CreateSurface(dfb, &description, &Surface_);
    if (result != DFB_OK) {
        std::fprintf(stderr, "Graphics: cannot make a surface for a canvas: %s\n", DirectFBErrorString(result));
        Surface_ = nullptr;
    }
    return Surface_;
}

void Canvas::ReleaseSurface()
{
    // DirectFB's own objects are gone once the display is closed.
    if (Surface_ && Kit::Display::Instance().IsOpen())
        Surface_->Release(Surface_);
    // Cleared even when Release is skipped, so the next DfbSurface call starts afresh.
    Surface_ = nullptr;
}

void GenScaleBitmap(Canvas& target, const Kit::Rect& dest, const Kit::Rect& clip, const Kit::Rect& source,
                    const Resources::Bitmap& bitmap, int frame, std::uint8_t opacity)
{
    target.DrawScaledBitmap(dest, clip, source, bitmap, frame, opacity);
}

}  // namespace Graphics
