#pragma once

#include "menus/third/ThirdMenu.h"

namespace Network {

// "Wireless Setup": easy setup (WPS), assisted setup (a scanned access
// point) and manual setup (the network typed by hand). The Enhanced 11n row
// is taken out before the page opens, so it never shows.
class WirelessSetupMenu : public MenuSystem::ThirdMenu {
    KIT_CLASS(Network, WirelessSetupMenu, MenuSystem::ThirdMenu)
public:
    enum Row { EasySetup, AssistedSetup, ManualSetup, Enhanced11n, RowCount };

    WirelessSetupMenu();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
};

// "Easy Setup": the WPS method (push button or PIN) and Start Scan, which
// starts the push-button join at once and waits for it, or lists the access
// points for a PIN.
class EasySetupMenu : public MenuSystem::ThirdMenu {
    KIT_CLASS(Network, EasySetupMenu, MenuSystem::ThirdMenu)
public:
    enum Row { Method, StartScan, RowCount };
    static constexpr int32_t Height = 128;
    static constexpr int32_t WpsPin = 1;

    EasySetupMenu();

    // The page's Initialize, then its own height.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    Kit::Rect GetPageArea() override;
    // Start Scan: closes the menu and opens the WPS page of the method.
    void StartScanSlot(Kit::XObject* sender);
};

}  // namespace Network
