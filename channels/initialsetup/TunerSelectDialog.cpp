/*
 * Turns the pressed button into the scan's scope and the page that follows, then lets the base
 * class make the step. The wizard's flag, the source and the next state must all be settled before
 * that call.
 */
#include "channels/initialsetup/TunerSelectDialog.h"

#include "channels/initialsetup/BothMediumSelectDialog.h"
#include "channels/initialsetup/DaylightSavingDialog.h"
#include "channels/initialsetup/InitialSetup.h"
#include "channels/initialsetup/ZornAntennaCableDialog.h"
#include "facade/ruziriv/Concerns.h"
#include "facade/wrapper/Wrapper.h"

namespace InitialSetup {

TunerSelectDialog::TunerSelectDialog()
{
    OnSetPrevState(&DaylightSavingDialog::ClassOf());
    OnSetNextState(&ZornAntennaCableDialog::ClassOf());
    Build(PageLayouts::TunerSelect);
}

// A null or unknown sender stores nothing and just steps forward. Without a wizard the flag is
// skipped, but the source is still switched.
void TunerSelectDialog::NextStep(Kit::XObject* sender)
{
    MainApp::InitialSetup* wizard = Wizard();
    if (sender && sender == ControlAt(PageLayouts::TunerSelectBoth)) {
        OnSetNextState(&BothMediumSelectDialog::ClassOf());
        if (wizard)
            wizard->ScanBothTuners = true;
    } else if (sender && (sender == ControlAt(PageLayouts::TunerSelectTuner1) ||
                          sender == ControlAt(PageLayouts::TunerSelectTuner2))) {
        if (wizard)
            wizard->ScanBothTuners = false;
        ::Wrapper::Wrapper& settings = MainApp::Facade();
        const int32_t position = sender == ControlAt(PageLayouts::TunerSelectTuner1) ? 0 : 1;
        // Button position 0 or 1 is translated to a source id, which need not equal the position.
        const int32_t source = settings.GetSourceId(position);
        // A failing switch is not reported: the scan that follows says more.
        if (settings.GetCurrentSource(0) != source)
            settings.SetSource(0, source);
    }
    InitialSetupDialog::NextStep(sender);
}

}  // namespace InitialSetup
