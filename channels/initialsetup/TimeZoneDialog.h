#pragma once

#include "channels/initialsetup/InitialSetupDialog.h"

namespace InitialSetup {

// Step 2 of the wizard: the time zone.
class TimeZoneDialog : public InitialSetupDialog {
    KIT_CLASS(InitialSetup, TimeZoneDialog, InitialSetupDialog)
public:
    TimeZoneDialog();
};

}  // namespace InitialSetup
