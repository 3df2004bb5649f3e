#pragma once

#include "nonmenu/curves/Segment.h"

namespace Curves {

// A straight segment from Point1 to Point2, drawn as a thick line with the
// end-point marker on both ends.
class LinearBezier : public Segment {
    KIT_CLASS(Curves, LinearBezier, Segment)
public:
    LinearBezier();

    void Draw(Graphics::Painter& painter, Kit::Rect clip, Kit::Point offset, uint8_t opacity) override;

    Kit::Point OnGetPoint1() { return PointAt(0); }
    void OnSetPoint1(Kit::Point point) { ChangePoint(0, point); }
    Kit::Point OnGetPoint2() { return PointAt(1); }
    void OnSetPoint2(Kit::Point point) { ChangePoint(1, point); }

protected:
    // (1 - t) P1 + t P2.
    Kit::Point Evaluate(double t) override;
};

}  // namespace Curves
