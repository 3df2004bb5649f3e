#pragma once

#include "nonmenu/curves/Segment.h"

namespace Curves {

// A quadratic Bezier segment: from Point1 to Point3, pulled towards the
// control point Point2; drawn as NoOfDivisions straight pieces.
class SquareBezier : public Segment {
    KIT_CLASS(Curves, SquareBezier, Segment)
public:
    SquareBezier();

    void Draw(Graphics::Painter& painter, Kit::Rect clip, Kit::Point offset, uint8_t opacity) override;

    Kit::Point OnGetPoint1() { return PointAt(0); }
    void OnSetPoint1(Kit::Point point) { ChangePoint(0, point); }
    Kit::Point OnGetPoint2() { return PointAt(1); }
    void OnSetPoint2(Kit::Point point) { ChangePoint(1, point); }
    Kit::Point OnGetPoint3() { return PointAt(2); }
    void OnSetPoint3(Kit::Point point) { ChangePoint(2, point); }

protected:
    // u² P1 + 2ut P2 + t² P3, u = 1 - t.
    Kit::Point Evaluate(double t) override;
};

}  // namespace Curves
