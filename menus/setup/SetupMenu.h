#pragma once

#include "menus/third/ThirdMenu.h"

namespace MenuSystem {

// The SETUP page: menu language, antenna or cable input, the channel scans,
// TV settings, quick setup, location, software upgrade and licences, system
// information and the reset of the set. Rows that need the tuner are greyed
// on another source, the upgrade and the reset while a network application
// is in front; with a stored PIN the scan and the reset ask for it first.
// A change of menu language shows every value and help text in the new
// language at once.
class SetupMenu : public ThirdMenu {
    KIT_CLASS(MenuSystem, SetupMenu, ThirdMenu)
public:
    enum Row {
        MenuLanguage,
        AntCableIn,
        AutoTuning,
        ManualTuning,
        TVSettings,
        QuickSetup,
        Location,
        SoftwareUpgrade,
        SoftwareLicences,
        SystemInformation,
        ResetTV,
        RowCount
    };

    SetupMenu();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The menu language row's OnValueChanged.
    void UpdateMenuLanguage(Kit::XObject* sender);
};

// The TV settings below SETUP: channel options, caption settings, local time
// and the channel tuning mode, greyed by the source shown and the antenna or
// cable input.
class TVSettingsMenu : public ThirdMenu {
    KIT_CLASS(MenuSystem, TVSettingsMenu, ThirdMenu)
public:
    enum Row { ChannelOptions, CaptionSettings, LocalTime, ChannelTuningMode, RowCount };

    TVSettingsMenu();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
};

}  // namespace MenuSystem
