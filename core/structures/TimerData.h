#pragma once

#include "core/structures/LocalTime.h"
#include "kit/runtime/Object.h"

#include <cstdint>

namespace Structures {

// The editable copy of one middleware timer record (a scheduled recording, a
// reminder or the on-timer). The settings object fills it from the
// middleware's record and writes it back; TimerId is the middleware's index
// of the timer, not part of the record.
class TimerData : public Kit::XObject {
    KIT_CLASS(Structures, TimerData, Kit::XObject)
public:
    bool Enabled = false;
    int32_t TimerId = 0;
    int32_t DaysOfWeek = 0;  // bit 0 Sunday ... bit 6 Saturday
    int32_t Duration = 0;
    int32_t Source = 0;
    int32_t ChannelMajor = 0;
    int32_t ChannelMinor = 0;
    int32_t RecordWord72 = 0;
    Kit::Ref<LocalTime> StartTime {this};
    int32_t TimesType = 0;
    int32_t RecordWord80 = 0;
    int32_t RecordWord0 = 0;
    int32_t SourceType = 1;
    int32_t MapId = 0;
    int32_t StartEarly = 0;
    int32_t EndDelay = 0;

    // True when other holds a different timer setting: the enabled flag, a
    // word of the record or the start time differ. TimerId, StartEarly and
    // EndDelay take no part. False when other is null or this record has no
    // start time.
    bool Difference(TimerData* other);
};

}  // namespace Structures
