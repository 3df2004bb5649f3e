/*
 * Computes points on a quadratic Bezier curve from three stored points, and leaves the drawing to
 * DrawBezier.
 */
#include "nonmenu/curves/SquareBezier.h"

namespace Curves {

SquareBezier::SquareBezier()
{
    SetUpPoints({{20, 20}, {40, 20}, {80, 20}});
}

Kit::Point SquareBezier::Evaluate(double t)
{
    if (t < 0)
        return PointAt(0);
    if (t > 1)
        return PointAt(2);
    const double u = 1 - t;
    // The weights sum to 1: t = 0.5 gives 0.25, 0.5 and 0.25.
    return WeightedSum({{PointAt(0), u * u}, {PointAt(1), 2 * u * t}, {PointAt(2), t * t}});
}

void SquareBezier::Draw(Graphics::Painter& painter, Kit::Rect, Kit::Point offset, uint8_t opacity)
{
    DrawBezier(painter, offset, opacity);
}

}  // namespace Curves
