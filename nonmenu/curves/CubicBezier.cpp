/*
 * Supplies the cubic formula and default points; sampling, markers and lines come from the base
 * class's DrawBezier.
 */
#include "nonmenu/curves/CubicBezier.h"

namespace Curves {

CubicBezier::CubicBezier()
{
    SetUpPoints({{20, 20}, {40, 20}, {80, 20}, {60, 20}});
}

Kit::Point CubicBezier::Evaluate(double t)
{
    if (t <= 0)
        return PointAt(0);
    if (t >= 1)
        return PointAt(3);
    // With the default points, t = 0.5 gives x = 2.5 + 15 + 30 + 7.5 = 55.
    const double u = 1 - t;
    return WeightedSum(
        {{PointAt(0), u * u * u}, {PointAt(1), 3 * u * u * t}, {PointAt(2), 3 * u * t * t}, {PointAt(3), t * t * t}});
}

void CubicBezier::Draw(Graphics::Painter& painter, Kit::Rect, Kit::Point offset, uint8_t opacity)
{
    DrawBezier(painter, offset, opacity);
}

}  // namespace Curves
