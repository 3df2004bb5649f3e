#pragma once

#include "kit/core/View.h"
#include "kit/graphics/Color.h"
#include "kit/runtime/Kit.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace Resources {
class Bitmap;
}

namespace Curves {

// One piece of a curve, drawn as a view: a straight line or a Bezier curve
// through its points (integer pixels in the owner's coordinates; the
// arithmetic is done in double precision and truncated toward zero). A
// segment draws around its points, not inside its bounds: its extent is the
// rectangle round its points, 10 pixels larger on every side.
//
// Neighbouring segments of one owner that are all IsLinked form a chain that
// GetPointAt evaluates as one curve, each segment taking an equal share of
// 0..1 in the owner's order (the earliest added first).
class Segment : public Core::View {
    KIT_CLASS(Curves, Segment, Core::View)
public:
    static constexpr int32_t MaxPoints = 4;
    // How far the extent reaches past the points.
    static constexpr int32_t ExtentMargin = 10;
    // The opacity of the control-point markers.
    static constexpr uint8_t ControlPointOpacity = 128;

    // The point at `t`: t is first brought into 0..1 by whole steps, then
    // mapped across a linked chain and reversed when IsInverted. The base
    // segment has no points and answers (0, 0).
    virtual Kit::Point GetPointAt(double t);

    Kit::Rect GetExtent() override;
    // Moves every point by `delta` through its setter.
    void MoveView(Kit::Point delta) override;

    bool OnGetIsInverted() { return IsInverted; }
    void OnSetIsInverted(bool value) { IsInverted = value; }
    bool OnGetIsLinked() { return IsLinked; }
    void OnSetIsLinked(bool value) { IsLinked = value; }
    Graphics::Color OnGetColor() { return Color; }
    // Redraws only when the colour changes.
    void OnSetColor(Graphics::Color color);
    int32_t OnGetNoOfDivisions() { return NoOfDivisions; }
    // A count below 1 is refused with a trace line and the old one stays (a
    // count below 1 would never end the drawing); a new count redraws and
    // announces the change.
    void OnSetNoOfDivisions(int32_t count);
    Resources::Bitmap* OnGetEndPointBitmap() { return EndPointBitmap; }
    void OnSetEndPointBitmap(Resources::Bitmap* bitmap) { EndPointBitmap = bitmap; }
    Resources::Bitmap* OnGetControlPointBitmap() { return ControlPointBitmap; }
    void OnSetControlPointBitmap(Resources::Bitmap* bitmap) { ControlPointBitmap = bitmap; }
    int32_t OnGetIndex() { return Index; }
    void OnSetIndex(int32_t index) { Index = index; }
    int32_t OnGetThickness() { return Thickness; }
    void OnSetThickness(int32_t thickness) { Thickness = thickness; }

    // Posts OnUpdated; posted itself after every change of the geometry.
    void UpdateSlot(Kit::XObject* sender = nullptr);

    // The corners of the polyline a Bezier segment is drawn with: the start
    // point, the curve at t = 0, 1/n, 2/n, ... while t < 1, then the end
    // point (n = NoOfDivisions): n + 1 pieces, the first of length 0.
    std::vector<Kit::Point> PolylinePoints();

    // ---- Queries ---------------------------------------------------------
    // The smallest n >= 1 with n * n >= dx * dx + dy * dy; 0 for equal points.
    static int32_t GetDistance(Kit::Point a, Kit::Point b);
    // The length of this segment's own curve walked in NoOfDivisions steps
    // (a linked segment measures itself, not its chain).
    int32_t GetLength();
    // The slope between the points at t and t + 0.1; 0 when they lie
    // straight above each other.
    double GetDeltaAt(double t);
    double GetSpeedAt(double) { return 0; }

    bool IsInverted = false;
    bool IsLinked = false;
    Graphics::Color Color = 0xFF000000;
    int32_t NoOfDivisions = 16;
    Kit::Slot OnUpdated {this};
    Resources::Bitmap* EndPointBitmap = nullptr;
    Resources::Bitmap* ControlPointBitmap = nullptr;
    int32_t Index = 0;
    int32_t Thickness = 1;

protected:
    // The curve's formula on the segment's own points at t (0..1); the base
    // has none and answers (0, 0).
    virtual Kit::Point Evaluate(double t);

    // One term of a Bezier sum: a point and its weight.
    struct Term {
        Kit::Point Point;
        double Weight;
    };
    // The weighted sum of the terms, each coordinate computed in double
    // precision and truncated toward zero.
    static Kit::Point WeightedSum(std::initializer_list<Term> terms);

    // A subclass gives its points' defaults, start first and end last.
    void SetUpPoints(std::initializer_list<Kit::Point> points);
    Kit::Point PointAt(int32_t index) const { return Points_[static_cast<size_t>(index)]; }
    int32_t PointCount() const { return PointCount_; }
    // Stores a changed point: the old and the new extent are redrawn and
    // UpdateSlot is posted. An unchanged point does nothing.
    void ChangePoint(int32_t index, Kit::Point point);

    // `Thickness` one-pixel lines from a to b, each one pixel below the last.
    void DrawThickLine(Graphics::Painter& painter, Kit::Point a, Kit::Point b, uint8_t opacity);
    // A marker bitmap centred on `at`; nothing without a bitmap.
    static void DrawMarker(Graphics::Painter& painter, Resources::Bitmap* bitmap, Kit::Point at, uint8_t opacity);
    // The Bezier drawing: the end-point markers, the control-point markers
    // at half opacity, then the polyline.
    void DrawBezier(Graphics::Painter& painter, Kit::Point offset, uint8_t opacity);

private:
    // The segment of this one's linked chain that owns `t` (in 0..1).
    Segment* ChainOwner(double t, double& local);

    std::array<Kit::Point, MaxPoints> Points_ {};
    int32_t PointCount_ = 0;
};

}  // namespace Curves
