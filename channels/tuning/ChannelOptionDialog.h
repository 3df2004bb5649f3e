#pragma once

#include "channels/channellists/ChannelOptionList.h"
#include "channels/tuning/ChannelsDialogClass.h"
#include "facade/widgets/Button.h"
#include "kit/views/Text.h"

namespace Channels {

// Which channels channel up/down visits, and the channels' labels, in a
// channel option list; "All" and "Clear" put every channel in or out of the
// ring. LEFT from the list goes to the button focused last, RIGHT from a
// button back to the list.
class ChannelOptionDialog : public ChannelsDialogClass {
    KIT_CLASS(Channels, ChannelOptionDialog, ChannelsDialogClass)
public:
    ChannelOptionDialog();

    // Help, then the list loads the master table.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The focus keys between the list and the buttons; the rest goes to the
    // widget base.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // Gaining the focus shows the help of what is focused.
    void HandleFocus(bool focused) override;
    void Refresh() override;
    // The list closes first.
    void Close() override;
    // The list's help (with the red "Skip") while it has the focus, else the
    // buttons' help.
    void UpdateHelp();
    // "All" puts every channel into the ring, "Clear" takes every one out.
    void EnableAllChannels(Kit::XObject* sender);
    // The list's exit clears the screen.
    void ExitSlot(Kit::XObject* sender);

    RuziRiv::Button* OnGetLastFocused() { return LastFocused; }
    void OnSetLastFocused(RuziRiv::Button* button) { LastFocused = button; }

    Kit::Ref<ListForm::ChannelOptionList> ChannelList {this, Kit::New<ListForm::ChannelOptionList>()};
    Kit::Ref<Views::Text> ChannelHeading {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> TypeHeading {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> LabelHeading {this, Kit::New<Views::Text>()};
    Kit::Ref<RuziRiv::Button> AllButton {this, Kit::New<RuziRiv::Button>()};
    Kit::Ref<RuziRiv::Button> ClearButton {this, Kit::New<RuziRiv::Button>()};
    Kit::Ref<RuziRiv::Button> LastFocused {this};
};

}  // namespace Channels
