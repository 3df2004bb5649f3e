#pragma once

#include "channels/initialsetup/InitialSetupDialog.h"

namespace InitialSetup {

// The third page of the wizard: whether daylight saving time is observed.
// The focus starts on "No".
class DaylightSavingDialog : public InitialSetupDialog {
    KIT_CLASS(InitialSetup, DaylightSavingDialog, InitialSetupDialog)
public:
    DaylightSavingDialog();

    // Daylight saving on for "Yes", off for anything else, then on to the
    // tuner page.
    void NextStep(Kit::XObject* sender) override;
};

}  // namespace InitialSetup
