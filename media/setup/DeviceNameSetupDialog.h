#pragma once

#include "facade/widgets/Button.h"
#include "kit/views/Text.h"
#include "media/player/MediaPlayerDialogs.h"
#include "nonmenu/system/DirectMessageBar.h"

#include <cstdint>

namespace MediaPlayer {

// "Device Name Setup": the name under which the set offers itself as a media
// renderer. The name is typed on the on-screen keyboard; a name the media
// service cannot take is refused with a notice over the hidden dialog for two
// seconds, then the keyboard opens again. Done hands the name to the media
// service, Reset shows the service's own name again.
class DeviceNameSetupDialog : public MediaPlayerConfirmDialogTemplate {
    KIT_CLASS(MediaPlayer, DeviceNameSetupDialog, MediaPlayerConfirmDialogTemplate)
public:
    static constexpr int32_t MaxNameLength = 64;
    static constexpr int32_t NoticeTimeOut = 2000;

    DeviceNameSetupDialog();

    // Shows the media service's name and sets where the page leads.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    void Close() override;
    void Refresh() override;
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // The keyboard's answer.
    void HandleMessage(Structures::Message* message) override;

    // Whether the media service can take `name`: at most 64 characters, none
    // of # $ @ [ \ ] ^ ` { } ~, and no space at the end.
    static bool IsValidName(const Kit::String& name);

    void ButtonFocus(Kit::XObject* sender);
    // Hides the dialog and opens the keyboard with the name.
    void ShowSWK();
    void OnMsgTimeout(Kit::XObject* sender);
    // Hides or shows the dialog's own views; showing also closes the notice.
    void HideSelf(bool hide);

    Kit::Ref<Views::Text> NameLabel {this, Kit::New<Views::Text>()};
    Kit::Ref<RuziRiv::Button> NameButton {this, Kit::New<RuziRiv::Button>()};
    Kit::Ref<RuziRiv::Button> DoneButton {this, Kit::New<RuziRiv::Button>()};
    Kit::Ref<RuziRiv::Button> ResetButton {this, Kit::New<RuziRiv::Button>()};
    Kit::Ref<NonMenuSystem::DirectMessageBar> MessageBar {this};

private:
    // The focused button's help on the help bar.
    void ShowFocusedHelp();
};

}  // namespace MediaPlayer
