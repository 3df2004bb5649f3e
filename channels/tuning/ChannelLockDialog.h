#pragma once

#include "channels/tuning/ChannelsDialogClass.h"

namespace Channels {

// Which channels the parental lock blocks, in a channel lock list.
class ChannelLockDialog : public ChannelsDialogClass {
    KIT_CLASS(Channels, ChannelLockDialog, ChannelsDialogClass)
public:
    ChannelLockDialog() = default;
};

}  // namespace Channels
