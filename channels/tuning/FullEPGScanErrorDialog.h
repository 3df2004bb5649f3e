#pragma once

#include "channels/tuning/ChannelsDialogClass.h"
#include "facade/ruziriv/Button.h"
#include "kit/views/MultilineText.h"

namespace Channels {

// The end of a guide-data scan that reported no channel: the no-signal
// notice, "OK" back to the question and "Exit". LEFT and RIGHT move between
// the buttons and wrap around.
class FullEPGScanErrorDialog : public ChannelsDialogClass {
    KIT_CLASS(Channels, FullEPGScanErrorDialog, ChannelsDialogClass)
public:
    FullEPGScanErrorDialog();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    void Refresh() override;

    Kit::Ref<Views::MultilineText> Message {this, Kit::New<Views::MultilineText>()};
    Kit::Ref<RuziRiv::Button> OkButton {this, Kit::New<RuziRiv::Button>()};
    Kit::Ref<RuziRiv::Button> ExitButton {this, Kit::New<RuziRiv::Button>()};

private:
    void EnterPrevStateSlot(Kit::XObject* sender);
    void ClearAllSlot(Kit::XObject* sender);
};

}  // namespace Channels
