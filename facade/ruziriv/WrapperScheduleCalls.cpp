// The middleware's timer table and the schedule database entries of
// recording timers.

#include "facade/ruziriv/WrapperScheduleCalls.h"

#include "core/structures/ChannelData.h"
#include "core/structures/LocalTime.h"
#include "core/structures/TimerData.h"
#include "facade/ruziriv/RecordFill.h"
#include "facade/wrapper/AnsiText.h"
#include "facade/wrapper/MiddlewareWrites.h"
#include "platform/db/Db.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace RuziRiv {

namespace {

// The valid slots run from 0 to DB_MAX_TIMERS - 1. The check-out and check-in calls below both
// pass through this test before they reach the database.
bool IsTimerSlot(int32_t id)
{
    return id >= 0 && id < DB_MAX_TIMERS;
}

}  // namespace

// ---- Middleware timer calls --------------------------------------------------------

int32_t WrapperScheduleCalls::GetActiveTimer(int32_t a)
{
    // Holds the answer when the call writes nothing; its result is not passed on.
    int32_t id = 0;
    VELK_GetActiveTimer(a, &id);
    return id;
}

int32_t WrapperScheduleCalls::SetActiveTimer(int32_t a, int32_t b)
{
    return VELK_SetActiveTimer(a, b);
}

int32_t WrapperScheduleCalls::SetTimerRecordValid(int32_t a, int32_t b, int32_t c, int32_t d)
{
    // The first two arguments change places on the way: the middleware takes b ahead of a, while c
    // and d keep their positions.
    return VELK_Set_Timer_Record_Valid(b, a, c, d);
}

int32_t WrapperScheduleCalls::CancelTimerRecord(int32_t id)
{
    return VELK_CancelTimerRecord(id);
}

int32_t WrapperScheduleCalls::SetWakeState(int32_t a, int32_t flag)
{
    // Only the low 8 bits of the flag get through, so 1 stays 1 but 256 would arrive as 0.
    // PowerKeyControl narrows its flag the same way.
    return VELK_SetWakeState(a, static_cast<int8_t>(flag));
}

int32_t WrapperScheduleCalls::PowerKeyControl(int32_t flag)
{
    return VELK_PowerKeyCtrl(static_cast<int8_t>(flag));
}

// ---- Schedule database -----------------------------------------------------------

int32_t WrapperScheduleCalls::DB_CheckOutTimerId(int32_t id)
{
    // An id outside the slots answers 1 without touching the database.
    return IsTimerSlot(id) ? DB_CheckOut_Timer(id) : 1;
}

int32_t WrapperScheduleCalls::DB_CheckInTimerId(int32_t id)
{
    return IsTimerSlot(id) ? DB_CheckIn_Timer(id) : 1;
}

int32_t WrapperScheduleCalls::GetScheduleIdByTimerId(int32_t id)
{
    // Stays 0 when the database writes no key for this timer.
    int32_t key = 0;
    DB_Get_ScheduledID(id, &key);
    return key;
}

Kit::String WrapperScheduleCalls::GetTitleByTimerId(int32_t id)
{
    ::Wrapper::AnsiText<DB_TITLE_SIZE> title;
    DB_Get_Title_By_TimerID(id, title.Data(), DB_TITLE_SIZE);
    return title.ToString();
}

// Builds one database record from the timer and hands it over with three texts, each cut to the
// size of its own buffer. A null timer answers 1 and inserts nothing; otherwise the database's own
// result comes back.
int32_t WrapperScheduleCalls::DB_InsertScheduledData(Structures::TimerData* timer, const Kit::String& title,
                                                     const Kit::String& description)
{
    if (!timer)
        return 1;
    ::Wrapper::AnsiText<DB_STATION_SIZE> station("---");
    // The station text remains "---" when the channel number finds no channel.
    if (Structures::ChannelData* channel = GetChannelInfo(timer->ChannelMajor, timer->ChannelMinor))
        station = ::Wrapper::AnsiText<DB_STATION_SIZE>(channel->Name);
    const ::Wrapper::AnsiText<DB_TITLE_SIZE> titleText(title);
    const ::Wrapper::AnsiText<DB_DESCRIPTION_SIZE> descriptionText(description);

    // Cleared first, so a timer with no start time is stored with all nine start fields 0.
    DbScheduleRecord record {};
    record.TimerId = timer->TimerId;
    record.RecordWord0 = timer->RecordWord0;
    record.Enabled = timer->Enabled ? 1 : 0;
    if (Structures::LocalTime* start = timer->StartTime) {
        // The order is that of the standard struct tm, from seconds to the daylight saving flag;
        // the copy goes by position, so the entries must not be rearranged.
        const int32_t parts[9] = {start->Second, start->Minute,  start->Hour,    start->Day, start->Month,
                                  start->Year,   start->WeekDay, start->YearDay, start->Dst};
        std::copy(parts, parts + 9, record.StartTm);
    }
    record.Duration = timer->Duration;
    record.DaysOfWeek = timer->DaysOfWeek;
    record.Source = timer->Source;
    record.ChannelMajor = timer->ChannelMajor;
    record.ChannelMinor = timer->ChannelMinor;
    record.Volume = timer->RecordWord72;
    record.TimesType = timer->TimesType;
    record.RecordWord80 = timer->RecordWord80;
    record.SourceType = timer->SourceType;
    record.MapId = timer->MapId;
    return DB_Insert_Scheduled_Data(record, 0, 0, station.Get(), titleText.Get(), descriptionText.Get());
}

