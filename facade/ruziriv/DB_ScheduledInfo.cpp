/*
 * Rebuilds the list of coming recordings from the schedule database. A load clears the old
 * entries, has the database delete events by start time and the middleware update its schedule
 * status, and only then walks the shows one at a time, so the list reflects the schedule after
 * that cleanup. NewEntry turns each database record into a list entry of its own.
 */
#include "facade/ruziriv/DB_ScheduledInfo.h"

#include "facade/ruziriv/RecordFill.h"
#include "facade/wrapper/AnsiText.h"
#include "platform/db/Db.h"
#include "platform/velk/VelkRecording.h"
#include "platform/velk/VelkTime.h"

#include <algorithm>
#include <cstdio>

namespace RuziRiv {

namespace {

ScheduledRecordData* NewEntry(const DbScheduledShow& show)
{
    auto* entry = Kit::New<ScheduledRecordData>();
    entry->ChannelMajor = show.ChannelMajor;
    entry->ChannelMinor = show.ChannelMinor;
    entry->TunerId = show.TunerId;
    entry->ShowNumber = show.ShowNumber;
    entry->ScheduleKey = show.ScheduleKey;
    RecordFill::FromCalendarSeconds(*entry->StartTime, show.Start);
    entry->Duration = show.Duration;
    entry->ShowText1 = ::Wrapper::TextOfField(show.Station);
    entry->ShowText2 = ::Wrapper::TextOfField(show.Description);
    entry->ShowValue = show.Volume;
    entry->ShowFlag = show.Active != 0;
    entry->ShowWord = show.RatingCode;
    entry->HasCaptions = show.Captions != 0;
    entry->RecordType = show.RecordType;
    entry->Status = show.Status;
    entry->TimerId = show.TimerId;
    entry->ShowByte = show.MapId;
    entry->ScheduleFlag = show.ScheduleFlag;
    entry->Title = ::Wrapper::TextOfField(show.Title);
    return entry;
}

}  // namespace

void DB_ScheduledInfo::GetEventInfoByCount(int32_t max)
{
    for (int32_t i = 0; i < NumEvents && i < Capacity; ++i)
        Events.Set(i, nullptr);
    NumEvents = 0;

    // Without the set's clock nothing is known to be over: the schedule is
    // listed from its beginning and nothing is deleted.
    VelkTime clock {};
    int32_t now = 0;
    if (VELK_GetLocalTime(&clock) == 0) {
        now = RecordFill::CalendarSeconds(clock);
        DB_Delete_Scheduled_Event_Via_Starttime(now);
        VELK_Check_Update_Scheduled_Data_Status();
    } else {
        std::printf("DB_ScheduledInfo: the clock cannot be read, the schedule is kept as it is\n");
    }

    // A max of 100 is cut to 40. Zero or less gives an empty list, but the cleanup above has
    // already run by then.
    const int32_t wanted = std::min(max, Capacity);
    if (wanted <= 0)
        return;
    DbScheduledShow show {};
    if (DB_Get_First_Scheduled_Show(now, &show) != DB_OK)
        return;
    int32_t held = 0;
    Events.Set(held++, NewEntry(show));
    while (held < wanted) {
        // The start and key of the show just read tell the database where to go on. They are saved
        // before the record is reset, which would zero them; the reset keeps fields of the
        // previous show out of the next entry.
        const int32_t start = show.Start;
        const int32_t key = show.ScheduleKey;
        show = {};
        if (DB_Get_Scheduled_Show_Next(start, key, &show) != DB_OK)
            break;
        Events.Set(held++, NewEntry(show));
    }
    NumEvents = held;
}

}  // namespace RuziRiv
