#include "kit/graphics/Painter.h"

#include "kit/display/WidePixels.h"
#include "kit/graphics/Backdrop.h"
#include "kit/graphics/Blend.h"
#include "kit/graphics/BlendSpan.h"
#include "kit/graphics/Canvas.h"
#include "kit/graphics/Font.h"
#include "kit/graphics/ImageCache.h"
#include "kit/graphics/Surface.h"
#include "kit/graphics/Utf16.h"
#include "kit/resources/Bitmap.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <span>

namespace Graphics {

namespace {

// Sets every pixel of `target` (inside the buffer) to `argb`.
void StoreRect(const Resources::PixelBuffer& buffer, const Kit::Rect& target, std::uint32_t argb)
{
    if (target.IsEmpty())
        return;
    // Whole rows of the target are one block; a word of four equal bytes
    // (transparent black, as every update clears to, or opaque white) is set
    // there by the C library's memset.
    if (target.Left == 0 && target.Right == buffer.Width && buffer.Stride == buffer.Width &&
        argb == (argb & 0xFFu) * 0x01010101u) {
        std::memset(buffer.Row(target.Top), static_cast<int>(argb & 0xFFu),
                    static_cast<std::size_t>(target.Height()) * static_cast<std::size_t>(buffer.Width) * 4);
        return;
    }
    for (int y = target.Top; y < target.Bottom; ++y)
        Kit::Wide::Fill(buffer.Row(y) + target.Left, static_cast<std::size_t>(target.Width()), argb);
}

// Whether two rectangles share a pixel (both not empty).
inline bool Meet(const Kit::Rect& a, const Kit::Rect& b)
{
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom && !a.IsEmpty() && !b.IsEmpty();
}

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

Painter::Painter(const Resources::PixelBuffer& target) : Target_(target)
{
    State_.Clip = Target_.IsValid() ? Target_.Bounds() : Kit::Rect {};
}

Painter::Painter(Surface& surface) : Painter(surface.Lock())
{
    Surface_ = &surface;
}

Painter::Painter(Canvas& canvas) : Painter(canvas.Lock())
{
    Canvas_ = &canvas;
}

Painter::~Painter()
{
    StorePending();
    if (Surface_)
        Surface_->Unlock();
    if (Canvas_)
        Canvas_->Unlock();
}

void Painter::Save()
{
    Saved_.push_back(State_);
}

void Painter::Restore()
{
    if (Saved_.empty())
        return;
    State_ = Saved_.back();
    Saved_.pop_back();
}

void Painter::Translate(int dx, int dy)
{
    State_.Origin = {State_.Origin.X + dx, State_.Origin.Y + dy};
}

void Painter::ClipTo(const Kit::Rect& area)
{
    State_.Clip = State_.Clip.Intersect(area.Offset(State_.Origin));
}

Kit::Rect Painter::Clip() const
{
    return State_.Clip.Offset(-State_.Origin.X, -State_.Origin.Y);
}

Kit::Rect Painter::ToTarget(const Kit::Rect& area) const
{
    return State_.Clip.Intersect(area.Offset(State_.Origin));
}

void Painter::Clear(Color color)
{
    CopyRect(Clip(), color);
}

void Painter::CopyRect(const Kit::Rect& area, Color color)
{
    const Kit::Rect target = ToTarget(area);
    if (target.IsEmpty())
        return;
    Cover(target);
    StoreRect(Target_, target, ToArgb(color));
}

void Painter::ClearUnderLayers()
{
    Wait(State_.Clip, 0);
}

void Painter::StorePending() const
{
    for (const Waiting& fill : Waiting_)
        StoreRect(Target_, fill.Area, fill.Word);
    Waiting_.clear();
}

bool Painter::IsClear(const Kit::Rect& area) const
{
    const Kit::Rect target = ToTarget(area);
    if (target.IsEmpty())
        return true;
    std::uint32_t word = 0;
    if (WaitingUnder(target, word))
        return (word >> 24) == 0;
    Prepare(target);
    return Graphics::IsClear(Target_.Sub(target));
}

bool Painter::WaitingUnder(const Kit::Rect& area, std::uint32_t& word) const
{
    for (const Waiting& fill : Waiting_) {
        if (fill.Area.Contains(area)) {
            word = fill.Word;
            return true;
        }
    }
    return false;
}

void Painter::Wait(const Kit::Rect& area, std::uint32_t word)
{
    if (area.IsEmpty())
        return;
    Cover(area);
    Trim(kWaiting - 1);
    Waiting_.push_back({area, word});
}

void Painter::Trim(std::size_t most) const
{
    // Beyond a few, the smallest (the slivers between a page's rows) are
    // stored, rather than the panels drawn over later.
    while (Waiting_.size() > most) {
        auto smallest = std::min_element(Waiting_.begin(), Waiting_.end(), [](const Waiting& a, const Waiting& b) {
            return static_cast<long long>(a.Area.Width()) * a.Area.Height() <
                   static_cast<long long>(b.Area.Width()) * b.Area.Height();
        });
        StoreRect(Target_, smallest->Area, smallest->Word);
        *smallest = Waiting_.back();
        Waiting_.pop_back();
    }
}

void Painter::Cover(const Kit::Rect& area) const
{
    for (std::size_t i = 0; i < Waiting_.size();) {
        if (!Meet(Waiting_[i].Area, area)) {
            ++i;
            continue;
        }
        const Waiting fill = Waiting_[i];
        const Kit::Rect& was = fill.Area;
        // What is left around `area`: the whole rows above and below it and
        // the parts beside it. None of them meets `area`, so the loop passes
        // them by.
        Waiting_[i] = Waiting_.back();
        Waiting_.pop_back();
        const int top = std::max(was.Top, area.Top);
        const int bottom = std::min(was.Bottom, area.Bottom);
        for (const Kit::Rect& rest :
             {Kit::Rect {was.Left, was.Top, was.Right, area.Top},
              Kit::Rect {was.Left, area.Bottom, was.Right, was.Bottom}, Kit::Rect {was.Left, top, area.Left, bottom},
              Kit::Rect {area.Right, top, was.Right, bottom}}) {
            if (!rest.IsEmpty())
                Waiting_.push_back({rest, fill.Word});
        }
    }
    // A page of many small drawings cuts many pieces.
    Trim(kWaiting);
}

void Painter::Prepare(const Kit::Rect& area) const
{
    bool met = false;
    for (const Waiting& fill : Waiting_) {
        if (Meet(fill.Area, area)) {
            StoreRect(Target_, fill.Area.Intersect(area), fill.Word);
            met = true;
        }
    }
    if (met)
        Cover(area);
}

void Painter::FillTarget(const Kit::Rect& target, std::uint32_t argb, std::uint32_t alpha)
{
    if (alpha == 0 || target.IsEmpty())
        return;
    Prepare(target);
    const std::uint32_t rgb = argb & 0xFFFFFFu;
    if (alpha == 255) {
        StoreRect(Target_, target, 0xFF000000u | rgb);
        return;
    }
    for (int y = target.Top; y < target.Bottom; ++y)
        Blend::OverColorSpan(Target_.Row(y) + target.Left, target.Width(), rgb, alpha, Cache_);
}

void Painter::FillRect(const Kit::Rect& area, Color color, std::uint8_t opacity)
{
    FillTarget(ToTarget(area), ToArgb(color), MulDiv255(AlphaOf(color), opacity));
}

void Painter::DrawBorder(const Kit::Rect& area, Color color, int width, std::uint8_t opacity)
{
    if (width <= 0 || area.IsEmpty())
        return;
    if (width * 2 >= area.Width() || width * 2 >= area.Height()) {
        FillRect(area, color, opacity);
        return;
    }
    FillRect({area.Left, area.Top, area.Right, area.Top + width}, color, opacity);
    FillRect({area.Left, area.Bottom - width, area.Right, area.Bottom}, color, opacity);
    FillRect({area.Left, area.Top + width, area.Left + width, area.Bottom - width}, color, opacity);
    FillRect({area.Right - width, area.Top + width, area.Right, area.Bottom - width}, color, opacity);
}

void Painter::DrawLine(Kit::Point from, Kit::Point to, Color color, int width, std::uint8_t opacity)
{
    if (width <= 0)
        return;
    if (from.Y == to.Y) {
        FillRect({std::min(from.X, to.X), from.Y, std::max(from.X, to.X) + 1, from.Y + width}, color, opacity);
        return;
    }
    if (from.X == to.X) {
        FillRect({from.X, std::min(from.Y, to.Y), from.X + width, std::max(from.Y, to.Y) + 1}, color, opacity);
        return;
    }
    // Bresenham: every pixel of the line once, so translucent lines stay even.
    const std::uint8_t alpha = static_cast<std::uint8_t>(MulDiv255(AlphaOf(color), opacity));
    const int dx = std::abs(to.X - from.X);
    const int dy = -std::abs(to.Y - from.Y);
    const int sx = from.X < to.X ? 1 : -1;
    const int sy = from.Y < to.Y ? 1 : -1;
    int error = dx + dy;
    Kit::Point p = from;
    for (;;) {
        BlendPixel(p.X, p.Y, WithAlpha(color, 255), alpha);
        if (p == to)
            break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            p.X += sx;
        }
        if (twice <= dx) {
            error += dx;
            p.Y += sy;
        }
    }
}

void Painter::BlendPixel(int x, int y, Color color, std::uint8_t coverage)
{
    const Kit::Point p {x + State_.Origin.X, y + State_.Origin.Y};
    if (!State_.Clip.Contains(p))
        return;
    // Drawn pixel by pixel (the procedural artwork): whatever waits is
    // stored at once rather than cut around every pixel.
    StorePending();
    Blend::Over(Target_.At(p.X, p.Y), ToArgb(color) & 0xFFFFFFu, MulDiv255(AlphaOf(color), coverage));
}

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
    for (int y = target.Top; y < target.Bottom; ++y)
        Kit::Wide::Copy(Target_.Row(y) + target.Left, source.Row(part.Top + y - top) + part.Left + (target.Left - left),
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
    for (int y = target.Top; y < target.Bottom; ++y) {
        const std::uint32_t* from = source.Row(part.Top + y - top) + part.Left + (target.Left - left);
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
    if (!OneWordUnder(target, key.Under))
        return false;
    const std::size_t hash = key.Hash();
    const KeptImage* image = keptImages.Find(hash, [&key](const KeptImage& kept) { return kept.Key == key; });
    if (!image) {
        std::vector<std::uint32_t> pixels(size, key.Under);
        {
            Painter composer(Resources::PixelBuffer {pixels.data(), dest.Width(), dest.Height(), dest.Width()});
            composer.Composing_ = true;
            if (parts)
                composer.DrawNinePart({0, 0, dest.Width(), dest.Height()}, bitmap, frame, opacity, parts);
            else
                composer.DrawBitmapPart({0, 0}, bitmap, frame, source, opacity);
        }
        image = &keptImages.Keep(hash, {key, std::move(pixels)});
    }
    CopyImage(image->Pixels.data(), placed, target);
    return true;
}

bool Painter::OneWordUnder(const Kit::Rect& target, std::uint32_t& word)
{
    // Over a fill still waiting its word is what lies under `target`, and the
    // caller covers that part of it; stored pixels must all hold one word.
    if (WaitingUnder(target, word)) {
        Cover(target);
        return true;
    }
    Prepare(target);
    const std::uint32_t* first = Target_.Row(target.Top) + target.Left;
    word = *first;
    return Blend::RectHolds(first, Target_.Stride, target.Width(), target.Height(), word);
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
        known = font.SeenBefore(hash);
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
    std::uint32_t under = 0;
    if (!OneWordUnder(target, under))
        return false;
    const TextImage* image = font.FindImage(text, hash, rgb, alpha, under);
    if (!image) {
        TextImage made {
            std::u16string(text), rgb, alpha, under, area, shape.Advance, std::vector<std::uint32_t>(size, under)};
        const Resources::PixelBuffer pixels {made.Pixels.data(), area.Width(), area.Height(), area.Width()};
        DrawGlyphs(pixels, pixels.Bounds(), font, text, {-area.Left, -area.Top}, rgb, alpha);
        image = font.KeepImage(hash, std::move(made));
    }
    CopyImage(image->Pixels.data(), area.Offset(pen), target);
    return true;
}

int Painter::DrawGlyphs(const Resources::PixelBuffer& target, const Kit::Rect& clip, const Font& font,
                        std::u16string_view text, Kit::Point pen, std::uint32_t rgb, std::uint32_t alpha)
{
    int penX = pen.X;
    const int baseY = pen.Y;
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
                // The glyph's pixels over the background of the text before
                // it, made once: they are stored as they are wherever that
                // background is all there is under four pixels.
                std::uint32_t under = 0;
                const std::uint32_t* composed = nullptr;
                if (Cache_.CoversWith(rgb, alpha, under))
                    composed = ComposedGlyph(glyph, under, rgb, alpha) +
                               static_cast<size_t>(area.Top - top) * glyph.Stride + skipped;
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
