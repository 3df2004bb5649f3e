#pragma once

#include "core/structures/LocalTime.h"
#include "platform/velk/VelkTime.h"

// The middleware's broken-down time and the program's hold the same nine
// fields; these copy them across in both directions.
namespace Wrapper {

inline void CopyTime(const VelkTime& from, Structures::LocalTime& to)
{
    to.Second = from.Second;
    to.Minute = from.Minute;
    to.Hour = from.Hour;
    to.Day = from.Day;
    to.Month = from.Month;
    to.Year = from.Year;
    to.WeekDay = from.WeekDay;
    to.YearDay = from.YearDay;
    to.Dst = from.Dst;
}

inline VelkTime ToRecord(const Structures::LocalTime& time)
{
    return VelkTime {time.Second, time.Minute,  time.Hour,    time.Day, time.Month,
                     time.Year,   time.WeekDay, time.YearDay, time.Dst};
}

}  // namespace Wrapper
