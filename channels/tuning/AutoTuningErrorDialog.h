#pragma once

#include "channels/tuning/ChannelsDialogClass.h"
#include "facade/ruziriv/Button.h"
#include "kit/views/MultilineText.h"

namespace Channels {

// The end of an automatic scan that found nothing: the no-signal notice,
// "OK" to scan again and "Exit". LEFT and RIGHT move between the buttons and
// wrap around.
class AutoTuningErrorDialog : public ChannelsDialogClass {
    KIT_CLASS(Channels, AutoTuningErrorDialog, ChannelsDialogClass)
public:
    AutoTuningErrorDialog();

    // Help, then the settings object's no-channel indication.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    void Refresh() override;
    // With no channel in the master table, starts the discovery of RF
    // channel 2 (aborted when it cannot start); then clears the screen.
    void ExitSlot(Kit::XObject* sender = nullptr);

    Kit::Ref<Views::MultilineText> Message {this, Kit::New<Views::MultilineText>()};
    Kit::Ref<RuziRiv::Button> OkButton {this, Kit::New<RuziRiv::Button>()};
    Kit::Ref<RuziRiv::Button> ExitButton {this, Kit::New<RuziRiv::Button>()};

private:
    void EnterNextStateSlot(Kit::XObject* sender);
};

}  // namespace Channels
