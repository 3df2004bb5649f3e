#pragma once

#include "kit/core/Group.h"
#include "kit/graphics/Color.h"
#include "kit/runtime/Kit.h"
#include "kit/views/Rectangle.h"
#include "nonmenu/curves/Segment.h"

#include <array>
#include <cstdint>

namespace Curves {

// A curve through up to eleven points, laid as a chain of segments (its
// children): straight lines, or (not Linear) a smooth spline whose control
// points come from a tension factor. Points, colour and thickness are only
// stored; the screen changes when CreateCurve lays the segments, which reuses
// the segments already there while their class fits.
class SmoothCurve : public Core::Group {
    KIT_CLASS(Curves, SmoothCurve, Core::Group)
public:
    static constexpr int32_t MaxPointNum = 11;
    static constexpr Graphics::Color DefaultColor = Graphics::MakeColor(0x1D, 0x5E, 0x91);

    SmoothCurve();

    // Nothing to do: the constructor sets everything up.
    void Init() {}

    // Point `index` (0..MaxPointNum - 1); any other index is ignored.
    void SetPoint(int32_t index, int32_t x, int32_t y);
    Kit::Point GetPoint(int32_t index) const;

    int32_t OnGetPointNum() { return PointNum; }
    // Kept within 0..MaxPointNum.
    void OnSetPointNum(int32_t count);
    bool OnGetLinear() { return Linear; }
    void OnSetLinear(bool value) { Linear = value; }
    Graphics::Color OnGetColor() { return Color; }
    void OnSetColor(Graphics::Color color) { Color = color; }
    int32_t OnGetThickness() { return Thickness; }
    void OnSetThickness(int32_t thickness) { Thickness = thickness; }

    // The segment laid at `index` (0..MaxPointNum - 1), or null.
    Segment* GetSegment(int32_t index) { return Segments[index]; }
    // Stores a segment (or none) at `index`, first taking the one there out
    // of the curve; an index outside 0..MaxPointNum - 1 is ignored. Adding
    // the new one to the curve is CreateCurve's business.
    void SetSegment(int32_t index, Segment* segment);

    // The midpoints between neighbouring points and, for every inner point,
    // its incoming (C1) and outgoing (C2) control points, pulled towards the
    // midpoints by `tension`.
    void CalculateControlPoint(double tension);
    // Lays the segments through the first PointNum points: straight lines
    // with a point marker on each end, or a spline of NoOfDivisions
    // `divisions` per segment; the slots of the gaps not in use are emptied.
    void CreateCurve(double tension, int32_t divisions);

    bool Linear = false;
    int32_t PointNum = 0;
    Graphics::Color Color = DefaultColor;
    int32_t Thickness = 1;
    std::array<Kit::Point, MaxPointNum> Points {};
    std::array<Kit::Point, MaxPointNum - 1> Midpoints {};
    std::array<Kit::Point, MaxPointNum> IncomingControls {};
    std::array<Kit::Point, MaxPointNum> OutgoingControls {};
    Kit::RefList<Segment> Segments {this, MaxPointNum};
    Kit::Ref<Views::Rectangle> Background {this, Kit::New<Views::Rectangle>()};

private:
    // The segment of class T at `index`: the one there when it is exactly a
    // T, else a new one stored with SetSegment; added to the curve when it
    // is not yet a child, and given the curve's colour and thickness.
    template <class T>
    T* SegmentAt(int32_t index);
};

}  // namespace Curves
