/*
 * Edits a date with three spinners and keeps the day inside the month shown. A spinner's change
 * arrives in ValueChanged, which refits the day if the month or year moved and then reports the
 * whole date to the owner. The opener's values arrive through the setters, which fit the day last
 * asked for, kept in RequestedDay_. Activating a spinner exits the dialog, and closing it signals
 * ChangeSlot.
 */
#include "nonmenu/datetime/DateSettingDialog.h"

#include "facade/optiondb/OptionDataClass.h"
#include "nonmenu/datetime/DateTimeEditorOwner.h"
#include "nonmenu/datetime/EditorSupport.h"
#include "nonmenu/datetime/MonthNames.h"

#include <algorithm>

namespace NonMenuSystem {

DateSettingDialog::DateSettingDialog()
{
    EditorSupport::SetUpEditor(*this);
    EditorSupport::SetUpNavigator(*this, *Navigator, {55, 59, 125, 106});
    EditorSupport::AddSpinner(*this, *MonthSpinner, {21, 32, 91, 62}, *Navigator);
    EditorSupport::AddSpinner(*this, *DaySpinner, {101, 32, 171, 62}, *Navigator);
    EditorSupport::AddSpinner(*this, *YearSpinner, {181, 32, 251, 62}, *Navigator);
    MonthSpinner->OnSetMinimum(0);
    MonthSpinner->OnSetMaximum(11);
    Init();
    DaySpinner->HasLeadingZeros = false;
    DaySpinner->OnSetMaximum(31);
    DaySpinner->OnSetMinimum(1);
    DaySpinner->DefaultValue = 1;
    DaySpinner->OnSetCurrent(1);
    YearSpinner->HasLeadingZeros = false;
    YearSpinner->OnSetMaximum(LastYear);
    YearSpinner->OnSetMinimum(FirstYear);
    YearSpinner->DefaultValue = FirstYear;
    YearSpinner->OnSetCurrent(FirstYear);
    for (::Button::ButtonClass* spinner : {static_cast<::Button::ButtonClass*>(MonthSpinner.Get()),
                                           static_cast<::Button::ButtonClass*>(DaySpinner.Get()),
                                           static_cast<::Button::ButtonClass*>(YearSpinner.Get())})
        spinner->OnActivate = Kit::SlotOf(this, &DateSettingDialog::ExitSlot);
    MonthSpinner->OnValueChange = Kit::SlotOf(this, &DateSettingDialog::ValueChanged);
    DaySpinner->OnValueChange = Kit::SlotOf(this, &DateSettingDialog::ValueChanged);
    YearSpinner->OnValueChange = Kit::SlotOf(this, &DateSettingDialog::ValueChanged);
    OnSetFocus(MonthSpinner);
}

void DateSettingDialog::Init()
{
    for (int32_t month = 0; month < 12; ++month)
        MonthSpinner->Texts[static_cast<size_t>(month)] = MonthName(month);
    // The index stays as it was; only the texts behind it are new.
    MonthSpinner->OnSetCurrent(MonthSpinner->OnGetCurrent());
}

Kit::XObject* DateSettingDialog::HandleKeyDown(Core::KeyEvent& key)
{
    if (EditorSupport::HandleKey(*this, {MonthSpinner.Get(), DaySpinner.Get(), YearSpinner.Get()}, key))
        return this;
    return ZornWidgetClass::HandleKeyDown(key);
}

void DateSettingDialog::Close()
{
    // Taken before the base class closes, so that closing a dialog that is not open signals
    // nothing.
    const bool wasOpen = IsOpen();
    ZornWidgetClass::Close();
    if (wasOpen)
        Kit::Signal(ChangeSlot, this);
}

bool DateSettingDialog::IsLeapYear()
{
    const int32_t year = YearSpinner->OnGetCurrent();
    // 2000 passes the first test and 2028 the second; 2100 fails both.
    return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}

void DateSettingDialog::ValueChanged(Kit::XObject* sender)
{
    ResetTimeout();
    // The day shown is fitted here, not RequestedDay_: 31 January becomes 28 when the month moves
    // to February 2011, and stays 28 on the next step to March.
    if (sender == MonthSpinner.Get() || sender == YearSpinner.Get())
        FitDay(DaySpinner->OnGetCurrent());
    // The values are read after the fit, so the owner gets the day as cut to the month.
    if (auto* owner = dynamic_cast<DateTimeEditorOwner*>(Owner.Get()))
        owner->UpdateDateSettings(OnGetMonthVal(), OnGetDateVal(), OnGetYearVal());
}

// The owner sets the three values one after the other, so each setter fits
// the day the owner asked for, not one an earlier setter had to cut: 29
// February stays 29 whatever the order of month, day and year.
void DateSettingDialog::OnSetMonthVal(int32_t month)
{
    MonthSpinner->OnSetCurrent(month);
    FitDay(RequestedDay_);
}

void DateSettingDialog::OnSetDateVal(int32_t day)
{
    // With February 2010 shown, 29 is cut to 28 below; OnSetYearVal(2012) then fits the kept 29
    // again and shows it.
    RequestedDay_ = day;
    FitDay(day);
}

void DateSettingDialog::OnSetYearVal(int32_t year)
{
    YearSpinner->OnSetCurrent(year);
    FitDay(RequestedDay_);
}

void DateSettingDialog::FitDay(int32_t day)
{
    // The month indexes DaysPerMonth, so it is held within the table.
    const int32_t month = std::clamp(MonthSpinner->OnGetCurrent(), 0, 11);
    int32_t days = DaysPerMonth[static_cast<size_t>(month)];
    if (month == 1 && IsLeapYear())
        days = 29;
    // The maximum goes first, so that the day is set against the new range: day 31 in April gives
    // a maximum of 30 and day 30.
    DaySpinner->OnSetMaximum(days);
    DaySpinner->OnSetCurrent(std::clamp(day, 1, days));
}

void DateSettingDialog::ExitSlot(Kit::XObject*)
{
    Exit();
}

}  // namespace NonMenuSystem
