#pragma once

#include "menus/third/ThirdMenu.h"

namespace MenuSystem {

// The PREFERENCES page: the way to the 3D, HDMI-CEC, network, Netflix,
// media renderer, wallpaper, channel browser, display, AV connection, auto
// input and energy pages, the PIN and parental-lock dialogs, and four
// switches of its own. The rows of other series, the unconfigured media
// renderer and the power-on control are left out; the parental locks are
// greyed without a PIN, the media pages under a network application and the
// VUDU deactivation while its dock is in front.
class PreferencesMenu : public ThirdMenu {
    KIT_CLASS(MenuSystem, PreferencesMenu, ThirdMenu)
public:
    enum Row {
        ThreeDSetup,
        CECSetup,
        NetworkSetup,
        NetflixSetup,
        VuduDeactivation,
        ResetYahoo,
        PowerOnControl,
        MediaRenderer,
        Wallpaper,
        ChBrowser,
        PinSetting,
        ParentalLocks,
        Display,
        AVConnection,
        AutoInput,
        IRControl,
        EnergySaving,
        HdmiInformation,
        PowerLed,
        RowCount
    };

    PreferencesMenu();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
};

// The HDMI-CEC control setup: the master switch greys the other rows and
// switches the channel browser's HDMI-CEC list off with the control; the
// speaker preference needs amplifier control and falls back to the TV's
// speakers when the amplifier cannot be used.
class CECSetupMenu : public ThirdMenu {
    KIT_CLASS(MenuSystem, CECSetupMenu, ThirdMenu)
public:
    enum Row { EnableCEC, TVAutoPower, AutoStandby, AmplifierControl, SpeakerPreference, RowCount };

    CECSetupMenu();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    void RefreshGrayout(Kit::XObject* sender = nullptr);
    void RefreshSpeaker(Kit::XObject* sender = nullptr);
};

// The energy saving settings: automatic power down (greyed in store mode)
// and the way to the no-signal power down page.
class EnergySavingSettingsMenu : public ThirdMenu {
    KIT_CLASS(MenuSystem, EnergySavingSettingsMenu, ThirdMenu)
public:
    enum Row { AutomaticPowerDown, NoSignalPowerDown, RowCount };

    EnergySavingSettingsMenu();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
};

}  // namespace MenuSystem
