/*
 * Loads the recordings below Path by giving the shared loader two middleware calls bound to that
 * path, one for the ids and one for a single show, then derives each entry's resume position: a
 * ShowValue of 90 becomes a LastPosition of 90000.
 */
#include "facade/ruziriv/DB_RecordPlaybackInfo.h"

#include "facade/ruziriv/RecordFill.h"
#include "facade/wrapper/AnsiText.h"

namespace RuziRiv {

void DB_RecordPlaybackInfo::GetEventInfoByCount()
{
    for (int32_t i = 0; i < NumEvents && i < Capacity; ++i)
        Events.Set(i, nullptr);
    const ::Wrapper::AnsiText<PathLength + 1> path(Path);
    NumEvents = RecordFill::LoadRecordedShows(
        Events, Capacity,
        [&](int32_t* count, int32_t* ids) {
            return VELK_Get_All_Recorded_Show_Counts_with_Path(path.Get(), count, ids, SortType);
        },
        [&](int32_t id, VelkRecordedShow* show) { return VELK_Get_Recorded_Show_with_Path(path.Get(), id, show); });
    // The playback list resumes from the point the show was left at.
    for (int32_t i = 0; i < NumEvents; ++i)
        if (RecordPlaybackData* entry = Events[i])
            entry->LastPosition = entry->ShowValue * 1000;
}

}  // namespace RuziRiv
