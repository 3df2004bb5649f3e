#pragma once

#include "facade/ruziriv/RecordData.h"
#include "kit/runtime/RefList.h"

#include <cstdint>

namespace RuziRiv {

// The recording schedule as the scheduled-record lists show it: the shows
// still to come, in start order, at most 40.
class DB_ScheduledInfo : public Kit::XObject {
    KIT_CLASS(RuziRiv, DB_ScheduledInfo, Kit::XObject)
public:
    static constexpr int32_t Capacity = 40;

    // Drops the entries that started before now from the schedule, then
    // loads at most `max` of the rest (never more than the capacity).
    void GetEventInfoByCount(int32_t max);
    int32_t GetNumEvents() { return NumEvents; }

    Kit::RefList<ScheduledRecordData> Events {this, Capacity};
    int32_t NumEvents = 0;
};

}  // namespace RuziRiv
