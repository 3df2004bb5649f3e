#pragma once

#include "kit/views/Border.h"
#include "kit/views/Rectangle.h"
#include "nonmenu/options/AdjustmentBar.h"

namespace NonMenuSystem {

// The tint bar: the adjustment bar with a colour swatch at each end of its
// slider, red-purple on the left and green on the right.
class AdjustmentBarTint : public AdjustmentBar {
    KIT_CLASS(NonMenuSystem, AdjustmentBarTint, AdjustmentBar)
public:
    AdjustmentBarTint();

    // The bar's layout with a narrower number and a shorter slider between
    // the swatches.
    void Refresh() override;

    Kit::Ref<Views::Rectangle> LeftSwatch {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Border> LeftSwatchBorder {this, Kit::New<Views::Border>()};
    Kit::Ref<Views::Rectangle> RightSwatch {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Border> RightSwatchBorder {this, Kit::New<Views::Border>()};
};

}  // namespace NonMenuSystem
