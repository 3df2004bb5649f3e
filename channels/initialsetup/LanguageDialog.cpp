#include "channels/initialsetup/LanguageDialog.h"

#include "channels/initialsetup/TimeZoneDialog.h"

namespace InitialSetup {

LanguageDialog::LanguageDialog()
{
    SetStep(1);
    OnSetNextState(&TimeZoneDialog::ClassOf());
    SetCaption({"Menu Language", "Langue des menus", "Idioma del menú"});
}

}  // namespace InitialSetup
