#pragma once

#include "channels/channellists/ChannelLockList.h"
#include "channels/tuning/ChannelsDialogClass.h"
#include "facade/widgets/Button.h"
#include "kit/views/Image.h"
#include "kit/views/Text.h"

namespace Channels {

// Which channels the parental lock blocks, in a channel lock list; "All" and
// "Clear" lock or unlock every channel. The focus moves between the list and
// the buttons as in the channel option dialog.
class ChannelLockDialog : public ChannelsDialogClass {
    KIT_CLASS(Channels, ChannelLockDialog, ChannelsDialogClass)
public:
    ChannelLockDialog();

    // The list loads the master table.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // Gaining the focus shows the help.
    void HandleFocus(bool focused) override;
    void Refresh() override;
    // The list closes first.
    void Close() override;
    // "All" locks every channel, "Clear" unlocks every one.
    void LockAllChannels(Kit::XObject* sender);
    // The list's exit clears the screen.
    void ExitSlot(Kit::XObject* sender);

    RuziRiv::Button* OnGetLastFocused() { return LastFocused; }
    void OnSetLastFocused(RuziRiv::Button* button) { LastFocused = button; }

    Kit::Ref<ListForm::ChannelLockList> ChannelList {this, Kit::New<ListForm::ChannelLockList>()};
    Kit::Ref<Views::Text> ChannelHeading {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> LabelHeading {this, Kit::New<Views::Text>()};
    Kit::Ref<RuziRiv::Button> AllButton {this, Kit::New<RuziRiv::Button>()};
    Kit::Ref<RuziRiv::Button> ClearButton {this, Kit::New<RuziRiv::Button>()};
    Kit::Ref<RuziRiv::Button> LastFocused {this};
    Kit::Ref<Views::Image> LockIcon {this, Kit::New<Views::Image>()};
};

}  // namespace Channels
