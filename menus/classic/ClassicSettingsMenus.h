#pragma once

#include "menus/classic/ClassicSubMenu.h"

namespace MenuSystem {

// The Settings item's sub-menu: input labels, scale window, captions, date
// and time, menu language, system information, networking, home network,
// front-panel display and the full reset (behind the PIN when one is set).
class ClassicSettingsMenu : public ClassicSubMenu {
    KIT_CLASS(MenuSystem, ClassicSettingsMenu, ClassicSubMenu)
public:
    enum Line : int32_t {
        InputLine = 1,
        InputLabelsLine,
        ScaleWindowLine,
        ClosedCaptionsLine,
        PipLine,
        ScreenSaverLine,
        TimersLine,
        DateTimeLine,
        MenuLanguageLine,
        SystemInfoLine,
        NetworkingLine,
        HomeNetworkLine,
        FrontPanelLine,
        ResetAllLine,
        LineCount = ResetAllLine
    };

    ClassicSettingsMenu();
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
};

// The input page: input labels and the HDMI-CEC page.
class ClassicInputMenu : public ClassicSubMenu {
    KIT_CLASS(MenuSystem, ClassicInputMenu, ClassicSubMenu)
public:
    enum Line : int32_t { InputLabelsLine = 1, HdmiCecLine, LineCount = HdmiCecLine };

    ClassicInputMenu();
};

// The HDMI-CEC page: the link itself, the set's and the devices' automatic
// power.
class ClassicCECMenu : public ClassicSubMenu {
    KIT_CLASS(MenuSystem, ClassicCECMenu, ClassicSubMenu)
public:
    enum Line : int32_t {
        HdmiCecLine = 1,
        TVAutoPowerLine,
        AutoStandbyLine,
        DeckControlLine,
        DiscoveryLine,
        LineCount = DiscoveryLine
    };

    ClassicCECMenu();
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
};

// The picture-in-picture page: while the mode is off only the mode row is
// counted and the others stay greyed.
class ClassicPIPMenu : public ClassicSubMenu {
    KIT_CLASS(MenuSystem, ClassicPIPMenu, ClassicSubMenu)
public:
    enum Line : int32_t {
        ModeLine = 1,
        SourceLine,
        SwapLine,
        PositionLine,
        SizeLine,
        AudioLine,
        LineCount = AudioLine
    };

    ClassicPIPMenu();
    void LoadSettings() override;
    // Closes every menu, then exchanges the main and the sub window's
    // sources.
    void SwapSource(Kit::XObject* sender);
};

// The video window's position and size, stepped in place; the steps leave
// the page's time-out running.
class ClassicScaleWindowMenu : public ClassicSubMenu {
    KIT_CLASS(MenuSystem, ClassicScaleWindowMenu, ClassicSubMenu)
public:
    enum Line : int32_t { HPositionLine = 1, VPositionLine, HSizeLine, VSizeLine, ResetLine, LineCount = ResetLine };

    ClassicScaleWindowMenu();
};

// The picture's horizontal and vertical size, each on the adjustment bar.
class ClassicHVsizeMenu : public ClassicSubMenu {
    KIT_CLASS(MenuSystem, ClassicHVsizeMenu, ClassicSubMenu)
public:
    enum Line : int32_t { HSizeLine = 1, VSizeLine, LineCount = VSizeLine };

    ClassicHVsizeMenu();
};

// Time zone, daylight saving and the manual clock setting.
class ClassicDateTimeMenu : public ClassicSubMenu {
    KIT_CLASS(MenuSystem, ClassicDateTimeMenu, ClassicSubMenu)
public:
    enum Line : int32_t { TimeZoneLine = 1, DaylightSavingLine, ManualTimeLine, LineCount = ManualTimeLine };

    ClassicDateTimeMenu();
};

}  // namespace MenuSystem
