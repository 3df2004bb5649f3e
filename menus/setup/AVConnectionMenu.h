#pragma once

#include "menus/third/ThirdMenu.h"

namespace MenuSystem {

// The AV connection page below PREFERENCES: input labels, the shared audio
// and PC inputs of the set's series, the HDMI settings (greyed off HDMI and
// DVI) and the digital audio output.
class AVConnectionMenu : public ThirdMenu {
    KIT_CLASS(MenuSystem, AVConnectionMenu, ThirdMenu)
public:
    enum Row {
        InputLabeling,
        SideAudio,
        RearAudio,
        PcInput,
        Video1Audio,
        PcHdmi3Audio,
        HdmiSettings,
        DigitalOutput,
        RowCount
    };

    AVConnectionMenu();

    // Removes the rows the series does not have, then greys the HDMI
    // settings unless the main window shows HDMI or DVI.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
};

// The HDMI settings: HOPLET and the RGB range. The hidden page gesture opens
// the HDMI input mode page from any row.
class HDMISettingsMenu : public ThirdMenu {
    KIT_CLASS(MenuSystem, HDMISettingsMenu, ThirdMenu)
public:
    enum Row { Hoplet, RGBRange, RowCount };

    HDMISettingsMenu();

    // The gesture before anything else; every other key as the page's.
    Kit::XObject* HandleEvent(Core::Event* event) override;
    // Opens the HDMI input mode page one level down, remembering this
    // page's row.
    void ShowInputModeMenu(Kit::XObject* sender = nullptr);
};

// The hidden HDMI input mode page.
class HDMIInputModeMenu : public ThirdMenu {
    KIT_CLASS(MenuSystem, HDMIInputModeMenu, ThirdMenu)
public:
    enum Row { InputMode, RowCount };

    HDMIInputModeMenu();
};

}  // namespace MenuSystem
