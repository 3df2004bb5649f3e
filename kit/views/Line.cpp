/*
 * Draws a straight line held as two end points. Every change of an end point goes through
 * SetPoints, which repaints the old place and hands the new extent to the base class.
 */
#include "kit/views/Line.h"

#include <algorithm>

#include "kit/graphics/Painter.h"

namespace Views {

void Line::OnSetColor(Graphics::Color color)
{
    if (color == Color_)
        return;
    Color_ = color;
    Invalidate();
}

void Line::OnSetWidth(int32_t width)
{
    width = std::max(width, 1);
    if (width == Width_)
        return;
    // Invalidated before and after, so that a line growing thinner also repaints the pixels it
    // gives up.
    Invalidate();
    Width_ = width;
    Invalidate();
}

void Line::OnSetBounds(Kit::Rect bounds)
{
    if (bounds.IsEmpty())
        return;
    // Right and Bottom are exclusive: bounds {10, 20, 11, 50} give the points (10, 20) and (10,
    // 49).
    SetPoints({bounds.Left, bounds.Top}, {bounds.Right - 1, bounds.Bottom - 1});
}

Kit::Rect Line::GetExtent()
{
    Kit::Rect extent {std::min(Point1_.X, Point2_.X), std::min(Point1_.Y, Point2_.Y),
                      std::max(Point1_.X, Point2_.X) + 1, std::max(Point1_.Y, Point2_.Y) + 1};
    // A single point takes this first branch, so it is one column wide and Width_ rows high.
    if (Point1_.Y == Point2_.Y)
        extent.Bottom = extent.Top + Width_;
    else if (Point1_.X == Point2_.X)
        extent.Right = extent.Left + Width_;
    return extent;
}

void Line::SetPoints(Kit::Point point1, Kit::Point point2)
{
    if (point1 == Point1_ && point2 == Point2_)
        return;
    Invalidate();
    Point1_ = point1;
    Point2_ = point2;
    // The bounds follow the line; the base setter invalidates its new extent.
    View::OnSetBounds(GetExtent());
}

void Line::Draw(Graphics::Painter& painter, Kit::Rect, Kit::Point offset, uint8_t opacity)
{
    painter.DrawLine(Point1_ + offset, Point2_ + offset, Color_, Width_, opacity);
}

}  // namespace Views
