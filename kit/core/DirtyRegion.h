#pragma once

#include <cstdint>
#include <vector>

#include "kit/runtime/Geometry.h"

namespace Core {

// The parts of the screen to draw again: a short list of separate
// rectangles. Drawing a rectangle costs its area plus a fixed overhead (the
// walk through the view tree, the clear, the present), so a new rectangle
// joins one already listed only when drawing their union costs no more than
// drawing both; two far corners of the screen stay two rectangles. Past the
// list's capacity the two rectangles whose union wastes least are joined.
class DirtyRegion {
public:
    static constexpr std::size_t Capacity = 8;
    // The work of one rectangle drawn, in pixels' worth.
    static constexpr std::int64_t RectCost = 4096;

    void Add(Kit::Rect area);
    void Clear() { Rects_.clear(); }
    bool IsEmpty() const { return Rects_.empty(); }
    // The rectangles to draw, none empty, none inside another.
    const std::vector<Kit::Rect>& Rects() const { return Rects_; }
    // The smallest rectangle covering them all (empty when none).
    Kit::Rect Bounds() const;

private:
    void JoinCheapestPair();

    std::vector<Kit::Rect> Rects_;
};

}  // namespace Core
