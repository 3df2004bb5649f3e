#include "kit/core/DirtyRegion.h"

#include <limits>

namespace Core {
namespace {

std::int64_t Area(const Kit::Rect& r)
{
    return r.IsEmpty() ? 0 : std::int64_t {r.Width()} * r.Height();
}

// What drawing the union costs more than drawing the two apart.
std::int64_t JoinWaste(const Kit::Rect& a, const Kit::Rect& b)
{
    return Area(a.Union(b)) - Area(a) - Area(b) - DirtyRegion::RectCost;
}

}  // namespace

void DirtyRegion::Add(Kit::Rect area)
{
    if (area.IsEmpty())
        return;
    // Joining may make a rectangle that now pays to join another: repeat until
    // nothing joins.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < Rects_.size(); ++i) {
            if (Rects_[i].Contains(area))
                return;
            if (area.Contains(Rects_[i]) || JoinWaste(Rects_[i], area) <= 0) {
                area = area.Union(Rects_[i]);
                Rects_.erase(Rects_.begin() + static_cast<std::ptrdiff_t>(i));
                joined = true;
                break;
            }
        }
    }
    Rects_.push_back(area);
    while (Rects_.size() > Capacity)
        JoinCheapestPair();
}

void DirtyRegion::JoinCheapestPair()
{
    std::size_t first = 0;
    std::size_t second = 1;
    std::int64_t best = std::numeric_limits<std::int64_t>::max();
    for (std::size_t i = 0; i < Rects_.size(); ++i) {
        for (std::size_t j = i + 1; j < Rects_.size(); ++j) {
            const std::int64_t waste = JoinWaste(Rects_[i], Rects_[j]);
            if (waste < best) {
                best = waste;
                first = i;
                second = j;
            }
        }
    }
    const Kit::Rect joined = Rects_[first].Union(Rects_[second]);
    Rects_.erase(Rects_.begin() + static_cast<std::ptrdiff_t>(second));
    Rects_.erase(Rects_.begin() + static_cast<std::ptrdiff_t>(first));
    // The joined rectangle may now swallow or pay to join others.
    Add(joined);
}

Kit::Rect DirtyRegion::Bounds() const
{
    Kit::Rect bounds;
    for (const Kit::Rect& r : Rects_)
        bounds = bounds.Union(r);
    return bounds;
}

}  // namespace Core
