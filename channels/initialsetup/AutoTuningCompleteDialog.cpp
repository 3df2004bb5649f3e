/*
 * Wraps the channel scan's result dialog in a wizard page. The embedded dialog takes the focus,
 * and its exit and return slots drive the page's steps forward and back.
 */
#include "channels/initialsetup/AutoTuningCompleteDialog.h"

#include "channels/initialsetup/InitialSetup.h"
#include "channels/initialsetup/TunerSelectDialog.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/HelpTexts.h"
#include "resources/strings/Strings.h"

namespace InitialSetup {

namespace {

// The non-menu help bar's OK, Page and Return icons.
constexpr int32_t HelpOkPageReturn = 0x40A00;

}  // namespace

AutoTuningCompleteDialog::AutoTuningCompleteDialog()
{
    OnSetPrevState(&TunerSelectDialog::ClassOf());
    Build(PageLayouts::ScanComplete);
    // The page's own background and texts are hidden, leaving the area to the embedded dialog.
    for (Core::View* view : {static_cast<Core::View*>(Background.Get()), static_cast<Core::View*>(Divider.Get()),
                             static_cast<Core::View*>(TitleText.Get()), static_cast<Core::View*>(InfoText.Get())})
        view->OnSetVisible(false);
    CompleteDialog->OnExit = Kit::SlotOf(this, &AutoTuningCompleteDialog::NextStep);
    CompleteDialog->OnReturn = Kit::SlotOf(this, &AutoTuningCompleteDialog::PrevStep);
    Add(CompleteDialog);
    OnSetFocus(CompleteDialog);
}

void AutoTuningCompleteDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    InitialSetupDialog::Initialize(parameter);
    CompleteDialog->Initialize(nullptr);
    MainApp::InitialSetup* wizard = Wizard();
    // The help bar is changed only when the wizard is this page's direct parent.
    if (wizard && OnGetParent() == wizard)
        wizard->UpdateHelp(HelpOkPageReturn,
                           RuziRiv::HelpLabels(Strings::SID_WATCH_TV, Strings::SID_PAGE, Strings::SID_BACK));
}

void AutoTuningCompleteDialog::Close()
{
    // The embedded dialog is closed first, while the page around it is still open.
    CompleteDialog->Close();
    InitialSetupDialog::Close();
}

}  // namespace InitialSetup
