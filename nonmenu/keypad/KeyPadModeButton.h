#pragma once

#include "core/button/IconButton.h"

namespace NonMenuSystem {

// A mode indicator of the on-screen keyboard (18 x 20): only its icon, which
// fills it; the lit icon marks the mode in use. No key operates it.
class KeyPadModeButton : public ::Button::IconButton {
    KIT_CLASS(NonMenuSystem, KeyPadModeButton, ::Button::IconButton)
public:
    static constexpr Kit::Rect Bounds {0, 0, 18, 20};

    KeyPadModeButton();

    // The icon fills the button.
    void Refresh() override;

    // Sets the plain and the lit icon; the plain one shows.
    void SetIcons(Resources::Bitmap* plain, Resources::Bitmap* lit);
    // Shows the lit icon (the mode in use) or the plain one.
    void ShowCurrent(bool current);

private:
    Resources::Bitmap* Plain_ = nullptr;
    Resources::Bitmap* Lit_ = nullptr;
};

}  // namespace NonMenuSystem
