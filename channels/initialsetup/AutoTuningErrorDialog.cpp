/*
 * Shows the wizard's page for an unsuccessful scan, with a notice and two buttons, and turns the
 * button pressed into the class of the next page. The constructor builds the controls, and Refresh
 * and NextStep then find them by layout index. NextStep only records the choice; the base signals
 * the wizard, which opens the chosen class or, when it is null, ends setup.
 */
#include "channels/initialsetup/AutoTuningErrorDialog.h"

#include "channels/initialsetup/InitialSetup.h"
#include "channels/initialsetup/TunerSelectDialog.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/HelpTexts.h"
#include "facade/ruziriv/Settings.h"
#include "facade/widgets/Button.h"
#include "resources/strings/Strings.h"

namespace InitialSetup {

namespace {

// The non-menu help bar's Left/Right, OK and Return icons.
constexpr int32_t HelpSelectOkReturn = 0x40204;

}  // namespace

AutoTuningErrorDialog::AutoTuningErrorDialog()
{
    // Step 5 is above the base's limit of 4, so EXIT and ESCAPE work on this page.
    OnSetSetupStep(MainApp::InitialSetup::INITIAL_SETUP_ABORTABLE);
    Build(PageLayouts::ScanError);
    TitleText->OnSetVisible(false);
    Divider->OnSetVisible(false);
    InfoText->OnSetAlignV(Views::AlignMiddle);
    for (int32_t index : {PageLayouts::ScanErrorOk, PageLayouts::ScanErrorExit})
        Kit::Cast<RuziRiv::Button>(ControlAt(index))->OnFocus = Kit::SlotOf(this, &AutoTuningErrorDialog::DoFocus);
    SetHelp();
}

void AutoTuningErrorDialog::SetHelp()
{
    for (int32_t index : {PageLayouts::ScanErrorOk, PageLayouts::ScanErrorExit}) {
        auto* button = Kit::Cast<RuziRiv::Button>(ControlAt(index));
        button->HelpString = RuziRiv::HelpLabels(Strings::SID_SELECT, Strings::SID_ENTER, Strings::SID_BACK);
        button->HelpMask = HelpSelectOkReturn;
    }
}

void AutoTuningErrorDialog::ReInit()
{
    InitialSetupDialog::ReInit();
    // The base renews the control texts alone, so the help labels are fetched again here to follow
    // a language change.
    SetHelp();
}

void AutoTuningErrorDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    InitialSetupDialog::Initialize(parameter);
    MainApp::Settings().DisplayNoChannel();
}

void AutoTuningErrorDialog::NextStep(Kit::XObject* sender)
{
    // A sender that is neither button leaves NextState as it was. On EXIT the sender is the page
    // itself and the key handler has already set NextState to null, so setup ends.
    if (sender && sender == ControlAt(PageLayouts::ScanErrorOk)) {
        OnSetNextState(&TunerSelectDialog::ClassOf());
        if (MainApp::InitialSetup* wizard = Wizard())
            wizard->ScanBothTuners = false;
    } else if (sender && sender == ControlAt(PageLayouts::ScanErrorExit)) {
        OnSetNextState(nullptr);
    }
    InitialSetupDialog::NextStep(sender);
}

void AutoTuningErrorDialog::Refresh()
{
    InitialSetupDialog::Refresh();
    const Kit::Point size = OnGetSize();
    const int32_t frame = OnGetFrameWidth();
    InfoText->OnSetBounds({frame + 20, frame + 20, size.X - frame - 20, frame + 64});
    Forms::Ctrl* ok = ControlAt(PageLayouts::ScanErrorOk);
    Forms::Ctrl* exit = ControlAt(PageLayouts::ScanErrorExit);
    if (!ok || !exit)
        return;
    const Kit::Point button = ok->OnGetSize();
    // For a 400 by 200 page with 100 by 30 buttons and no frame, left is 90 and top is 150: OK
    // spans 90 to 190 and Exit 210 to 310, leaving 90 on both sides.
    const int32_t left = (size.X - 2 * button.X - 20) / 2;
    const int32_t top = size.Y - button.Y - frame - 20;
    ok->OnSetBounds({left, top, left + button.X, top + button.Y});
    exit->OnSetBounds({left + button.X + 20, top, left + 2 * button.X + 20, top + button.Y});
}

}  // namespace InitialSetup
