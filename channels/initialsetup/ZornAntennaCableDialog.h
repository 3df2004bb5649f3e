#pragma once

#include "channels/initialsetup/InitialSetupDialog.h"

namespace InitialSetup {

// The wizard's medium page for one tuner: antenna or cable. The focus
// always starts on "Antenna", whatever the medium now set.
class ZornAntennaCableDialog : public InitialSetupDialog {
    KIT_CLASS(InitialSetup, ZornAntennaCableDialog, InitialSetupDialog)
public:
    ZornAntennaCableDialog();

    // Sets the tuner's medium (cable for "Cable", else antenna) when it
    // differs, then steps forward.
    void NextStep(Kit::XObject* sender) override;
};

}  // namespace InitialSetup
