#pragma once

#include "kit/graphics/Color.h"
#include "kit/views/Border.h"
#include "kit/views/Rectangle.h"
#include "menus/rows/SubMenuItemValueSelect.h"

namespace MenuSystem {

// A switch row of the RGB filter page: a value row that changes its colour
// channel's filter in place, with a swatch of the channel's colour before
// its caption.
class RGBFilterOptionItem : public SubMenuItemValueSelect {
    KIT_CLASS(MenuSystem, RGBFilterOptionItem, SubMenuItemValueSelect)
public:
    RGBFilterOptionItem();

    // The value row's layout, then the swatch and the caption after it.
    void Refresh() override;

    Graphics::Color OnGetBaseColor() { return BaseColor; }
    // Also colours the swatch.
    void OnSetBaseColor(Graphics::Color color);

    static constexpr int32_t SwatchSize = 20;

    Kit::Ref<Views::Rectangle> Swatch {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Border> SwatchBorder {this, Kit::New<Views::Border>()};
    Graphics::Color BaseColor;
};

}  // namespace MenuSystem
