#pragma once

#include "channels/initialsetup/InitialSetupDialog.h"
#include "channels/tuning/AutoTuningCompleteDialog.h"

namespace InitialSetup {

// The wizard's last page after a scan that found channels: the channels
// found, embedded. EXIT ends the setup and starts normal viewing; BACK goes
// back to the tuner choice for another scan.
class AutoTuningCompleteDialog : public InitialSetupDialog {
    KIT_CLASS(InitialSetup, AutoTuningCompleteDialog, InitialSetupDialog)
public:
    AutoTuningCompleteDialog();

    // The form base's initialisation, the list of channels, then the help.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The list stops its pending tune with the page.
    void Close() override;

    Kit::Ref<Channels::AutoTuningCompleteDialog> CompleteDialog {this, Kit::New<Channels::AutoTuningCompleteDialog>()};
};

}  // namespace InitialSetup
