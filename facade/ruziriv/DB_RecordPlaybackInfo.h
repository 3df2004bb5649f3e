#pragma once

#include "facade/ruziriv/RecordData.h"
#include "kit/runtime/RefList.h"

#include <cstdint>

namespace RuziRiv {

// The recordings below one disk path, in the order SortType asks the
// middleware for, at most 1000. The list sets Path and SortType before
// loading.
class DB_RecordPlaybackInfo : public Kit::XObject {
    KIT_CLASS(RuziRiv, DB_RecordPlaybackInfo, Kit::XObject)
public:
    static constexpr int32_t Capacity = 1000;
    // The middleware reads the path from a 64-byte buffer.
    static constexpr int32_t PathLength = 63;

    void GetEventInfoByCount();
    int32_t GetNumEvents() { return NumEvents; }

    Kit::RefList<RecordPlaybackData> Events {this, Capacity};
    int32_t NumEvents = 0;
    Kit::String Path;
    int32_t SortType = 0;
};

}  // namespace RuziRiv
