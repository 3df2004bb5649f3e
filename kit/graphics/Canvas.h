#pragma once

#include <directfb.h>

#include <cstdint>

#include "kit/graphics/Color.h"
#include "kit/graphics/Painter.h"
#include "kit/resources/Bitmap.h"
#include "kit/resources/PixelBuffer.h"
#include "kit/runtime/Geometry.h"

namespace Graphics {

// An off-screen ARGB bitmap that code draws into: picture decoders through raw
// pixel access, the slide show's text through a Painter, the music list's
// covers through DrawScaledBitmap. Being a bitmap of one frame, a canvas is
// shown by an image view like any bitmap resource.
class Canvas : public Resources::Bitmap {
    KIT_CLASS(Graphics, Canvas, Resources::Bitmap)
public:
    Canvas() = default;
    Canvas(int width, int height);
    ~Canvas() override;

    // Changes the size; the content becomes transparent. Subclasses that fill
    // the canvas from elsewhere (a decoded file) reload here.
    virtual void OnSetSize(Kit::Point size);

    // Raw access for decoders and tests. Unlock marks the content changed.
    // Locks nest.
    Resources::PixelBuffer Lock();
    void Unlock();

    // Replaces every pixel by `color` (transparent by default).
    void Clear(Color color = 0);

    // Scales the part `source` of a bitmap's frame into `dest`, limited by
    // `clip` (all in canvas pixels), with bilinear filtering and a global
    // opacity. Does nothing when either side has no pixels.
    void DrawScaledBitmap(const Kit::Rect& dest, const Kit::Rect& clip, const Kit::Rect& source,
                          const Resources::Bitmap& bitmap, int frame, std::uint8_t opacity);

    // A DirectFB surface over the canvas's own pixels, for platform code that
    // renders with DirectFB (image providers). Made on first use while the
    // display is open; null otherwise. It is replaced when the size changes.
    IDirectFBSurface* DfbSurface();

private:
    void ReleaseSurface();

    IDirectFBSurface* Surface_ = nullptr;
    int Locks_ = 0;
};

// The engine's scaling operation behind DrawScaledBitmap.
void GenScaleBitmap(Canvas& target, const Kit::Rect& dest, const Kit::Rect& clip, const Kit::Rect& source,
                    const Resources::Bitmap& bitmap, int frame, std::uint8_t opacity);

}  // namespace Graphics
