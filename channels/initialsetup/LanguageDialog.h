#pragma once

#include "channels/initialsetup/InitialSetupDialog.h"

namespace InitialSetup {

// Step 1 of the wizard: the menu language.
class LanguageDialog : public InitialSetupDialog {
    KIT_CLASS(InitialSetup, LanguageDialog, InitialSetupDialog)
public:
    LanguageDialog();
};

}  // namespace InitialSetup
