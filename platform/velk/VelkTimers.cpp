#include "platform/velk/VelkRecording.h"

#include "kit/system/Paths.h"
#include "platform/db/Database.h"
#include "platform/sim/EventBus.h"
#include "platform/sim/Scheduler.h"
#include "platform/sim/VelkEvents.h"
#include "platform/sim/VideoPicture.h"
#include "platform/velk/Recorder.h"
#include "platform/velk/Settings.h"
#include "platform/velk/VelkRecorder.h"
#include "platform/velk/VelkTimerRules.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <tuple>
#include <unistd.h>
#include <vector>

// The recorder's timers: the periodic check that starts and ends timed
// recordings and wakes the set for the on-timer, and the scheduled shows.

using namespace Velk;

namespace {

constexpr const char* kTimerTag = "timer-watch";
constexpr int64_t kWatchPeriodMs = 10000;
// A set the on-timer woke asks whether to power down when no key came for
// this long (the duration an on-timer's record has when it is reset).
constexpr int64_t kTimerStandbyAfterMs = 3600 * 1000;

void StoreTimer(int32_t id, const VelkTimerRecord& record)
{
    Sim::Database::Statement store(Database(), "UPDATE timer SET record = ? WHERE id = ?");
    store.BindBlob(&record, sizeof record).Bind(id).Execute();
}

void SetTimerStart(VelkTimerRecord& record, int64_t start)
{
    const int32_t dst = record.Start.Dst;
    record.Start = BrokenTime(start);
    record.Start.Dst = dst;
}

// After a showing: a one-off timer is disabled, a repeating one moves on to
// its next day.
void FinishShowing(int32_t id, VelkTimerRecord& record, int64_t now)
{
    if (RunsOnce(record))
        record.Enabled = 0;
    else
        SetTimerStart(record, NextStart(TimerStart(record), record.DaysOfWeek, now));
    StoreTimer(id, record);
}

std::string ScheduledTitle(int32_t timerId)
{
    Sim::Database::Statement query(Database(), "SELECT title FROM scheduled WHERE timer_id = ?");
    return query.Bind(timerId).Next() ? query.Text(0) : std::string();
}

// The tuner recording for a timer, or -1.
int32_t TunerOfTimer(int32_t id)
{
    std::lock_guard lock(Recorder().Lock);
    for (int32_t tuner = 0; tuner < 2; ++tuner)
        if (Recorder().Tuners[tuner].Recording && Recorder().Tuners[tuner].TimerId == id)
            return tuner;
    return -1;
}

void CheckOnTimer(int32_t id, VelkTimerRecord& record, int64_t now)
{
    // An on-timer without a moment waits for none.
    if (!HasStart(record))
        return;
    const int64_t start = TimerStart(record);
    if (!RunsOnce(record) && !(record.DaysOfWeek & (1 << Weekday(start)))) {
        SetTimerStart(record, NextStart(start, record.DaysOfWeek, start));
        StoreTimer(id, record);
        return;
    }
    if (now >= start && now < start + 60 && !Tv().PoweredOn()) {
        // The set switched on by its on-timer shows the timer's input (its
        // channel on a tuner) at the timer's volume.
        if (Tv().SelectSource(0, record.Source) && record.Major > 0) {
            bool tuner;
            {
                std::lock_guard lock(Tv().Lock());
                const auto* source = Tv().FindSource(record.Source);
                tuner = source && Sim::Tv::IsTunerType(source->Type);
            }
            if (tuner)
                Tv().Tune(0, record.Major, record.Minor);
        }
        if (record.Word72 >= 0 && record.Word72 <= 100)
            Tv().SetValue("Volume", record.Word72);
        Tv().PowerOn(VelkEvent::ReasonTimer);
        Tv().NoteTimerWake(id);
    }
    if (now >= start + 60)
        FinishShowing(id, record, now);
}

// How long before a timed recording starts the warning comes: the question
// says "in 15 seconds".
constexpr int64_t kWarningAheadSeconds = 15;

// Looks at one recording timer; returns the next moment (local seconds) it
// must be looked at again to the second (its warning, its start), or 0 when
// the regular look is soon enough.
int64_t CheckRecordingTimer(int32_t id, VelkTimerRecord& record, int64_t now)
{
    const int32_t recordingTuner = TunerOfTimer(id);
    if (recordingTuner >= 0) {
        int64_t end;
        {
            std::lock_guard lock(Recorder().Lock);
            end = Recorder().Tuners[recordingTuner].TimerEnd;
        }
        if (now < end)
            return 0;
        if (StopRecording(recordingTuner, 19))
            PostRecordStatus(recordingTuner, 3);
    }
    const int64_t start = TimerStart(record);
    if (!RunsOnce(record) && !(record.DaysOfWeek & (1 << Weekday(start)))) {
        SetTimerStart(record, NextStart(start, record.DaysOfWeek, start));
        StoreTimer(id, record);
        return 0;
    }
    const int64_t end = WindowEnd(record, start);
    if (now >= end) {
        FinishShowing(id, record, now);
        return 0;
    }
    {
        std::lock_guard lock(Recorder().Lock);
        if (Recorder().Recorded[id] == start)
            return 0;
    }
    const int64_t early = start - record.StartEarly;
    const int64_t warnAt = early - kWarningAheadSeconds;
    if (now < warnAt)
        return warnAt;
    // A set that is on warns its viewer, once per showing and only while
    // "in 15 seconds" is still about true (a set switched on a moment before
    // the start is not warned); a set in standby records without asking.
    const bool poweredOn = Tv().PoweredOn();
    if (now < early) {
        bool warn = false;
        {
            std::lock_guard lock(Recorder().Lock);
            warn = poweredOn && Recorder().Warned[id] != start && now < warnAt + 5;
            if (warn)
                Recorder().Warned[id] = start;
        }
        if (warn) {
            Sim::PayloadWriter warning;
            warning.Word(id);
            Sim::EventBus::Instance().Post(VelkEvent::TimerRecordWarning, warning.Take());
        }
        return early;
    }
    const int32_t tuner = TimerTuner(record);
    {
        std::lock_guard lock(Recorder().Lock);
        const bool warned = Recorder().Warned[id] == start;
        Recorder().Recorded[id] = start;
        // A warned showing is the program's to start: its question starts
        // it on Yes or when left alone (the timer's record made valid, then
        // the recording started), and on No the viewer has cancelled that
        // showing, which is then not recorded; a repeating timer records
        // its next showing. A set sent to standby meanwhile records it, and
        // so does one whose question closed unanswered: the program made the
        // record valid and left the start to the set.
        const bool handedOver = Recorder().Tuners[tuner].ClaimedBy == id;
        if (warned && poweredOn && !handedOver)
            return 0;
        if (handedOver)
            Recorder().Tuners[tuner].ClaimedBy = -1;
    }
    PostRecordStatus(tuner,
                     StartRecording(tuner, record.Major, record.Minor, id, end, ScheduledTitle(id), start));
    return 0;
}

// A set the on-timer woke with no viewer in front of it: once no key came
// for an hour, the timer-standby report asks the program to offer the
// power-down (the program goes to standby a minute later unless a viewer
// answers).
void CheckTimerStandby()
{
    int64_t since = 0;
    const int32_t timer = Tv().TimerWakeWithoutKey(since);
    if (timer < 0 || Sim::Scheduler::Instance().NowMs() - since < kTimerStandbyAfterMs)
        return;
    Tv().ForgetTimerWake();
    Sim::PayloadWriter standby;
    standby.Word(timer);
    Sim::EventBus::Instance().Post(VelkEvent::TimerStandby, standby.Take());
}

// One look at the timers: start and end recordings, wake for the on-timer,
// offer the power-down after a wake-up nobody answered.
int64_t CheckTimers()
{
    const int64_t now = Tv().LocalSeconds();
    std::vector<std::pair<int32_t, VelkTimerRecord>> enabled;
    {
        Sim::Database::Statement query(Database(), "SELECT id, record FROM timer ORDER BY id");
        while (query.Next()) {
            const std::string blob = query.Blob(1);
            VelkTimerRecord record {};
            if (blob.size() != sizeof record)
                continue;
            std::memcpy(&record, blob.data(), sizeof record);
            if (record.Enabled)
                enabled.emplace_back(static_cast<int32_t>(query.Int(0)), record);
        }
    }
    int64_t due = 0;
    for (auto& [id, record] : enabled) {
        if (id < 0 || id >= VELK_NUM_TIMERS)
            continue;
        if (IsOnTimer(record)) {
            CheckOnTimer(id, record, now);
        } else if (const int64_t next = CheckRecordingTimer(id, record, now); next > now) {
            due = due == 0 ? next : std::min(due, next);
        }
    }
    CheckTimerStandby();
    return due;
}

void WatchLoop()
{
    {
        std::lock_guard lock(Recorder().Lock);
        if (!Recorder().Watching)
            return;
    }
    const int64_t due = CheckTimers();
    // The next look comes in ten seconds, or sooner on the second a timer's
    // warning or start is due.
    int64_t delayMs = kWatchPeriodMs;
    if (due != 0) {
        const int64_t nowMs = Sim::Scheduler::Instance().NowMs();
        const int64_t untilDueMs = (due - Tv().LocalSeconds()) * 1000 - nowMs % 1000;
        delayMs = std::clamp<int64_t>(untilDueMs, 1, kWatchPeriodMs);
    }
    Sim::Scheduler::Instance().After(delayMs, WatchLoop, kTimerTag);
}

}  // namespace

