/*
 * Records the viewer's daylight saving answer before the base signals the wizard, and leaves the
 * setting alone when BACK is pressed.
 */
#include "channels/initialsetup/DaylightSavingDialog.h"

#include "channels/initialsetup/TimeZoneDialog.h"
#include "channels/initialsetup/TunerSelectDialog.h"
#include "facade/ruziriv/Concerns.h"
#include "facade/wrapper/Wrapper.h"

namespace InitialSetup {

DaylightSavingDialog::DaylightSavingDialog()
{
    OnSetPrevState(&TimeZoneDialog::ClassOf());
    OnSetNextState(&TunerSelectDialog::ClassOf());
    Build(PageLayouts::DaylightSaving);
}

void DaylightSavingDialog::NextStep(Kit::XObject* sender)
{
    // An OK key handled by the page passes the page itself as sender, which counts as "No".
    const bool yes = sender && sender == ControlAt(PageLayouts::DaylightSavingYes);
    MainApp::Facade().OnSetDaylightSavingTime(yes ? 1 : 0);
    InitialSetupDialog::NextStep(sender);
}

}  // namespace InitialSetup