// Compares the two states of one timer and writes only what differs. Both must be present and
// carry the same TimerId, else 1 is returned before any write. The results of the single updates
// are not collected, so 0 means only that the pair was accepted.
int32_t WrapperScheduleCalls::DB_UpdateScheduledData(Structures::TimerData* before, Structures::TimerData* after)
{
    if (!before || !after || before->TimerId != after->TimerId)
        return 1;
    const int32_t id = before->TimerId;
    // The starts are compared as seconds, not as pointers, so two separate objects holding the
    // same time count as unchanged.
    const int32_t oldStart = RecordFill::CalendarSeconds(before->StartTime);
    const int32_t newStart = RecordFill::CalendarSeconds(after->StartTime);
    if (before->TimesType != after->TimesType)
        DB_Update_Scheduled_Show_Dayofweek(id, after->TimesType);
    if (before->Duration != after->Duration)
        DB_Update_Scheduled_Show_Duration(id, after->Duration);
    if (oldStart != newStart)
        DB_Update_Scheduled_Show_Starttime(id, newStart);
    // Every source other than 0 maps to tuner 1: a change from source 1 to 2 writes tuner 1 again.
    const int32_t tuner = after->Source != 0 ? 1 : 0;
    if (before->Source != after->Source)
        DB_Update_Scheduled_Show_TunerId(id, tuner);
    // A new source alone also comes here, because the programme lookup below depends on the tuner.
    // Channel, station and title are then rewritten together so that they describe the same entry.
    if (before->ChannelMajor != after->ChannelMajor || before->ChannelMinor != after->ChannelMinor ||
        before->Source != after->Source) {
        const int32_t major = after->ChannelMajor;
        const int32_t minor = after->ChannelMinor;
        std::printf("DB_UpdateScheduledData: update schedule channel %d.%d\n", int(major), int(minor));
        DB_Update_Scheduled_Show_Channel(id, major, minor);

        ::Wrapper::AnsiText<64> station("---");
        VelkChannelInfo channel {};
        if (VELK_GetChannelInfo(major, minor, &channel) == VELK_OK) {
            // The name may fill its array with no closing zero; strnlen stops at the array's end.
            station =
                ::Wrapper::AnsiText<64>(std::string_view(channel.Name, strnlen(channel.Name, sizeof channel.Name)));
            std::printf("DB_UpdateScheduledData: channel name from channel info is %s\n", station.Get());
        }
        std::printf("DB_UpdateScheduledData: update schedule channel name %s\n", station.Get());
        DB_Update_Scheduled_Show_Station(id, station.Get());

        ::Wrapper::AnsiText<128> title("---");
        DbProgramInfo programme {};
        // Looks for the programme that the new channel carries at the new start, on the new tuner
        // and the present antenna or cable input. Without a match, "---" replaces the stored
        // title.
        if (DB_Get_Program_Info(major, minor, newStart, tuner, Facade_.OnGetAntCableIn(), &programme) == 0) {
            title = ::Wrapper::AnsiText<128>(
                std::string_view(programme.Title, strnlen(programme.Title, sizeof programme.Title)));
            std::printf("DB_UpdateScheduledData: channel title from database is %s\n", title.Get());
        }
        std::printf("DB_UpdateScheduledData: update schedule channel title %s\n", title.Get());
        DB_Update_Scheduled_Show_Title(id, title.Get());
    }
    if (before->Enabled != after->Enabled)
        DB_Update_Scheduled_Show_Active(id, after->Enabled ? 1 : 0);
    return 0;
}

// Returns a new record in every case. With no start, or no scheduled show at that channel and
// time, it is handed back just as created, so callers need no null check but must tell an unfilled
// record by its fields.
ScheduledRecordData* WrapperScheduleCalls::GetEPGProgramStatus([[maybe_unused]] int32_t tunerId,
                                                               [[maybe_unused]] int32_t mapId, int32_t major,
                                                               int32_t minor, Structures::LocalTime* start)
{
    // The schedule database tells a programme by its channel and start; the
    // tuner and the map take no part in it.
    auto* status = Kit::New<ScheduledRecordData>();
    if (!start)
        return status;
    DbScheduledShow show {};
    // The start is turned into seconds by the same function DB_UpdateScheduledData uses for the
    // start times it stores.
    if (DB_Get_Scheduled_Show_Freq(major, minor, RecordFill::CalendarSeconds(start), &show) != DB_OK)
        return status;
    // Any non-zero Active becomes exactly 1; the other fields are copied as they are.
    status->ShowByte = show.Active != 0 ? 1 : 0;
    status->TimerId = show.TimerId;
    status->RecordType = show.RecordType;
    status->ScheduleFlag = show.ScheduleFlag;
    status->ScheduleKey = show.ScheduleKey;
    status->Status = show.Status;
    return status;
}

}  // namespace RuziRiv
