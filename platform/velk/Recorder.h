#pragma once

#include "platform/velk/VelkTime.h"

#include <cstdint>
#include <optional>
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
// A removable medium was plugged in or pulled out (Sim::Tv::PlugMedium): the
// disk's figures are counted again, and with the recording disk gone a
// recording or a timeshift on it ends as a failure (the no-disk status).
void RemovableMediumChanged();
// The room the real disk under the set's files has left, in KiB, as the
// simulated USB disk sees it: a figure a test chose, or (nothing) asked of
// the real disk.
void SetRealDiskFreeKiB(std::optional<uint64_t> kib);
// The timers the last refused SetTimer overlapped.
void SetConflicts(std::vector<int32_t> ids);
std::vector<int32_t> Conflicts();
// The next recording started on `tuner` records for timer `id`.
void ClaimNextRecording(int32_t tuner, int32_t id);

}  // namespace Velk
