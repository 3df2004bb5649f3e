/*
 * Turns a list of stored points into a row of child segments, either straight lines or Bezier
 * curves that pass through the points. The points and PointNum are set first and only stored;
 * CreateCurve then derives the control points, fills one segment slot for each gap it draws and
 * empties the slots beyond the last gap. Segments are kept between calls and updated in place
 * while their type still fits.
 */
#include "nonmenu/curves/SmoothCurve.h"

#include "nonmenu/curves/CubicBezier.h"
#include "nonmenu/curves/LinearBezier.h"
#include "nonmenu/curves/SquareBezier.h"
#include "resources/bitmaps/BacklightBitmaps.h"

#include <algorithm>
#include <cmath>

namespace Curves {

namespace {

constexpr Kit::Rect DefaultBounds {0, 0, 300, 200};

// Halves truncated toward zero.
Kit::Point Half(Kit::Point p)
{
    return {p.X / 2, p.Y / 2};
}

// p + trunc(k (q - p)), each coordinate on its own.
Kit::Point Pulled(Kit::Point p, Kit::Point q, double k)
{
    return {p.X + static_cast<int32_t>(k * (q.X - p.X)), p.Y + static_cast<int32_t>(k * (q.Y - p.Y))};
}

}  // namespace

SmoothCurve::SmoothCurve()
{
    Background->OnSetBounds(DefaultBounds);
    Background->OnSetColor(Graphics::MakeColor(0, 0, 0));
    Background->OnSetVisible(false);
    Add(Background);
    OnSetBounds(DefaultBounds);
}

void SmoothCurve::SetPoint(int32_t index, int32_t x, int32_t y)
{
    if (index < 0 || index >= MaxPointNum)
        return;
    Points[static_cast<size_t>(index)] = {x, y};
}

Kit::Point SmoothCurve::GetPoint(int32_t index) const
{
    return index >= 0 && index < MaxPointNum ? Points[static_cast<size_t>(index)] : Kit::Point {};
}

void SmoothCurve::OnSetPointNum(int32_t count)
{
    PointNum = std::clamp(count, 0, MaxPointNum);
}

// Takes the old segment out of the group before its slot is overwritten; otherwise it would stay a
// child that no slot refers to. The new segment is only stored here, and SegmentAt adds it to the
// group.
void SmoothCurve::SetSegment(int32_t index, Segment* segment)
{
    if (index < 0 || index >= MaxPointNum)
        return;
    Segment* current = Segments[index];
    if (current && IndexOfChild(current) >= 0)
        Remove(current);
    Segments.Set(index, segment);
}

// Gives each inner point two controls on a line through it, parallel to the line between the
// neighbouring midpoints, so the curve passes without a corner. For (0, 0), (100, 100), (200, 0)
// the midpoints are (50, 50) and (150, 50) and d is (0, 50); a tension of 0.5 gives the controls
// (75, 100) and (125, 100). A tension of 0 puts both on the point itself.
void SmoothCurve::CalculateControlPoint(double tension)
{
    const int32_t n = PointNum;
    if (n < 2)
        return;
    for (int32_t i = 0; i + 1 < n; ++i)
        Midpoints[static_cast<size_t>(i)] = Half(Points[static_cast<size_t>(i)] + Points[static_cast<size_t>(i + 1)]);
    for (int32_t j = 1; j + 1 < n; ++j) {
        const auto at = static_cast<size_t>(j);
        const Kit::Point p = Points[at];
        const Kit::Point before = Midpoints[at - 1];
        const Kit::Point after = Midpoints[at];
        const Kit::Point d = p - Half(before + after);
        IncomingControls[at] = Pulled(p, before + d, tension);
        OutgoingControls[at] = Pulled(p, after + d, tension);
    }
}

template <class T>
T* SmoothCurve::SegmentAt(int32_t index)
{
    // The exact type is required, because a slot may change kind when Linear or the point count
    // changes.
    T* segment = Kit::IsExactly<T>(Segments[index]) ? static_cast<T*>(Segments[index]) : nullptr;
    if (!segment) {
        segment = Kit::New<T>();
        SetSegment(index, segment);
    }
    // A reused segment is already a child and must not be added twice.
    if (IndexOfChild(segment) < 0)
        Add(segment);
    segment->OnSetColor(Color);
    segment->OnSetThickness(Thickness);
    return segment;
}

void SmoothCurve::CreateCurve(double tension, int32_t divisions)
{
    const int32_t n = PointNum;
    auto point = [this](int32_t i) { return Points[static_cast<size_t>(i)]; };
    if (Linear) {
        for (int32_t j = 0; j + 1 < n; ++j) {
            auto* line = SegmentAt<LinearBezier>(j);
            line->OnSetPoint1(point(j));
            line->OnSetPoint2(point(j + 1));
            line->OnSetIndex(j + 1);
            line->OnSetEndPointBitmap(&Bitmaps::Point);
        }
    } else {
        // Must run before the segments below read the control arrays.
        CalculateControlPoint(tension);
        // The end segments are quadratic because an end point has no control of its own. Five
        // points give a square in slot 0, cubics in slots 1 and 2 and a square in slot 3, with
        // Index 1, 2, 3 and 0.
        if (n > 2) {
            auto* first = SegmentAt<SquareBezier>(0);
            first->OnSetPoint1(point(0));
            first->OnSetPoint2(IncomingControls[1]);
            first->OnSetPoint3(point(1));
            first->OnSetIndex(1);
            first->OnSetNoOfDivisions(divisions);
            for (int32_t j = 1; j + 2 < n; ++j) {
                auto* middle = SegmentAt<CubicBezier>(j);
                middle->OnSetPoint1(point(j));
                middle->OnSetPoint2(OutgoingControls[static_cast<size_t>(j)]);
                middle->OnSetPoint3(IncomingControls[static_cast<size_t>(j + 1)]);
                middle->OnSetPoint4(point(j + 1));
                middle->OnSetIndex(j + 1);
                middle->OnSetNoOfDivisions(divisions);
            }
            auto* last = SegmentAt<SquareBezier>(n - 2);
            last->OnSetPoint1(point(n - 2));
            last->OnSetPoint2(OutgoingControls[static_cast<size_t>(n - 2)]);
            last->OnSetPoint3(point(n - 1));
            last->OnSetIndex(0);
            last->OnSetNoOfDivisions(divisions);
        }
    }
    // Drops segments left from a longer curve: going from five points to three empties the slots
    // from 2 on. The max keeps the start at 0 when there are no points.
    for (int32_t index = std::max(n - 1, 0); index <= MaxPointNum - 2; ++index)
        SetSegment(index, nullptr);
}

}  // namespace Curves
