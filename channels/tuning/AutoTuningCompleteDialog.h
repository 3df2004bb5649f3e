#pragma once

#include "channels/tuning/ChannelsDialogClass.h"
#include "resources/winids/WinIDs.h"

namespace Channels {

// The end of an automatic scan: the channels found, in a master channel
// list.
class AutoTuningCompleteDialog : public ChannelsDialogClass {
    KIT_CLASS(Channels, AutoTuningCompleteDialog, ChannelsDialogClass)
public:
    AutoTuningCompleteDialog() { OnSetWinID(WinIDs::WIN_ID_AutoTuningCompleteDialog); }
};

}  // namespace Channels
