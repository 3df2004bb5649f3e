/*
 * Runs the channel scan inside a wizard page. The viewer's tuner choices go from the wizard into
 * the embedded scan dialog, which calls back through its stop slot; the counts it holds then
 * decide which page follows.
 */
#include "channels/initialsetup/AutoTuningDialog.h"

#include "channels/initialsetup/AutoTuningCompleteDialog.h"
#include "channels/initialsetup/AutoTuningErrorDialog.h"
#include "channels/initialsetup/InitialSetup.h"
#include "resources/strings/Strings.h"

namespace InitialSetup {

namespace {

// The non-menu help bar's Exit icon.
constexpr int32_t HelpExit = 0x80000;

}  // namespace

AutoTuningDialog::AutoTuningDialog()
{
    Build(PageLayouts::Scan);
    for (Core::View* view : {static_cast<Core::View*>(Background.Get()), static_cast<Core::View*>(Divider.Get()),
                             static_cast<Core::View*>(TitleText.Get()), static_cast<Core::View*>(InfoText.Get())})
        view->OnSetVisible(false);
    ScanDialog->OnSetIsInitialSetup(true);
    ScanDialog->OnStop = Kit::SlotOf(this, &AutoTuningDialog::DoStop);
    Add(ScanDialog);
    OnSetFocus(ScanDialog);
}

void AutoTuningDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    InitialSetupDialog::Initialize(parameter);
    // The scan covers the tuners and media the viewer chose on the earlier
    // pages, which the setup subsystem keeps.
    MainApp::InitialSetup* wizard = Wizard();
    if (wizard) {
        ScanDialog->Tuner1Medium = wizard->Tuner1Medium;
        ScanDialog->Tuner2Medium = wizard->Tuner2Medium;
        ScanDialog->ScanBothTuners = wizard->ScanBothTuners;
    }
    // This starts the scan, so the media and the tuner choice must be set before it.
    ScanDialog->Initialize(nullptr);
    if (wizard && OnGetParent() == wizard)
        wizard->UpdateHelp(HelpExit, Kit::String(Strings::SID_STOP.Get(Kit::GetLanguage())));
}

void AutoTuningDialog::Close()
{
    ScanDialog->Close();
    InitialSetupDialog::Close();
}

void AutoTuningDialog::DoStop(Kit::XObject*)
{
    const bool found = ScanDialog->FoundCount > 0 || ScanDialog->SecondFoundCount > 0;
    // The next page is known only now, and must be set before NextStep moves on. Channels on
    // either tuner are enough: counts of 0 and 12 lead to the complete page, 0 and 0 to the error
    // page.
    OnSetNextState(found ? &AutoTuningCompleteDialog::ClassOf() : &AutoTuningErrorDialog::ClassOf());
    NextStep(this);
}

}  // namespace InitialSetup
