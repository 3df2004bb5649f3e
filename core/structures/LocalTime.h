#pragma once

#include "kit/runtime/Object.h"

#include <cstdint>

namespace Structures {

// A calendar time with its own seconds arithmetic. The fields follow the C
// library's broken-down time: Month counts from 0, Year from 1900. WeekDay,
// YearDay and Dst travel with the guide data and take no part in the
// arithmetic.
//
// Ticks are seconds since 1970-01-01 00:00:00 of the same clock, in a signed
// 32-bit word: later than January 2038 they wrap. The calendar counts every
// year divisible by 4 as a leap year, which is exact for every year a 32-bit
// tick count can reach (1901 to 2038).
class LocalTime : public Kit::XObject {
    KIT_CLASS(Structures, LocalTime, Kit::XObject)
public:
    int32_t Second = 0;  // 0-59
    int32_t Minute = 0;  // 0-59
    int32_t Hour = 0;    // 0-23
    int32_t Day = 0;     // day of the month, from 1
    int32_t Month = 0;   // 0 = January
    int32_t Year = 0;    // years since 1900
    int32_t WeekDay = 0;
    int32_t YearDay = 0;
    int32_t Dst = 0;

    // Seconds since 1970-01-01 00:00:00.
    int32_t GetTicks();
    // A new time, seconds later than this one (earlier when negative).
    LocalTime* AddTicks(int32_t seconds);
    // This time's ticks minus other's; -1 when other is null.
    int32_t Difference(LocalTime* other);

    // Days before month m (0 to 12) in a common year and in a leap year; 0
    // for any other m.
    static int32_t Month2days(int32_t m);
    static int32_t MonthLeapYear2days(int32_t m);
};

}  // namespace Structures
