#pragma once

#include "channels/tuning/ChannelsDialogClass.h"
#include "resources/winids/WinIDs.h"

namespace Channels {

// Which channels channel up/down visits, and the channels' labels, in a
// channel option list.
class ChannelOptionDialog : public ChannelsDialogClass {
    KIT_CLASS(Channels, ChannelOptionDialog, ChannelsDialogClass)
public:
    ChannelOptionDialog() { OnSetWinID(WinIDs::WIN_ID_ChannelOptionDialog); }
};

}  // namespace Channels
