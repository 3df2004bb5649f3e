/*
 * Serves the set's clock, zone and timer slots from the settings and the timer table. Clock values
 * pass through Break and Join, which treat local seconds as if they were UTC, so the host's own
 * time zone never enters. Apart from VELK_GetCurrentNetworkTime, the exported calls touch the set
 * or the table only when Run() allows it. A timer is kept as the raw bytes of its record: a write
 * is judged by CheckTimer, its conflicts are kept for VELK_GetConflictTimers, and once stored it
 * starts the timer watch.
 */
#include "platform/velk/VelkTime.h"
#include "platform/velk/Umbo.h"

#include "platform/db/Database.h"
#include "platform/sim/Scheduler.h"
#include "platform/velk/Recorder.h"
#include "platform/velk/Settings.h"
#include "platform/velk/VelkTimerRules.h"

#include <cstring>
#include <ctime>
#include <vector>

using Velk::Tv;

namespace {

// The month and year keep tm's own bases (0 to 11, since 1900). The daylight flag comes from the
// caller, as gmtime_r works in UTC and would give 0.
void Break(int64_t seconds, int32_t dst, VelkTime& out)
{
    const time_t value = static_cast<time_t>(seconds);
    struct tm broken {};
    gmtime_r(&value, &broken);
    out = VelkTime {broken.tm_sec,  broken.tm_min,  broken.tm_hour,
                    broken.tm_mday, broken.tm_mon,  broken.tm_year,
                    broken.tm_wday, broken.tm_yday, dst};
}

// Week day, day of the year and Dst are ignored. timegm carries fields past their range into the
// next, so 31 April becomes 1 May.
int64_t Join(const VelkTime& time)
{
    struct tm broken {};
    broken.tm_sec = time.Second;
    broken.tm_min = time.Minute;
    broken.tm_hour = time.Hour;
    broken.tm_mday = time.Day;
    broken.tm_mon = time.Month;
    broken.tm_year = time.Year;
    return static_cast<int64_t>(timegm(&broken));
}

// Years 70 to 199 mean 1970 to 2099, and second 60 allows for a leap second. A zeroed time fails
// because its day is 0; HasStart relies on that to tell a record without a moment.
bool Plausible(const VelkTime& time)
{
    return time.Second >= 0 && time.Second < 61 && time.Minute >= 0 && time.Minute < 60 && time.Hour >= 0 &&
           time.Hour < 24 && time.Day >= 1 && time.Day <= 31 && time.Month >= 0 && time.Month < 12 && time.Year >= 70 &&
           time.Year < 200;
}

}  // namespace

namespace Velk {

// False means an id outside the slots, a failed bind or a blob of the wrong size. A slot without a
// row is no failure: it answers true with the cleared timer.
bool LoadTimer(int32_t id, VelkTimerRecord& record)
{
    if (id < 0 || id >= VELK_NUM_TIMERS)
        return false;
    Sim::Database::Statement query(Sim::Database::Instance(), "SELECT record FROM timer WHERE id = ?");
    if (!query.Bind(id).Ok())
        return false;
    if (!query.Next()) {
        // A slot never written holds the middleware's cleared timer: no
        // input, no channel and no channel map chosen yet (each taken from
        // the set when a timer screen reads it), an hour long, the on-timer's
        // volume at 30, disabled.
        record = VelkTimerRecord {};
        record.Source = -1;
        record.Major = -2;
        record.Minor = -2;
        record.MapId = 2;
        // Not 0, since IsOnTimer would take a record without a duration for the on-timer.
        record.Duration = 3600;
        record.Word72 = 30;
        return true;
    }
    const std::string blob = query.Blob(0);
    // The blob is copied byte for byte, so any other size would overrun the record or leave part
    // of it unset.
    if (blob.size() != sizeof record)
        return false;
    std::memcpy(&record, blob.data(), sizeof record);
    return true;
}

bool HasStart(const VelkTimerRecord& record)
{
    return Plausible(record.Start);
}

// Does not check the moment: a zeroed Start yields a time in 1899. Where a record may lack one,
// HasStart has to be asked first, as CheckOnTimer does.
int64_t TimerStart(const VelkTimerRecord& record)
{
    return Join(record.Start);
}

// Dst comes out as 0; a caller that moves a timer, such as SetTimerStart, puts the record's own
// flag back.
VelkTime BrokenTime(int64_t seconds)
{
    VelkTime time {};
    Break(seconds, 0, time);
    return time;
}

}  // namespace Velk

