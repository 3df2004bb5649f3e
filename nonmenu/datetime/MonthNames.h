#pragma once

#include "kit/runtime/String.h"

#include <cstdint>

namespace Structures {
class LocalTime;
}

namespace NonMenuSystem {

// "Jan" to "Dec" for months 0 to 11; empty for any other value.
Kit::String MonthName(int32_t month);
// "Sun" to "Sat" for week days 0 to 6; empty for any other value (a damaged
// time record must not read past the table).
Kit::String DayName(int32_t weekDay);
// "Sunday" to "Saturday" for week days 0 to 6; empty for any other value.
Kit::String WeekDayName(int32_t weekDay);
// The clock line of the guide and the recording screens: the day, the date
// and the time ("Mon, Jan 30, 07:05PM").
Kit::String ClockLine(const Structures::LocalTime& time);

}  // namespace NonMenuSystem
