#pragma once

#include "menus/classic/ClassicSubMenu.h"

#include <cstdint>

namespace MenuSystem {

// The Channel item's sub-menu: the master list, the favourites of the channel
// browser, the tuner input, the channel scan (behind the PIN when one is
// set), finding a channel, the guide rows where the set has guide themes and
// the channel logos. It restores its remembered row itself, among the rows
// that remain.
class ClassicChannelsMenu : public ClassicSubMenu {
    KIT_CLASS(MenuSystem, ClassicChannelsMenu, ClassicSubMenu)
public:
    enum Line : int32_t {
        MasterListLine = 1,
        FavoritesLine,
        TunerLine,
        AdditiveScanLine,
        AddAnalogLine,
        AddDigitalLine,
        ScanChannelsLine,
        FindChannelLine,
        FullEPGScanLine,
        EPGSetupLine,
        EPGDataServiceLine,
        EPGTuningModeLine,
        ChannelLogoLine,
        LineCount = ChannelLogoLine
    };
    // The channel browser's lists.
    enum : int32_t { HistoryList = 0, FavoritesList = 3 };

    ClassicChannelsMenu();
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Greys "EPG Setup" while no guide-data service is chosen.
    void LoadSettings() override;
    // "Favorites" first selects the browser's list: favourites on a tuner
    // source, the history otherwise.
    void DoActivate(Kit::XObject* sender) override;
};

}  // namespace MenuSystem
