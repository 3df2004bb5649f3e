/*
 * Produces and hands out pixel strips, filling named ones lazily. The constructors set up either
 * finished pixels, through Allocate, or a pending resource entered in BitmapRegistry. Load turns a
 * pending resource into pixels by running its generator or calling ReadPng, and the const getters
 * call it when they need its result, which is why most fields are mutable. Version_ ties the
 * cached opacity to the content it was computed from.
 */
#include "kit/resources/Bitmap.h"

#include "kit/resources/BitmapRegistry.h"
#include "kit/resources/PngReader.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace Resources {

std::uint64_t Bitmap::NextSerial()
{
    // Bitmaps are made on worker threads too (decoded pictures).
    static std::atomic<std::uint64_t> next {1};
    // Relaxed order is enough because only uniqueness matters, not the order seen between threads.
    // Counting starts at 1, so 0 is never the first serial.
    return next.fetch_add(1, std::memory_order_relaxed);
}

Bitmap::Bitmap(int frameWidth, int frameHeight, int frameCount) : Kit::XObject(Unmanaged {})
{
    Allocate(frameWidth, frameHeight, frameCount);
}

Bitmap::Bitmap(std::string name, int frameWidth, int frameHeight, int frameCount, Generator generator)
    : Kit::XObject(Unmanaged {}), Name_(std::move(name)), Generator_(std::move(generator)), Loaded_(false)
{
    // The geometry is known before the artwork is drawn, so that layouts can
    // ask for sizes without generating anything.
    FrameWidth_ = std::max(frameWidth, 0);
    FrameHeight_ = std::max(frameHeight, 0);
    FrameCount_ = std::max(frameCount, 0);
    BitmapRegistry::Add(this);
}

Bitmap::Bitmap(std::string name, std::string pngPath, int frameCount)
    : Kit::XObject(Unmanaged {}), Name_(std::move(name)), PngPath_(std::move(pngPath)), Loaded_(false)
{
    // At least one frame, because Load divides the picture's height by this count.
    FrameCount_ = std::max(frameCount, 1);
    BitmapRegistry::Add(this);
}

Bitmap::~Bitmap()
{
    if (!Name_.empty())
        BitmapRegistry::Remove(this);
}

void Bitmap::Allocate(int frameWidth, int frameHeight, int frameCount)
{
    FrameWidth_ = std::max(frameWidth, 0);
    FrameHeight_ = std::max(frameHeight, 0);
    FrameCount_ = std::max(frameCount, 0);
    // The cast comes first so that the whole product is computed in size_t rather than int.
    Pixels_.assign(static_cast<size_t>(FrameWidth_) * FrameHeight_ * FrameCount_, 0u);
    Loaded_ = true;
    ++Version_;
}

bool Bitmap::Load() const
{
    if (Loaded_)
        return !Pixels_.empty() || FrameWidth_ * FrameHeight_ * FrameCount_ == 0;
    // Set before the generator runs: a generator that calls Pixels() comes back into Load, which
    // must return at once instead of generating again.
    Loaded_ = true;
    auto* self = const_cast<Bitmap*>(this);
    if (Generator_) {
        Pixels_.assign(static_cast<size_t>(FrameWidth_) * FrameHeight_ * FrameCount_, 0u);
        Generator_(*self);
        ++self->Version_;
        return true;
    }
    PngImage image;
    std::string error;
    const int frames = FrameCount_;
    // The geometry is cleared before reading, so a failed read leaves a bitmap of no size and no
    // frames. The requested count survives in `frames`.
    FrameWidth_ = FrameHeight_ = FrameCount_ = 0;
    if (!ReadPng(PngPath_, image, &error)) {
        std::fprintf(stderr, "Resources: bitmap %s: cannot read %s: %s\n", Name_.c_str(), PngPath_.c_str(),
                     error.c_str());
        return false;
    }
    FrameWidth_ = image.Width;
    // With 3 frames, a height of 90 gives frames 30 high, while 100 leaves a remainder and becomes
    // a single frame 100 high.
    if (image.Height % frames == 0) {
        FrameHeight_ = image.Height / frames;
        FrameCount_ = frames;
    } else {
        std::fprintf(stderr, "Resources: bitmap %s: height %d of %s is not a multiple of %d frames; one frame used\n",
                     Name_.c_str(), image.Height, PngPath_.c_str(), frames);
        FrameHeight_ = image.Height;
        FrameCount_ = 1;
    }
    Pixels_.assign(image.Argb.begin(), image.Argb.end());
    ++self->Version_;
    return true;
}

Kit::Point Bitmap::FrameSize() const
{
    // Only a PNG must be read to learn its size; a generated bitmap has known its geometry since
    // construction.
    if (!Loaded_ && !PngPath_.empty())
        Load();
    return {FrameWidth_, FrameHeight_};
}

int Bitmap::FrameCount() const
{
    if (!Loaded_ && !PngPath_.empty())
        Load();
    return FrameCount_;
}

Kit::Point Bitmap::Size() const
{
    // FrameSize() has to run before FrameCount_ is read, since loading may change the count.
    const Kit::Point frame = FrameSize();
    return {frame.X, frame.Y * FrameCount_};
}

Kit::Rect Bitmap::FrameRect(int frame) const
{
    const Kit::Point size = FrameSize();
    if (frame < 0 || frame >= FrameCount_ || size.X <= 0 || size.Y <= 0)
        return {};
    return {0, frame * size.Y, size.X, (frame + 1) * size.Y};
}

PixelBuffer Bitmap::Pixels() const
{
    Load();
    if (Pixels_.empty())
        return {};
    return {Pixels_.data(), FrameWidth_, FrameHeight_ * FrameCount_, FrameWidth_};
}

bool Bitmap::IsOpaque() const
{
    Load();
    // OpaqueKnown_ is needed because both versions start at 0, which would otherwise pass for a
    // computed answer. Pixels written without Touch() keep the old one.
    if (OpaqueKnown_ && OpaqueVersion_ == Version_)
        return Opaque_;
    // The alpha bytes of all pixels ANDed together, in one pass without a
    // branch (the compiler makes it wide).
    std::uint32_t all = 0xFF000000u;
    for (const std::uint32_t pixel : Pixels_)
        all &= pixel;
    Opaque_ = !Pixels_.empty() && (all & 0xFF000000u) == 0xFF000000u;
    OpaqueVersion_ = Version_;
    OpaqueKnown_ = true;
    return Opaque_;
}

}  // namespace Resources

namespace Resources {

Bitmap DefaultBitmap("DefaultBitmap", 16, 16, 1, [](Bitmap&) {});

}  // namespace Resources

// The class table foreign code checks thumbnails and canvases against.
KIT_EXPORT_CLASS(Resources, Bitmap)
