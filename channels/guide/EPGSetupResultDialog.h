#pragma once

#include "channels/guide/EPGSetupDialogClass.h"
#include "facade/widgets/Button.h"
#include "kit/views/MultilineText.h"

namespace Channels {

// The last account page: the country and code chosen. Done stores them as
// the line-up and closes everything; Back returns to the country page. The
// information line explains the focused button.
class EPGSetupResultDialog : public EPGSetupDialogClass {
    KIT_CLASS(Channels, EPGSetupResultDialog, EPGSetupDialogClass)
public:
    EPGSetupResultDialog();

    // The country and the code into the texts.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The separator 78 pixels above the bottom (three lines of help under
    // it), Done and Back side by side
    // 48 pixels above it, the warning 15 pixels under the caption line.
    void Refresh() override;
    // Done: the line-up is stored and the whole UI closes.
    void EnterNextState() override;
    void OnSetWarningInfo(Kit::String text) override;

    // The focused button's help on the information line.
    void DoFocus(Kit::XObject* sender);
    void BackSlot(Kit::XObject* sender);

    Kit::Ref<Views::MultilineText> CodeText {this, Kit::New<Views::MultilineText>()};
    Kit::Ref<RuziRiv::Button> BackButton {this, Kit::New<RuziRiv::Button>()};
};

}  // namespace Channels
