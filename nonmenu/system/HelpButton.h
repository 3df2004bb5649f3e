#pragma once

#include "core/button/IconButton.h"
#include "kit/runtime/Kit.h"

namespace NonMenuSystem {

// One entry of the help bar: the key's icon, then its label in white, the
// button exactly as wide as both (plus a 3-pixel gap) and 37 pixels high.
class HelpButton : public ::Button::IconButton {
    KIT_CLASS(NonMenuSystem, HelpButton, ::Button::IconButton)
public:
    static constexpr int32_t Height = 37;
    static constexpr int32_t TextGap = 3;
    static constexpr int32_t TextTop = 4;

    HelpButton();

    // The icon at the left, vertically centred; the label 3 pixels to its
    // right, from y 4 to the bottom and right edges.
    void Refresh() override;
    // Set as the base does, then the width follows.
    void OnSetText(Kit::String text) override;
    void OnSetIcon(Resources::Bitmap* icon) override;

private:
    void Resize();
    // The icon at x 0, vertically centred; the label 3 pixels right of it at
    // y 4, to the button's edges.
    void PlaceParts();
};

}  // namespace NonMenuSystem
