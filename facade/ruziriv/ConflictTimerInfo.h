#pragma once

#include "facade/ruziriv/RecordData.h"
#include "kit/runtime/RefList.h"

#include <cstdint>

namespace RuziRiv {

// The timers that a refused timer overlapped, each with its title and an
// editable copy of its record; the conflict dialog switches the copies on or
// off and writes them back.
class ConflictTimerInfo : public Kit::XObject {
    KIT_CLASS(RuziRiv, ConflictTimerInfo, Kit::XObject)
public:
    static constexpr int32_t Capacity = 32;

    // Loads the conflicting timers of the middleware's last refusal.
    void GetEventInfoByCount();
    // Writes every loaded copy to the middleware and its schedule entry.
    void UpdateAllTimers();
    // Enables or disables every loaded copy.
    void SetTimerActiveState(bool active);
    int32_t GetNumEvents() { return NumEvents; }

    Kit::RefList<ConflictTimerData> Events {this, Capacity};
    int32_t NumEvents = 0;
    // The settings object whose timer operations are used; the program's own
    // when none is set.
    Kit::Ref<Kit::XObject> Settings {this};
};

}  // namespace RuziRiv
