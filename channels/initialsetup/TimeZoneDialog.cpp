#include "channels/initialsetup/TimeZoneDialog.h"

#include "channels/initialsetup/LanguageDialog.h"
#include "channels/initialsetup/DaylightSavingDialog.h"

namespace InitialSetup {

TimeZoneDialog::TimeZoneDialog()
{
    SetStep(2);
    OnSetPrevState(&LanguageDialog::ClassOf());
    OnSetNextState(&DaylightSavingDialog::ClassOf());
    SetCaption({"Time Zone", "Fuseau horaire", "Zona horaria"});
}

}  // namespace InitialSetup
