#pragma once

#include "menus/classic/ClassicSubMenu.h"

namespace MenuSystem {

// The networking page: the network type, the wireless setup (only while the
// type is wireless), the network setup and the connection test.
class ClassicNetworkingMenu : public ClassicSubMenu {
    KIT_CLASS(MenuSystem, ClassicNetworkingMenu, ClassicSubMenu)
public:
    enum Line : int32_t {
        NetworkTypeLine = 1,
        WirelessSetupLine,
        NetworkSetupLine,
        TestConnectionLine,
        SoftwareUpgradeLine,
        LineCount = SoftwareUpgradeLine
    };

    ClassicNetworkingMenu();
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Shows or hides "Wireless Setup" by the network type and places the
    // rows that count again.
    void LoadSettings() override;
};

// The wireless setup: the access-point scan, the manual setup, WPS by push
// button and the WPS PIN page.
class ClassicWirelessSetup : public ClassicSubMenu {
    KIT_CLASS(MenuSystem, ClassicWirelessSetup, ClassicSubMenu)
public:
    enum Line : int32_t { WirelessScanLine = 1, WirelessAdvancedLine, WPSPBCLine, WPSPinLine, LineCount = WPSPinLine };

    ClassicWirelessSetup();
};

// WPS by PIN: the PIN mode and the scan that uses it.
class ClassicWPSPinMenu : public ClassicSubMenu {
    KIT_CLASS(MenuSystem, ClassicWPSPinMenu, ClassicSubMenu)
public:
    enum Line : int32_t { PinModeLine = 1, StartScanLine, LineCount = StartScanLine };

    ClassicWPSPinMenu();
    // The title in the menu language.
    void ReInit() override;
};

// The screen saver: its delay, its background colour (a swatch of the stored
// colour), a test run and the reset.
class ClassicScreenSaverMenu : public ClassicSubMenu {
    KIT_CLASS(MenuSystem, ClassicScreenSaverMenu, ClassicSubMenu)
public:
    enum Line : int32_t { DelayLine = 1, ColorLine, TestLine, ResetLine, LineCount = ResetLine };

    ClassicScreenSaverMenu();
    // Also paints the swatch in the stored "ScreenSaverColor"; a stored
    // text that is not a colour leaves the swatch as it is.
    void LoadSettings() override;
};

}  // namespace MenuSystem
