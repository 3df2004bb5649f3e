#pragma once

#include <cstdint>

#include "kit/forms/ImageIndicator.h"
#include "lists/listform/ListClass.h"

namespace ListForm {

// The channels of the master table in the channel lock dialog: OK locks or
// unlocks a channel.
class ChannelLockList : public ListClass {
    KIT_CLASS(ListForm, ChannelLockList, ListClass)
public:
    ChannelLockList();

    // Rows, then the arrows at the right edge.
    void Refresh() override;
    // Reloads the master table and counts its channels.
    int32_t GetItemsNum(Primitives::KeyRoutingParameter* parameter) override;

    // OK on a row: its channel's lock flips; FocusMove is signalled always.
    void DoChannelLock(Kit::XObject* sender);
    // Every channel locked (true) or unlocked, in one middleware call.
    void LockAllChannels(bool lock);

    Kit::Ref<Forms::ImageIndicator> UpArrow {this, Kit::New<Forms::ImageIndicator>()};
    Kit::Ref<Forms::ImageIndicator> DownArrow {this, Kit::New<Forms::ImageIndicator>()};
};

}  // namespace ListForm