namespace Velk {

void WatchTimers()
{
    {
        std::lock_guard lock(Recorder().Lock);
        if (Recorder().Watching)
            return;
        Recorder().Watching = true;
    }
    Sim::Scheduler::Instance().After(1000, WatchLoop, kTimerTag);
}

void StopRecordingOfTimer(int32_t timerId)
{
    const int32_t tuner = TunerOfTimer(timerId);
    if (tuner >= 0 && StopRecording(tuner, 19))
        PostRecordStatus(tuner, 3);
}

void SetConflicts(std::vector<int32_t> ids)
{
    std::lock_guard lock(Recorder().Lock);
    Recorder().Conflicts = std::move(ids);
}

std::vector<int32_t> Conflicts()
{
    std::lock_guard lock(Recorder().Lock);
    return Recorder().Conflicts;
}

void ClaimNextRecording(int32_t tuner, int32_t id)
{
    std::lock_guard lock(Recorder().Lock);
    Recorder().Tuners[tuner].ClaimedBy = id;
}

int32_t StartClaimedRecording(int32_t tuner, int32_t major, int32_t minor)
{
    int32_t id;
    {
        std::lock_guard lock(Recorder().Lock);
        if (tuner != 0 && tuner != 1)
            return StartRecording(tuner, major, minor, -1, 0, {});
        id = Recorder().Tuners[tuner].ClaimedBy;
        Recorder().Tuners[tuner].ClaimedBy = -1;
    }
    VelkTimerRecord record {};
    if (id < 0 || !LoadTimer(id, record))
        return StartRecording(tuner, major, minor, -1, 0, {});
    // The recording is the timer's showing on now, or the one about to start
    // (the warning before it, answered, starts it up to 15 seconds early): it
    // ends with that showing's window, and that showing is recorded once.
    // Any other lasts the timer's duration from now.
    const int64_t now = Tv().LocalSeconds();
    int64_t start = now;
    const bool showing =
        ShowingAt(record, now, start) || ShowingAt(record, now + kWarningAheadSeconds, start);
    if (!showing)
        start = now;
    const int64_t end = showing ? WindowEnd(record, start) : now + record.Duration + record.EndDelay;
    {
        std::lock_guard lock(Recorder().Lock);
        Recorder().Recorded[id] = start;
    }
    return StartRecording(tuner, major, minor, id, end, ScheduledTitle(id), start);
}

}  // namespace Velk

