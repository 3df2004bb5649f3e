#pragma once

#include "core/structures/LocalTime.h"
#include "core/structures/TimerData.h"

#include <cstdint>

namespace Record {

// The repeat types of a timer record (its TimesType).
inline constexpr int32_t TimesTypeNone = 0;
inline constexpr int32_t TimesTypeEveryday = 1;
inline constexpr int32_t TimesTypeDaily = 2;  // Monday to Friday
inline constexpr int32_t TimesTypeWeekendly = 3;
inline constexpr int32_t TimesTypeOnce = 4;
inline constexpr int32_t TimesTypeWeekly = 5;

// Where a timer comes from (its SourceType, and the value a timer dialog is
// opened with).
inline constexpr int32_t RecordSourceTimer = 1;
inline constexpr int32_t RecordSourceGuide = 2;
inline constexpr int32_t RecordSourceStart = 3;

// The timer source (TimerSource) that records on a tuner: 0 for the first
// tuner (id 0), 29 for the second.
inline constexpr int32_t TimerSourceOfTuner(int32_t tunerId)
{
    return tunerId == 0 ? 0 : 29;
}

// The day of the week of a date (month 1 to 12, full year): 0 Sunday to 6
// Saturday, by Zeller's congruence with January and February counted as
// months 13 and 14 of the year before.
int32_t GetWeekDay(int32_t year, int32_t month, int32_t day);

// The day mask (bit 0 Sunday to bit 6 Saturday) a repeat type gives a timer
// starting on `weekDay`: every day, Monday to Friday, the weekend, or that
// one day for Once and Weekly. Any other type keeps `currentMask`.
int32_t DayMaskOf(int32_t timesType, int32_t weekDay, int32_t currentMask);

// A new time object with the same date and time of day; null for null.
Structures::LocalTime* CopyTime(Structures::LocalTime* time);

// Writes the day mask of the settings object's active timer from its repeat
// type and the weekday of `start` (nothing changes without a start).
void WriteDayMask(Structures::LocalTime* start);

// A copy of the settings object's buffered timer record, as a timer dialog
// keeps it to update the schedule database later; an empty record when there
// is none.
Structures::TimerData* CopyOfBufferedTimer();

}  // namespace Record
