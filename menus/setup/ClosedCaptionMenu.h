#pragma once

#include "menus/third/ThirdMenu.h"

namespace MenuSystem {

// The caption settings below TV settings: captions on or off, the analog
// caption mode (for analog channels and the inputs) and the way to the
// digital caption style (for digital channels). Both are greyed while
// captions are off; the switch re-greys them at once.
class ClosedCaptionMenu : public ThirdMenu {
    KIT_CLASS(MenuSystem, ClosedCaptionMenu, ThirdMenu)
public:
    enum Row { ClosedCaptions, AnalogCCMode, DigitalCCSettings, RowCount };

    ClosedCaptionMenu();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The switch's OnValueChanged.
    void RefreshGrayout(Kit::XObject* sender = nullptr);
};

}  // namespace MenuSystem
