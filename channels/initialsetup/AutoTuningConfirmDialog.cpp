/*
 * Asks for confirmation before the wizard's channel scan, with one button leading on to the scan
 * page. The page sizes itself to its warning text, and the layout then places the button from the
 * resulting height. Opening the page inside the wizard also moves the wizard's setup step to done.
 */
#include "channels/initialsetup/AutoTuningConfirmDialog.h"

#include <algorithm>

#include "channels/initialsetup/AutoTuningDialog.h"
#include "channels/initialsetup/InitialSetup.h"
#include "channels/initialsetup/ZornAntennaCableDialog.h"
#include "facade/ruziriv/HelpTexts.h"
#include "facade/widgets/Button.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/strings/Strings.h"

namespace InitialSetup {

namespace {

// The non-menu help bar's OK and Return icons.
constexpr int32_t HelpOkReturn = 0x40200;
constexpr int32_t TitleAndButtonRoom = 110;

}  // namespace

AutoTuningConfirmDialog::AutoTuningConfirmDialog()
{
    OnSetNextState(&AutoTuningDialog::ClassOf());
    OnSetPrevState(&ZornAntennaCableDialog::ClassOf());
    OnSetSetupStep(MainApp::InitialSetup::INITIAL_SETUP_ABORTABLE);
    Build(PageLayouts::ScanConfirm);
    // The button exists only after Build, so its bitmap, focus slot and help are set afterwards.
    auto* button = Kit::Cast<RuziRiv::Button>(ControlAt(0));
    button->Focused_Bitmap = &Bitmaps::TimeZoneListButtonFocus;
    button->OnFocus = Kit::SlotOf(this, &AutoTuningConfirmDialog::DoFocus);
    SetHelp();
}

void AutoTuningConfirmDialog::SetHelp()
{
    auto* button = Kit::Cast<RuziRiv::Button>(ControlAt(0));
    button->HelpString = RuziRiv::HelpLabels(Strings::SID_ENTER, Strings::SID_BACK);
    button->HelpMask = HelpOkReturn;
}

// The help labels are made anew after the base has reinitialised.
void AutoTuningConfirmDialog::ReInit()
{
    InitialSetupDialog::ReInit();
    SetHelp();
}

void AutoTuningConfirmDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    InitialSetupDialog::Initialize(parameter);
    MainApp::InitialSetup* wizard = Wizard();
    if (wizard && OnGetParent() == wizard)
        wizard->OnSetSetupStep(MainApp::InitialSetup::INITIAL_SETUP_DONE);
}

void AutoTuningConfirmDialog::OnSetInfo(Kit::String info)
{
    const int32_t before = InfoText->OnGetBounds().Height();
    InitialSetupDialog::OnSetInfo(info);
    const int32_t after = InfoText->OnGetBounds().Height();
    if (after == before)
        return;
    const Kit::Rect bounds = OnGetBounds();
    // The taller of the two texts counts: with a frame of 10 and a text growing from 60 to 90, the
    // height is 20 + 90 + 110 = 220. Going back from 90 to 60 gives 220 as well.
    const int32_t height = 2 * OnGetFrameWidth() + std::max(before, after) + TitleAndButtonRoom;
    OnSetBounds({bounds.Left, bounds.Top, bounds.Right, bounds.Top + height});
}

void AutoTuningConfirmDialog::Refresh()
{
    InitialSetupDialog::Refresh();
    const Kit::Point size = OnGetSize();
    if (Forms::Ctrl* button = ControlAt(0)) {
        const Kit::Point button_size = button->OnGetSize();
        const int32_t left = (size.X - button_size.X) / 2;
        // The button's top lies 50 above the lower frame edge: 160 for a height of 220 and a frame
        // of 10.
        const int32_t top = size.Y - OnGetFrameWidth() - 50;
        button->OnSetBounds({left, top, left + button_size.X, top + button_size.Y});
    }
}

}  // namespace InitialSetup
