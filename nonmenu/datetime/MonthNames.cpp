/*
 * Turns month and week day numbers into display names, and a time record into one line of text.
 * The names are looked up through OptionDatabase at each call, so no text is kept here.
 */
#include "nonmenu/datetime/MonthNames.h"

#include "core/structures/LocalTime.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/utility/WrapperUtility.h"
#include "resources/strings/Strings.h"

#include <array>

namespace NonMenuSystem {

namespace {

// The position is the month number, so the order must not change.
const std::array<const Resources::StringConstant*, 12> Months {
    &Strings::Jan, &Strings::Feb, &Strings::Mar, &Strings::Apr, &Strings::May, &Strings::Jun,
    &Strings::Jul, &Strings::Aug, &Strings::Sep, &Strings::Oct, &Strings::Nov, &Strings::Dec};

// Sunday is 0 here and in FullWeekDays; both tables need the same order.
const std::array<const Resources::StringConstant*, 7> WeekDays {
    &Strings::Sun, &Strings::Mon, &Strings::Tue, &Strings::Wed, &Strings::Thu, &Strings::Fri, &Strings::Sat};

const std::array<const Resources::StringConstant*, 7> FullWeekDays {
    &Strings::Sunday,   &Strings::Monday, &Strings::Tuesday, &Strings::Wednesday,
    &Strings::Thursday, &Strings::Friday, &Strings::Saturday};

}  // namespace

Kit::String DayName(int32_t weekDay)
{
    // Negative values are caught before the cast to size_t, which would turn -1 into a huge index.
    if (weekDay < 0 || weekDay >= static_cast<int32_t>(WeekDays.size()))
        return {};
    return OptionDatabase::TextOf(WeekDays[static_cast<size_t>(weekDay)]);
}

Kit::String WeekDayName(int32_t weekDay)
{
    if (weekDay < 0 || weekDay >= static_cast<int32_t>(FullWeekDays.size()))
        return {};
    return OptionDatabase::TextOf(FullWeekDays[static_cast<size_t>(weekDay)]);
}

Kit::String ClockLine(const Structures::LocalTime& time)
{
    // A name out of range is left empty but its separator stays, as in ", Jan 30, 07:05PM".
    return DayName(time.WeekDay) + ", " + MonthName(time.Month) + " " + Kit::String::FromInt(time.Day) + ", " +
           Wrapper::GetTimeAMPM(time.Hour, time.Minute);
}

Kit::String MonthName(int32_t month)
{
    if (month < 0 || month >= static_cast<int32_t>(Months.size()))
        return {};
    return OptionDatabase::TextOf(Months[static_cast<size_t>(month)]);
}

}  // namespace NonMenuSystem
