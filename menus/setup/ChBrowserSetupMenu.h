#pragma once

#include "menus/third/ThirdMenu.h"

namespace MenuSystem {

// The channel browser setup below PREFERENCES: the navigation and which of
// the browser's lists it shows (the HDMI-CEC list greyed without HDMI-CEC
// control), with a reset button centred below the list rows in a frame of
// full height.
class ChBrowserSetupMenu : public ThirdMenu {
    KIT_CLASS(MenuSystem, ChBrowserSetupMenu, ThirdMenu)
public:
    enum Row { Navigation, HistoryList, AntCableList, InputsList, FavoritesList, KelsaLinkList, Reset, RowCount };
    static constexpr int32_t ResetWidth = 140;

    ChBrowserSetupMenu();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    void Refresh() override;
};

}  // namespace MenuSystem
