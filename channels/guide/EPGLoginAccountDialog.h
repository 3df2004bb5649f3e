#pragma once

#include <cstdint>

#include "channels/guide/EPGSetupDialogClass.h"
#include "facade/widgets/OptionButton.h"
#include "kit/views/Text.h"

namespace Channels {

// The first account page: the login name and the password, each typed on
// the on-screen keyboard (the password shown masked). Next asks the service
// to check the account and swallows the keys until it answers; an accepted
// account is remembered and the line-up page opens, a refused one is
// reported and the login name takes the focus for a new try.
class EPGLoginAccountDialog : public EPGSetupDialogClass {
    KIT_CLASS(Channels, EPGLoginAccountDialog, EPGSetupDialogClass)
public:
    // The longest texts the keyboard takes, and the longest the service
    // keeps: a longer entry is refused at Next, never cut.
    static constexpr int32_t LoginKeyPadLength = 128;
    static constexpr int32_t PasswordKeyPadLength = 64;
    static constexpr int32_t ServiceTextLength = 63;

    EPGLoginAccountDialog();

    // Listens for the keyboard; shows the stored account when one was
    // accepted before.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The service's answer; while it is awaited, key presses only restart
    // the time-out.
    Kit::XObject* HandleEvent(Core::Event* event) override;
    // The keyboard's text for the focused button.
    void HandleMessage(Structures::Message* message) override;
    // Closes and stops listening.
    void Close() override;
    void OnSetWarningInfo(Kit::String text) override;

    // OK on the login or password button opens the keyboard.
    void DoActivate(Kit::XObject* sender);
    // Next: the account goes to the service for its check.
    void DoNext(Kit::XObject* sender);

    Kit::String OnGetPassword() { return Password; }
    // Holds the password; the button shows one asterisk per character.
    void OnSetPassword(const Kit::String& password);

    Kit::Ref<Views::Text> LoginLabel {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> PasswordLabel {this, Kit::New<Views::Text>()};
    Kit::Ref<Network::OptionButton> LoginButton {this, Kit::New<Network::OptionButton>()};
    Kit::Ref<Network::OptionButton> PasswordButton {this, Kit::New<Network::OptionButton>()};
    bool Checking = false;

private:
    // The refusal: its text, the alert icon, the focus on the login name.
    void Refuse();

    Kit::String Password;
};

}  // namespace Channels
