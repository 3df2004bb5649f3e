#pragma once

#include <algorithm>
#include <cstdint>

// Screen geometry in pixels. A rectangle is (Left, Top)-(Right, Bottom) with
// the right and bottom edges outside: (0, 0)-(960, 540) is the whole screen,
// 960 pixels wide.

namespace Kit {

struct Point {
    int32_t X = 0;
    int32_t Y = 0;

    friend constexpr bool operator==(const Point&, const Point&) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.X + b.X, a.Y + b.Y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.X - b.X, a.Y - b.Y}; }
};

struct Rect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;

    constexpr int32_t Width() const { return Right - Left; }
    constexpr int32_t Height() const { return Bottom - Top; }
    constexpr Point Size() const { return {Width(), Height()}; }
    constexpr Point Origin() const { return {Left, Top}; }
    // Empty when it covers no pixel.
    constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }

    constexpr bool Contains(Point p) const { return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom; }
    // True when every pixel of r lies inside; an empty r is contained.
    constexpr bool Contains(const Rect& r) const
    {
        return r.IsEmpty() || (r.Left >= Left && r.Top >= Top && r.Right <= Right && r.Bottom <= Bottom);
    }
    // The common area; an empty rectangle (all zero) when there is none.
    constexpr Rect Intersect(const Rect& r) const
    {
        Rect c {std::max(Left, r.Left), std::max(Top, r.Top), std::min(Right, r.Right), std::min(Bottom, r.Bottom)};
        return c.IsEmpty() ? Rect {} : c;
    }
    // The smallest rectangle covering both; an empty operand is ignored.
    constexpr Rect Union(const Rect& r) const
    {
        if (r.IsEmpty())
            return IsEmpty() ? Rect {} : *this;
        if (IsEmpty())
            return r;
        return {std::min(Left, r.Left), std::min(Top, r.Top), std::max(Right, r.Right), std::max(Bottom, r.Bottom)};
    }
    constexpr Rect Offset(int32_t dx, int32_t dy) const { return {Left + dx, Top + dy, Right + dx, Bottom + dy}; }
    constexpr Rect Offset(Point d) const { return Offset(d.X, d.Y); }
    constexpr bool Intersects(const Rect& r) const { return !Intersect(r).IsEmpty(); }
};

}  // namespace Kit