namespace {

// The stored record of a timer slot, for the middleware's and the base
// library's read calls.
int32_t ReadTimer(Sim::Call& call, int32_t id, VelkTimerRecord* record)
{
    int32_t result = VELK_OK;
    if (call.Run()) {
        // Loaded into a local copy, so a refused or failed read leaves the caller's record as it
        // was.
        VelkTimerRecord stored {};
        if (!record || id < 0 || id >= VELK_NUM_TIMERS)
            result = VELK_ERROR_ARGUMENT;
        else if (!Velk::LoadTimer(id, stored))
            result = VELK_ERROR;
        else
            *record = stored;
    }
    call.OutBytes(record, sizeof(VelkTimerRecord));
    return call.Return(result);
}

// The set's local time, for the middleware's and the base library's clock
// reads.
int32_t ReadClock(Sim::Call& call, VelkTime* time)
{
    // The Dst word is the stored setting, not worked out from the date.
    if (call.Run() && time)
        Break(Velk::Tv().LocalSeconds(), Velk::Tv().Value("DaylightSaving", 1), *time);
    call.OutBytes(time, sizeof(VelkTime));
    return call.Return(time ? VELK_OK : VELK_ERROR_ARGUMENT);
}

}  // namespace

extern "C" {

int32_t VELK_GetLocalTime(VelkTime* time)
{
    Sim::Call call("VELK_GetLocalTime", time);
    return ReadClock(call, time);
}

int32_t VELK_SetLocalTime(const VelkTime* time)
{
    Sim::Call call("VELK_SetLocalTime", Sim::Bytes {time, time ? sizeof *time : 0});
    if (!call.Run())
        return call.Return(VELK_OK);
    if (!time || !Plausible(*time))
        return call.Return(VELK_ERROR_ARGUMENT);
    // The clock is kept in UTC, so the local offset is taken off: with an offset of -7 hours,
    // 12:00 entered is stored as 19:00 UTC.
    Tv().SetUtcSeconds(Join(*time) - Tv().LocalOffsetSeconds());
    return call.Return(VELK_OK);
}

int32_t VELK_SetAutoTimeUpdate(int32_t on)
{
    Sim::Call call("VELK_SetAutoTimeUpdate", on);
    if (call.Run() && !Tv().SetValue("AutoTimeUpdate", on))
        return call.Return(VELK_ERROR);
    return call.Return(VELK_OK);
}

int32_t VELK_GetAutoTimeUpdate(int32_t* on)
{
    Sim::Call call("VELK_GetAutoTimeUpdate", on);
    if (call.Run() && on)
        *on = Tv().Value("AutoTimeUpdate", 1);
    call.Out(on);
    return call.Return(on ? VELK_OK : VELK_ERROR_ARGUMENT);
}

int32_t VELK_SetTimeZone(int32_t zone, int32_t dst)
{
    Sim::Call call("VELK_SetTimeZone", zone, dst);
    if (!call.Run())
        return call.Return(VELK_OK);
    if (zone < 0 || zone > 8)
        return call.Return(VELK_ERROR_ARGUMENT);
    // The clock keeps its UTC time; the local time moves with the zone.
    std::lock_guard lock(Tv().Lock());
    // Both values go in together under the lock, so local time is not left with a new zone and the
    // old daylight flag. Any non-zero dst is stored as true.
    if (!Tv().SetValues({{"TimeZone", zone}, {"DaylightSaving", dst != 0}}))
        return call.Return(VELK_ERROR);
    return call.Return(VELK_OK);
}

int32_t VELK_GetTimeZone(int32_t* zone, int32_t* dst)
{
    Sim::Call call("VELK_GetTimeZone", zone, dst);
    // Both pointers are required: with either one null, neither value is written and the answer is
    // an argument error.
    if (call.Run() && zone && dst) {
        *zone = Tv().Value("TimeZone", 2);
        *dst = Tv().Value("DaylightSaving", 1);
    }
    call.Out(zone);
    call.Out(dst);
    return call.Return(zone && dst ? VELK_OK : VELK_ERROR_ARGUMENT);
}

// Dividing as float keeps half-hour zones exact: -210 minutes gives -3.5, or -2.5 with dst. The
// daylight setting of the set plays no part; only the argument counts.
int32_t VELK_GetGMTOffset(int32_t zone, int8_t dst, float* offset)
{
    Sim::Call call("VELK_GetGMTOffset", zone, dst, offset);
    int32_t result = VELK_OK;
    if (call.Run()) {
        if (!offset || zone < 0 || zone > 8)
            result = VELK_ERROR_ARGUMENT;
        else
            *offset = static_cast<float>(Sim::Tv::ZoneOffsetMinutes(zone)) / 60.0f + (dst ? 1.0f : 0.0f);
    }
    call.Out(offset);
    return call.Return(result);
}

int32_t VELK_GetCurrentNetworkTime(void)
{
    Sim::Call call("VELK_GetCurrentNetworkTime");
    return call.Return(static_cast<int32_t>(Tv().LocalSeconds()));
}

// The seconds are already local, so no zone offset is added. The Dst word shows the setting in
// force now, not at the moment converted.
int32_t VELK_NetworkSeconds2LocalTime(int32_t seconds, VelkTime* time)
{
    Sim::Call call("VELK_NetworkSeconds2LocalTime", seconds, time);
    if (call.Run() && time)
        Break(seconds, Tv().Value("DaylightSaving", 1), *time);
    call.OutBytes(time, sizeof(VelkTime));
    return call.Return(time ? VELK_OK : VELK_ERROR_ARGUMENT);
}

int32_t VELK_GetPowerOnTime(int32_t* hours)
{
    Sim::Call call("VELK_GetPowerOnTime", hours);
    // Only whole hours of the scheduler's clock are added to the stored count: 90 minutes, 5400000
    // ms, adds 1.
    if (call.Run() && hours)
        *hours = Tv().Value("PanelHours", 1234) + static_cast<int32_t>(Sim::Scheduler::Instance().NowMs() / 3600000);
    call.Out(hours);
    return call.Return(hours ? VELK_OK : VELK_ERROR_ARGUMENT);
}

int32_t VELK_GetTimer(int32_t id, VelkTimerRecord* record)
{
    Sim::Call call("VELK_GetTimer", id, record);
    return ReadTimer(call, id, record);
}

// The checks run from cheap to costly (id, moment, then the rules against the other slots), and
// nothing is stored until all have passed.
int32_t VELK_SetTimer(int32_t id, VelkTimerRecord record)
{
    Sim::Call call("VELK_SetTimer", id, Sim::Bytes {&record, sizeof record});
    if (!call.Run())
        return call.Return(VELK_OK);
    if (id < 0 || id >= VELK_NUM_TIMERS)
        return call.Return(VELK_TIMER_ERROR_INVALID_TIMERID);
    // A recording timer needs its moment; the on-timer may come without one.
    if (record.Enabled && !Velk::IsOnTimer(record) && !Plausible(record.Start))
        return call.Return(VELK_ERROR_ARGUMENT);
    std::vector<int32_t> conflicts;
    const int32_t verdict = Velk::CheckTimer(id, record, conflicts);
    // Kept before the verdict is looked at, so a refused overlap can be asked about afterwards.
    // CheckTimer empties the list first, so a timer without conflicts clears the previous one; the
    // two refusals above leave it standing.
    Velk::SetConflicts(conflicts);
    if (verdict != VELK_OK)
        return call.Return(verdict);
    // One row per slot: writing a slot again replaces its record.
    Sim::Database::Statement store(Sim::Database::Instance(),
                                   "INSERT INTO timer (id, record) VALUES (?, ?) "
                                   "ON CONFLICT (id) DO UPDATE SET record = excluded.record");
    if (!store.Bind(id).BindBlob(&record, sizeof record).Execute())
        return call.Return(VELK_ERROR);
    // Comes after the store so that the first look, a second later, finds the new record. When the
    // watch already runs this does nothing.
    Velk::WatchTimers();
    return call.Return(VELK_OK);
}

int32_t VELK_GetActiveTimer(int32_t kind, int32_t* id)
{
    Sim::Call call("VELK_GetActiveTimer", kind, id);
    // The kind is part of the setting's name, so each tuner has its own value; -1 stands for one
    // never set.
    if (call.Run() && id)
        *id = Tv().Value("ActiveTimer." + std::to_string(kind), -1);
    call.Out(id);
    return call.Return(id ? VELK_OK : VELK_ERROR_ARGUMENT);
}

int32_t VELK_SetActiveTimer(int32_t kind, int32_t id)
{
    Sim::Call call("VELK_SetActiveTimer", kind, id);
    if (call.Run())
        Tv().SetValue("ActiveTimer." + std::to_string(kind), id);
    return call.Return(VELK_OK);
}

int32_t VELK_Set_Timer_Record_Valid(int32_t once, int32_t tuner, int32_t id, int32_t startEarly)
{
    Sim::Call call("VELK_Set_Timer_Record_Valid", once, tuner, id, startEarly);
    if (!call.Run())
        return call.Return(VELK_OK);
    VelkTimerRecord record {};
    // Loading serves only to check the id. A slot never written passes too, since LoadTimer
    // answers it with the cleared timer.
    if ((tuner != 0 && tuner != 1) || !Velk::LoadTimer(id, record))
        return call.Return(VELK_ERROR_ARGUMENT);
    Velk::ClaimNextRecording(tuner, id);
    return call.Return(VELK_OK);
}

int32_t VELK_CancelTimerRecord(int32_t id)
{
    Sim::Call call("VELK_CancelTimerRecord", id);
    if (!call.Run())
        return call.Return(VELK_OK);
    // A running recording is found through the recorder's tuners, not the table, and is ended
    // before its row goes. Without a row the slot reads as the cleared timer again, and StoreTimer
    // only updates, so a watch pass still holding a copy cannot bring it back.
    Velk::StopRecordingOfTimer(id);
    Sim::Database::Statement remove(Sim::Database::Instance(), "DELETE FROM timer WHERE id = ?");
    return call.Return(remove.Bind(id).Execute() ? VELK_OK : VELK_ERROR);
}

int32_t VELK_GetConflictTimers(int32_t* count, int32_t* ids)
{
    Sim::Call call("VELK_GetConflictTimers", count, ids);
    int32_t result = VELK_OK;
    if (call.Run()) {
        if (!count || !ids) {
            result = VELK_ERROR_ARGUMENT;
        } else {
            // A copy made under the recorder's lock, so a timer write meanwhile cannot change the
            // list during the loop.
            const std::vector<int32_t> conflicts = Velk::Conflicts();
            *count = static_cast<int32_t>(conflicts.size());
            // The bound matches the caller's 32 entries. CheckTimer leaves out the timer's own
            // slot, so it reports 31 at most.
            for (size_t i = 0; i < conflicts.size() && i < VELK_NUM_TIMERS; ++i)
                ids[i] = conflicts[i];
        }
    }
    call.Out(count);
    return call.Return(result);
}
}

// The base library reads the same timer slots and clock as the middleware.
extern "C" {

// Shares ReadTimer with VELK_GetTimer, so both give the same answers; only the name handed to
// Sim::Call differs.
int32_t Umbo_GetTimer(int32_t id, VelkTimerRecord* record)
{
    Sim::Call call("Umbo_GetTimer", id, record);
    return ReadTimer(call, id, record);
}

int32_t Umbo_GetLocalTime(VelkTime* time)
{
    Sim::Call call("Umbo_GetLocalTime", time);
    return ReadClock(call, time);
}
}
