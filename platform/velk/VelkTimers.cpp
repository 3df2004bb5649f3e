#include "platform/velk/VelkRecording.h"

#include "kit/system/Paths.h"
#include "platform/db/Database.h"
#include "platform/sim/EventBus.h"
#include "platform/sim/Scheduler.h"
#include "platform/sim/VideoPicture.h"
#include "platform/velk/Recorder.h"
#include "platform/velk/Settings.h"
#include "platform/velk/VelkEvents.h"
#include "platform/velk/VelkRecorder.h"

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

// The next start of a repeating timer after `from`, by its day mask.
int64_t NextStart(int64_t start, int32_t days, int64_t from)
{
    int64_t next = start;
    while (next <= from) {
        next += 86400;
        const int32_t weekday = static_cast<int32_t>(((next / 86400) + 4) % 7);  // 1 January 1970 was a Thursday
        if (days & (1 << weekday))
            continue;
        // Skip days the mask leaves out.
        for (int i = 0; i < 7 && !(days & (1 << static_cast<int32_t>(((next / 86400) + 4) % 7))); ++i)
            next += 86400;
    }
    return next;
}

void StoreTimer(int32_t id, const VelkTimerRecord& record)
{
    Sim::Database::Statement store(Database(), "UPDATE timer SET record = ? WHERE id = ?");
    store.BindBlob(&record, sizeof record).Bind(id).Execute();
}

void SetTimerStart(VelkTimerRecord& record, int64_t start)
{
    const time_t value = static_cast<time_t>(start);
    struct tm broken {};
    gmtime_r(&value, &broken);
    record.Start = VelkTime {broken.tm_sec,  broken.tm_min,  broken.tm_hour, broken.tm_mday,      broken.tm_mon,
                             broken.tm_year, broken.tm_wday, broken.tm_yday, record.Start.Dst};
}

// One look at the timers: start and end recordings, wake for the on-timer.
void CheckTimers()
{
    const int64_t now = Tv().LocalSeconds();
    for (int32_t id = 0; id < VELK_NUM_TIMERS; ++id) {
        VelkTimerRecord record {};
        if (!Velk::LoadTimer(id, record) || !record.Enabled)
            continue;
        const int64_t start = Velk::TimerStart(record) - record.StartEarly * 60;
        const int64_t end = Velk::TimerStart(record) + record.Duration + record.EndDelay * 60;
        if (record.TimesType == 4) {
            // The on-timer switches the set on.
            if (now >= start && now < start + 60 && !Tv().PoweredOn())
                Tv().PowerOn(VelkEvent::ReasonTimer);
            if (now >= start + 60 && record.DaysOfWeek) {
                SetTimerStart(record, NextStart(Velk::TimerStart(record), record.DaysOfWeek, now));
                StoreTimer(id, record);
            }
            continue;
        }
        const int32_t tuner = record.Source != 0 ? 1 : 0;
        bool recording;
        {
            std::lock_guard lock(Recorder().Lock);
            recording = Recorder().Tuners[tuner].Recording && Recorder().Tuners[tuner].TimerId == id;
        }
        if (!recording && now >= start - 60 && now < start - 50) {
            Sim::PayloadWriter warning;
            warning.Word(id);
            Sim::EventBus::Instance().Post(VelkEvent::TimerRecordWarning, warning.Take());
        }
        if (!recording && now >= start && now < end) {
            std::string title;
            Sim::Database::Statement query(Database(), "SELECT title FROM scheduled WHERE timer_id = ?");
            if (query.Bind(id).Next())
                title = query.Text(0);
            PostRecordStatus(tuner, StartRecording(tuner, record.Major, record.Minor, id, title));
        } else if (now >= end) {
            if (recording && StopRecording(tuner, 19))
                PostRecordStatus(tuner, 3);
            if (record.DaysOfWeek) {
                SetTimerStart(record, NextStart(Velk::TimerStart(record), record.DaysOfWeek, now));
            } else {
                record.Enabled = 0;
            }
            StoreTimer(id, record);
        }
    }
}

void WatchLoop()
{
    {
        std::lock_guard lock(Recorder().Lock);
        if (!Recorder().Watching)
            return;
    }
    CheckTimers();
    Sim::Scheduler::Instance().After(10000, WatchLoop, kTimerTag);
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
    for (int32_t tuner = 0; tuner < 2; ++tuner) {
        bool mine;
        {
            std::lock_guard lock(Recorder().Lock);
            mine = Recorder().Tuners[tuner].Recording && Recorder().Tuners[tuner].TimerId == timerId;
        }
        if (mine && StopRecording(tuner, 19))
            PostRecordStatus(tuner, 3);
    }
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
        Sim::Database::Statement query(Database(),
                                       "SELECT key, start, days FROM scheduled WHERE days <> 0 AND start + duration "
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

int32_t VELK_Delete_Scheduled_Show(int32_t timerId)
{
    Sim::Call call("VELK_Delete_Scheduled_Show", timerId);
    if (!call.Run())
        return call.Return(VELK_OK);
    Velk::StopRecordingOfTimer(timerId);
    const bool ok = Database().Transaction([timerId] {
        Sim::Database::Statement schedule(Database(), "DELETE FROM scheduled WHERE timer_id = ?");
        Sim::Database::Statement timer(Database(), "DELETE FROM timer WHERE id = ? AND id <> 0");
        return schedule.Bind(timerId).Execute() && timer.Bind(timerId).Execute();
    });
    return call.Return(ok ? VELK_OK : VELK_ERROR);
}

}
