#pragma once

#include "menus/third/ThirdMenu.h"

#include <cstdint>

namespace MenuSystem {

// APPLICATIONS: the widget engine and NET TV, the media player, the channel
// and favourites browsers, the on-timer, the sleep timer in place and, in
// retail mode, the store demo. A network application in front (not the store
// demo) greys the media player, the browsers and the store demo; launching
// the widget engine while the picture is 3D only clears the screen and says
// it is not available.
class ApplicationsMenu : public ThirdMenu {
    KIT_CLASS(MenuSystem, ApplicationsMenu, ThirdMenu)
public:
    enum Row {
        Widgets,
        NetTV,
        Dummy,
        MediaPlayer,
        ChannelBrowser,
        FavoritesBrowser,
        OnTimer,
        SleepTimer,
        AutoDemo,
        RowCount
    };
    // The channel browser's favourites list.
    static constexpr int32_t FavoritesListId = 3;

    ApplicationsMenu();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    void LaunchYahoo(Kit::XObject* sender);
    // Favorites Browser: switches the channel browser to the favourites list
    // and opens it, to come back here.
    void EnterBrowser(Kit::XObject* sender);
    void DoEditModeChanged(Kit::XObject* sender);
};

// The media player's entries: photos, movies and music (only while a medium
// or a registered server is known) and its setup.
class AppMediaPlayerMenu : public ThirdMenu {
    KIT_CLASS(MenuSystem, AppMediaPlayerMenu, ThirdMenu)
public:
    enum Row { Photo, Movie, Music, Setup, RowCount };

    AppMediaPlayerMenu();

    void Open() override;
};

// Network Setup: the network type and the ways to the wireless, advanced and
// connection-test pages; the wireless page is greyed for a wired network.
// Opened from the Network fan, Back returns to the fan.
class NetworkSetupMenu : public ThirdMenu {
    KIT_CLASS(MenuSystem, NetworkSetupMenu, ThirdMenu)
public:
    enum Row { NetworkType, WirelessSetup, AdvancedSetup, ConnectionTest, RowCount };

    NetworkSetupMenu();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    void RefreshGrayout(Kit::XObject* sender = nullptr);
};

// Netflix Setup: the device's serial number and the deactivation, which is
// greyed while the service itself is the application in front.
class NetflixSetupMenu : public ThirdMenu {
    KIT_CLASS(MenuSystem, NetflixSetupMenu, ThirdMenu)
public:
    enum Row { ESN, Deactivation, RowCount };
    // The confirmation that deactivates the service.
    static constexpr int32_t ConfirmDeactivateNetflix = 3;

    NetflixSetupMenu();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
};

// The streaming-service launchers; no row of the program leads here.
class DummyMenu : public ThirdMenu {
    KIT_CLASS(MenuSystem, DummyMenu, ThirdMenu)
public:
    enum Row { Netflix, Vudu, YouTube, Skype, CinemaNow, Blockbuster, Napster, Pandora, RowCount };

    DummyMenu();

    // Launches the row's service and closes every screen.
    void DoActivateChannels(Kit::XObject* sender);
};

// Registers the timer, demo, applications, media player and network-setup
// pages by name, so that the fans, the pages that return to them and the key
// script's `open` reach them.
void RegisterApplicationPages();

}  // namespace MenuSystem
