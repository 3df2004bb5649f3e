/*
 * Holds the geometry and drawing shared by the curve segments: a subclass sets its points and
 * overrides Evaluate, and the code here samples that formula to draw, measure and query the curve.
 * GetPointAt is the outer entry, which wraps t, finds the owner in a linked chain and applies
 * inversion, while drawing and length call Evaluate directly on the segment's own points. Point
 * changes meet in ChangePoint, which redraws the affected area and posts UpdateSlot, which in turn
 * posts OnUpdated.
 */
#include "nonmenu/curves/Segment.h"

#include "kit/core/Group.h"
#include "kit/graphics/Painter.h"
#include "kit/resources/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Curves {

namespace {

// t brought into 0..1 by whole steps: 1.25 gives 0.25, -0.25 gives 0.75, and
// 1 stays 1. Computed in one step, so that a huge t cannot loop for ever;
// a t that is not a number counts as 0.
double Normalised(double t)
{
    // Infinity must stop here too: subtracting its ceiling from it would give NaN, which the clamp
    // would let through.
    if (!std::isfinite(t))
        return 0;
    if (t > 1)
        t -= std::ceil(t - 1);
    else if (t < 0)
        t += std::ceil(-t);
    return std::clamp(t, 0.0, 1.0);
}

bool IsLinkedSegment(Core::View* view)
{
    // A neighbour that is not a Segment casts to null and so ends the chain.
    auto* segment = Kit::Cast<Segment>(view);
    return segment && segment->IsLinked;
}

}  // namespace

Kit::Point Segment::GetPointAt(double t)
{
    t = Normalised(t);
    if (IsLinked) {
        double local = 0;
        Segment* owner = ChainOwner(t, local);
        // The owner is handed the chain's t, not the local one, because it works out its own share
        // again; there it finds itself as owner and goes on to evaluate.
        if (owner != this)
            return owner->GetPointAt(t);
        t = local;
    }
    // Inversion comes after the chain mapping, so an inverted segment reverses only its own share,
    // not the order of the chain.
    if (IsInverted)
        t = 1 - t;
    return Evaluate(t);
}

// Walks outwards from this segment over linked neighbours to find the run first..last, then splits
// 0..1 evenly over it. With three linked segments, t = 0.5 gives 1.5, so the second one (k = 1)
// owns it at local = 0.5. Without an owner the segment is a chain of one.
Segment* Segment::ChainOwner(double t, double& local)
{
    // A t of 1 becomes 0 here, which is the start of the chain's first segment.
    while (t >= 1)
        t -= 1;
    Core::Group* owner = OnGetOwner();
    int32_t first = owner ? owner->IndexOfChild(this) : 0;
    int32_t last = first;
    if (owner) {
        while (first > 0 && IsLinkedSegment(owner->ChildAt(first - 1)))
            --first;
        while (last + 1 < owner->ChildCount() && IsLinkedSegment(owner->ChildAt(last + 1)))
            ++last;
    }
    const int32_t count = last - first + 1;
    const int32_t k = std::clamp(static_cast<int32_t>(std::floor(t * count)), 0, count - 1);
    local = t * count - k;
    Segment* segment = owner ? Kit::Cast<Segment>(owner->ChildAt(first + k)) : this;
    return segment ? segment : this;
}

Kit::Point Segment::Evaluate(double)
{
    return {0, 0};
}

Kit::Point Segment::WeightedSum(std::initializer_list<Term> terms)
{
    // Truncating only the finished sum keeps the fractions of the terms: 1.5 + 1.5 gives 3, where
    // truncating each term first would give 2.
    double x = 0;
    double y = 0;
    for (const Term& term : terms) {
        x += term.Weight * term.Point.X;
        y += term.Weight * term.Point.Y;
    }
    return {static_cast<int32_t>(x), static_cast<int32_t>(y)};
}

Kit::Rect Segment::GetExtent()
{
    if (PointCount_ == 0)
        return View::GetExtent();
    // Control points count as well, since their markers are drawn too. Points (20, 20) and (40,
    // 20) give the extent (10, 10, 51, 31).
    Kit::Rect box {Points_[0].X, Points_[0].Y, Points_[0].X, Points_[0].Y};
    for (int32_t i = 1; i < PointCount_; ++i) {
        const Kit::Point p = Points_[static_cast<size_t>(i)];
        box = {std::min(box.Left, p.X), std::min(box.Top, p.Y), std::max(box.Right, p.X), std::max(box.Bottom, p.Y)};
    }
    // The right and bottom edges lie outside the rectangle: one more keeps
    // the farthest point's pixel and the margin beyond it.
    return {box.Left - ExtentMargin, box.Top - ExtentMargin, box.Right + ExtentMargin + 1,
            box.Bottom + ExtentMargin + 1};
}

void Segment::MoveView(Kit::Point delta)
{
    if (PointCount_ == 0) {
        View::MoveView(delta);
        return;
    }
    // Going through ChangePoint redraws the old and new places and posts UpdateSlot; a zero delta
    // leaves the points equal and so does nothing.
    for (int32_t i = 0; i < PointCount_; ++i)
        ChangePoint(i, PointAt(i) + delta);
}

void Segment::OnSetColor(Graphics::Color color)
{
    if (color == Color)
        return;
    Color = color;
    Invalidate();
}

void Segment::OnSetNoOfDivisions(int32_t count)
{
    if (count == NoOfDivisions)
        return;
    if (count < 1) {
        Kit::Trace("only positive values allowed!");
        return;
    }
    NoOfDivisions = count;
    Invalidate();
    Kit::PostSignal(Kit::SlotOf(this, &Segment::UpdateSlot), this);
}

