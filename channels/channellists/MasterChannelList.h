#pragma once

#include <cstdint>

#include "kit/forms/ImageIndicator.h"
#include "kit/runtime/Timer.h"
#include "lists/listform/ListClass.h"

namespace ListForm {

// The channels of the channel ring after an automatic scan, in the scan
// result dialog. Resting the focus on a row for 1.5 s tunes its channel, so
// the viewer sees each channel while walking down the list; OK leaves the
// list through the owner's exit slot.
class MasterChannelList : public ListClass {
    KIT_CLASS(ListForm, MasterChannelList, ListClass)
public:
    MasterChannelList();

    // OK on a row goes to the slot OnExit holds; then the list's Initialize.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Rows, then the arrows at the right edge.
    void Refresh() override;
    // Drops a tune that is still waiting: a closed list tunes nothing.
    void Close() override;
    // Reloads the master table and counts its channels.
    int32_t GetItemsNum(Primitives::KeyRoutingParameter* parameter) override;

    // Every focus move starts the wait before tuning anew.
    void DoFocus(Kit::XObject* sender);
    // The wait is over: tunes the focused row's channel unless it is on.
    void TuneToChannel(Kit::XObject* sender);

    Kit::Ref<Core::Timer> TuneTimer {this, Kit::New<Core::Timer>()};
    Kit::Ref<Forms::ImageIndicator> UpArrow {this, Kit::New<Forms::ImageIndicator>()};
    Kit::Ref<Forms::ImageIndicator> DownArrow {this, Kit::New<Forms::ImageIndicator>()};
};

}  // namespace ListForm
