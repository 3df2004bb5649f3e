#pragma once

#include "channels/initialsetup/InitialSetupDialog.h"

namespace InitialSetup {

// Step 4 of the wizard: the antenna or cable input of the tuner.
class TunerSelectDialog : public InitialSetupDialog {
    KIT_CLASS(InitialSetup, TunerSelectDialog, InitialSetupDialog)
public:
    TunerSelectDialog();
};

}  // namespace InitialSetup
