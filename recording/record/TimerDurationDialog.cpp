/*
 * Builds a two-spinner editor for hours and minutes and reports each change to the owning timer
 * dialog. A spinner change runs ValueChanged, which copies the numbers into HourVal and MinVal and
 * passes them to the owner's UpdateDuration, while FitMinutes ties the lower limit of the minutes
 * to the hours. Set the hours before the minutes when loading a duration, because the hours decide
 * that limit.
 */
#include "recording/record/TimerDurationDialog.h"

#include "kit/core/KeyCodes.h"
#include "nonmenu/datetime/EditorSupport.h"
#include "recording/record/RecordTimerDialog.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"

namespace Record {

TimerDurationDialog::TimerDurationDialog()
{
    using namespace NonMenuSystem;
    EditorSupport::SetUpEditor(*this);
    EditorSupport::SetUpNavigator(*this, *Navigator, {51, 59, 121, 106});
    EditorSupport::AddSpinner(*this, *HourSpinner, {58, 32, 128, 62}, *Navigator);
    Colon->OnSetBounds({134, 36, 140, 60});
    Colon->OnSetFont(Fonts::EPGListFont);
    Colon->OnSetColor(Colors::DefaultTextColor);
    Colon->OnSetString(":");
    Add(Colon);
    EditorSupport::AddSpinner(*this, *MinuteSpinner, {146, 32, 216, 62}, *Navigator);
    HourSpinner->OnSetMinimum(0);
    HourSpinner->OnSetMaximum(23);
    HourSpinner->DefaultValue = 1;
    HourSpinner->OnSetCurrent(1);
    MinuteSpinner->OnSetMinimum(0);
    MinuteSpinner->OnSetMaximum(59);
    MinuteSpinner->OnSetCurrent(0);
    HourSpinner->OnActivate = Kit::SlotOf(this, &TimerDurationDialog::ExitSlot);
    MinuteSpinner->OnActivate = Kit::SlotOf(this, &TimerDurationDialog::ExitSlot);
    // Connected only after the start values are in, so setting those cannot run ValueChanged on a
    // half-built dialog.
    HourSpinner->OnValueChange = Kit::SlotOf(this, &TimerDurationDialog::ValueChanged);
    MinuteSpinner->OnValueChange = Kit::SlotOf(this, &TimerDurationDialog::ValueChanged);
    OnSetFocus(HourSpinner);
}

void TimerDurationDialog::FitMinutes()
{
    // Stepping 1:00 down to 0 hours sets the minimum to 5 and lifts the minutes from 0 to 5, so
    // the owner gets 0:05. Going back to 1 hour lowers the minimum to 0 again but leaves the
    // minutes at 5.
    const bool noHours = HourSpinner->OnGetCurrent() == 0;
    MinuteSpinner->OnSetMinimum(noHours ? ShortestMinutes : 0);
    MinuteSpinner->DefaultValue = noHours ? ShortestMinutes : 0;
    if (noHours && MinuteSpinner->OnGetCurrent() < ShortestMinutes)
        MinuteSpinner->OnSetCurrent(ShortestMinutes);
    MinVal = MinuteSpinner->OnGetCurrent();
}

void TimerDurationDialog::OnSetHourVal(int32_t hours)
{
    HourSpinner->OnSetCurrent(hours);
    // Read back from the spinner instead of copied from the argument, so the field matches what
    // the spinner really holds.
    HourVal = HourSpinner->OnGetCurrent();
    FitMinutes();
}

void TimerDurationDialog::OnSetMinVal(int32_t minutes)
{
    MinuteSpinner->OnSetCurrent(minutes);
    MinVal = MinuteSpinner->OnGetCurrent();
}

void TimerDurationDialog::ValueChanged(Kit::XObject* sender)
{
    ResetTimeout();
    HourVal = HourSpinner->OnGetCurrent();
    // Minutes being typed are left to their spinner, which puts the shortest
    // duration in place of a number still too short once the typing ends:
    // raising them here would turn the "1" of 15 into 5 and the 5 typed
    // next into 55.
    if (sender == MinuteSpinner.Get())
        MinVal = MinuteSpinner->OnGetCurrent();
    else
        FitMinutes();
    if (Owner)
        Owner->UpdateDuration(HourVal, MinVal);
}

Kit::XObject* TimerDurationDialog::HandleKeyDown(Core::KeyEvent& key)
{
    if (NonMenuSystem::EditorSupport::HandleKey(*this, {HourSpinner.Get(), MinuteSpinner.Get()}, key))
        return this;
    return ZornWidgetClass::HandleKeyDown(key);
}

void TimerDurationDialog::ExitSlot(Kit::XObject*)
{
    // Nothing is left to save here: the owner has already received each change through
    // ValueChanged.
    Close();
}

}  // namespace Record
