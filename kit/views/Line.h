#pragma once

#include "kit/core/View.h"
#include "kit/graphics/Color.h"

namespace Views {

// A straight line from Point1 to Point2 (both ends drawn, in the owner's
// coordinates). Horizontal and vertical lines are `Width` pixels thick,
// growing right or down; slanted ones are one pixel wide. Setting the bounds
// draws the line from their top-left pixel to their bottom-right pixel, so
// bounds one column wide give a vertical line of their height.
class Line : public Core::View {
    KIT_CLASS(Views, Line, Core::View)
public:
    Kit::Point OnGetPoint1() { return Point1_; }
    void OnSetPoint1(Kit::Point point) { SetPoints(point, Point2_); }
    Kit::Point OnGetPoint2() { return Point2_; }
    void OnSetPoint2(Kit::Point point) { SetPoints(Point1_, point); }
    Graphics::Color OnGetColor() { return Color_; }
    void OnSetColor(Graphics::Color color);
    int32_t OnGetWidth() { return Width_; }
    void OnSetWidth(int32_t width);

    void OnSetBounds(Kit::Rect bounds) override;
    Kit::Rect GetExtent() override;
    void MoveView(Kit::Point delta) override { SetPoints(Point1_ + delta, Point2_ + delta); }
    void Draw(Graphics::Painter& painter, Kit::Rect clip, Kit::Point offset, uint8_t opacity) override;

private:
    void SetPoints(Kit::Point point1, Kit::Point point2);

    Kit::Point Point1_;
    Kit::Point Point2_;
    Graphics::Color Color_ = 0xFF000000;
    int32_t Width_ = 1;
};

}  // namespace Views
