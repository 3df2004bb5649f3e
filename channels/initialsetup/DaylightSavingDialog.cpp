#include "channels/initialsetup/DaylightSavingDialog.h"

#include "channels/initialsetup/TimeZoneDialog.h"
#include "channels/initialsetup/TunerSelectDialog.h"

namespace InitialSetup {

DaylightSavingDialog::DaylightSavingDialog()
{
    SetStep(3);
    OnSetPrevState(&TimeZoneDialog::ClassOf());
    OnSetNextState(&TunerSelectDialog::ClassOf());
    SetCaption({"Daylight Saving Time", "Heure avancée", "Horario de verano"});
}

}  // namespace InitialSetup
