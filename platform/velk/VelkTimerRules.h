#pragma once

#include "platform/velk/VelkTime.h"

#include <cstdint>
#include <vector>

// What the middleware accepts as a timer, and when a timer's showings are:
// the rules SetTimer and the timer watch share. Times are the set's local
// seconds.
namespace Velk {

// The day of the week of a moment, 0 Sunday.
int32_t Weekday(int64_t seconds);
// The on-timer is the timer without a duration.
bool IsOnTimer(const VelkTimerRecord& record);
// Whether the record holds a moment at all. The on-timer menu keeps its
// moment in the set's own settings and writes the on-timer without one.
bool HasStart(const VelkTimerRecord& record);
// A Once timer, or one without a day, runs a single time.
bool RunsOnce(const VelkTimerRecord& record);
// The tuner a recording timer records with (its source 0: the first).
int32_t TimerTuner(const VelkTimerRecord& record);
// The start of the timer's showing whose recording window (margins
// included) holds `now`; false when none does.
bool ShowingAt(const VelkTimerRecord& record, int64_t now, int64_t& start);
// The end of the recording window of the showing starting at `start`.
int64_t WindowEnd(const VelkTimerRecord& record, int64_t start);
// The first of the days after `start` that is on a day of the mask `days`
// and later than `after`, at the time of day of `start`.
int64_t NextStart(int64_t start, int32_t days, int64_t after);
// SetTimer's answer for a timer: VELK_OK or a VELK_TIMER_ERROR_*; on an
// overlap `conflicts` holds the enabled recording timers it overlaps.
int32_t CheckTimer(int32_t id, const VelkTimerRecord& record, std::vector<int32_t>& conflicts);

}  // namespace Velk
