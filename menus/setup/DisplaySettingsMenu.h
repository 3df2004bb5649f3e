#pragma once

#include "menus/third/ThirdMenu.h"

namespace MenuSystem {

// The display settings below PREFERENCES: auto aspect, 4:3 stretch (only
// with auto aspect, and switched off with it), the picture position (for
// the view modes that can be moved, never on a digital channel or a PC or
// external input) and the PC settings (only on a PC input with a signal).
class DisplaySettingsMenu : public ThirdMenu {
    KIT_CLASS(MenuSystem, DisplaySettingsMenu, ThirdMenu)
public:
    enum Row { AutoAspect, Stretch43, PicturePosition, PCSettings, RowCount };

    DisplaySettingsMenu();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Auto aspect's OnValueChanged: greys 4:3 stretch while auto aspect is
    // off and switches it off.
    void RefreshGrayout(Kit::XObject* sender = nullptr);
};

}  // namespace MenuSystem
