#include "facade/ruziriv/ConflictTimerInfo.h"

#include "facade/ruziriv/Wrapper.h"
#include "platform/velk/VelkTime.h"

#include <algorithm>

namespace RuziRiv {

static_assert(ConflictTimerIds::Capacity == VELK_NUM_TIMERS);

void ConflictTimerInfo::GetEventInfoByCount()
{
    for (int32_t i = 0; i < NumEvents && i < Capacity; ++i)
        Events.Set(i, nullptr);
    auto* ids = Kit::New<ConflictTimerIds>();
    int32_t count = 0;
    if (VELK_GetConflictTimers(&count, ids->Ids) != 0)
        count = 0;
    // The middleware may count more timers than the id list holds.
    NumEvents = std::clamp(count, 0, Capacity);
    if (NumEvents < 1)
        return;

    // Each timer is read as a copy of its own: the buffered record of the
    // timer being edited stays as it is.
    Wrapper& settings = SettingsOr(Settings);
    settings.TimerBuffered = false;
    for (int32_t i = 0; i < NumEvents; ++i) {
        auto* entry = Kit::New<ConflictTimerData>();
        entry->TimerId = ids->Ids[i];
        entry->Title = settings.GetTitleByTimerId(entry->TimerId);
        entry->Timer = settings.GetTimer(entry->TimerId);
        Events.Set(i, entry);
    }
    settings.TimerBuffered = true;
}

void ConflictTimerInfo::UpdateAllTimers()
{
    if (NumEvents < 1)
        return;
    Wrapper& settings = SettingsOr(Settings);
    settings.TimerBuffered = false;
    for (int32_t i = 0; i < NumEvents; ++i) {
        ConflictTimerData* entry = Events[i];
        if (!entry || !entry->Timer)
            continue;
        Structures::TimerData* before = settings.GetTimer(entry->TimerId);
        settings.SetTimer(entry->Timer);
        settings.DB_UpdateScheduledData(before, entry->Timer);
    }
    settings.TimerBuffered = true;
}

void ConflictTimerInfo::SetTimerActiveState(bool active)
{
    for (int32_t i = 0; i < NumEvents; ++i)
        if (ConflictTimerData* entry = Events[i]; entry && entry->Timer)
            entry->Timer->Enabled = active;
}

}  // namespace RuziRiv
