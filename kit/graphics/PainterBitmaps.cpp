// The painter's bitmaps: drawn at their size, stretched, and as nine-part
// frames.
#include "kit/graphics/Painter.h"

#include "kit/display/WidePixels.h"
#include "kit/graphics/Blend.h"
#include "kit/graphics/BlendSpan.h"
#include "kit/graphics/BlendWide.h"
#include "kit/resources/Bitmap.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <vector>

namespace Graphics {

namespace {
// Whether every pixel of `part` of `source` holds one word, and which.
bool OneColor(const Resources::PixelBuffer& source, const Kit::Rect& part, std::uint32_t& word)
{
    word = source.Row(part.Top)[part.Left];
    for (int y = part.Top; y < part.Bottom; ++y) {
        const std::uint32_t* row = source.Row(y);
        if (!std::all_of(row + part.Left, row + part.Right, [word](std::uint32_t pixel) { return pixel == word; }))
            return false;
    }
    return true;
}

}  // namespace

void Painter::DrawBitmap(Kit::Point at, const Resources::Bitmap& bitmap, int frame, std::uint8_t opacity)
{
    const Kit::Point size = bitmap.FrameSize();
    DrawBitmapPart(at, bitmap, frame, {0, 0, size.X, size.Y}, opacity);
}

void Painter::DrawBitmapPart(Kit::Point at, const Resources::Bitmap& bitmap, int frame, const Kit::Rect& source,
                             std::uint8_t opacity)
{
    const Kit::Rect frameArea = bitmap.FrameRect(frame);
    if (frameArea.IsEmpty() || opacity == 0)
        return;
    const Kit::Rect part = source.Intersect({0, 0, frameArea.Width(), frameArea.Height()});
    if (part.IsEmpty())
        return;
    const Kit::Point shifted {at.X + part.Left - source.Left, at.Y + part.Top - source.Top};
    if (opacity == 255 && bitmap.IsOpaque()) {
        CopyPart(shifted, bitmap.Pixels(), part.Offset(0, frameArea.Top));
        return;
    }
    if (DrawKeptImage({shifted.X, shifted.Y, shifted.X + part.Width(), shifted.Y + part.Height()}, bitmap, frame, part,
                      opacity, 0))
        return;
    BlitPart(shifted, bitmap.Pixels(), part.Offset(0, frameArea.Top), opacity);
}

void Painter::CopyPart(Kit::Point at, const Resources::PixelBuffer& source, const Kit::Rect& part)
{
    const Kit::Rect target = ToTarget({at.X, at.Y, at.X + part.Width(), at.Y + part.Height()});
    if (target.IsEmpty())
        return;
    // Every pixel of the target is written: what waited there is dropped.
    Cover(target);
    const int left = at.X + State_.Origin.X;
    const int top = at.Y + State_.Origin.Y;
    const std::uint32_t* from = source.Row(part.Top + target.Top - top) + part.Left + (target.Left - left);
    if (target.Width() == Target_.Stride && target.Width() == source.Stride) {
        // Whole rows of both (a picture over the whole screen): one block.
        Kit::Wide::Copy(Target_.Row(target.Top), from, static_cast<std::size_t>(target.Width()) * target.Height());
        return;
    }
    for (int y = target.Top; y < target.Bottom; ++y)
        Kit::Wide::Copy(Target_.Row(y) + target.Left,
                        from + static_cast<std::ptrdiff_t>(y - target.Top) * source.Stride,
                        static_cast<std::size_t>(target.Width()));
}

void Painter::BlitPart(Kit::Point at, const Resources::PixelBuffer& source, const Kit::Rect& part,
                       std::uint32_t opacity)
{
    if (!source.IsValid())
        return;
    const Kit::Rect dest {at.X, at.Y, at.X + part.Width(), at.Y + part.Height()};
    const Kit::Rect target = ToTarget(dest);
    if (target.IsEmpty())
        return;
    // Over a clear still waiting (a picture beside a page's panel) the
    // source's words are stored as they come out over transparent black,
    // without the clear being stored first.
    std::uint32_t under = 1;
    const bool overCleared = OverCleared_ || (WaitingUnder(target, under) && under == 0);
    if (overCleared)
        Cover(target);
    else
        Prepare(target);
    const int left = at.X + State_.Origin.X;
    const int top = at.Y + State_.Origin.Y;
    const std::uint32_t* first = source.Row(part.Top + target.Top - top) + part.Left + (target.Left - left);
    if (!overCleared && Blend::Wide::OverRect(Target_.Row(target.Top) + target.Left, Target_.Stride, first,
                                              source.Stride, target.Width(), target.Height(), opacity))
        return;
    for (int y = target.Top; y < target.Bottom; ++y) {
        const std::uint32_t* from = first + static_cast<std::ptrdiff_t>(y - target.Top) * source.Stride;
        if (overCleared)
            Blend::OverClearedSpan(Target_.Row(y) + target.Left, from, target.Width(), opacity);
        else
            Blend::OverSpan(Target_.Row(y) + target.Left, from, target.Width(), opacity, Cache_);
    }
}

void Painter::DrawBitmapStretched(const Kit::Rect& dest, const Resources::Bitmap& bitmap, int frame,
                                  std::uint8_t opacity, Filter filter)
{
    const Kit::Point size = bitmap.FrameSize();
    DrawBitmapStretched(dest, bitmap, frame, {0, 0, size.X, size.Y}, opacity, filter);
}

void Painter::DrawBitmapStretched(const Kit::Rect& dest, const Resources::Bitmap& bitmap, int frame,
                                  const Kit::Rect& source, std::uint8_t opacity, Filter filter)
{
    const Kit::Rect frameArea = bitmap.FrameRect(frame);
    if (frameArea.IsEmpty() || opacity == 0 || dest.IsEmpty())
        return;
    const Kit::Rect part = source.Intersect({0, 0, frameArea.Width(), frameArea.Height()});
    if (part.IsEmpty())
        return;
    if (part.Width() == dest.Width() && part.Height() == dest.Height() && part == source) {
        BlitPart(dest.Origin(), bitmap.Pixels(), part.Offset(0, frameArea.Top), opacity);
        return;
    }
    StretchPart(dest, bitmap.Pixels(), part.Offset(0, frameArea.Top), opacity, filter);
}

namespace {

// Source sample of destination column (or row) `u` of `destLength`, mapping
// pixel centres onto pixel centres.
inline int NearestSample(int u, int sourceLength, int destLength)
{
    return static_cast<int>((static_cast<long long>(2 * u + 1) * sourceLength) / (2LL * destLength));
}

// The same position in 16.16 fixed point for bilinear filtering, limited to the
// source so that edges repeat their last pixel.
inline long long LinearSample(int u, int sourceLength, int destLength)
{
    const long long position = (static_cast<long long>(2 * u + 1) * sourceLength * 65536) / (2LL * destLength) - 32768;
    return std::clamp(position, 0LL, static_cast<long long>(sourceLength - 1) * 65536);
}

// Weighted mean of four pixels (weights sum to 65536), each colour counting
// with its alpha so that transparent neighbours do not darken edges.
inline std::uint32_t Mix(const std::uint32_t p[4], const std::uint32_t w[4])
{
    std::uint64_t alpha = 0;
    std::uint64_t red = 0;
    std::uint64_t green = 0;
    std::uint64_t blue = 0;
    for (int i = 0; i < 4; ++i) {
        const std::uint64_t weight = static_cast<std::uint64_t>(p[i] >> 24) * w[i];
        alpha += weight;
        red += ((p[i] >> 16) & 0xFF) * weight;
        green += ((p[i] >> 8) & 0xFF) * weight;
        blue += (p[i] & 0xFF) * weight;
    }
    if (alpha == 0)
        return 0;
    const std::uint64_t half = alpha / 2;
    const auto a = static_cast<std::uint32_t>((alpha + 32768) >> 16);
    return a << 24 | static_cast<std::uint32_t>((red + half) / alpha) << 16 |
           static_cast<std::uint32_t>((green + half) / alpha) << 8 | static_cast<std::uint32_t>((blue + half) / alpha);
}

}  // namespace

void Painter::StretchPart(const Kit::Rect& dest, const Resources::PixelBuffer& source, const Kit::Rect& part,
                          std::uint32_t opacity, Filter filter)
{
    if (!source.IsValid())
        return;
    const Kit::Rect target = ToTarget(dest);
    if (target.IsEmpty())
        return;
    if (!OverCleared_)
        Prepare(target);
    const int left = dest.Left + State_.Origin.X;
    const int top = dest.Top + State_.Origin.Y;
    const int destWidth = dest.Width();
    const int destHeight = dest.Height();
    // Each destination row is sampled into Stretched_ (once for the rows
    // that share a source row), then composited in runs.
    const int width = target.Width();
    // The buffers only grow: a frame's parts alternate between narrow and
    // wide, and growing a vector sets its new words.
    if (Stretched_.size() < static_cast<size_t>(width))
        Stretched_.resize(static_cast<size_t>(width));
    std::uint32_t* stretched = Stretched_.data();
    if (filter == Filter::Nearest) {
        // The source columns the target spans; every target column's own
        // source column is worked out only once a row is not of one colour.
        const int firstColumn = part.Left + NearestSample(target.Left - left, part.Width(), destWidth);
        const int lastColumn = part.Left + NearestSample(target.Right - 1 - left, part.Width(), destWidth);
        bool columnsKnown = false;
        int sampledRow = -1;
        for (int y = target.Top; y < target.Bottom; ++y) {
            const int sourceRow = part.Top + NearestSample(y - top, part.Height(), destHeight);
            if (sourceRow != sampledRow) {
                const std::uint32_t* from = source.Row(sourceRow);
                // A source row of one colour (the middle of a frame, most
                // edges) needs no sampling: the whole row is one run.
                const std::uint32_t* first = from + firstColumn;
                if (std::all_of(first, from + lastColumn + 1,
                                [first](std::uint32_t pixel) { return pixel == *first; })) {
                    stretched[0] = *first;
                    Segments_.assign(1, {0, width, true});
                } else {
                    if (!columnsKnown) {
                        FindColumns(target.Left - left, width, part.Left, part.Width(), destWidth);
                        columnsKnown = true;
                    }
                    for (int x = 0; x < width; ++x)
                        stretched[x] = from[Columns_[x]];
                    SplitStretched(width);
                }
                sampledRow = sourceRow;
            }
            CompositeStretched(Target_.Row(y) + target.Left, opacity);
        }
        return;
    }
    struct Tap {
        int First;
        int Second;
        std::uint32_t Weight;  // of Second, 0..256
    };
    auto tap = [](long long position, int origin, int length) {
        const int first = static_cast<int>(position >> 16);
        return Tap {origin + first, origin + std::min(first + 1, length - 1),
                    static_cast<std::uint32_t>((position >> 8) & 0xFF)};
    };
    std::vector<Tap> columns(static_cast<size_t>(width));
    for (int x = target.Left; x < target.Right; ++x)
        columns[x - target.Left] = tap(LinearSample(x - left, part.Width(), destWidth), part.Left, part.Width());
    Tap sampledRow {-1, -1, 0};
    for (int y = target.Top; y < target.Bottom; ++y) {
        const Tap rowTap = tap(LinearSample(y - top, part.Height(), destHeight), part.Top, part.Height());
        if (rowTap.First != sampledRow.First || rowTap.Second != sampledRow.Second ||
            rowTap.Weight != sampledRow.Weight) {
            const std::uint32_t* upper = source.Row(rowTap.First);
            const std::uint32_t* lower = source.Row(rowTap.Second);
            const std::uint32_t wy = rowTap.Weight;
            for (int x = 0; x < width; ++x) {
                const Tap& column = columns[x];
                const std::uint32_t pixels[4] = {upper[column.First], upper[column.Second], lower[column.First],
                                                 lower[column.Second]};
                const std::uint32_t wx = column.Weight;
                const std::uint32_t weights[4] = {(256 - wx) * (256 - wy), wx * (256 - wy), (256 - wx) * wy, wx * wy};
                stretched[x] = Mix(pixels, weights);
            }
            SplitStretched(width);
            sampledRow = rowTap;
        }
        CompositeStretched(Target_.Row(y) + target.Left, opacity);
    }
}

void Painter::FindColumns(int firstDest, int count, int sourceLeft, int sourceLength, int destLength)
{
    // NearestSample for each column, stepped without a division per column:
    // (2u + 1) * sourceLength / (2 * destLength) as a quotient and remainder.
    if (Columns_.size() < static_cast<size_t>(count))
        Columns_.resize(static_cast<size_t>(count));
    const long long divisor = 2LL * destLength;
    const long long step = 2LL * sourceLength;
    const long long numerator = (2LL * firstDest + 1) * sourceLength;
    int column = sourceLeft + static_cast<int>(numerator / divisor);
    long long remainder = numerator % divisor;
    const int wholeStep = static_cast<int>(step / divisor);
    const long long partStep = step % divisor;
    for (int& x : std::span(Columns_.data(), static_cast<size_t>(count))) {
        x = column;
        column += wholeStep;
        remainder += partStep;
        if (remainder >= divisor) {
            remainder -= divisor;
            ++column;
        }
    }
}

void Painter::SplitStretched(int width)
{
    // Shorter runs of one colour are cheaper as part of the varied pixels.
    constexpr int kOneColorRun = 16;
    const std::uint32_t* pixels = Stretched_.data();
    Segments_.clear();
    int varied = 0;
    for (int x = 0; x < width;) {
        int end = x + 1;
        while (end < width && pixels[end] == pixels[x])
            ++end;
        if (end - x >= kOneColorRun) {
            if (x > varied)
                Segments_.push_back({varied, x - varied, false});
            Segments_.push_back({x, end - x, true});
            varied = end;
        }
        x = end;
    }
    if (width > varied)
        Segments_.push_back({varied, width - varied, false});
}

void Painter::CompositeStretched(std::uint32_t* row, std::uint32_t opacity)
{
    for (const Segment& segment : Segments_) {
        const std::uint32_t* from = Stretched_.data() + segment.Start;
        if (OverCleared_) {
            if (segment.OneColor) {
                const std::uint32_t alpha = opacity == 255 ? *from >> 24 : MulDiv255(*from >> 24, opacity);
                Kit::Wide::Fill(row + segment.Start, static_cast<std::size_t>(segment.Length),
                                alpha ? alpha << 24 | (*from & 0xFFFFFFu) : 0);
            } else {
                Blend::OverClearedSpan(row + segment.Start, from, segment.Length, opacity);
            }
            continue;
        }
        if (segment.OneColor) {
            const std::uint32_t alpha = *from >> 24;
            Blend::OverColorSpan(row + segment.Start, segment.Length, *from,
                                 opacity == 255 ? alpha : MulDiv255(alpha, opacity), Cache_);
        } else {
            Blend::OverSpan(row + segment.Start, from, segment.Length, opacity, Cache_);
        }
    }
}

void Painter::DrawNinePart(const Kit::Rect& dest, const Resources::Bitmap& bitmap, int frame, std::uint8_t opacity,
                           unsigned parts)
{
    const Kit::Rect frameArea = bitmap.FrameRect(frame);
    if (frameArea.IsEmpty() || dest.IsEmpty() || opacity == 0)
        return;
    const int frameWidth = frameArea.Width();
    const int frameHeight = frameArea.Height();
    // Splits one axis: the outer parts keep their size when there is room for
    // both, else each gets half of the destination (the far one the odd pixel).
    struct Split {
        int Source[4];  // part edges in the frame
        int Dest[4];    // part edges in the destination
    };
    auto split = [](int sourceLength, int destStart, int destLength) {
        const int corner = sourceLength / 3;
        int first = corner;
        int last = corner;
        if (destLength < 2 * corner) {
            first = destLength / 2;
            last = destLength - first;
        }
        return Split {{0, first, sourceLength - last, sourceLength},
                      {destStart, destStart + first, destStart + destLength - last, destStart + destLength}};
    };
    const Split columns = split(frameWidth, dest.Left, dest.Width());
    const Split rows = split(frameHeight, dest.Top, dest.Height());
    const Resources::PixelBuffer pixels = bitmap.Pixels();
    // A frame over a clear not stored yet covers its part of it with its own
    // pixels as they come out over transparent black, when every part is
    // drawn and has pixels to draw; a middle of one colour waits in its turn
    // for what is drawn over it.
    const Kit::Rect covered = ToTarget(dest);
    std::uint32_t under = 1;
    bool overCleared =
        pixels.IsValid() && parts == NinePart::All && !covered.IsEmpty() && WaitingUnder(covered, under) && under == 0;
    for (int part = 0; overCleared && part < 9; ++part) {
        const int row = part / 3;
        const int column = part % 3;
        const bool drawn = columns.Dest[column + 1] > columns.Dest[column] && rows.Dest[row + 1] > rows.Dest[row];
        const bool hasPixels =
            columns.Source[column + 1] > columns.Source[column] && rows.Source[row + 1] > rows.Source[row];
        overCleared = !drawn || hasPixels;
    }
    if (overCleared) {
        Cover(covered);
        OverCleared_ = true;
    } else if (DrawKeptImage(dest, bitmap, frame, {}, opacity, parts)) {
        return;
    }
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (!(parts & (1u << (row * 3 + column))))
                continue;
            const Kit::Rect to {columns.Dest[column], rows.Dest[row], columns.Dest[column + 1], rows.Dest[row + 1]};
            const Kit::Rect from {columns.Source[column], rows.Source[row] + frameArea.Top, columns.Source[column + 1],
                                  rows.Source[row + 1] + frameArea.Top};
            if (to.IsEmpty() || from.IsEmpty())
                continue;
            std::uint32_t color = 0;
            if (OverCleared_ && row == 1 && column == 1 && OneColor(pixels, from, color)) {
                std::uint32_t word = 0;
                Blend::OverPixel(word, color, opacity);
                Wait(ToTarget(to), word);
                continue;
            }
            if (to.Width() == from.Width() && to.Height() == from.Height())
                BlitPart(to.Origin(), pixels, from, opacity);
            else
                StretchPart(to, pixels, from, opacity, Filter::Nearest);
        }
    }
    OverCleared_ = false;
}

}  // namespace Graphics
