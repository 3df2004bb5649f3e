#pragma once

#include "channels/initialsetup/InitialSetupDialog.h"

namespace InitialSetup {

// The first page of the wizard: the menu language. Moving the focus onto a
// language switches every text to it at once; OK goes on to the time zone.
class LanguageDialog : public InitialSetupDialog {
    KIT_CLASS(InitialSetup, LanguageDialog, InitialSetupDialog)
public:
    LanguageDialog();

    // Re-applies the stored menu language, shows the texts in it, then the
    // form base's initialisation.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // A focused button sets the menu language of its place: the top one
    // English (0), the middle one Spanish (1), the bottom one French (2).
    void DoFocus(Kit::XObject* sender) override;
    // The title, info and button texts in the menu language now set.
    void RefreshLanguage();
};

}  // namespace InitialSetup
