#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kit/resources/PixelBuffer.h"
#include "kit/resources/PixelMemory.h"
#include "kit/runtime/Geometry.h"
#include "kit/runtime/Object.h"

namespace Resources {

// A bitmap of the kit: 32-bit ARGB pixels holding a strip of equally sized
// frames stacked from top to bottom (frame n occupies rows n * FrameSize().Y to
// (n + 1) * FrameSize().Y). A view that shows a bitmap shows one frame of it.
//
// A bitmap is either plain pixel memory (an empty bitmap, a canvas, a decoded
// picture) or a named resource whose pixels are produced on first use: drawn
// by a generator or read from a PNG file. Named resources register themselves
// so that they can be listed and looked up by name (see BitmapRegistry).
//
// A bitmap is an object of the kit: one made with Kit::New (a thumbnail, a
// decoded picture) is collected when nothing holds it any more; the static
// resources and the canvases that code keeps as members or on the stack are
// plain C++ objects the collector does not manage.
class Bitmap : public Kit::XObject {
    KIT_CLASS(Resources, Bitmap, Kit::XObject)
public:
    // Draws the artwork of a generated resource into its freshly allocated,
    // transparent pixels.
    using Generator = std::function<void(Bitmap& bitmap)>;

    // An empty bitmap (no pixels, no frames).
    Bitmap() : Kit::XObject(Unmanaged {}) {}
    // Transparent pixels for `frameCount` frames of frameWidth x frameHeight.
    Bitmap(int frameWidth, int frameHeight, int frameCount = 1);
    // A named resource drawn by `generator` on first use.
    Bitmap(std::string name, int frameWidth, int frameHeight, int frameCount, Generator generator);
    // A named resource read from a PNG file on first use; the picture's height
    // is split into `frameCount` frames.
    Bitmap(std::string name, std::string pngPath, int frameCount = 1);

    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;
    ~Bitmap() override;

    // The name of a resource; empty for plain bitmaps.
    const std::string& Name() const { return Name_; }

    // Size of one frame (X width, Y height), the number of frames, and the size
    // of the whole strip. Asking for them loads a resource.
    Kit::Point FrameSize() const;
    int FrameCount() const;
    Kit::Point Size() const;
    // The area of frame `frame` inside the strip; empty when there is no such frame.
    Kit::Rect FrameRect(int frame) const;

    // Produces the pixels of a resource now (generation or PNG decoding).
    // Answers false when a PNG cannot be read; the bitmap then stays empty and
    // the failure is reported once.
    bool Load() const;
    bool IsLoaded() const { return Loaded_; }

    // The pixels, for drawing from and for decoders and generators to write.
    // Whoever writes calls Touch() afterwards.
    PixelBuffer Pixels() const;
    // Counts content changes, so that views showing the bitmap can tell that
    // they must be drawn again.
    std::uint32_t Version() const { return Version_; }
    void Touch() { ++Version_; }
    // Whether every pixel of every frame is opaque (a photo, a video frame):
    // drawn whole, such a bitmap is a copy. Looked at once per version.
    bool IsOpaque() const;
    // Tells this bitmap from every other made in the process, where its
    // address may be taken again by a later one: what is kept of the pixels
    // drawn from a bitmap goes by it and the version.
    std::uint64_t Serial() const { return Serial_; }

protected:
    // Replaces the pixels by transparent ones of the given geometry (sizes
    // below 0 count as 0).
    void Allocate(int frameWidth, int frameHeight, int frameCount);

private:
    std::string Name_;
    std::string PngPath_;
    Generator Generator_;
    mutable PixelVector Pixels_;
    mutable int FrameWidth_ = 0;
    mutable int FrameHeight_ = 0;
    mutable int FrameCount_ = 0;
    mutable bool Loaded_ = true;
    std::uint32_t Version_ = 0;
    mutable std::uint32_t OpaqueVersion_ = 0;
    mutable bool OpaqueKnown_ = false;
    mutable bool Opaque_ = false;
    const std::uint64_t Serial_ = NextSerial();
    static std::uint64_t NextSerial();
};

// The kit's default bitmap resource: what an image shows before it is given
// one. It is transparent, so a view that is never given a bitmap shows nothing.
extern Bitmap DefaultBitmap;

}  // namespace Resources
