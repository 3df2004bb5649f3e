#pragma once

#include "channels/channellists/MasterChannelList.h"
#include "channels/tuning/ChannelsDialogClass.h"
#include "kit/views/Text.h"

namespace Channels {

// The end of an automatic scan that found channels: how many the channel
// ring now holds and the list of them, which tunes the channel the focus
// rests on. EXIT (or OK in the list) clears the screen; BACK goes back to
// the question before the scan.
class AutoTuningCompleteDialog : public ChannelsDialogClass {
    KIT_CLASS(Channels, AutoTuningCompleteDialog, ChannelsDialogClass)
public:
    AutoTuningCompleteDialog();

    // Help, the list loaded from the master channel table, the caption and
    // the count of the medium and tuner scanned.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // EXIT and ESCAPE run ExitSlot; BACK signals OnReturn first; the rest
    // goes to the widget base.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    void Refresh() override;
    // The list stops its pending tune, then the dialog closes.
    void Close() override;
    // Clears the screen through the owning subsystem (none when embedded in
    // first-time setup), then signals OnExit.
    void ExitSlot(Kit::XObject* sender = nullptr);

    Kit::Ref<ListForm::MasterChannelList> ChannelList {this, Kit::New<ListForm::MasterChannelList>()};
    Kit::Ref<Views::Text> ChannelHeading {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> RFChannelHeading {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> FoundText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> TypeHeading {this, Kit::New<Views::Text>()};
    Kit::Slot OnExit {this};
    Kit::Slot OnReturn {this};
    Kit::Ref<Views::Text> SkipHeading {this, Kit::New<Views::Text>()};
};

}  // namespace Channels
