#pragma once

#include "core/structures/ChannelData.h"
#include "core/structures/RefInt.h"
#include "kit/runtime/RefList.h"

#include <cstdint>

namespace RuziRiv {

// The guide programmes of one channel from now on: a first load of a given
// number of programmes, then pages of 8 as the guide list scrolls, at most
// 1000 in all. EndReached says the guide has nothing further.
class EPGEventsInfo_DB : public Kit::XObject {
    KIT_CLASS(RuziRiv, EPGEventsInfo_DB, Kit::XObject)
public:
    static constexpr int32_t Capacity = 1000;
    static constexpr int32_t PageSize = 8;

    // The programme on air on `channel` and the ones after it, `count` in
    // all (at most the capacity).
    void GetEventInfoByCount(Structures::VirtualChannel* channel, int32_t count);
    // The next page of 8 after the programmes loaded, into entries 8 x
    // PageCount on.
    void GetEventInfoByPage(Structures::VirtualChannel* channel);
    int32_t GetNumEvents() { return NumEvents; }
    int32_t GetCurrentEventSet() { return CurrentEventSet; }

    bool EndReached = false;
    Kit::RefList<Structures::EventInfo> Events {this, Capacity};
    int32_t NumEvents = 0;
    int32_t CurrentEventSet = 0;
    // Pages read so far.
    int32_t PageCount = 0;
    // Network seconds of the start of the last programme read.
    int32_t LastStartTime = 0;
    // The settings object that gives the tuner and the channel map; the
    // program's own when none is set.
    Kit::Ref<Kit::XObject> Settings {this};

private:
    // Reads the programme after LastStartTime into entry `index`; false at
    // the end of the guide.
    bool ReadNext(Structures::VirtualChannel& channel, int32_t tuner, int32_t medium, int32_t index);
};

}  // namespace RuziRiv
