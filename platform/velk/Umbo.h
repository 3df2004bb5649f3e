#pragma once

// The platform's base library under the middleware: direct reads of the
// set's timer slots and clock, bypassing the middleware's own bookkeeping.

#include "platform/velk/VelkTime.h"

#include <cstdint>

extern "C" {

// The record of timer slot `id` (0 to VELK_NUM_TIMERS - 1); 0 on success,
// VELK_ERROR_NOT_FOUND for a slot that was never written.
int32_t Umbo_GetTimer(int32_t id, VelkTimerRecord* record);
// The set's local time; 0 on success.
int32_t Umbo_GetLocalTime(VelkTime* time);
}
