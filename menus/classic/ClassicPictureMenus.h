#pragma once

#include "menus/classic/ClassicSubMenu.h"

#include <cstdint>

namespace MenuSystem {

// The Picture item's sub-menu: picture and advanced settings, the aspect and
// view modes, the picture reset and the HDMI output resolution.
class ClassicPictureMenu : public ClassicSubMenu {
    KIT_CLASS(MenuSystem, ClassicPictureMenu, ClassicSubMenu)
public:
    enum Line : int32_t {
        PictureSettingsLine = 1,
        AdvancedSettingsLine,
        ColorTemperatureLine,
        AutoAspectLine,
        ViewModeLine,
        HVSizeLine,
        ResetPictureLine,
        HdmiOutputLine,
        LineCount = HdmiOutputLine
    };

    ClassicPictureMenu();
    // Leaves out the colour temperature settings and the H/V size.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
};

// Brightness, contrast, saturation, hue, sharpness (each on the adjustment
// bar), the preset and the colour temperature.
class ClassicPictureSettingsMenu : public ClassicSubMenu {
    KIT_CLASS(MenuSystem, ClassicPictureSettingsMenu, ClassicSubMenu)
public:
    enum Line : int32_t {
        BrightnessLine = 1,
        ContrastLine,
        SaturationLine,
        HueLine,
        SharpnessLine,
        PresetLine,
        ColorTemperatureLine,
        LineCount = ColorTemperatureLine
    };

    ClassicPictureSettingsMenu();
};

// The advanced picture settings; of its rows this set offers only Dynamic
// Contrast.
class ClassicAdvancedSettingsMenu : public ClassicSubMenu {
    KIT_CLASS(MenuSystem, ClassicAdvancedSettingsMenu, ClassicSubMenu)
public:
    enum Line : int32_t {
        DynamicContrastLine = 1,
        GameModeLine,
        ColorEnhancementLine,
        CinemaModeLine,
        FrcLine,
        FrcFilmLine,
        FrcVideoLine,
        DigitalNoiseReductionLine,
        NoiseReductionLine,
        LineCount = NoiseReductionLine
    };

    ClassicAdvancedSettingsMenu();
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
};

}  // namespace MenuSystem
