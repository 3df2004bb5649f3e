#pragma once

#include "channels/tuning/ChannelsDialogClass.h"
#include "resources/winids/WinIDs.h"

namespace Channels {

// The station logo of each channel, in a channel logo setting list.
class ChannelLogoSettingDialog : public ChannelsDialogClass {
    KIT_CLASS(Channels, ChannelLogoSettingDialog, ChannelsDialogClass)
public:
    ChannelLogoSettingDialog() { OnSetWinID(WinIDs::WIN_ID_ChannelLogoSettingDialog); }
};

}  // namespace Channels
