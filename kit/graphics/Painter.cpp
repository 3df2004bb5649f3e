/*
 * Draws fills, borders, lines and single pixels into an ARGB buffer, moved by an origin and cut to
 * a clip. Clears may be put off in Waiting_, so that pixels overwritten first need no clearing.
 * Known_ and Left_ list areas whose stored pixels are transparent, from before this painter and
 * from its own clears, which saves clearing them again. Drawing code therefore calls Cover or
 * Prepare before it touches pixels, to keep these lists true. The destructor stores what still
 * waits, hands the clear areas to the surface and unlocks it.
 */
#include "kit/graphics/Painter.h"

#include "kit/display/WidePixels.h"
#include "kit/graphics/Backdrop.h"
#include "kit/graphics/Blend.h"
#include "kit/graphics/BlendSpan.h"
#include "kit/graphics/Canvas.h"
#include "kit/graphics/Surface.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>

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
        // Opaque black, 0xFF000000, does not get here: its low byte is 0, which repeated gives 0
        // and not the word.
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
    // Right and bottom edges are exclusive, so 0..10 and 10..20 do not meet. The tests for
    // emptiness are needed because an empty rectangle inside another passes the four comparisons.
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom && !a.IsEmpty() && !b.IsEmpty();
}
}  // namespace

