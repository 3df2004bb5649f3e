#pragma once

#include "kit/core/View.h"
#include "kit/graphics/Color.h"

namespace Views {

// A frame `Width` pixels wide just inside the bounds, in one colour.
class Border : public Core::View {
    KIT_CLASS(Views, Border, Core::View)
public:
    Graphics::Color OnGetColor() { return Color_; }
    void OnSetColor(Graphics::Color color);
    int32_t OnGetWidth() { return Width_; }
    void OnSetWidth(int32_t width);

    void Draw(Graphics::Painter& painter, Kit::Rect clip, Kit::Point offset, uint8_t opacity) override;

private:
    Graphics::Color Color_ = 0xFF000000;
    int32_t Width_ = 1;
};

}  // namespace Views