extern "C" {

int32_t VELK_Check_Update_Scheduled_Data_Status(void)
{
    Sim::Call call("VELK_Check_Update_Scheduled_Data_Status");
    if (!call.Run())
        return call.Return(VELK_OK);
    const int64_t now = Tv().LocalSeconds();
    std::vector<std::tuple<int64_t, int64_t, int32_t>> moves;
    {
        Sim::Database::Statement query(
            Database(),
            "SELECT key, start, days FROM scheduled WHERE times_type NOT IN (0, 4) AND days <> 0 AND start + duration "
            "< ? AND status <> 1");
        query.Bind(now);
        while (query.Next())
            moves.emplace_back(query.Int(0), query.Int(1), static_cast<int32_t>(query.Int(2)));
    }
    for (const auto& [key, start, days] : moves) {
        Sim::Database::Statement update(Database(), "UPDATE scheduled SET start = ?, status = 18 WHERE key = ?");
        update.Bind(NextStart(start, days, now)).Bind(key).Execute();
    }
    return call.Return(VELK_OK);
}

int32_t VELK_Update_Scheduled_Show_Status(int32_t tuner, int32_t status)
{
    Sim::Call call("VELK_Update_Scheduled_Show_Status", tuner, status);
    if (!call.Run())
        return call.Return(VELK_OK);
    int32_t timerId;
    {
        std::lock_guard lock(Recorder().Lock);
        if (tuner != 0 && tuner != 1)
            return call.Return(VELK_ERROR_ARGUMENT);
        timerId = Recorder().Tuners[tuner].TimerId;
    }
    if (timerId < 0)
        return call.Return(VELK_OK);
    Sim::Database::Statement update(Database(), "UPDATE scheduled SET status = ? WHERE timer_id = ?");
    return call.Return(update.Bind(status == 3 ? 19 : status).Bind(timerId).Execute() ? VELK_OK : VELK_ERROR);
}

int32_t VELK_CheckIn_TimerId(int32_t tuner)
{
    Sim::Call call("VELK_CheckIn_TimerId", tuner);
    if (!call.Run())
        return call.Return(VELK_OK);
    int32_t timerId;
    {
        std::lock_guard lock(Recorder().Lock);
        if (tuner != 0 && tuner != 1)
            return call.Return(VELK_ERROR_ARGUMENT);
        timerId = Recorder().Tuners[tuner].TimerId;
    }
    if (timerId >= 0) {
        Sim::Database::Statement update(Database(), "DELETE FROM timer_slot WHERE id = ?");
        update.Bind(timerId).Execute();
    }
    return call.Return(VELK_OK);
}

int32_t VELK_Delete_Scheduled_Show(int32_t scheduleId)
{
    Sim::Call call("VELK_Delete_Scheduled_Show", scheduleId);
    if (!call.Run())
        return call.Return(VELK_OK);
    // The show is named by its schedule entry; its timer goes with it.
    Sim::Database::Statement find(Database(), "SELECT timer_id FROM scheduled WHERE key = ?");
    if (!find.Bind(scheduleId).Ok() || !find.Next())
        return call.Return(VELK_OK);
    const int32_t timerId = static_cast<int32_t>(find.Int(0));
    Velk::StopRecordingOfTimer(timerId);
    const bool ok = Database().Transaction([scheduleId, timerId] {
        Sim::Database::Statement schedule(Database(), "DELETE FROM scheduled WHERE key = ?");
        Sim::Database::Statement timer(Database(), "DELETE FROM timer WHERE id = ? AND id <> 0");
        return schedule.Bind(scheduleId).Execute() && timer.Bind(timerId).Execute();
    });
    return call.Return(ok ? VELK_OK : VELK_ERROR);
}
}
