#pragma once

#include "channels/initialsetup/InitialSetupDialog.h"

namespace InitialSetup {

// The fourth page of the wizard: which tuner the channel scan covers, or
// both. One tuner goes on to its antenna or cable choice (and shows that
// tuner's source in the main window); "Both" to the media of both tuners.
class TunerSelectDialog : public InitialSetupDialog {
    KIT_CLASS(InitialSetup, TunerSelectDialog, InitialSetupDialog)
public:
    TunerSelectDialog();

    // Stores the choice in the setup subsystem, then steps forward.
    void NextStep(Kit::XObject* sender) override;
};

}  // namespace InitialSetup
