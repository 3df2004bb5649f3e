#pragma once

#include <cstdint>

#include "core/button/Button.h"

namespace RuziRiv {

// A colour swatch on a PIN-box background, inset by Margin on every side.
class ColorButton : public ::Button::Button {
    KIT_CLASS(RuziRiv, ColorButton, ::Button::Button)
public:
    ColorButton();

    void Refresh() override;

    Graphics::Color OnGetColor() { return Color_; }
    // Stores the colour and shows it at once.
    void OnSetColor(Graphics::Color color);

    Kit::Ref<Views::Rectangle> Swatch {this, Kit::New<Views::Rectangle>()};
    int32_t Margin = 5;

private:
    Graphics::Color Color_ = 0;
};

}  // namespace RuziRiv
