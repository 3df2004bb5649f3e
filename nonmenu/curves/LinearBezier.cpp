/*
 * Interpolates between two points and draws one thick line, so NoOfDivisions does not affect how
 * it looks.
 */
#include "nonmenu/curves/LinearBezier.h"

namespace Curves {

LinearBezier::LinearBezier()
{
    SetUpPoints({{20, 20}, {40, 20}});
}

Kit::Point LinearBezier::Evaluate(double t)
{
    if (t < 0)
        return PointAt(0);
    if (t > 1)
        return PointAt(1);
    // With the default points, t = 0.25 gives x = 15 + 10 = 25.
    const double u = 1 - t;
    return WeightedSum({{PointAt(0), u}, {PointAt(1), t}});
}

void LinearBezier::Draw(Graphics::Painter& painter, Kit::Rect, Kit::Point offset, uint8_t opacity)
{
    const Kit::Point start = PointAt(0) + offset;
    const Kit::Point end = PointAt(1) + offset;
    DrawThickLine(painter, start, end, opacity);
    // Drawn after the line, so the markers cover its ends.
    DrawMarker(painter, EndPointBitmap, start, opacity);
    DrawMarker(painter, EndPointBitmap, end, opacity);
}

}  // namespace Curves
