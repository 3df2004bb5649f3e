#pragma once

#include "channels/initialsetup/InitialSetupDialog.h"

namespace InitialSetup {

// Step 3 of the wizard: daylight saving time.
class DaylightSavingDialog : public InitialSetupDialog {
    KIT_CLASS(InitialSetup, DaylightSavingDialog, InitialSetupDialog)
public:
    DaylightSavingDialog();
};

}  // namespace InitialSetup
