#pragma once

#include "nonmenu/system/ZornWidgetClass.h"
#include "resources/winids/WinIDs.h"

namespace Channels {

// The logo picker: a grid of the built-in station logos, opened over the
// logo setting dialog on a layer of its own, so that dialog stays open.
class ChannelLogoPanel : public NonMenuSystem::ZornWidgetClass {
    KIT_CLASS(Channels, ChannelLogoPanel, NonMenuSystem::ZornWidgetClass)
public:
    ChannelLogoPanel()
    {
        OnSetWinID(WinIDs::WIN_ID_ChannelLogoPanel);
        OnSetLayer(0x80);
    }
};

}  // namespace Channels
