#pragma once

#include "nonmenu/curves/Segment.h"

namespace Curves {

// A cubic Bezier segment: from Point1 to Point4, shaped by the control
// points Point2 and Point3; drawn as NoOfDivisions straight pieces.
class CubicBezier : public Segment {
    KIT_CLASS(Curves, CubicBezier, Segment)
public:
    CubicBezier();

    void Draw(Graphics::Painter& painter, Kit::Rect clip, Kit::Point offset, uint8_t opacity) override;

    Kit::Point OnGetPoint1() { return PointAt(0); }
    void OnSetPoint1(Kit::Point point) { ChangePoint(0, point); }
    Kit::Point OnGetPoint2() { return PointAt(1); }
    void OnSetPoint2(Kit::Point point) { ChangePoint(1, point); }
    Kit::Point OnGetPoint3() { return PointAt(2); }
    void OnSetPoint3(Kit::Point point) { ChangePoint(2, point); }
    Kit::Point OnGetPoint4() { return PointAt(3); }
    void OnSetPoint4(Kit::Point point) { ChangePoint(3, point); }

protected:
    // u³ P1 + 3u²t P2 + 3ut² P3 + t³ P4, u = 1 - t; the end points exactly
    // at 0 and 1.
    Kit::Point Evaluate(double t) override;
};

}  // namespace Curves
