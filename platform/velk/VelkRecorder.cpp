#include "platform/velk/Recorder.h"
#include "platform/velk/VelkRecording.h"

#include "kit/system/Paths.h"
#include "platform/db/Database.h"
#include "platform/sim/EventBus.h"
#include "platform/sim/Scheduler.h"
#include "platform/sim/VideoPicture.h"
#include "platform/velk/Settings.h"
#include "platform/velk/VelkEvents.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <tuple>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

using Velk::Tv;

namespace {

Sim::Database& Database()
{
    return Sim::Database::Instance();
}

constexpr const char* kUsbMount = "/mnt/removable/sda1";
constexpr const char* kRecordingFolder = "/mnt/removable/sda1/PVR";
constexpr const char* kTimerTag = "timer-watch";

struct TunerState {
    bool Recording = false;
    int64_t RecordId = 0;
    int32_t TimerId = -1;
    bool Timeshift = false;
    int32_t State = 1;
    int32_t Rate = 1;
    int64_t StartMs = 0;
    int32_t Position = 0;
};

struct PlaybackState {
    bool Active = false;
    int64_t RecordId = 0;
    int32_t State = 0;
    int32_t Rate = 1;
    int64_t PositionMs = 0;
    int64_t LengthMs = 0;
    int64_t UpdatedMs = 0;
};

struct RecorderState {
    std::recursive_mutex Lock;
    TunerState Tuners[2];
    PlaybackState Playback;
    bool Watching = false;
};

RecorderState& Recorder()
{
    static RecorderState* state = new RecorderState;
    return *state;
}

int64_t Now()
{
    return Sim::Scheduler::Instance().NowMs();
}

void CopyText(char* target, size_t size, const std::string& text)
{
    std::memset(target, 0, size);
    std::memcpy(target, text.data(), std::min(text.size(), size - 1));
}

std::string Bounded(const char* text, size_t limit)
{
    return text ? std::string(text, strnlen(text, limit)) : std::string();
}

bool UsbMounted()
{
    struct stat info {};
    return stat(Kit::ResolvePath(kUsbMount).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void PostRecordStatus(int32_t tuner, int32_t status)
{
    Sim::PayloadWriter writer;
    writer.Word(tuner).Word(0).Word(status);
    Sim::EventBus::Instance().Post(VelkEvent::RecordStatus, writer.Take());
}

void PostPlaybackStatus(int32_t status)
{
    Sim::PayloadWriter writer;
    writer.Word(0).Word(0).Word(status).Word(0);
    Sim::EventBus::Instance().Post(VelkEvent::RecordPlaybackStatus, writer.Take());
}

// Starts a recording on a tuner; the status code of the outcome.
int32_t StartRecording(int32_t tuner, int32_t major, int32_t minor, int32_t timerId, const std::string& title)
{
    auto& recorder = Recorder();
    std::lock_guard lock(recorder.Lock);
    if (tuner != 0 && tuner != 1)
        return 12;
    TunerState& state = recorder.Tuners[tuner];
    if (state.Recording)
        return 10;
    if (!UsbMounted())
        return 4;
    const Sim::Tv::Channel* channel = nullptr;
    std::string station;
    int32_t strength = 0;
    {
        std::lock_guard tvLock(Tv().Lock());
        channel = Tv().FindChannel(major, minor);
        if (channel) {
            station = channel->Name;
            strength = channel->Strength;
        }
    }
    if (!channel)
        return 12;
    if (minor == 0)
        return 8;
    if (strength < 20)
        return 11;
    struct statvfs space {};
    if (statvfs(Kit::ResolvePath(kUsbMount).c_str(), &space) == 0
        && static_cast<uint64_t>(space.f_bavail) * space.f_frsize < 600ull * 1024 * 1024)
        return 5;
    const int64_t start = Tv().LocalSeconds();
    std::string showTitle = title;
    if (showTitle.empty()) {
        Sim::ShowInfo show;
        int64_t showStart = 0;
        showTitle = Tv().ShowAt(major, minor, start, show, showStart) ? show.Title : station;
    }
    Sim::Database::Statement insert(Database(),
                                    "INSERT INTO recorded (major, minor, tuner, start, stop, duration, station, "
                                    "title, description, rating, path, status) VALUES (?, ?, ?, ?, ?, 0, ?, ?, '', "
                                    "'', '', 1)");
    if (!insert.Bind(major).Bind(minor).Bind(tuner).Bind(start).Bind(start).Bind(station).Bind(showTitle).Execute())
        return 12;
    const int64_t id = Database().LastInsertId();
    const std::string relative = std::string(kRecordingFolder) + "/rec" + std::to_string(id) + ".ts";
    Kit::MakeDirectories(Kit::ResolvePath(kRecordingFolder));
    std::ofstream(Kit::ResolvePath(relative), std::ios::binary) << "simulated transport stream\n";
    Sim::Database::Statement path(Database(), "UPDATE recorded SET path = ? WHERE id = ?");
    path.Bind(relative).Bind(id).Execute();
    state.Recording = true;
    state.RecordId = id;
    state.TimerId = timerId;
    if (timerId >= 0) {
        Sim::Database::Statement status(Database(), "UPDATE scheduled SET status = 1 WHERE timer_id = ?");
        status.Bind(timerId).Execute();
    }
    return 2;
}

// Ends the recording of a tuner; false when it did not record.
bool StopRecording(int32_t tuner, int32_t finalStatus)
{
    auto& recorder = Recorder();
    std::lock_guard lock(recorder.Lock);
    if ((tuner != 0 && tuner != 1) || !recorder.Tuners[tuner].Recording)
        return false;
    TunerState& state = recorder.Tuners[tuner];
    const int64_t stop = Tv().LocalSeconds();
    Sim::Database::Statement update(Database(),
                                    "UPDATE recorded SET stop = ?, duration = ? - start, status = ? WHERE id = ?");
    update.Bind(stop).Bind(stop).Bind(finalStatus).Bind(state.RecordId).Execute();
    if (state.TimerId >= 0) {
        Sim::Database::Statement status(Database(), "UPDATE scheduled SET status = 19 WHERE timer_id = ?");
        status.Bind(state.TimerId).Execute();
    }
    state.Recording = false;
    state.TimerId = -1;
    return true;
}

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

// The playback position now.
void AdvancePlayback(PlaybackState& playback)
{
    const int64_t now = Now();
    if (playback.Active && (playback.State == 1 || playback.State == 3 || playback.State == 4)) {
        const int32_t rate = playback.State == 1 ? 1 : playback.Rate;
        playback.PositionMs = std::clamp<int64_t>(playback.PositionMs + (now - playback.UpdatedMs) * rate, 0,
                                                  playback.LengthMs);
    }
    playback.UpdatedMs = now;
}

bool FindRecording(int64_t id, std::string& path, int64_t& duration)
{
    Sim::Database::Statement query(Database(), "SELECT path, duration FROM recorded WHERE id = ?");
    if (!query.Bind(id).Next())
        return false;
    path = query.Text(0);
    duration = query.Int(1);
    return true;
}

void FillShow(Sim::Database::Statement& row, VelkRecordedShow& show)
{
    std::memset(&show, 0, sizeof show);
    show.RecordId = static_cast<int32_t>(row.Int(0));
    show.ChannelMajor = static_cast<int32_t>(row.Int(1));
    show.ChannelMinor = static_cast<int32_t>(row.Int(2));
    show.TunerId = static_cast<int32_t>(row.Int(3));
    show.ShowNumber = show.TunerId ? 29 : 0;
    show.Start = static_cast<int32_t>(row.Int(4));
    show.Stop = static_cast<int32_t>(row.Int(5));
    show.Duration = static_cast<int32_t>(row.Int(6));
    CopyText(show.Station, sizeof show.Station, row.Text(7));
    CopyText(show.Title, sizeof show.Title, row.Text(8));
    CopyText(show.Description, sizeof show.Description, row.Text(9));
    CopyText(show.FilePath, sizeof show.FilePath, row.Text(10));
    show.Status = static_cast<int32_t>(row.Int(11));
    show.Position = static_cast<int32_t>(row.Int(12));
    show.Watched = show.Position > 0;
    show.ScheduleFlag = 1;
}

constexpr const char* kRecordedColumns =
    "SELECT id, major, minor, tuner, start, stop, duration, station, title, description, path, status, position "
    "FROM recorded ";

int32_t ListRecordings(const std::string& path, int32_t* count, int32_t* ids, int32_t sort)
{
    if (!count || !ids)
        return VELK_ERROR_ARGUMENT;
    std::string sql = "SELECT id FROM recorded WHERE path LIKE ? ESCAPE '\\' ORDER BY ";
    sql += sort == 1 ? "title, id" : "start DESC, id DESC";
    Sim::Database::Statement query(Database(), sql.c_str());
    std::string pattern;
    for (char c : path) {
        if (c == '%' || c == '_' || c == '\\')
            pattern += '\\';
        pattern += c;
    }
    pattern += '%';
    query.Bind(pattern);
    if (!query.Ok())
        return VELK_ERROR;
    int32_t n = 0;
    while (query.Next()) {
        if (n < VELK_MAX_RECORDED_SHOWS)
            ids[n] = static_cast<int32_t>(query.Int(0));
        ++n;
    }
    *count = n;
    return VELK_OK;
}

int32_t DeleteRecording(int64_t id)
{
    std::string path;
    int64_t duration = 0;
    if (!FindRecording(id, path, duration))
        return VELK_ERROR_NOT_FOUND;
    {
        std::lock_guard lock(Recorder().Lock);
        for (const auto& tuner : Recorder().Tuners)
            if (tuner.Recording && tuner.RecordId == id)
                return VELK_ERROR_STATE;
    }
    if (!path.empty() && Kit::IsWithin(Kit::ResolvePath(kUsbMount), Kit::ResolvePath(path)))
        unlink(Kit::ResolvePath(path).c_str());
    Sim::Database::Statement remove(Database(), "DELETE FROM recorded WHERE id = ?");
    return remove.Bind(id).Execute() ? VELK_OK : VELK_ERROR;
}

// A path from a caller must name something on the USB disk.
bool OnUsb(const std::string& path, std::string& resolved)
{
    if (path.empty() || path[0] != '/')
        return false;
    resolved = Kit::ResolvePath(path);
    return Kit::IsWithin(Kit::ResolvePath(kUsbMount), resolved);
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

void ResetRecorder()
{
    std::lock_guard lock(Recorder().Lock);
    Recorder().Tuners[0] = TunerState {};
    Recorder().Tuners[1] = TunerState {};
    Recorder().Playback = PlaybackState {};
    Recorder().Watching = false;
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

int32_t VELK_RECORDING_START_WITH_TRY(int32_t tuner, int32_t major, int32_t minor, int32_t flags, int32_t tries)
{
    Sim::Call call("VELK_RECORDING_START_WITH_TRY", tuner, major, minor, flags, tries);
    if (!call.Run())
        return call.Return(VELK_OK);
    const int32_t status = StartRecording(tuner, major, minor, -1, {});
    PostRecordStatus(tuner, status);
    return call.Return(status == 2 ? VELK_OK : VELK_ERROR_STATE);
}

int32_t VELK_RECORDING_STOP(int32_t tuner)
{
    Sim::Call call("VELK_RECORDING_STOP", tuner);
    if (!call.Run())
        return call.Return(VELK_OK);
    if (!StopRecording(tuner, 19))
        return call.Return(VELK_ERROR_STATE);
    PostRecordStatus(tuner, 3);
    return call.Return(VELK_OK);
}

int32_t velk_setsource_record(int32_t source)
{
    Sim::Call call("velk_setsource_record", source);
    if (call.Run())
        Tv().SetRuntimeValue("RecordSource", source);
    return call.Return(VELK_OK);
}

int32_t VELK_Get_TV_State(int32_t tuner, int32_t* state)
{
    Sim::Call call("VELK_Get_TV_State", tuner, state);
    int32_t result = VELK_OK;
    if (call.Run()) {
        std::lock_guard lock(Recorder().Lock);
        if (!state || (tuner != 0 && tuner != 1))
            result = VELK_ERROR_ARGUMENT;
        else
            *state = Recorder().Tuners[tuner].Recording ? 3 : Recorder().Tuners[tuner].Timeshift ? 2 : 1;
    }
    call.Out(state);
    return call.Return(result);
}

int32_t VELK_GetCurrent_TunerId(int32_t* tuner)
{
    Sim::Call call("VELK_GetCurrent_TunerId", tuner);
    int32_t result = VELK_OK;
    if (call.Run()) {
        std::lock_guard lock(Tv().Lock());
        const auto* source = Tv().FindSource(Tv().WindowState(0).Source);
        if (!tuner)
            result = VELK_ERROR_ARGUMENT;
        else if (!source || !Sim::Tv::IsTunerType(source->Type))
            result = VELK_ERROR_STATE;
        else
            *tuner = source->Type == 12 ? 1 : 0;
    }
    call.Out(tuner);
    return call.Return(result);
}

int32_t VELK_Set_Record_All(int32_t tuner, int32_t value)
{
    Sim::Call call("VELK_Set_Record_All", tuner, value);
    if (call.Run())
        Tv().SetValue("RecordAll." + std::to_string(tuner), value != 0);
    return call.Return(VELK_OK);
}

int32_t VELK_Get_Record_All(int32_t tuner, int8_t* value)
{
    Sim::Call call("VELK_Get_Record_All", tuner, value);
    if (call.Run() && value)
        *value = static_cast<int8_t>(Tv().Value("RecordAll." + std::to_string(tuner), 0));
    call.Out(value);
    return call.Return(value ? VELK_OK : VELK_ERROR_ARGUMENT);
}

int32_t VELK_TIMESHIFT_START_USER(void)
{
    Sim::Call call("VELK_TIMESHIFT_START_USER");
    if (!call.Run())
        return call.Return(VELK_OK);
    int32_t tuner = 0;
    {
        std::lock_guard lock(Tv().Lock());
        const auto* source = Tv().FindSource(Tv().WindowState(0).Source);
        if (!source || !Sim::Tv::IsTunerType(source->Type))
            return call.Return(VELK_ERROR_STATE);
        tuner = source->Type == 12 ? 1 : 0;
    }
    if (!UsbMounted()) {
        PostRecordStatus(tuner, 4);
        return call.Return(VELK_ERROR_NO_MEDIA);
    }
    {
        std::lock_guard lock(Recorder().Lock);
        TunerState& state = Recorder().Tuners[tuner];
        if (state.Timeshift || state.Recording)
            return call.Return(VELK_ERROR_STATE);
        state.Timeshift = true;
        state.State = 2;  // paused: the viewer pressed pause to start
        state.Rate = 1;
        state.StartMs = Now();
        state.Position = 0;
    }
    PostRecordStatus(tuner, 13);
    return call.Return(VELK_OK);
}

int32_t VELK_TIMESHIFT_STOP_USER(void)
{
    Sim::Call call("VELK_TIMESHIFT_STOP_USER");
    if (!call.Run())
        return call.Return(VELK_OK);
    for (int32_t tuner = 0; tuner < 2; ++tuner) {
        bool was;
        {
            std::lock_guard lock(Recorder().Lock);
            was = Recorder().Tuners[tuner].Timeshift;
            Recorder().Tuners[tuner].Timeshift = false;
        }
        if (was) {
            PostRecordStatus(tuner, 14);
            return call.Return(VELK_OK);
        }
    }
    return call.Return(VELK_ERROR_STATE);
}

int32_t Timeshift_KeyProc(int32_t keyCode)
{
    Sim::Call call("Timeshift_KeyProc", keyCode);
    if (!call.Run())
        return call.Return(VELK_OK);
    std::lock_guard lock(Recorder().Lock);
    for (auto& state : Recorder().Tuners) {
        if (!state.Timeshift)
            continue;
        switch (keyCode) {
        case 102:
            state.State = 1;
            state.Rate = 1;
            break;
        case 104:
            state.State = state.State == 2 ? 1 : 2;
            break;
        case 110:
            state.State = 3;
            state.Rate = std::min(state.Rate < 2 ? 2 : state.Rate * 2, 32);
            break;
        case 109:
            state.State = 4;
            state.Rate = std::max(state.Rate > -2 ? -2 : state.Rate * 2, -32);
            break;
        case 108:
            state.Position += 30;
            break;
        case 107:
            state.Position = std::max(state.Position - 10, 0);
            break;
        default:
            return call.Return(VELK_ERROR_ARGUMENT);
        }
        return call.Return(VELK_OK);
    }
    return call.Return(VELK_ERROR_STATE);
}

int32_t VELK_TimeShifting_Status_Check(int32_t tuner, uint8_t* running, int32_t* position, int32_t* buffered,
                                       int32_t* reserved, uint8_t* buffering, int32_t* word1, int32_t* word2,
                                       int32_t* state, int32_t* rate)
{
    Sim::Call call("VELK_TimeShifting_Status_Check", tuner, running, position, buffered, reserved, buffering, word1,
                   word2, state, rate);
    int32_t result = VELK_OK;
    if (call.Run()) {
        std::lock_guard lock(Recorder().Lock);
        if (!running || !position || !buffered || !reserved || !buffering || !word1 || !word2 || !state || !rate
            || (tuner != 0 && tuner != 1)) {
            result = VELK_ERROR_ARGUMENT;
        } else {
            const TunerState& ts = Recorder().Tuners[tuner];
            const int32_t limit = Tv().Value("TimeshiftMinutes", 30) * 60;
            const int32_t held = ts.Timeshift ? static_cast<int32_t>(std::min<int64_t>((Now() - ts.StartMs) / 1000, limit)) : 0;
            *running = ts.Timeshift;
            *position = std::min(ts.Position, held);
            *buffered = held;
            *reserved = 0;
            *buffering = ts.Timeshift && held < limit;
            *word1 = 0;
            *word2 = 0;
            *state = ts.Timeshift ? ts.State : 0;
            *rate = ts.Rate;
        }
    }
    call.Out(running);
    call.Out(position);
    call.Out(buffered);
    call.Out(reserved);
    call.Out(buffering);
    call.Out(word1);
    call.Out(word2);
    call.Out(state);
    call.Out(rate);
    return call.Return(result);
}

int32_t VELK_Set_Timeshift_Interval(uint8_t minutes)
{
    Sim::Call call("VELK_Set_Timeshift_Interval", minutes);
    if (call.Run())
        Tv().SetValue("TimeshiftMinutes", minutes);
    return call.Return(VELK_OK);
}

int32_t VELK_Get_Timeshift_Interval(uint8_t* minutes)
{
    Sim::Call call("VELK_Get_Timeshift_Interval", minutes);
    if (call.Run() && minutes)
        *minutes = static_cast<uint8_t>(Tv().Value("TimeshiftMinutes", 30));
    call.Out(minutes);
    return call.Return(minutes ? VELK_OK : VELK_ERROR_ARGUMENT);
}

int32_t VELK_Get_All_Recorded_Show_Counts(int32_t* count, int32_t* ids)
{
    Sim::Call call("VELK_Get_All_Recorded_Show_Counts", count, ids);
    int32_t result = VELK_OK;
    if (call.Run())
        result = ListRecordings("", count, ids, 0);
    // A test may claim more shows than the id list holds.
    call.Out(count);
    return call.Return(result);
}

int32_t VELK_Get_Recorded_Show(int32_t id, VelkRecordedShow* show)
{
    Sim::Call call("VELK_Get_Recorded_Show", id, show);
    int32_t result = VELK_OK;
    if (call.Run()) {
        Sim::Database::Statement query(Database(), (std::string(kRecordedColumns) + "WHERE id = ?").c_str());
        if (!show)
            result = VELK_ERROR_ARGUMENT;
        else if (!query.Bind(id).Ok())
            result = VELK_ERROR;
        else if (!query.Next())
            result = VELK_ERROR_NOT_FOUND;
        else
            FillShow(query, *show);
    }
    call.OutBytes(show, sizeof(VelkRecordedShow));
    return call.Return(result);
}

int32_t VELK_Get_All_Recorded_Show_Counts_with_Path(const char* path, int32_t* count, int32_t* ids, int32_t sort)
{
    Sim::Call call("VELK_Get_All_Recorded_Show_Counts_with_Path", Sim::Text {path, VELK_PATH_SIZE}, count, ids, sort);
    int32_t result = VELK_OK;
    if (call.Run())
        result = path ? ListRecordings(Bounded(path, VELK_PATH_SIZE - 1), count, ids, sort) : VELK_ERROR_ARGUMENT;
    call.Out(count);
    return call.Return(result);
}

int32_t VELK_Get_Recorded_Show_with_Path(const char* path, int32_t id, VelkRecordedShow* show)
{
    Sim::Call call("VELK_Get_Recorded_Show_with_Path", Sim::Text {path, VELK_PATH_SIZE}, id, show);
    int32_t result = VELK_OK;
    if (call.Run()) {
        Sim::Database::Statement query(Database(), (std::string(kRecordedColumns) + "WHERE id = ?").c_str());
        if (!show || !path)
            result = VELK_ERROR_ARGUMENT;
        else if (!query.Bind(id).Ok())
            result = VELK_ERROR;
        else if (!query.Next())
            result = VELK_ERROR_NOT_FOUND;
        else
            FillShow(query, *show);
    }
    call.OutBytes(show, sizeof(VelkRecordedShow));
    return call.Return(result);
}

int32_t VELK_Delete_Recorded_Show(int32_t id)
{
    Sim::Call call("VELK_Delete_Recorded_Show", id);
    if (!call.Run())
        return call.Return(VELK_OK);
    return call.Return(DeleteRecording(id));
}

int32_t VELK_Delete_Recorded_Show_with_Path(const char* path, int32_t id)
{
    Sim::Call call("VELK_Delete_Recorded_Show_with_Path", Sim::Text {path, VELK_PATH_SIZE}, id);
    if (!call.Run())
        return call.Return(VELK_OK);
    if (!path)
        return call.Return(VELK_ERROR_ARGUMENT);
    return call.Return(DeleteRecording(id));
}

int32_t VELK_Record_Playback_Play(const char* path, const char* title)
{
    Sim::Call call("VELK_Record_Playback_Play", Sim::Text {path, VELK_PATH_SIZE}, Sim::Text {title, 64});
    if (!call.Run())
        return call.Return(VELK_OK);
    if (!path || !title)
        return call.Return(VELK_ERROR_ARGUMENT);
    // The title names the recording: its id, or its title text.
    Sim::Database::Statement query(Database(),
                                   "SELECT id, duration, title, position FROM recorded WHERE title = ? OR id = ? "
                                   "ORDER BY id DESC LIMIT 1");
    const std::string text = Bounded(title, 63);
    query.Bind(text).Bind(std::atoll(text.c_str()));
    if (!query.Ok() || !query.Next())
        return call.Return(VELK_ERROR_NOT_FOUND);
    {
        std::lock_guard lock(Recorder().Lock);
        PlaybackState& playback = Recorder().Playback;
        playback = PlaybackState {true, query.Int(0), 1, 1, query.Int(3) * 1000, std::max<int64_t>(query.Int(1), 1) * 1000,
                                  Now()};
    }
    Sim::VideoPicture::Instance().Show("Recording: " + query.Text(2), static_cast<uint32_t>(query.Int(0)));
    PostPlaybackStatus(1);
    // The end of the recording is reported when it is reached.
    Sim::Scheduler::Instance().Cancel("playback-end");
    Sim::Scheduler::Instance().After(
        (query.Int(1) - query.Int(3)) * 1000,
        [] {
            {
                std::lock_guard lock(Recorder().Lock);
                PlaybackState& playback = Recorder().Playback;
                AdvancePlayback(playback);
                if (!playback.Active || playback.PositionMs < playback.LengthMs)
                    return;
                playback.Active = false;
                playback.State = 0;
            }
            PostPlaybackStatus(3);
        },
        "playback-end");
    return call.Return(VELK_OK);
}

namespace {

int32_t ChangePlayback(Sim::Call& call, const std::function<void(PlaybackState&)>& change, int32_t status)
{
    if (!call.Run())
        return call.Return(VELK_OK);
    {
        std::lock_guard lock(Recorder().Lock);
        PlaybackState& playback = Recorder().Playback;
        if (!playback.Active)
            return call.Return(VELK_ERROR_STATE);
        AdvancePlayback(playback);
        change(playback);
    }
    if (status)
        PostPlaybackStatus(status);
    return call.Return(VELK_OK);
}

}  // namespace

int32_t VELK_Record_Playback_Pause(void)
{
    Sim::Call call("VELK_Record_Playback_Pause");
    return ChangePlayback(call, [](PlaybackState& p) { p.State = p.State == 2 ? 1 : 2; }, 2);
}

int32_t VELK_Record_Playback_Stop(int8_t keepPosition)
{
    Sim::Call call("VELK_Record_Playback_Stop", keepPosition);
    int64_t id = 0;
    int64_t position = 0;
    const int32_t result = ChangePlayback(
        call,
        [&](PlaybackState& p) {
            id = p.RecordId;
            position = keepPosition ? p.PositionMs / 1000 : 0;
            p.Active = false;
            p.State = 0;
        },
        4);
    if (id) {
        Sim::Database::Statement update(Database(), "UPDATE recorded SET position = ? WHERE id = ?");
        update.Bind(position).Bind(id).Execute();
        Sim::Scheduler::Instance().Cancel("playback-end");
        Tv().Reacquire(0, 200);
    }
    return result;
}

int32_t VELK_Record_Playback_Fast_Forward(void)
{
    Sim::Call call("VELK_Record_Playback_Fast_Forward");
    return ChangePlayback(call, [](PlaybackState& p) {
        p.State = 3;
        p.Rate = std::min(p.Rate < 2 ? 2 : p.Rate * 2, 32);
    }, 0);
}

int32_t VELK_Record_Playback_Fast_Backward(void)
{
    Sim::Call call("VELK_Record_Playback_Fast_Backward");
    return ChangePlayback(call, [](PlaybackState& p) {
        p.State = 4;
        p.Rate = std::max(p.Rate > -2 ? -2 : p.Rate * 2, -32);
    }, 0);
}

int32_t VELK_Record_Playback_Skip_Forward(int32_t seconds)
{
    Sim::Call call("VELK_Record_Playback_Skip_Forward", seconds);
    return ChangePlayback(call, [seconds](PlaybackState& p) {
        p.PositionMs = std::min<int64_t>(p.PositionMs + seconds * 1000ll, p.LengthMs);
    }, 0);
}

int32_t VELK_Record_Playback_Skip_Backward(int32_t seconds)
{
    Sim::Call call("VELK_Record_Playback_Skip_Backward", seconds);
    return ChangePlayback(call, [seconds](PlaybackState& p) {
        p.PositionMs = std::max<int64_t>(p.PositionMs - seconds * 1000ll, 0);
    }, 0);
}

int32_t VELK_Record_Playback_GetStatus(VelkPlaybackStatus* status)
{
    Sim::Call call("VELK_Record_Playback_GetStatus", status);
    int32_t result = VELK_OK;
    if (call.Run()) {
        std::lock_guard lock(Recorder().Lock);
        PlaybackState& playback = Recorder().Playback;
        if (!status) {
            result = VELK_ERROR_ARGUMENT;
        } else {
            AdvancePlayback(playback);
            std::memset(status, 0, sizeof *status);
            status->PlayState = playback.Active ? playback.State : 0;
            status->PositionMs = static_cast<uint32_t>(playback.PositionMs);
            status->Playing = playback.Active;
            status->LengthMs = static_cast<uint32_t>(playback.LengthMs);
            status->Rate = playback.Rate;
        }
    }
    call.OutBytes(status, sizeof(VelkPlaybackStatus));
    return call.Return(result);
}

int32_t VELK_Record_Playback_Update_TitleName(const char* path, int32_t id, const char* title)
{
    Sim::Call call("VELK_Record_Playback_Update_TitleName", Sim::Text {path, VELK_PATH_SIZE}, id, Sim::Text {title, 64});
    if (!call.Run())
        return call.Return(VELK_OK);
    if (!path || !title)
        return call.Return(VELK_ERROR_ARGUMENT);
    Sim::Database::Statement update(Database(), "UPDATE recorded SET title = ? WHERE id = ?");
    if (!update.Bind(Bounded(title, 63)).Bind(id).Execute())
        return call.Return(VELK_ERROR);
    return call.Return(Database().Changes() ? VELK_OK : VELK_ERROR_NOT_FOUND);
}

int32_t VELK_Delete_File(const char* path)
{
    Sim::Call call("VELK_Delete_File", Sim::Text {path, VELK_FILE_PATH_SIZE});
    if (!call.Run())
        return call.Return(VELK_OK);
    std::string resolved;
    // Only files of the USB disk can be deleted; ".." cannot leave it.
    if (!path || !OnUsb(Bounded(path, VELK_FILE_PATH_SIZE - 1), resolved))
        return call.Return(VELK_ERROR_ARGUMENT);
    return call.Return(unlink(resolved.c_str()) == 0 ? VELK_OK : VELK_ERROR_NOT_FOUND);
}

int32_t VELK_Get_File_Size(const char* path, uint32_t* size)
{
    Sim::Call call("VELK_Get_File_Size", Sim::Text {path, VELK_FILE_PATH_SIZE}, size);
    int32_t result = VELK_OK;
    if (call.Run()) {
        std::string resolved;
        struct stat info {};
        if (!path || !size || !OnUsb(Bounded(path, VELK_FILE_PATH_SIZE - 1), resolved))
            result = VELK_ERROR_ARGUMENT;
        else if (stat(resolved.c_str(), &info) != 0)
            result = VELK_ERROR_NOT_FOUND;
        else {
            const uint64_t bytes = static_cast<uint64_t>(info.st_size);
            size[0] = static_cast<uint32_t>(bytes);
            size[1] = static_cast<uint32_t>(bytes >> 32);
        }
    }
    if (size)
        call.OutBytes(size, 2 * sizeof(uint32_t));
    return call.Return(result);
}

int32_t VELK_Get_USB_MountPoint(int8_t* mounted, char* mountPoint)
{
    Sim::Call call("VELK_Get_USB_MountPoint", mounted, mountPoint);
    if (call.Run() && mounted && mountPoint) {
        *mounted = UsbMounted();
        CopyText(mountPoint, VELK_PATH_SIZE, *mounted ? kUsbMount : "");
    }
    call.Out(mounted);
    call.OutBytes(mountPoint, VELK_PATH_SIZE);
    return call.Return(mounted && mountPoint ? VELK_OK : VELK_ERROR_ARGUMENT);
}

int32_t VELK_Get_USB_MountPoint_File(int8_t* mounted, char* mountPoint, char* fileSystem)
{
    Sim::Call call("VELK_Get_USB_MountPoint_File", mounted, mountPoint, fileSystem);
    if (call.Run() && mounted && mountPoint && fileSystem) {
        *mounted = UsbMounted();
        CopyText(mountPoint, VELK_PATH_SIZE, *mounted ? kUsbMount : "");
        CopyText(fileSystem, VELK_PATH_SIZE, *mounted ? "vfat" : "");
    }
    call.Out(mounted);
    call.OutBytes(mountPoint, VELK_PATH_SIZE);
    call.OutBytes(fileSystem, VELK_PATH_SIZE);
    return call.Return(mounted && mountPoint && fileSystem ? VELK_OK : VELK_ERROR_ARGUMENT);
}

int32_t VELK_CheckUSB_Space(const char* mountPoint, uint32_t* totalKiB, uint32_t* freeKiB)
{
    Sim::Call call("VELK_CheckUSB_Space", Sim::Text {mountPoint, VELK_PATH_SIZE}, totalKiB, freeKiB);
    int32_t result = VELK_OK;
    if (call.Run()) {
        std::string resolved;
        struct statvfs space {};
        if (!mountPoint || !totalKiB || !freeKiB || !OnUsb(Bounded(mountPoint, VELK_PATH_SIZE - 1), resolved))
            result = VELK_ERROR_ARGUMENT;
        else if (!UsbMounted() || statvfs(resolved.c_str(), &space) != 0)
            result = VELK_ERROR_NO_MEDIA;
        else {
            // A 16 GB stick at most, whatever disk the folder lives on.
            const uint64_t total = std::min<uint64_t>(static_cast<uint64_t>(space.f_blocks) * space.f_frsize >> 10,
                                                      16ull * 1024 * 1024);
            const uint64_t free = std::min<uint64_t>(static_cast<uint64_t>(space.f_bavail) * space.f_frsize >> 10, total);
            *totalKiB = static_cast<uint32_t>(total);
            *freeKiB = static_cast<uint32_t>(free);
        }
    }
    call.Out(totalKiB);
    call.Out(freeKiB);
    return call.Return(result);
}

int32_t VELK_Get_USB_MountPoint_Count(int32_t* status, int32_t* count, char* first, char* second)
{
    Sim::Call call("VELK_Get_USB_MountPoint_Count", status, count, first, second);
    if (call.Run() && status && count && first && second) {
        const bool mounted = UsbMounted();
        *status = mounted ? 1 : 0;
        *count = mounted ? 1 : 0;
        CopyText(first, VELK_PATH_SIZE, mounted ? kUsbMount : "");
        CopyText(second, VELK_PATH_SIZE, "");
    }
    call.Out(status);
    call.Out(count);
    call.OutBytes(first, VELK_PATH_SIZE);
    call.OutBytes(second, VELK_PATH_SIZE);
    return call.Return(status && count && first && second ? VELK_OK : VELK_ERROR_ARGUMENT);
}

int32_t VELK_USB_Format_Start(void)
{
    Sim::Call call("VELK_USB_Format_Start");
    if (!call.Run())
        return call.Return(VELK_OK);
    if (!UsbMounted())
        return call.Return(VELK_ERROR_NO_MEDIA);
    // Formatting empties the disk's recordings after a few seconds.
    Sim::Scheduler::Instance().After(3000, [] {
        std::vector<std::string> paths;
        {
            Sim::Database::Statement query(Database(), "SELECT path FROM recorded");
            while (query.Next())
                paths.push_back(query.Text(0));
        }
        for (const auto& path : paths)
            if (!path.empty() && Kit::IsWithin(Kit::ResolvePath(kUsbMount), Kit::ResolvePath(path)))
                unlink(Kit::ResolvePath(path).c_str());
        Sim::Database::Statement clear(Database(), "DELETE FROM recorded");
        const bool ok = clear.Execute();
        Sim::PayloadWriter writer;
        writer.Word(ok ? 0 : 1);
        Sim::EventBus::Instance().Deliver(VelkEvent::UsbFormat, writer.Take());
    });
    return call.Return(VELK_OK);
}

int32_t VELK_USB_Test(void)
{
    Sim::Call call("VELK_USB_Test");
    if (!call.Run())
        return call.Return(VELK_OK);
    if (!UsbMounted())
        return call.Return(VELK_ERROR_NO_MEDIA);
    Sim::Scheduler::Instance().After(
        2000,
        [] {
            uint32_t total = 0;
            uint32_t free = 0;
            struct statvfs space {};
            if (statvfs(Kit::ResolvePath(kUsbMount).c_str(), &space) == 0) {
                total = static_cast<uint32_t>(std::min<uint64_t>(
                    static_cast<uint64_t>(space.f_blocks) * space.f_frsize >> 10, 16ull * 1024 * 1024));
                free = static_cast<uint32_t>(std::min<uint64_t>(
                    static_cast<uint64_t>(space.f_bavail) * space.f_frsize >> 10, total));
            }
            Sim::PayloadWriter writer;
            writer.Word(1).Word(0).UWord(total).UWord(free).Double(12.5).TextField("vfat", 32);
            Sim::EventBus::Instance().Deliver(VelkEvent::PvrPerfStatus, writer.Take());
        },
        "usb-test");
    return call.Return(VELK_OK);
}

int32_t VELK_USB_Test_Abort(void)
{
    Sim::Call call("VELK_USB_Test_Abort");
    if (call.Run())
        Sim::Scheduler::Instance().Cancel("usb-test");
    return call.Return(VELK_OK);
}

}