// Numbers start at 1, leaving 0 free as the mark of an empty slot in Font::SeenBefore. Only
// uniqueness matters, so relaxed order is enough.
std::uint64_t Painter::NextSerial()
{
    static std::atomic<std::uint64_t> last {0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

Painter::Painter(const Resources::PixelBuffer& target) : Target_(target)
{
    State_.Clip = Target_.IsValid() ? Target_.Bounds() : Kit::Rect {};
}

Painter::Painter(Surface& surface)
{
    const std::uint32_t* knownIn = nullptr;
    Known_ = surface.KnownClear(knownIn);
    Target_ = surface.Lock();
    // The clear areas were noted for the buffer in knownIn; if the lock gave another one, they say
    // nothing about its pixels.
    if (Target_.Pixels != knownIn)
        Known_.clear();
    State_.Clip = Target_.IsValid() ? Target_.Bounds() : Kit::Rect {};
    Surface_ = &surface;
    // Read after this painter's own lock, so that the destructor notices only later ones.
    LockMark_ = Surface::LockCount();
}

Painter::Painter(Canvas& canvas) : Painter(canvas.Lock())
{
    Canvas_ = &canvas;
}

Painter::~Painter()
{
    // Must come before the unlock, since it writes pixels, and before the lists are handed over,
    // since it changes them.
    StorePending();
    if (Surface_) {
        // What is known to be clear stays known while nothing else locked a
        // surface meanwhile (another painter drawing into this one).
        std::vector<Kit::Rect> clear;
        if (!Raw_ && Surface::LockCount() == LockMark_) {
            clear = std::move(Known_);
            for (const Kit::Rect& area : Left_)
                AddClear(clear, area);
        }
        Surface_->SetKnownClear(std::move(clear));
        Surface_->Unlock();
    }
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

// The clip is kept in target coordinates, so a later Translate does not move it. It can only
// shrink until Restore. With the origin at (10, 20), an area of 0, 0, 50, 50 limits it to 10, 20,
// 60, 70.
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
    const std::uint32_t argb = ToArgb(color);
    // Asked before Cover, which strikes the target from the lists. A fill waiting there does not
    // matter: the lists describe stored pixels, and Cover drops that part of the fill unstored.
    const bool clearAlready = argb == 0 && KnownClear(target);
    Cover(target);
    if (!clearAlready)
        StoreRect(Target_, target, argb);
    if (argb == 0)
        Cleared(target);
}

// Nothing is written yet. Where CopyRect covers the area first, the clearing is saved; where
// something is blended, Prepare stores it just before.
void Painter::ClearUnderLayers()
{
    Wait(State_.Clip, 0);
}

void Painter::StorePending() const
{
    for (const Waiting& fill : Waiting_)
        StoreFill(fill.Area, fill.Word);
    Waiting_.clear();
}

void Painter::StoreFill(const Kit::Rect& area, std::uint32_t word) const
{
    if (word != 0) {
        StoreRect(Target_, area, word);
        Drawn(area);
        return;
    }
    if (!KnownClear(area))
        StoreRect(Target_, area, 0);
    Cleared(area);
}

// One rectangle must contain the whole area. Two that cover it only together give false, which
// merely costs a needless clear.
bool Painter::KnownClear(const Kit::Rect& area) const
{
    for (const std::vector<Kit::Rect>* list : {&Known_, &Left_})
        for (const Kit::Rect& clear : *list)
            if (clear.Contains(area))
                return true;
    return false;
}

namespace {

// At most this many areas known to be clear are kept in each list; beyond,
// the smallest are forgotten (which only costs clearing them again).
constexpr std::size_t kKnownClear = 24;

void KeepLargest(std::vector<Kit::Rect>& areas)
{
    while (areas.size() > kKnownClear) {
        auto smallest = std::min_element(areas.begin(), areas.end(), [](const Kit::Rect& a, const Kit::Rect& b) {
            return static_cast<long long>(a.Width()) * a.Height() < static_cast<long long>(b.Width()) * b.Height();
        });
        *smallest = areas.back();
        areas.pop_back();
    }
}

// Takes `area` out of every rectangle of `areas`, keeping what is left
// around it.
void Subtract(std::vector<Kit::Rect>& areas, const Kit::Rect& area)
{
    for (std::size_t i = 0; i < areas.size();) {
        if (!Meet(areas[i], area)) {
            ++i;
            continue;
        }
        // The last entry takes this place, so i stays where it is and that entry is tested next.
        const Kit::Rect was = areas[i];
        areas[i] = areas.back();
        areas.pop_back();
        const int top = std::max(was.Top, area.Top);
        const int bottom = std::min(was.Bottom, area.Bottom);
        // Full-width strips above and below, then the parts beside the hole. Taking 20, 30, 60, 50
        // out of 0, 0, 100, 100 leaves 0, 0, 100, 30; 0, 50, 100, 100; 0, 30, 20, 50; and 60, 30,
        // 100, 50.
        for (const Kit::Rect& rest :
             {Kit::Rect {was.Left, was.Top, was.Right, area.Top},
              Kit::Rect {was.Left, area.Bottom, was.Right, was.Bottom}, Kit::Rect {was.Left, top, area.Left, bottom},
              Kit::Rect {area.Right, top, was.Right, bottom}}) {
            if (!rest.IsEmpty())
                areas.push_back(rest);
        }
    }
    KeepLargest(areas);
}

}  // namespace

void Painter::AddClear(std::vector<Kit::Rect>& areas, const Kit::Rect& area)
{
    // Pieces of one clear (a band's rows, the sides of a panel) join up
    // where they share a whole edge; one inside another adds nothing.
    for (Kit::Rect& clear : areas) {
        if (clear.Contains(area))
            return;
        const bool column = clear.Left == area.Left && clear.Right == area.Right &&
                            (clear.Bottom == area.Top || area.Bottom == clear.Top);
        const bool row = clear.Top == area.Top && clear.Bottom == area.Bottom &&
                         (clear.Right == area.Left || area.Right == clear.Left);
        if (column || row) {
            // The union is exact only because a whole edge is shared; otherwise it would take in
            // pixels that were not cleared.
            clear = clear.Union(area);
            return;
        }
    }
    std::erase_if(areas, [&area](const Kit::Rect& clear) { return area.Contains(clear); });
    areas.push_back(area);
    KeepLargest(areas);
}

void Painter::Drawn(const Kit::Rect& area) const
{
    if (area.IsEmpty())
        return;
    if (!Known_.empty())
        Subtract(Known_, area);
    if (!Left_.empty())
        Subtract(Left_, area);
}

// Without a surface nobody takes the list over at the end, so none is kept.
void Painter::Cleared(const Kit::Rect& area) const
{
    if (area.IsEmpty() || Raw_ || !Surface_)
        return;
    AddClear(Left_, area);
}

bool Painter::IsClear(const Kit::Rect& area) const
{
    const Kit::Rect target = ToTarget(area);
    if (target.IsEmpty())
        return true;
    // A single fill waiting over the whole target answers by its alpha byte and can go on waiting.
    // Otherwise the fills are stored there and the pixels themselves are examined.
    std::uint32_t word = 0;
    if (WaitingUnder(target, word))
        return (word >> 24) == 0;
    StoreWaitingIn(target);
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
    // Cutting the area out of older fills keeps waiting fills from overlapping, so the order in
    // which they are stored does not matter. Trimming to one below the limit makes room for the
    // new one.
    Uncover(area);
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
        // Copied because the next line overwrites the entry that smallest points to.
        const Waiting fill = *smallest;
        *smallest = Waiting_.back();
        Waiting_.pop_back();
        StoreFill(fill.Area, fill.Word);
    }
}

// For drawing that replaces every pixel of the area: fills waiting there are dropped, not stored.
// Drawing that reads what lies beneath needs Prepare.
void Painter::Cover(const Kit::Rect& area) const
{
    Uncover(area);
    Drawn(area);
}

void Painter::Uncover(const Kit::Rect& area) const
{
    for (std::size_t i = 0; i < Waiting_.size();) {
        if (!Meet(Waiting_[i].Area, area)) {
            ++i;
            continue;
        }
        // A copy, since the slot is overwritten and push_back below may move the vector's
        // contents.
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

// The order matters: storing a transparent fill lists its area as clear, and Drawn then strikes it
// out. The other way round, the area would stay listed as clear after being drawn on.
void Painter::Prepare(const Kit::Rect& area) const
{
    StoreWaitingIn(area);
    Drawn(area);
}

void Painter::StoreWaitingIn(const Kit::Rect& area) const
{
    bool met = false;
    for (const Waiting& fill : Waiting_) {
        if (Meet(fill.Area, area)) {
            StoreFill(fill.Area.Intersect(area), fill.Word);
            met = true;
        }
    }
    // Cuts out what was just stored, so that it is not stored again over later drawing. It waits
    // until after the loop because it changes Waiting_.
    if (met)
        Uncover(area);
}

void Painter::FillTarget(const Kit::Rect& target, std::uint32_t argb, std::uint32_t alpha)
{
    // Leaving before Prepare lets fills under an invisible drawing go on waiting.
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
    // The colour's own alpha and the opacity multiply: 128 and 128 give 64.
    FillTarget(ToTarget(area), ToArgb(color), MulDiv255(AlphaOf(color), opacity));
}

void Painter::DrawBorder(const Kit::Rect& area, Color color, int width, std::uint8_t opacity)
{
    if (width <= 0 || area.IsEmpty())
        return;
    // When the sides would touch or overlap, one fill covers the area. A width of 2 on a height of
    // 4 already does so.
    if (width * 2 >= area.Width() || width * 2 >= area.Height()) {
        FillRect(area, color, opacity);
        return;
    }
    // Top and bottom take the corners and the sides run between them, so a translucent border is
    // blended once at each pixel.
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
        // Both end points belong to the line, hence the + 1: from 3 to 7 fills five pixels.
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
    // The error weighs steps in x against steps in y, with dy held negative. From (0, 0) to (3, 1)
    // it starts at 3 - 1 = 2, and the pixels are (0, 0), (1, 0), (2, 1) and (3, 1).
    int error = dx + dy;
    Kit::Point p = from;
    for (;;) {
        // The colour goes in opaque because alpha already holds its transparency, which BlendPixel
        // would otherwise multiply in twice.
        BlendPixel(p.X, p.Y, WithAlpha(color, 255), alpha);
        if (p == to)
            break;
        // Taken once, before either step changes the error, so both tests judge the same value and
        // a diagonal step can do both.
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
    Drawn({p.X, p.Y, p.X + 1, p.Y + 1});
    Blend::Over(Target_.At(p.X, p.Y), ToArgb(color) & 0xFFFFFFu, MulDiv255(AlphaOf(color), coverage));
}

}  // namespace Graphics
