#pragma once

#include "platform/velk/VelkTime.h"

#include <cstdint>
#include <vector>

// The middleware's recorder: timers that start and stop recordings, the
// on-timer, and the recordings themselves.
namespace Velk {

// Every slot 0 to 31 exists: one never written reads as a zeroed record.
bool LoadTimer(int32_t id, VelkTimerRecord& record);
int64_t TimerStart(const VelkTimerRecord& record);
// The set's local seconds as a broken-down time (daylight flag 0).
VelkTime BrokenTime(int64_t seconds);
// Starts (or keeps) the periodic check of the timers.
void WatchTimers();
// Ends a recording a timer started.
void StopRecordingOfTimer(int32_t timerId);
void ResetRecorder();
// Plugs in the USB disk of a new set (outside tests): makes its folder and,
// the first time, writes the recordings and timers of data/recordings.txt.
void PlugInUsbDisk();
// The timers the last refused SetTimer overlapped.
void SetConflicts(std::vector<int32_t> ids);
std::vector<int32_t> Conflicts();
// The next recording started on `tuner` records for timer `id`.
void ClaimNextRecording(int32_t tuner, int32_t id);

// Timer rules (VelkTimerRules.cpp). Times are the set's local seconds.
// The day of the week of a moment, 0 Sunday.
int32_t Weekday(int64_t seconds);
// The on-timer is the timer without a duration.
bool IsOnTimer(const VelkTimerRecord& record);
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
