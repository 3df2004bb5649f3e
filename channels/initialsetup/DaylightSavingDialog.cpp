#include "channels/initialsetup/DaylightSavingDialog.h"

#include "channels/initialsetup/TimeZoneDialog.h"
#include "channels/initialsetup/TunerSelectDialog.h"
#include "facade/ruziriv/Wrapper.h"

namespace InitialSetup {

DaylightSavingDialog::DaylightSavingDialog()
{
    OnSetPrevState(&TimeZoneDialog::ClassOf());
    OnSetNextState(&TunerSelectDialog::ClassOf());
    Build(PageLayouts::DaylightSaving);
}

void DaylightSavingDialog::NextStep(Kit::XObject* sender)
{
    const bool yes = sender && sender == ControlAt(PageLayouts::DaylightSavingYes);
    MainApp::Wrapper.Get()->OnSetDaylightSavingTime(yes ? 1 : 0);
    InitialSetupDialog::NextStep(sender);
}

}  // namespace InitialSetup
