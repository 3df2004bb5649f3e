#pragma once

#include <cstdint>

#include "channels/guide/EPGSetupDialogClass.h"
#include "facade/widgets/CheckBoxButton.h"
#include "facade/widgets/OptionButton.h"
#include "kit/views/MultilineText.h"
#include "kit/views/Text.h"

namespace Channels {

// The second account page: USA or Canada (two boxes that act as radio
// buttons) and the ZIP or postal code, typed on the on-screen keyboard.
// Next opens the result page with the choice.
class EPGCountrySelectDialog : public EPGSetupDialogClass {
    KIT_CLASS(Channels, EPGCountrySelectDialog, EPGSetupDialogClass)
public:
    static constexpr int32_t CodeKeyPadLength = 8;

    EPGCountrySelectDialog();

    // Listens for the keyboard; the stored country and, once a line-up was
    // stored, its code.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // DOWN from USA and UP from Next go to the code; LEFT and RIGHT move
    // only between the boxes.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // The keyboard's text for the code.
    void HandleMessage(Structures::Message* message) override;
    // Closes and stops listening.
    void Close() override;
    void OnSetWarningInfo(Kit::String text) override;

    // OK on the code opens the keyboard with the code.
    void DoActivate(Kit::XObject* sender);
    // The activated box stays checked, the other one is unchecked, and the
    // country follows.
    void UpdateCountry(Kit::XObject* sender);

    Kit::Ref<RuziRiv::CheckBoxWithCaption> UsaBox {this, Kit::New<RuziRiv::CheckBoxWithCaption>()};
    Kit::Ref<RuziRiv::CheckBoxWithCaption> CanadaBox {this, Kit::New<RuziRiv::CheckBoxWithCaption>()};
    Kit::Ref<Views::MultilineText> CodePrompt {this, Kit::New<Views::MultilineText>()};
    Kit::Ref<Views::Text> CodeLabel {this, Kit::New<Views::Text>()};
    Kit::Ref<Network::OptionButton> CodeButton {this, Kit::New<Network::OptionButton>()};
};

}  // namespace Channels
