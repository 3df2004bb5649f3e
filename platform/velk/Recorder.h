#pragma once

#include "platform/velk/VelkTime.h"

#include <cstdint>

// The middleware's recorder: timers that start and stop recordings, the
// on-timer, and the recordings themselves.
namespace Velk {

bool LoadTimer(int32_t id, VelkTimerRecord& record);
int64_t TimerStart(const VelkTimerRecord& record);
// Starts (or keeps) the periodic check of the timers.
void WatchTimers();
// Ends a recording a timer started.
void StopRecordingOfTimer(int32_t timerId);
void ResetRecorder();

}  // namespace Velk
