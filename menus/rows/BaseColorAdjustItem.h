#pragma once

#include "kit/graphics/Color.h"
#include "kit/runtime/Kit.h"
#include "kit/views/Border.h"
#include "kit/views/Image.h"
#include "kit/views/Rectangle.h"
#include "kit/views/Text.h"
#include "menus/rows/SubMenuItem.h"

#include <cstdint>

namespace MenuSystem {

// A row of the base-colour page: a swatch of its colour, the colour's name
// and three numbers (hue, saturation, brightness) in columns parted by thin
// separators. Right opens the colour's bar (the page's NextState with the
// row's OptionType, the hue option); a right arrow shows while the row has
// the focus. Positive numbers carry a "+".
class BaseColorAdjustItem : public SubMenuItem {
    KIT_CLASS(MenuSystem, BaseColorAdjustItem, SubMenuItem)
public:
    BaseColorAdjustItem();

    // The button's focus handling; the arrow shows exactly while focused.
    void HandleFocus(bool focused) override;
    // The row's layout, then the swatch, the separators, the three number
    // columns and the arrow.
    void Refresh() override;

    int32_t OnGetHueValue() { return HueValue; }
    void OnSetHueValue(int32_t value);
    int32_t OnGetSaturationValue() { return SaturationValue; }
    void OnSetSaturationValue(int32_t value);
    int32_t OnGetBrightValue() { return BrightValue; }
    void OnSetBrightValue(int32_t value);
    Graphics::Color OnGetBaseColor() { return BaseColor; }
    // Also colours the swatch.
    void OnSetBaseColor(Graphics::Color color);

    // "+5", "0", "-5".
    static Kit::String SignedText(int32_t value);

    static constexpr int32_t SwatchSize = 20;
    // The left edges of the four separators, each 2 pixels wide.
    static constexpr int32_t SeparatorX[4] = {116, 233, 350, 467};

    Kit::Ref<Views::Rectangle> Swatch {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Border> SwatchBorder {this, Kit::New<Views::Border>()};
    Kit::RefList<Views::Rectangle> Separators {this};
    Kit::Ref<Views::Image> RightArrow {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Text> HueText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> SaturationText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> BrightText {this, Kit::New<Views::Text>()};
    int32_t HueValue = 0;
    int32_t SaturationValue = 0;
    int32_t BrightValue = 0;
    Graphics::Color BaseColor;
};

}  // namespace MenuSystem
