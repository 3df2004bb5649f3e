/*
 * Reloads the recorded shows through the shared loader, passing a limit of 3 instead of 1000 while
 * LatestOnly is set.
 */
#include "facade/ruziriv/DB_RecordedInfo.h"

#include "facade/ruziriv/RecordFill.h"

namespace RuziRiv {

void DB_RecordedInfo::GetEventInfoByCount()
{
    for (int32_t i = 0; i < NumEvents && i < Capacity; ++i)
        Events.Set(i, nullptr);
    NumEvents = RecordFill::LoadRecordedShows(Events, LatestOnly ? LatestCount : Capacity,
                                              VELK_Get_All_Recorded_Show_Counts, VELK_Get_Recorded_Show);
}

}  // namespace RuziRiv
