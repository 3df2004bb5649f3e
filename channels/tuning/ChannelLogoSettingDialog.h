#pragma once

#include "channels/channellists/ChannelLogoSettingList.h"
#include "channels/tuning/ChannelsDialogClass.h"
#include "kit/views/Image.h"
#include "kit/views/Line.h"
#include "kit/views/MultilineText.h"
#include "kit/views/Text.h"

namespace Channels {

// The station logo of each channel, in a channel logo setting list: OK opens
// the logo picker over the dialog, the red key asks before it deletes the
// focused channel's logo.
class ChannelLogoSettingDialog : public ChannelsDialogClass {
    KIT_CLASS(Channels, ChannelLogoSettingDialog, ChannelsDialogClass)
public:
    ChannelLogoSettingDialog();

    // Help, then the list loads the master table.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The red key on a channel with a logo asks whether to delete it; the
    // rest goes to the widget base.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // Gaining the focus shows the help.
    void HandleFocus(bool focused) override;
    void Refresh() override;
    // The list closes first.
    void Close() override;
    // The list's exit clears the screen.
    void ExitSlot(Kit::XObject* sender);

    Kit::Ref<ListForm::ChannelLogoSettingList> ChannelList {this, Kit::New<ListForm::ChannelLogoSettingList>()};
    Kit::Ref<Views::Text> ChannelHeading {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> LogoHeading {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> LabelHeading {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Image> InfoIcon {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Line> Separator {this, Kit::New<Views::Line>()};
    Kit::Ref<Views::MultilineText> Hint {this, Kit::New<Views::MultilineText>()};

private:
    void ShowHelp();
};

}  // namespace Channels
