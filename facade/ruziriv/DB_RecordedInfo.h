#pragma once

#include "facade/ruziriv/RecordData.h"
#include "kit/runtime/RefList.h"

#include <cstdint>

namespace RuziRiv {

// The recorded shows in the middleware's order (newest first), at most 1000;
// only the latest three while LatestOnly is set.
class DB_RecordedInfo : public Kit::XObject {
    KIT_CLASS(RuziRiv, DB_RecordedInfo, Kit::XObject)
public:
    static constexpr int32_t Capacity = 1000;
    static constexpr int32_t LatestCount = 3;

    void GetEventInfoByCount();
    int32_t GetNumEvents() { return NumEvents; }

    bool LatestOnly = false;
    Kit::RefList<RecordedShowData> Events {this, Capacity};
    int32_t NumEvents = 0;
};

}  // namespace RuziRiv