void Segment::UpdateSlot(Kit::XObject*)
{
    Kit::PostSignal(OnUpdated, this);
}

void Segment::SetUpPoints(std::initializer_list<Kit::Point> points)
{
    // Writes the points directly, without redraw or signal. The count set here also fixes which
    // indices ChangePoint accepts; points past MaxPoints are dropped.
    PointCount_ = 0;
    for (Kit::Point point : points)
        if (PointCount_ < MaxPoints)
            Points_[static_cast<size_t>(PointCount_++)] = point;
}

void Segment::ChangePoint(int32_t index, Kit::Point point)
{
    if (index < 0 || index >= PointCount_ || PointAt(index) == point)
        return;
    // Must be taken before the point is stored, or the area the curve leaves would not be redrawn.
    const Kit::Rect old = GetExtent();
    Points_[static_cast<size_t>(index)] = point;
    InvalidateArea(old.Union(GetExtent()));
    Kit::PostSignal(Kit::SlotOf(this, &Segment::UpdateSlot), this);
}

std::vector<Kit::Point> Segment::PolylinePoints()
{
    std::vector<Kit::Point> corners;
    if (PointCount_ == 0)
        return corners;
    corners.push_back(PointAt(0));
    const double step = 1.0 / std::max(NoOfDivisions, 1);
    // With the default 16 divisions the step is 0.0625, giving 16 samples and, with both end
    // points, 18 corners.
    for (double t = 0; t < 1; t += step)
        corners.push_back(Evaluate(t));
    corners.push_back(PointAt(PointCount_ - 1));
    return corners;
}

void Segment::DrawThickLine(Graphics::Painter& painter, Kit::Point a, Kit::Point b, uint8_t opacity)
{
    for (int32_t i = 0; i < Thickness; ++i)
        painter.DrawLine(a + Kit::Point {0, i}, b + Kit::Point {0, i}, Color, 1, opacity);
}

void Segment::DrawMarker(Graphics::Painter& painter, Resources::Bitmap* bitmap, Kit::Point at, uint8_t opacity)
{
    if (!bitmap)
        return;
    // The offset is halved in whole pixels, so a bitmap 9 wide starts 4 to the left of the point.
    const Kit::Point size = bitmap->FrameSize();
    painter.DrawBitmap(at - Kit::Point {size.X / 2, size.Y / 2}, *bitmap, 0, opacity);
}

void Segment::DrawBezier(Graphics::Painter& painter, Kit::Point offset, uint8_t opacity)
{
    if (PointCount_ == 0)
        return;
    const auto controlOpacity = static_cast<uint8_t>(Graphics::MulDiv255(opacity, ControlPointOpacity));
    DrawMarker(painter, EndPointBitmap, PointAt(0) + offset, opacity);
    DrawMarker(painter, EndPointBitmap, PointAt(PointCount_ - 1) + offset, opacity);
    // Runs over the inner points only: one for three points, two for four, none for two.
    for (int32_t i = 1; i + 1 < PointCount_; ++i)
        DrawMarker(painter, ControlPointBitmap, PointAt(i) + offset, controlOpacity);
    const std::vector<Kit::Point> corners = PolylinePoints();
    for (size_t i = 1; i < corners.size(); ++i)
        DrawThickLine(painter, corners[i - 1] + offset, corners[i] + offset, opacity);
}

int32_t Segment::GetDistance(Kit::Point a, Kit::Point b)
{
    // Widened before subtracting, because the difference of two 32-bit coordinates can overflow 32
    // bits.
    const int64_t dx = int64_t {b.X} - a.X;
    const int64_t dy = int64_t {b.Y} - a.Y;
    if (dx == 0 && dy == 0)
        return 0;
    const double length = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
    // Rounds up: a (3, 4) offset gives 5, and (1, 1) gives 2 because 1.41 is not whole.
    int64_t n = std::max<int64_t>(1, static_cast<int64_t>(std::ceil(length)));
    // Exact where the squares fit in 63 bits; the rounding of the square root
    // may be one off either way.
    constexpr int64_t limit = int64_t {1} << 31;
    // Below 2^31 each square is under 2^62, so their sum fits a signed 64-bit integer.
    if (std::abs(dx) < limit && std::abs(dy) < limit) {
        const int64_t square = dx * dx + dy * dy;
        while (n * n < square)
            ++n;
        while (n > 1 && (n - 1) * (n - 1) >= square)
            --n;
    }
    return static_cast<int32_t>(std::min<int64_t>(n, std::numeric_limits<int32_t>::max()));
}

// Adds up the distances between samples of Evaluate, so neither chain nor inversion matters.
// GetDistance rounds each piece up, so the sum can exceed the true length. Dividing k by steps
// makes the last sample exactly t = 1, and the 64-bit sum is capped to the 32-bit range on return.
int32_t Segment::GetLength()
{
    const int32_t steps = std::max(NoOfDivisions, 1);
    int64_t length = 0;
    Kit::Point previous = Evaluate(0);
    for (int32_t k = 1; k <= steps; ++k) {
        const Kit::Point next = Evaluate(static_cast<double>(k) / steps);
        length += GetDistance(previous, next);
        previous = next;
    }
    return static_cast<int32_t>(std::min<int64_t>(length, std::numeric_limits<int32_t>::max()));
}

double Segment::GetDeltaAt(double t)
{
    // Unlike GetLength this asks GetPointAt, so the slope follows the linked chain and the
    // inversion.
    const Kit::Point a = GetPointAt(t);
    const Kit::Point b = GetPointAt(t + 0.1);
    if (a.X == b.X)
        return 0;
    return static_cast<double>(b.Y - a.Y) / (b.X - a.X);
}

}  // namespace Curves
