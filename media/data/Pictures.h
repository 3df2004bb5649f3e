#pragma once

#include "kit/graphics/Canvas.h"
#include "kit/runtime/Kit.h"
#include "kit/views/Image.h"

#include <cstdint>

// The picture classes of the photo screens: a canvas loaded from a picture
// file by the media service layer, an image view for photos, and a canvas
// that draws scaled bitmaps.

namespace Media {

// A canvas whose content is a picture file, decoded to the canvas's size by
// the layer whenever the file name or the size changes.
class ExternalBitmap : public Graphics::Canvas {
    KIT_CLASS(Media, ExternalBitmap, Graphics::Canvas)
public:
    Kit::String OnGetFileName() { return FileName; }
    // A new name loads the picture; the same name again does nothing.
    void OnSetFileName(const Kit::String& name);
    // Once the canvas has the size asked for, the picture is decoded to it.
    void OnSetSize(Kit::Point size) override;
    // Decodes the file into the canvas (only with a size and a file name) and
    // tells the views showing it.
    void LoadBitmap();

    Kit::String FileName;
    // The layer's answer about the picture's own size, updated by each load.
    int32_t DecodedWidth = 0;
    int32_t DecodedHeight = 0;
};

// An image view for photo thumbnails and logos: it shows frame 0 only.
class ScalableImage : public Views::Image {
    KIT_CLASS(Media, ScalableImage, Views::Image)
public:
    // Any frame other than 0 stops with a panic.
    void OnSetFrameNumber(int32_t frame) override;
    Kit::Rect OnGetSourceRect() { return SourceRect; }
    void OnSetSourceRect(const Kit::Rect& rect) { SourceRect = rect; }

    // Left, top, right, bottom; stored for the screens.
    Kit::Rect SourceRect;
};

// A canvas with one drawing operation: a part of a bitmap scaled into it.
class ScalingCanvas : public Graphics::Canvas {
    KIT_CLASS(Media, ScalingCanvas, Graphics::Canvas)
public:
    // Scales `source` of the bitmap's frame into `dest`, limited by `clip`;
    // nothing when either has no pixels.
    void DrawScaledBitmap(const Kit::Rect& dest, const Kit::Rect& clip, const Kit::Rect& source,
                          Resources::Bitmap* bitmap, int32_t frame, int32_t opacity);
};

}  // namespace Media
