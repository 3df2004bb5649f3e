// Time operations of the facade: the set's clock, time zone and daylight
// saving, and the middleware's timer records with the properties that edit
// the record of the active timer.

#include "facade/wrapper/MiddlewareWrites.h"
#include "facade/wrapper/TimeRecord.h"
#include "facade/wrapper/Wrapper.h"
#include "platform/db/Db.h"

#include <cstdio>

namespace Wrapper {

namespace {

// Traces the main fields whenever GetTimer or SetTimer handles a record. The start time is left
// out because a record passed to SetTimer may have none; GetTimer traces it separately.
void TraceTimer(const Structures::TimerData& timer)
{
    Kit::Trace("Timer", timer.TimerId, timer.Enabled, timer.Source, timer.ChannelMajor, timer.ChannelMinor,
               timer.Duration, timer.DaysOfWeek, timer.TimesType);
}

}  // namespace

// ---- Clock ------------------------------------------------------------------------

Structures::LocalTime* Wrapper::GetCurrentTime()
{
    // The result is a new object each time; if the clock cannot be read, nothing is copied into
    // it.
    auto* time = Kit::New<Structures::LocalTime>();
    VelkTime record {};
    if (VELK_GetLocalTime(&record) == 0)
        CopyTime(record, *time);
    return time;
}

void Wrapper::SetCurrentTime(Structures::LocalTime* time)
{
    // A null time is ignored in the same way as a blocked write, and neither is reported to the
    // caller.
    if (GetOSDLock() || !time)
        return;
    const VelkTime record = ToRecord(*time);
    // The casts to long match the %ld conversions, since printf does not adapt its arguments to
    // the format.
    std::printf("Set time to VELK with sec[%ld] min[%ld] hour[%ld] day[%ld] mon[%ld] year[%ld] wday[%ld ]yday[%ld] "
                "dst[%ld]\n",
                static_cast<long>(record.Second), static_cast<long>(record.Minute), static_cast<long>(record.Hour),
                static_cast<long>(record.Day), static_cast<long>(record.Month), static_cast<long>(record.Year),
                static_cast<long>(record.WeekDay), static_cast<long>(record.YearDay), static_cast<long>(record.Dst));
    VELK_SetLocalTime(&record);
}

int32_t Wrapper::GetAutoTimeUpdate()
{
    int32_t on = 0;
    VELK_GetAutoTimeUpdate(&on);
    return on;
}

void Wrapper::SetAutoTimeUpdate(int32_t value)
{
    if (GetOSDLock())
        return;
    Kit::Trace("Set Auto Time Update", value);
    VELK_SetAutoTimeUpdate(value);
}

float Wrapper::GetGMTOffset(int32_t zone, bool dst)
{
    // The offset starts at zero, so a query that writes nothing reads the same as a zone with no
    // offset.
    float offset = 0.0f;
    VELK_GetGMTOffset(zone, dst ? 1 : 0, &offset);
    return offset;
}

// The middleware sets and reports the zone and the daylight-saving flag in
// one call: each setter keeps the other half as the middleware has it.
void Wrapper::OnSetTimeZone(int32_t zone)
{
    TimeZone = zone;
    int32_t currentZone = 0;
    int32_t currentDst = 0;
    // Reading first is what preserves daylight saving: with the flag at 1, choosing zone 3 writes
    // the pair 3 and 1. Without this read the flag would be written as 0.
    VELK_GetTimeZone(&currentZone, &currentDst);
    VELK_SetTimeZone(zone, currentDst);
}

int32_t Wrapper::OnGetTimeZone()
{
    int32_t zone = 0;
    int32_t dst = 0;
    VELK_GetTimeZone(&zone, &dst);
    TimeZone = zone;
    return TimeZone;
}

void Wrapper::OnSetDaylightSavingTime(int32_t value)
{
    DaylightSavingTime = value;
    int32_t currentZone = 0;
    int32_t currentDst = 0;
    // The zone is read so that it can be written back unchanged; only the flag is replaced,
    // reduced to 0 or 1.
    VELK_GetTimeZone(&currentZone, &currentDst);
    VELK_SetTimeZone(currentZone, value != 0 ? 1 : 0);
}

int32_t Wrapper::OnGetDaylightSavingTime()
{
    int32_t zone = 0;
    int32_t dst = 0;
    VELK_GetTimeZone(&zone, &dst);
    DaylightSavingTime = dst != 0 ? 1 : 0;
    return DaylightSavingTime;
}

// ---- Timer records ------------------------------------------------------------------

Structures::TimerData* Wrapper::GetTimer(int32_t id)
{
    VelkTimerRecord record {};
    // A failed read returns null and leaves TimerRecord as it was, so callers must test the
    // result.
    if (VELK_GetTimer(id, &record) != 0)
        return nullptr;
    auto* timer = Kit::New<Structures::TimerData>();
    timer->TimerId = id;
    timer->RecordWord0 = record.Word0;
    // Only the low byte of the word decides: 0x101 counts as enabled and 0x100 as disabled.
    timer->Enabled = (record.Enabled & 0xFF) != 0;
    timer->StartTime = Kit::New<Structures::LocalTime>();
    CopyTime(record.Start, *timer->StartTime);
    timer->Duration = record.Duration;
    timer->DaysOfWeek = record.DaysOfWeek;
    timer->Source = record.Source;
    timer->ChannelMajor = static_cast<int16_t>(record.Major);
    timer->ChannelMinor = static_cast<int16_t>(record.Minor);
    timer->RecordWord72 = record.Word72;
    timer->TimesType = record.TimesType;
    timer->RecordWord80 = record.Word80;
    timer->SourceType = record.SourceType;
    timer->MapId = record.MapId;
    timer->StartEarly = record.StartEarly;
    timer->EndDelay = record.EndDelay;
    // While TimerBuffered is set, each successful read, including one made by IsTimerValid,
    // becomes the record that the timer properties edit and that SetTimer writes when given null.
    if (TimerBuffered)
        TimerRecord = timer;
    TraceTimer(*timer);
    const Structures::LocalTime& start = *timer->StartTime;
    // Years are counted from 1900, so a stored 124 is traced as 2024. The month is traced as
    // stored.
    Kit::Trace("Timer.StartTime", start.Year + 1900, start.Month, start.Day, start.Hour, start.Minute, start.Second);
    return timer;
}

int32_t Wrapper::SetTimer(Structures::TimerData* timer)
{
    // Under the lock nothing is written, and the answer says so, so that no
    // caller records a timer the middleware never got.
    if (GetOSDLock())
        return 1;
    // Null means "write the buffered record". If buffering is off or no record is held, the answer
    // is 1, as under the lock.
    if (!timer) {
        if (!TimerBuffered || !TimerRecord)
            return 1;
        timer = TimerRecord;
    }
    TraceTimer(*timer);
    VelkTimerRecord record {};
    record.Word0 = timer->RecordWord0;
    record.Enabled = timer->Enabled ? 1 : 0;
    // A timer without a start time is still written, with the start fields left at zero.
    if (timer->StartTime)
        record.Start = ToRecord(*timer->StartTime);
    record.Duration = timer->Duration;
    record.DaysOfWeek = timer->DaysOfWeek;
    record.Source = timer->Source;
    record.Major = timer->ChannelMajor;
    record.Minor = timer->ChannelMinor;
    record.Word72 = timer->RecordWord72;
    record.TimesType = timer->TimesType;
    record.Word80 = timer->RecordWord80;
    record.SourceType = timer->SourceType;
    record.MapId = timer->MapId;
    record.StartEarly = timer->StartEarly;
    record.EndDelay = timer->EndDelay;
    return VELK_SetTimer(timer->TimerId, record);
}

// A timer counts as valid when it can be read and has at least one bit set in DaysOfWeek.
bool Wrapper::IsTimerValid(int32_t id)
{
    Structures::TimerData* timer = GetTimer(id);
    return timer && timer->DaysOfWeek != 0;
}

// Finding an id also makes it the active timer, so the timer properties refer to it from then on.
// On failure the active timer stays unchanged and -1 is returned.
int32_t Wrapper::GetFirstAvailableTimerId()
{
    int32_t id = -1;
    if (DB_Get_TimerId(&id) != 0)
        return -1;
    OnSetActiveTimerId(id);
    return id;
}

void Wrapper::OnSetActiveTimerId(int32_t id)
{
    ActiveTimerId = id;
    Structures::TimerData* timer = GetTimer(id);
    // The record is replaced even when the read gave null, so edits cannot land in the record of
    // the timer that was active before.
    TimerRecord = timer;
    if (timer)
        timer->TimerId = id;
}

// Gives the buffered record if there is one, and otherwise reads the active timer afresh. The
// result may be null, and then the property getters answer with their cached values.
Structures::TimerData* Wrapper::ActiveTimerRecord()
{
    if (TimerBuffered && TimerRecord)
        return TimerRecord;
    return GetTimer(ActiveTimerId);
}

// Applies one change to the active timer. Unbuffered, it reads the record, changes it and writes
// it back at once, so the other fields keep their values; buffered, only the record in memory
// changes.
template <class Write>
void Wrapper::WriteActiveTimer(Write write)
{
    if (TimerBuffered && TimerRecord) {
        // The middleware is written later, by SetTimer without a record.
        write(*TimerRecord);
        return;
    }
    Structures::TimerData* timer = GetTimer(ActiveTimerId);
    // With no record to start from nothing is written, though the property setter has already
    // cached its value.
    if (!timer)
        return;
    write(*timer);
    SetTimer(timer);
}

int32_t Wrapper::OnGetEnableTimer()
{
    if (Structures::TimerData* timer = ActiveTimerRecord())
        EnableTimer = timer->Enabled ? 1 : 0;
    return EnableTimer;
}

void Wrapper::OnSetEnableTimer(int32_t value)
{
    EnableTimer = value;
    WriteActiveTimer([value](Structures::TimerData& timer) { timer.Enabled = value != 0; });
}

// The member pointer selects the field, so one routine serves source and map id. The cache is
// passed by reference and refreshed only when a record was found.
int32_t Wrapper::ReadTimerField(int32_t& cache, int32_t Structures::TimerData::*field)
{
    if (Structures::TimerData* timer = ActiveTimerRecord())
        cache = timer->*field;
    return cache;
}

void Wrapper::WriteTimerField(int32_t& cache, int32_t Structures::TimerData::*field, int32_t value)
{
    cache = value;
    WriteActiveTimer([field, value](Structures::TimerData& timer) { timer.*field = value; });
}

int32_t Wrapper::OnGetTimerSource()
{
    return ReadTimerField(TimerSource, &Structures::TimerData::Source);
}

void Wrapper::OnSetTimerSource(int32_t value)
{
    WriteTimerField(TimerSource, &Structures::TimerData::Source, value);
}

int32_t Wrapper::OnGetTimerChannel()
{
    // The property packs the major and minor numbers into one value; OnSetTimerChannel splits it
    // again, with true selecting the major part.
    if (Structures::TimerData* timer = ActiveTimerRecord())
        TimerChannel = UniteChannelNum(timer->ChannelMajor, timer->ChannelMinor);
    return TimerChannel;
}

void Wrapper::OnSetTimerChannel(int32_t packed)
{
    TimerChannel = packed;
    WriteActiveTimer([packed](Structures::TimerData& timer) {
        timer.ChannelMajor = SplitChannelNum(packed, true);
        timer.ChannelMinor = SplitChannelNum(packed, false);
    });
}

int32_t Wrapper::OnGetTimerMapId()
{
    return ReadTimerField(TimerMapId, &Structures::TimerData::MapId);
}

void Wrapper::OnSetTimerMapId(int32_t value)
{
    WriteTimerField(TimerMapId, &Structures::TimerData::MapId, value);
}

Structures::LocalTime* Wrapper::OnGetTimerStartTime()
{
    // The property refers to the record's own LocalTime object, not to a copy, so a change made
    // through it also changes that record.
    if (Structures::TimerData* timer = ActiveTimerRecord())
        TimerStartTime = timer->StartTime.Get();
    return TimerStartTime;
}

void Wrapper::OnSetTimerStartTime(Structures::LocalTime* value)
{
    TimerStartTime = value;
    // The record takes the object itself. If it is null, SetTimer later sends a zeroed start time.
    WriteActiveTimer([value](Structures::TimerData& timer) { timer.StartTime = value; });
}

}  // namespace Wrapper
