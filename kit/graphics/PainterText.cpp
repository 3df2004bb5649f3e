// The painter's texts and the images it keeps: small bitmaps and frames as
// they came out over one background word, texts through the font's images
// or glyph by glyph.
#include "kit/graphics/Painter.h"

#include "kit/display/WidePixels.h"
#include "kit/graphics/Blend.h"
#include "kit/graphics/BlendSpan.h"
#include "kit/graphics/Font.h"
#include "kit/graphics/ImageCache.h"
#include "kit/graphics/Utf16.h"
#include "kit/resources/Bitmap.h"

#include <functional>
#include <vector>

namespace Graphics {

namespace {

// What a kept image shows: a bitmap's frame drawn over one background word
// (the part Source of it at its size, or with Parts its nine parts at Size).
struct ImageKey {
    std::uint64_t Bitmap = 0;  // its serial
    std::uint32_t Version = 0;
    int Frame = 0;
    Kit::Rect Source;
    Kit::Point Size;
    std::uint32_t Opacity = 0;
    unsigned Parts = 0;
    std::uint32_t Under = 0;
    friend bool operator==(const ImageKey&, const ImageKey&) = default;

    std::size_t Hash() const
    {
        std::uint64_t hash = Bitmap;
        for (const std::uint64_t field :
             {std::uint64_t {Version}, static_cast<std::uint64_t>(Frame), static_cast<std::uint64_t>(Source.Left),
              static_cast<std::uint64_t>(Source.Top), static_cast<std::uint64_t>(Size.X),
              static_cast<std::uint64_t>(Size.Y), std::uint64_t {Opacity}, std::uint64_t {Parts},
              std::uint64_t {Under}})
            hash = (hash ^ field) * 0x100000001B3u;
        return static_cast<std::size_t>(hash);
    }
};

struct KeptImage {
    ImageKey Key;
    std::vector<std::uint32_t> Pixels;
};

// Such images as their pixels came out: a menu draws the same buttons, icons
// and arrows over the same panel frame after frame, and copying their rows
// costs a fraction of composing them again. They are kept for the GUI
// thread's painters within a budget of a megabyte. Larger frames (a page's
// panel) are drawn part by part, and only small bitmaps (icons) are kept, as
// a page of pictures would go through the budget every frame.
constexpr std::size_t kLargestFrame = 64 * 1024;
constexpr std::size_t kLargestBitmap = 4 * 1024;
thread_local ImageCache<KeptImage> keptImages {256 * 1024};

}  // namespace

template <class Find, class Make>
bool Painter::DrawOverOneWord(const Kit::Rect& placed, const Kit::Rect& target, Find find, Make make)
{
    std::uint32_t word = 0;
    // Over a fill still waiting its word is what lies under `target`, and the
    // image covers that part of it.
    if (WaitingUnder(target, word)) {
        Cover(target);
        const std::uint32_t* pixels = find(word);
        CopyImage(pixels ? pixels : make(word), placed, target);
        return true;
    }
    Prepare(target);
    std::uint32_t* first = Target_.Row(target.Top) + target.Left;
    word = *first;
    // Opposite corners that differ (a picture, a gradient's rows) answer at
    // once.
    if (Target_.Row(target.Bottom - 1)[target.Right - 1] != word)
        return false;
    if (const std::uint32_t* pixels = find(word)) {
        // A kept image: each row is looked at and copied in one pass.
        return Blend::CopyOverWord(first, Target_.Stride,
                                   pixels + static_cast<std::size_t>(target.Top - placed.Top) * placed.Width() +
                                       (target.Left - placed.Left),
                                   placed.Width(), target.Width(), target.Height(), word);
    }
    // An image is made only over pixels that all hold the word.
    if (!Blend::RectHolds(first, Target_.Stride, target.Width(), target.Height(), word))
        return false;
    CopyImage(make(word), placed, target);
    return true;
}

bool Painter::DrawKeptImage(const Kit::Rect& dest, const Resources::Bitmap& bitmap, int frame, const Kit::Rect& source,
                            std::uint8_t opacity, unsigned parts)
{
    const std::size_t size = static_cast<std::size_t>(dest.Width()) * static_cast<std::size_t>(dest.Height());
    if (Composing_ || size > (parts ? kLargestFrame : kLargestBitmap))
        return false;
    const Kit::Rect placed = dest.Offset(State_.Origin);
    const Kit::Rect target = State_.Clip.Intersect(placed);
    if (target.IsEmpty())
        return true;
    ImageKey key {bitmap.Serial(), bitmap.Version(), frame, source, dest.Size(), opacity, parts, 0};
    std::size_t hash = 0;
    const auto find = [&](std::uint32_t under) -> const std::uint32_t* {
        key.Under = under;
        hash = key.Hash();
        const KeptImage* image = keptImages.Find(hash, [&key](const KeptImage& kept) { return kept.Key == key; });
        return image ? image->Pixels.data() : nullptr;
    };
    const auto make = [&](std::uint32_t under) {
        std::vector<std::uint32_t> pixels(size, under);
        {
            Painter composer(Resources::PixelBuffer {pixels.data(), dest.Width(), dest.Height(), dest.Width()});
            composer.Composing_ = true;
            if (parts)
                composer.DrawNinePart({0, 0, dest.Width(), dest.Height()}, bitmap, frame, opacity, parts);
            else
                composer.DrawBitmapPart({0, 0}, bitmap, frame, source, opacity);
        }
        return keptImages.Keep(hash, {key, std::move(pixels)}).Pixels.data();
    };
    return DrawOverOneWord(placed, target, find, make);
}

void Painter::CopyImage(const std::uint32_t* pixels, const Kit::Rect& placed, const Kit::Rect& target)
{
    for (int y = target.Top; y < target.Bottom; ++y)
        Kit::Wide::Copy(Target_.Row(y) + target.Left,
                        pixels + static_cast<std::size_t>(y - placed.Top) * static_cast<std::size_t>(placed.Width()) +
                            (target.Left - placed.Left),
                        static_cast<std::size_t>(target.Width()));
}

const std::uint32_t* Painter::ComposedGlyph(const Glyph& glyph, std::uint32_t under, std::uint32_t rgb,
                                            std::uint32_t alpha)
{
    auto& kept = glyph.Compositions;
    for (const Glyph::Composed& composed : kept)
        if (composed.Under == under && composed.Rgb == rgb && composed.Alpha == alpha)
            return composed.Pixels.data();
    // A glyph is drawn over a few backgrounds in a few colours (a row and the
    // focused row, a caption and its value): the oldest of four gives way.
    constexpr std::size_t kKept = 4;
    if (kept.size() == kKept)
        kept.pop_back();
    Glyph::Composed composed {under, rgb, alpha,
                              std::vector<std::uint32_t>(static_cast<size_t>(glyph.Stride) * glyph.Height)};
    Blend::ComposeCover(composed.Pixels.data(), glyph.Coverage.get(), static_cast<int>(composed.Pixels.size()), under,
                        rgb, alpha, Cache_);
    kept.insert(kept.begin(), std::move(composed));
    return kept.front().Pixels.data();
}

int Painter::DrawText(const Font& font, std::u16string_view text, Kit::Point baseline, Color color,
                      std::uint8_t opacity)
{
    ++TextRuns_;
    font.BeginText();
    const std::uint32_t rgb = ToArgb(color) & 0xFFFFFFu;
    const std::uint32_t alpha = MulDiv255(AlphaOf(color), opacity);
    const Kit::Point pen {baseline.X + State_.Origin.X, baseline.Y + State_.Origin.Y};
    const std::size_t hash = std::hash<std::u16string_view> {}(text);
    if (font.ImageWasWasted(hash)) {
        // Drawn glyph by glyph: what waits in the clip (the text's box, as
        // texts are laid out) is stored first.
        if (alpha != 0)
            Prepare(State_.Clip);
        return DrawGlyphs(Target_, State_.Clip, font, text, pen, rgb, alpha) - State_.Origin.X;
    }
    // Where the glyphs fall, known from an image of the text when there is one.
    TextShape shape;
    bool known = true;
    if (const TextImage* image = font.FindShape(text, hash)) {
        shape = {image->Area, image->Advance};
    } else {
        // A text drawn for the first time (a page scrolled, a clock) goes
        // glyph by glyph: its image is made when it is drawn again.
        known = font.SeenBefore(hash, Serial_);
        for (std::size_t i = 0; i < text.size();) {
            const Glyph& glyph = font.GetGlyph(NextCodePoint(text, i));
            const int left = shape.Advance + glyph.Left;
            if (glyph.Coverage)
                shape.Area = shape.Area.Union({left, -glyph.Top, left + glyph.Width, glyph.Height - glyph.Top});
            shape.Advance += glyph.Advance;
        }
    }
    const Kit::Rect target = State_.Clip.Intersect(shape.Area.Offset(pen));
    if (alpha != 0 && !target.IsEmpty() &&
        (!known || !DrawTextImage(font, text, hash, shape, pen, target, rgb, alpha))) {
        // What waits under the glyphs is stored before they are drawn over it.
        Prepare(target);
        DrawGlyphs(Target_, State_.Clip, font, text, pen, rgb, alpha);
    }
    return pen.X + shape.Advance - State_.Origin.X;
}

bool Painter::DrawTextImage(const Font& font, std::u16string_view text, std::size_t hash, const TextShape& shape,
                            Kit::Point pen, const Kit::Rect& target, std::uint32_t rgb, std::uint32_t alpha)
{
    const Kit::Rect& area = shape.Area;
    // A text too large to keep (a long line of a page) is drawn glyph by glyph.
    const std::size_t size = static_cast<std::size_t>(area.Width()) * static_cast<std::size_t>(area.Height());
    if (size > Font::kImagePixels)
        return false;
    // The glyphs are drawn over one background only where every pixel of
    // their rectangle (inside the clip) holds it.
    const auto find = [&](std::uint32_t under) -> const std::uint32_t* {
        const TextImage* image = font.FindImage(text, hash, rgb, alpha, under);
        return image ? image->Pixels.data() : nullptr;
    };
    const auto make = [&](std::uint32_t under) {
        TextImage made {
            std::u16string(text), rgb, alpha, under, area, shape.Advance, std::vector<std::uint32_t>(size, under)};
        const Resources::PixelBuffer pixels {made.Pixels.data(), area.Width(), area.Height(), area.Width()};
        DrawGlyphs(pixels, pixels.Bounds(), font, text, {-area.Left, -area.Top}, rgb, alpha);
        return font.KeepImage(hash, std::move(made))->Pixels.data();
    };
    return DrawOverOneWord(area.Offset(pen), target, find, make);
}

int Painter::DrawGlyphs(const Resources::PixelBuffer& target, const Kit::Rect& clip, const Font& font,
                        std::u16string_view text, Kit::Point pen, std::uint32_t rgb, std::uint32_t alpha)
{
    int penX = pen.X;
    const int baseY = pen.Y;
    // The background of the text so far: what a glyph whose corners disagree
    // (one that reaches into the one before it) is drawn over.
    std::uint32_t under = 0;
    bool known = false;
    for (std::size_t i = 0; i < text.size();) {
        const Glyph& glyph = font.GetGlyph(NextCodePoint(text, i));
        if (alpha != 0 && glyph.Coverage) {
            const int left = penX + glyph.Left;
            const int top = baseY - glyph.Top;
            const Kit::Rect area = clip.Intersect({left, top, left + glyph.Width, top + glyph.Height});
            if (!area.IsEmpty()) {
                // Rows run on over the zero coverage that pads them to four
                // pixels (which leaves those pixels as they are) where the
                // clip lets them.
                const int skipped = area.Left - left;
                const int padded = (area.Width() + 3) & ~3;
                const int width =
                    skipped + padded <= glyph.Stride && area.Left + padded <= clip.Right ? padded : area.Width();
                // The glyph's pixels over the background of its box, made
                // once: the word at two opposite corners of its box, or the
                // background of the glyphs before it where one of the right
                // corners, which the glyph before it does not reach, still
                // holds it (over a picture it seldom does, and a glyph made
                // over a word it does not meet is made for nothing). They are
                // stored as they are wherever that background is all there
                // is under a group of pixels.
                const std::uint32_t corner = target.Row(area.Top)[area.Left];
                const std::uint32_t far = target.Row(area.Bottom - 1)[area.Right - 1];
                if (far == corner) {
                    under = corner;
                    known = true;
                }
                const bool met = known && (far == under || target.Row(area.Top)[area.Right - 1] == under);
                const std::uint32_t* composed = met ? ComposedGlyph(glyph, under, rgb, alpha) +
                                                          static_cast<size_t>(area.Top - top) * glyph.Stride + skipped
                                                    : nullptr;
                Blend::CoverRect(target.Row(area.Top) + area.Left, target.Stride,
                                 glyph.Coverage.get() + static_cast<size_t>(area.Top - top) * glyph.Stride + skipped,
                                 glyph.Stride, width, area.Height(), rgb, alpha, Cache_, composed, under);
            }
        }
        penX += glyph.Advance;
    }
    return penX;
}

}  // namespace Graphics
