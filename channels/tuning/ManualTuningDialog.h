#pragma once

#include <cstdint>

#include "channels/channellists/ManualChannelList.h"
#include "channels/tuning/ChannelSelectItem.h"
#include "channels/tuning/ChannelsDialogClass.h"
#include "kit/views/Text.h"

namespace Channels {

// The scan of one RF channel: the row where the RF channel is chosen (or
// typed), the channels stored for it, and OK on the row scanning it. The
// result of the scan lists what it found, counts the new channels against
// the channels in the ring and unmutes the set.
class ManualTuningDialog : public ChannelsDialogClass {
    KIT_CLASS(Channels, ManualTuningDialog, ChannelsDialogClass)
public:
    ManualTuningDialog();

    // Help, the channels of the row's RF channel, the counts.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Previous and next page the list; a scan report fills it; the
    // acquisition goes to the widget base, a rating region and standby pass
    // on; every other event (key-ups too) ends here.
    Kit::XObject* HandleEvent(Core::Event* event) override;

    int32_t OnGetPhysicalChannel() { return PhysicalChannel; }
    // The list loads the channels stored for that RF channel.
    void OnSetPhysicalChannel(int32_t rf);
    // The channels in the channel ring, asked each time.
    int32_t OnGetTotalChannelsNum();

    // OK on the row: the waiting text, then the scan of the row's channel.
    void SingleScanSlot(Kit::XObject* sender);
    // A new RF channel on the row: the counts start at 0 and the list follows.
    void PhysicalChannelChanged(Kit::XObject* sender);
    // The help follows the row's editing.
    void DoChangeChannelEdit(Kit::XObject* sender);
    // The list's exit clears the screen.
    void ExitSlot(Kit::XObject* sender);

    Kit::Ref<ListForm::ManualChannelList> ChannelList {this, Kit::New<ListForm::ManualChannelList>()};
    Kit::Ref<Views::Text> ChannelHeading {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> NewHeading {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> CountsText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> TypeHeading {this, Kit::New<Views::Text>()};
    Kit::Ref<ChannelSelectItem> EntryRow {this, Kit::New<ChannelSelectItem>()};
    int32_t PhysicalChannel = 0;
    Kit::Ref<Views::Text> Label {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> WaitingText {this, Kit::New<Views::Text>()};

private:
    // "<new> New Channels - Total  <total>".
    void ShowCounts(int32_t found);
};

}  // namespace Channels
