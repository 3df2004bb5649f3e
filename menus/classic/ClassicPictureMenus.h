#pragma once

#include "menus/classic/ClassicSubMenu.h"

namespace MenuSystem {

// The Picture item's sub-menu: picture and advanced settings, the aspect and
// view modes, the picture reset and the HDMI output resolution.
class ClassicPictureMenu : public ClassicSubMenu {
    KIT_CLASS(MenuSystem, ClassicPictureMenu, ClassicSubMenu)
public:
    ClassicPictureMenu();
    // Leaves out the colour temperature settings and the H/V size.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
};

// Brightness, contrast, saturation, hue, sharpness (each on the adjustment
// bar), the preset and the colour temperature.
class ClassicPictureSettingsMenu : public ClassicSubMenu {
    KIT_CLASS(MenuSystem, ClassicPictureSettingsMenu, ClassicSubMenu)
public:
    ClassicPictureSettingsMenu();
};

// The advanced picture settings; of its rows this set offers only Dynamic
// Contrast.
class ClassicAdvancedSettingsMenu : public ClassicSubMenu {
    KIT_CLASS(MenuSystem, ClassicAdvancedSettingsMenu, ClassicSubMenu)
public:
    ClassicAdvancedSettingsMenu();
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
};

}  // namespace MenuSystem
