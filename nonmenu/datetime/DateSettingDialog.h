#pragma once

#include "facade/widgets/Navigator.h"
#include "nonmenu/options/OptionPopUpStyles.h"
#include "nonmenu/system/ZornWidgetClass.h"

#include <array>
#include <cstdint>

namespace NonMenuSystem {

// The date editor: month, day and year spinners (Jan to Dec, 1 to 31, 2010
// to 2030). Up and down change the focused spinner, left and right step
// between spinners with wrap-around, OK, back and the 15 s time-out close
// it. The day's range follows the month and the leap years. Every change is
// reported to the Owner's UpdateDateSettings; closing signals ChangeSlot.
class DateSettingDialog : public ZornWidgetClass {
    KIT_CLASS(NonMenuSystem, DateSettingDialog, ZornWidgetClass)
public:
    static constexpr int32_t FirstYear = 2010;
    static constexpr int32_t LastYear = 2030;

    DateSettingDialog();

    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // Closes; a dialog that was open then signals ChangeSlot.
    void Close() override;

    // Loads the month names into the month spinner.
    void Init();
    // The year spinner's year is a leap year of the Gregorian calendar.
    bool IsLeapYear();
    // A spinner's change: restarts the time-out, fits the day into the
    // month, then reports the date to the owner.
    void ValueChanged(Kit::XObject* sender);

    int32_t OnGetMonthVal() { return MonthSpinner->OnGetCurrent(); }
    // The setters also fit the day's range to the month and year.
    void OnSetMonthVal(int32_t month);
    int32_t OnGetDateVal() { return DaySpinner->OnGetCurrent(); }
    void OnSetDateVal(int32_t day);
    int32_t OnGetYearVal() { return YearSpinner->OnGetCurrent(); }
    void OnSetYearVal(int32_t year);

    Kit::Ref<TextSpinner> MonthSpinner {this, Kit::New<TextSpinner>()};
    Kit::Ref<NumberSpinner> DaySpinner {this, Kit::New<NumberSpinner>()};
    Kit::Ref<NumberSpinner> YearSpinner {this, Kit::New<NumberSpinner>()};
    Kit::Ref<RuziRiv::Navigator> Navigator {this, Kit::New<RuziRiv::Navigator>()};
    // The screen the changes are reported to (see DateTimeEditorOwner).
    Kit::Ref<Kit::XObject> Owner {this};
    Kit::Slot ChangeSlot {this};
    static constexpr std::array<int32_t, 12> DaysPerMonth {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

private:
    // The day spinner's maximum for the month and year shown, and `day`
    // within it (a day beyond becomes the maximum).
    void FitDay(int32_t day);
    void ExitSlot(Kit::XObject* sender);

    int32_t RequestedDay_ = 1;
};

}  // namespace NonMenuSystem
