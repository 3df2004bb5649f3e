#include "core/structures/LocalTime.h"

namespace Structures {

namespace {

constexpr int32_t CommonYearDays[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int32_t LeapYearDays[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
constexpr int64_t SecondsPerDay = 86400;
// Days from 1969-01-01, the start of a four-year cycle that ends with a leap
// year, to 1970-01-01.
constexpr int64_t DaysOf1969 = 365;
constexpr int64_t DaysPerCycle = 4 * 365 + 1;

// Division and remainder rounding toward minus infinity. For the times the
// program handles (1970 on) they equal the truncating ones; before 1970 they
// keep the calendar right where truncation would be a day off.
int64_t FloorDiv(int64_t a, int64_t b)
{
    int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

int64_t FloorMod(int64_t a, int64_t b)
{
    return a - FloorDiv(a, b) * b;
}

// The tick word wraps like the platform's 32-bit time.
int32_t Wrap(int64_t value)
{
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

bool IsLeapYear(int64_t yearSince1900)
{
    return FloorMod(yearSince1900, 4) == 0;
}

int32_t DaysBefore(int32_t month, bool leap)
{
    return leap ? LocalTime::MonthLeapYear2days(month) : LocalTime::Month2days(month);
}

}  // namespace

int32_t LocalTime::Month2days(int32_t m)
{
    return m >= 0 && m <= 12 ? CommonYearDays[m] : 0;
}

int32_t LocalTime::MonthLeapYear2days(int32_t m)
{
    return m >= 0 && m <= 12 ? LeapYearDays[m] : 0;
}

int32_t LocalTime::GetTicks()
{
    const int64_t year = Year;
    // Leap days between 1970 and the start of this year: one per year
    // divisible by 4 from 1972 (or, before 1970, back to this year).
    const int64_t leapDays = FloorDiv(year - 69, 4);
    const int64_t days = DaysBefore(Month, IsLeapYear(year)) + int64_t {Day} + year * 365 + leapDays - 25551;
    return Wrap(days * SecondsPerDay + int64_t {Hour} * 3600 + int64_t {Minute} * 60 + Second);
}

LocalTime* LocalTime::AddTicks(int32_t seconds)
{
    const int64_t t = Wrap(int64_t {GetTicks()} + seconds);

    int64_t days = FloorDiv(t, SecondsPerDay) + DaysOf1969;
    const int64_t cycles = FloorDiv(days, DaysPerCycle);
    days -= cycles * DaysPerCycle;
    int64_t k = days / 365;
    if (k == 4) {
        // The last day of the cycle's leap year.
        k = 3;
        days -= 3 * 365;
    } else {
        days -= k * 365;
    }
    const int64_t year = 1969 + cycles * 4 + k;
    const bool leap = IsLeapYear(year - 1900);
    int32_t month = static_cast<int32_t>(days / 32);
    if (days >= DaysBefore(month + 1, leap))
        ++month;

    auto* result = Kit::New<LocalTime>();
    result->Day = static_cast<int32_t>(days - DaysBefore(month, leap) + 1);
    result->Month = month;
    result->Year = static_cast<int32_t>(year - 1900);
    result->Hour = static_cast<int32_t>(FloorMod(FloorDiv(t, 3600), 24));
    result->Minute = static_cast<int32_t>(FloorMod(FloorDiv(t, 60), 60));
    result->Second = static_cast<int32_t>(FloorMod(t, 60));
    return result;
}

int32_t LocalTime::Difference(LocalTime* other)
{
    if (!other)
        return -1;
    return Wrap(int64_t {GetTicks()} - other->GetTicks());
}

}  // namespace Structures
