#pragma once

#include "core/structures/LocalTime.h"
#include "kit/runtime/Kit.h"

#include <cstdint>

// The texts that describe a scheduled recording in the schedule lists and
// their information pane.
namespace Record {

// "Every day", "Monday to Friday", "Saturday and Sunday", "Monday Mar 05,
// 2012" (Once) or "Every Monday" (Weekly), then " at " and the time range
// "10:45PM - 01:00AM"; empty without a start.
Kit::String ScheduleText(int32_t timesType, Structures::LocalTime* start, int32_t durationSeconds);
// "On Time" at 0 minutes, "N min. Early" for 1 to 10 minutes, else empty.
Kit::String StartEarlyText(int32_t seconds);
// "On Time" at 0 minutes, "N min. Delay" for 1 to 60 minutes, else empty.
Kit::String EndDelayText(int32_t seconds);
// "Timer" for a manual timer (1), "Guide" for a guide timer (2), else empty.
Kit::String MethodText(int32_t sourceType);

}  // namespace Record
