#pragma once

#include "channels/tuning/ChannelsDialogClass.h"
#include "resources/winids/WinIDs.h"

namespace Channels {

// The scan of one RF channel, with the channels found on it in a manual
// scan list.
class ManualTuningDialog : public ChannelsDialogClass {
    KIT_CLASS(Channels, ManualTuningDialog, ChannelsDialogClass)
public:
    ManualTuningDialog() { OnSetWinID(WinIDs::WIN_ID_ManualTuningDialog); }
};

}  // namespace Channels
