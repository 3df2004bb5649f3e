#pragma once

#include "kit/core/View.h"
#include "kit/graphics/Color.h"

namespace Views {

// A filled rectangle: its bounds in one colour (alpha included).
class Rectangle : public Core::View {
    KIT_CLASS(Views, Rectangle, Core::View)
public:
    Graphics::Color OnGetColor() { return Color_; }
    void OnSetColor(Graphics::Color color);

    void Draw(Graphics::Painter& painter, Kit::Rect clip, Kit::Point offset, uint8_t opacity) override;

private:
    Graphics::Color Color_ = 0xFF000000;
};

}  // namespace Views
