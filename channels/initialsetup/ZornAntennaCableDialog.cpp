/*
 * Stores the chosen medium before the base class steps on to the scan confirmation, or leaves the
 * setting alone if it already matches.
 */
#include "channels/initialsetup/ZornAntennaCableDialog.h"

#include "channels/initialsetup/AutoTuningConfirmDialog.h"
#include "channels/initialsetup/TunerSelectDialog.h"
#include "facade/ruziriv/Concerns.h"
#include "facade/wrapper/Wrapper.h"

namespace InitialSetup {

ZornAntennaCableDialog::ZornAntennaCableDialog()
{
    OnSetPrevState(&TunerSelectDialog::ClassOf());
    OnSetNextState(&AutoTuningConfirmDialog::ClassOf());
    Build(PageLayouts::AntennaCable);
}

void ZornAntennaCableDialog::NextStep(Kit::XObject* sender)
{
    // Only the "Cable" button gives 1; any other sender, null included, gives 0.
    const int32_t medium = sender && sender == ControlAt(PageLayouts::AntennaCableCable) ? 1 : 0;
    ::Wrapper::Wrapper& settings = MainApp::Facade();
    if (settings.OnGetAntCableIn() != medium)
        settings.OnSetAntCableIn(medium);
    InitialSetupDialog::NextStep(sender);
}

}  // namespace InitialSetup
