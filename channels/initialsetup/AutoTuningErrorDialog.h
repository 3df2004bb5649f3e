#pragma once

#include "channels/initialsetup/InitialSetupDialog.h"

namespace InitialSetup {

// The wizard's page after a scan that found nothing: the no-signal notice,
// "OK" back to the tuner choice (one tuner again) and "Exit", which ends the
// setup, as EXIT does.
class AutoTuningErrorDialog : public InitialSetupDialog {
    KIT_CLASS(InitialSetup, AutoTuningErrorDialog, InitialSetupDialog)
public:
    AutoTuningErrorDialog();

    // The form base's initialisation, then the no-channel indication.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The notice at the top, the two buttons side by side near the bottom.
    void Refresh() override;
    // "OK": back to the tuner page; "Exit": the setup ends.
    void NextStep(Kit::XObject* sender) override;
    void ReInit() override;

private:
    void SetHelp();
};

}  // namespace InitialSetup
