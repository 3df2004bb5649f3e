#pragma once

#include "menus/picture/PicturePage.h"

namespace MenuSystem {

// PICTURE: picture mode, reset, backlight, contrast, brightness, colour,
// tint and sharpness, the ways to the advanced and expert pages, and
// Pandrel. With Pandrel on only the picture mode and Pandrel itself stay
// usable; switching Pandrel greys or un-greys the rest at once. In picture
// mode Quelpix the contrast is automatic ("Auto", greyed); with the
// brightness sensor on, the backlight row adjusts around the sensor's
// choice. Opened from the quick menu, BACK returns there (and the expert
// page is greyed); BACK first switches off a test pattern.
class PictureMenu : public PicturePage {
    KIT_CLASS(MenuSystem, PictureMenu, PicturePage)
public:
    enum Row {
        PictureMode,
        Reset,
        Backlight,
        Contrast,
        Brightness,
        Color,
        Tint,
        Sharpness,
        Advanced,
        Expert,
        Pandrel,
        RowCount
    };

    PictureMenu();

    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The greying rule; also Pandrel's OnValueChanged.
    void RefreshGrayout(Kit::XObject* sender = nullptr);
};

// Advanced Picture Settings: Tintwell, base colour adjustment, colour
// temperature, the brightness sensor page, Glimrod, dynamic contrast, static
// gamma, noise reduction, the edge enhancer, the motion rows of the set's
// series and reset. The source, the picture mode, the signal and the 3D
// state grey rows when the page opens.
class AdvancedPictureMenu : public PicturePage {
    KIT_CLASS(MenuSystem, AdvancedPictureMenu, PicturePage)
public:
    enum Row {
        Tintwell,
        BaseColorAdjust,
        ColorTemperature,
        BrightnessSensor,
        ColorSensor,
        Glimrod,
        DynamicContrast,
        StaticGamma,
        NoiseReduction,
        EdgeEnhancer,
        Motrel480,
        Motrel240,
        Sharnix,
        FilmStabilization240,
        FilmStabilization,
        CinemaMode,
        Reset,
        RowCount
    };

    AdvancedPictureMenu();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;

private:
    // Takes off the rows the set's series does not have.
    void RemoveSeriesRows(int32_t series);
};

// Expert Picture Settings: test pattern, RGB filter, white balance, reset.
class ExpertPictureMenu : public PicturePage {
    KIT_CLASS(MenuSystem, ExpertPictureMenu, PicturePage)
public:
    enum Row { TestPattern, RGBFilter, WhiteBalance, Reset, RowCount };

    ExpertPictureMenu();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
};

// Noise Reduction: MPEG NR and DNR.
class NoiseReductionMenu : public PicturePage {
    KIT_CLASS(MenuSystem, NoiseReductionMenu, PicturePage)
public:
    enum Row { MpegNR, DNR, RowCount };

    NoiseReductionMenu();
};

// Edge Enhancer: the switch and its level, greyed while it is off (in
// picture mode Quelpix the level is an offset to the automatic one).
class CrispenMenu : public PicturePage {
    KIT_CLASS(MenuSystem, CrispenMenu, PicturePage)
public:
    enum Row { EdgeEnhancer, Level, RowCount };

    CrispenMenu();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
};

// Auto Brightness Sensor Settings: the sensor (greyed in picture mode
// Quelpix) and the backlight curve editor, only while the sensor is on.
class AutoBrightnessSensorMenu : public PicturePage {
    KIT_CLASS(MenuSystem, AutoBrightnessSensorMenu, PicturePage)
public:
    enum Row { Sensor, BacklightAdjustmentPro, RowCount };

    AutoBrightnessSensorMenu();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
};

// Color Sensor Settings: no row of the menus leads here.
class ColorSensorSettingsMenu : public PicturePage {
    KIT_CLASS(MenuSystem, ColorSensorSettingsMenu, PicturePage)
public:
    enum Row { Sensor, BacklightAdjustmentPro, RoomLighting, RowCount };

    ColorSensorSettingsMenu();
};

// Picture Position (below the display settings): vertical position, reset.
class PicturePositionMenu : public PicturePage {
    KIT_CLASS(MenuSystem, PicturePositionMenu, PicturePage)
public:
    enum Row { VerticalPosition, Reset, RowCount };

    PicturePositionMenu();
};

// PC Settings (below the display settings): position, phase, clock, reset.
class PCSettingsMenu : public PicturePage {
    KIT_CLASS(MenuSystem, PCSettingsMenu, PicturePage)
public:
    enum Row { HorizontalPosition, VerticalPosition, ClockPhase, SampleClock, Reset, RowCount };

    PCSettingsMenu();
};

// Orvel DCR: the service switch behind the support page's code; BACK
// returns to the support page.
class OrvelDCRMenu : public PicturePage {
    KIT_CLASS(MenuSystem, OrvelDCRMenu, PicturePage)
public:
    enum Row { OrvelDCR, RowCount };

    OrvelDCRMenu();
};

}  // namespace MenuSystem
