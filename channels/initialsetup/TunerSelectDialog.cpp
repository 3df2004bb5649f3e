#include "channels/initialsetup/TunerSelectDialog.h"

#include "channels/initialsetup/DaylightSavingDialog.h"

namespace InitialSetup {

TunerSelectDialog::TunerSelectDialog()
{
    SetStep(4);
    OnSetPrevState(&DaylightSavingDialog::ClassOf());
    SetCaption({"Antenna or Cable", "Antenne ou câble", "Antena o cable"});
}

}  // namespace InitialSetup
