#pragma once

#include <cstdint>

#include "kit/forms/ImageIndicator.h"
#include "kit/runtime/Timer.h"
#include "lists/listform/ListClass.h"

namespace ListForm {

// The channels of the master table in the channel option dialog: the red key
// puts a channel in or out of the channel up/down ring, OK renames it with
// the on-screen keyboard. It opens on the channel being watched and tunes
// the focused channel once the focus rests on it for 1.5 s.
class ChannelOptionList : public ListClass {
    KIT_CLASS(ListForm, ChannelOptionList, ListClass)
public:
    static constexpr int32_t MaxLabelLength = 12;

    ChannelOptionList();

    // The list's Initialize, then it hears the keyboard's answers.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Rows, then the arrows at the right edge.
    void Refresh() override;
    // Closes, stops listening and drops a tune that is still waiting.
    void Close() override;
    // A new label from the keyboard (MSG_LABEL_CHANGE) for the focused row.
    void HandleMessage(Structures::Message* message) override;
    // Every row signals the list's FocusMove after a ring change.
    void InitializeItems() override;
    // The row of the channel being watched; 0 when the table lacks it.
    int32_t GetFocusItemIndex() override;
    // Reloads the master table and counts its channels.
    int32_t GetItemsNum(Primitives::KeyRoutingParameter* parameter) override;

    // OK on a row: the keyboard opens over the dialog with the row's label.
    void DoChangeLabel(Kit::XObject* sender);
    // Every focus move starts the wait before tuning anew.
    void DoFocus(Kit::XObject* sender);
    // The wait is over: tunes the focused row's channel unless it is on.
    void TuneToChannel(Kit::XObject* sender);
    // Every channel in (true) or out of the ring, in one middleware call.
    void EnableAllChannels(bool enable);

    Kit::Ref<Core::Timer> TuneTimer {this, Kit::New<Core::Timer>()};
    Kit::Ref<Forms::ImageIndicator> UpArrow {this, Kit::New<Forms::ImageIndicator>()};
    Kit::Ref<Forms::ImageIndicator> DownArrow {this, Kit::New<Forms::ImageIndicator>()};
};

}  // namespace ListForm
