/*
 * Lets the viewer pick antenna or cable for each of two tuners and keeps the picks in the wizard's
 * shared fields. Initialize copies the fields into the boxes; after that an activated box goes
 * through CheckOnly, which settles the pair and yields the value written back. The fields are thus
 * up to date before the page is left.
 */
#include "channels/initialsetup/BothMediumSelectDialog.h"

#include "channels/initialsetup/AutoTuningConfirmDialog.h"
#include "channels/initialsetup/InitialSetup.h"
#include "channels/initialsetup/TunerSelectDialog.h"
#include "facade/widgets/CheckBoxButton.h"

namespace InitialSetup {

BothMediumSelectDialog::BothMediumSelectDialog()
{
    OnSetPrevState(&TunerSelectDialog::ClassOf());
    OnSetNextState(&AutoTuningConfirmDialog::ClassOf());
    Build(PageLayouts::BothMedium);
    // Build has tied the check boxes to NextStep; these assignments replace that, so pressing a
    // box changes the medium instead of leaving the page.
    for (int32_t index : {PageLayouts::BothMediumTuner1Antenna, PageLayouts::BothMediumTuner1Cable})
        Box(index)->OnActivate = Kit::SlotOf(this, &BothMediumSelectDialog::UpdateTuner1Medium);
    for (int32_t index : {PageLayouts::BothMediumTuner2Antenna, PageLayouts::BothMediumTuner2Cable})
        Box(index)->OnActivate = Kit::SlotOf(this, &BothMediumSelectDialog::UpdateTuner2Medium);
}

RuziRiv::CheckBoxWithCaption* BothMediumSelectDialog::Box(int32_t index)
{
    return Kit::Cast<RuziRiv::CheckBoxWithCaption>(Controls.At(index));
}

void BothMediumSelectDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    InitialSetupDialog::Initialize(parameter);
    // The wizard is not yet known in the constructor, so the boxes are set here. A medium other
    // than 0 counts as cable, and without a wizard both pairs show antenna.
    MainApp::InitialSetup* wizard = Wizard();
    const bool cable1 = wizard && wizard->Tuner1Medium != 0;
    const bool cable2 = wizard && wizard->Tuner2Medium != 0;
    Box(PageLayouts::BothMediumTuner1Antenna)->OnSetIsChecked(!cable1);
    Box(PageLayouts::BothMediumTuner1Cable)->OnSetIsChecked(cable1);
    Box(PageLayouts::BothMediumTuner2Antenna)->OnSetIsChecked(!cable2);
    Box(PageLayouts::BothMediumTuner2Cable)->OnSetIsChecked(cable2);
}

int32_t BothMediumSelectDialog::CheckOnly(Kit::XObject* sender, int32_t antenna, int32_t cable)
{
    RuziRiv::CheckBoxWithCaption* chosen = Box(sender == Box(antenna) ? antenna : cable);
    RuziRiv::CheckBoxWithCaption* other = Box(sender == Box(antenna) ? cable : antenna);
    // Pressing the box that was already checked has just unchecked it, so it is checked again:
    // with antenna chosen, another press on antenna still answers 0.
    if (!chosen->OnGetIsChecked())
        chosen->OnSetIsChecked(true);
    other->OnSetIsChecked(false);
    return Box(antenna)->OnGetIsChecked() ? 0 : 1;
}

void BothMediumSelectDialog::UpdateTuner1Medium(Kit::XObject* sender)
{
    const int32_t medium = CheckOnly(sender, PageLayouts::BothMediumTuner1Antenna, PageLayouts::BothMediumTuner1Cable);
    if (MainApp::InitialSetup* wizard = Wizard())
        wizard->Tuner1Medium = medium;
}

void BothMediumSelectDialog::UpdateTuner2Medium(Kit::XObject* sender)
{
    const int32_t medium = CheckOnly(sender, PageLayouts::BothMediumTuner2Antenna, PageLayouts::BothMediumTuner2Cable);
    if (MainApp::InitialSetup* wizard = Wizard())
        wizard->Tuner2Medium = medium;
}

}  // namespace InitialSetup
