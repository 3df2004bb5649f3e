#include "platform/velk/VelkRecorder.h"

#include "kit/system/Paths.h"
#include "kit/system/SafeFile.h"
#include "platform/db/Database.h"
#include "platform/db/Guide.h"
#include "platform/sim/EventBus.h"
#include "platform/sim/Scheduler.h"
#include "platform/sim/VelkEvents.h"
#include "platform/sim/VideoPicture.h"
#include "platform/velk/Recorder.h"
#include "platform/velk/Settings.h"
#include "platform/velk/VelkRecording.h"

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
#include <tuple>
#include <unistd.h>
#include <utility>
#include <vector>

// The recorder's recordings: starting and stopping them on a tuner, and the
// recorded shows on the USB disk.

using namespace Velk;

namespace Velk {

Sim::Database& Database()
{
    return Sim::Database::Instance();
}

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
    // The disk is the folder itself: a link in its place is no disk. A stick
    // pulled out is none either, whatever its folder still holds.
    if (!Tv().MediumPluggedIn(kUsbMedium))
        return false;
    struct stat info {};
    return lstat(Kit::ResolvePath(kUsbMount).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void PostRecordStatus(int32_t tuner, int32_t status)
{
    Sim::PayloadWriter writer;
    writer.Word(tuner).Word(0).Word(status);
    Sim::EventBus::Instance().Post(VelkEvent::RecordStatus, writer.Take());
}

void PostPlaybackStatus(int32_t value)
{
    // Word 2 carries the device status (0: the disk is fine).
    Sim::PayloadWriter writer;
    writer.Word(0).Word(0).Word(0).Word(value);
    Sim::EventBus::Instance().Post(VelkEvent::RecordPlaybackStatus, writer.Take());
}

int32_t PlaySpeed(int32_t state, int32_t rate)
{
    const int32_t fast = 1 << (std::clamp(rate, 1, 9) - 1);
    switch (state) {
    case Playing:
        return 1;
    case FastForward:
        return fast;
    case FastBackward:
        return -fast;
    default:
        return 0;
    }
}

void Wind(int32_t& state, int32_t& rate, int32_t windState)
{
    if (state == windState) {
        rate = rate >= 9 ? 1 : rate + 1;
    } else {
        state = windState;
        rate = 2;
    }
}

void TogglePause(int32_t& state, int32_t& rate)
{
    state = state == Paused ? Playing : Paused;
    rate = 1;
}

std::string RecordingFile(int64_t id)
{
    char name[32];
    std::snprintf(name, sizeof name, "/rec%04lld.mpg", static_cast<long long>(id));
    return std::string(kUsbMount) + name;
}

std::string IndexFile(const std::string& recording)
{
    return recording.size() > 3 ? recording.substr(0, recording.size() - 3) + "nav" : recording;
}

std::string RatingColumn(int32_t rating)
{
    return rating != 0 ? std::to_string(rating) : std::string();
}

// Starts a recording on a tuner; the status code of the outcome.
int32_t StartRecording(int32_t tuner, int32_t major, int32_t minor, int32_t timerId, int64_t timerEnd,
                       const std::string& title, int64_t showStart)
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
    // The tuner takes the channel from the map the set is on.
    int32_t map = 0;
    {
        std::lock_guard tvLock(Tv().Lock());
        channel = Tv().FindChannel(major, minor);
        if (channel) {
            station = channel->Name;
            strength = channel->Strength;
            map = Tv().Medium();
        }
    }
    if (!channel)
        return 12;
    if (minor == 0)
        return 8;
    if (strength < 20)
        return 11;
    if (const std::optional<UsbSpace> space = UsbDiskSpace(); space && space->FreeKiB < 600ull * 1024)
        return 5;
    const int64_t start = Tv().LocalSeconds();
    const Sim::Guide::ShowFacts show = Sim::Guide::FactsAt(major, minor, showStart != 0 ? showStart : start);
    // A manual timer's schedule carries "---" for a title: its recording is
    // named after the programme it records, as one without a schedule is.
    std::string showTitle = title == "---" ? std::string() : title;
    if (showTitle.empty())
        showTitle = show.Found ? show.Title : station;
    Sim::Database::Statement insert(Database(),
                                    "INSERT INTO recorded (major, minor, tuner, start, stop, duration, station, "
                                    "title, description, rating, captions, map_id, path, status) VALUES (?, ?, ?, ?, ?, "
                                    "0, ?, ?, ?, ?, ?, ?, '', 1)");
    if (!insert.Bind(major)
             .Bind(minor)
             .Bind(tuner)
             .Bind(start)
             .Bind(start)
             .Bind(station)
             .Bind(showTitle)
             .Bind(show.Description)
             .Bind(RatingColumn(show.Rating))
             .Bind(show.Captions ? 1 : 0)
             .Bind(map)
             .Execute())
        return 12;
    const int64_t id = Database().LastInsertId();
    const std::string relative = RecordingFile(id);
    // A link standing at either name is replaced, never followed.
    Kit::ReplaceFile(Kit::ResolvePath(relative), "simulated transport stream\n");
    Kit::ReplaceFile(Kit::ResolvePath(IndexFile(relative)), "simulated index\n");
    Sim::Database::Statement path(Database(), "UPDATE recorded SET path = ? WHERE id = ?");
    path.Bind(relative).Bind(id).Execute();
    // The index is a file like any other; the stream counts as a recording.
    UsbDiskChanged();
    state.Recording = true;
    state.RecordId = id;
    state.TimerId = timerId;
    state.TimerEnd = timerEnd;
    if (timerId >= 0) {
        Sim::Database::Statement status(Database(), "UPDATE scheduled SET status = 1 WHERE timer_id = ?");
        status.Bind(timerId).Execute();
        // The tuner's active timer names the timer it records for, as the
        // lists ask before a schedule is edited or deleted.
        Tv().SetValue("ActiveTimer." + std::to_string(tuner), timerId);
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
    RecordingsChanged();
    if (state.TimerId >= 0) {
        Sim::Database::Statement status(Database(), "UPDATE scheduled SET status = 19 WHERE timer_id = ?");
        status.Bind(state.TimerId).Execute();
        if (Tv().Value("ActiveTimer." + std::to_string(tuner), -1) == state.TimerId)
            Tv().SetValue("ActiveTimer." + std::to_string(tuner), -1);
    }
    state.Recording = false;
    state.TimerId = -1;
    return true;
}

// A path from a caller must name something on the USB disk.
bool OnUsb(const std::string& path, std::string& resolved)
{
    if (path.empty() || path[0] != '/')
        return false;
    resolved = Kit::ResolvePath(path);
    return Kit::IsWithin(Kit::ResolvePath(kUsbMount), resolved);
}

}  // namespace Velk

namespace {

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
    // A rating that is not a number (an empty one among them) is none.
    show.RatingCode = static_cast<int32_t>(std::strtol(row.Text(13).c_str(), nullptr, 10));
    show.Captions = row.Int(14) != 0 ? 1 : 0;
    show.MapId = static_cast<uint8_t>(row.Int(15));
}

// One show by its id. A list reads its shows one by one, thousands of them:
// the statement is prepared once and kept, and the reads share the read
// transaction the listing opened.
constexpr const char* kShowById =
    "SELECT id, major, minor, tuner, start, stop, duration, station, title, description, path, status, position, "
    "rating, captions, map_id FROM recorded WHERE id = ?";

int32_t ReadShow(int32_t id, VelkRecordedShow& show)
{
    Sim::Database::Statement query(Database(), kShowById, Sim::Database::Statement::Kept {});
    if (!query.Bind(id).Ok())
        return VELK_ERROR;
    if (!query.Next())
        return VELK_ERROR_NOT_FOUND;
    FillShow(query, show);
    return VELK_OK;
}

// The recordings on a disk path (every path starts with an empty one), or
// the recording history: the shows recorded whose entry the viewer has not
// deleted from it, their files there or not.
enum class Listing { OnPath, History };

int32_t ListRecordings(Listing listing, const std::string& path, int32_t* count, int32_t* ids, int32_t sort)
{
    if (!count || !ids)
        return VELK_ERROR_ARGUMENT;
    // Each list is read from an index that orders it alone: the whole disk's
    // without a look at each row for its path, the history's with its flag.
    // The rows are read in the list's order and no further than the id list
    // holds: a disk of many recordings costs the rows answered, not all.
    std::string sql = listing == Listing::History ? "SELECT id FROM recorded WHERE in_history = 1 ORDER BY "
                      : path.empty()              ? "SELECT id FROM recorded ORDER BY "
                                                  : "SELECT id FROM recorded WHERE path LIKE ? ESCAPE '\\' ORDER BY ";
    sql += sort == 1 ? "title, id" : "start DESC, id DESC";
    sql += " LIMIT " + std::to_string(VELK_MAX_RECORDED_SHOWS);
    Sim::Database::Statement query(Database(), sql.c_str());
    if (listing == Listing::OnPath && !path.empty()) {
        std::string pattern;
        for (char c : path) {
            if (c == '%' || c == '_' || c == '\\')
                pattern += '\\';
            pattern += c;
        }
        pattern += '%';
        query.Bind(pattern);
    }
    if (!query.Ok())
        return VELK_ERROR;
    int32_t n = 0;
    while (n < VELK_MAX_RECORDED_SHOWS && query.Next())
        ids[n++] = static_cast<int32_t>(query.Int(0));
    *count = n;
    // The list's shows are read next, one by one: in one read transaction
    // (a caller that reads fewer ends it with its next other query).
    Database().ReadRows(n);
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
    if (!path.empty() && Kit::IsWithin(Kit::ResolvePath(kUsbMount), Kit::ResolvePath(path))) {
        unlink(Kit::ResolvePath(path).c_str());
        unlink(Kit::ResolvePath(IndexFile(path)).c_str());
        UsbDiskChanged();
    }
    Sim::Database::Statement remove(Database(), "DELETE FROM recorded WHERE id = ?");
    return remove.Bind(id).Execute() ? VELK_OK : VELK_ERROR;
}

// Takes a show out of the recording history: its entry goes from the list
// of shows recorded, while the recording and its files stay on the disk
// until they are deleted from the disk's recordings.
int32_t ForgetRecording(int64_t id)
{
    Sim::Database::Statement forget(Database(), "UPDATE recorded SET in_history = 0 WHERE id = ? AND in_history = 1");
    if (!forget.Bind(id).Execute())
        return VELK_ERROR;
    return Database().Changes() > 0 ? VELK_OK : VELK_ERROR_NOT_FOUND;
}

}  // namespace

namespace Velk {

void RemovableMediumChanged()
{
    UsbDiskChanged();
    if (UsbMounted())
        return;
    for (int32_t tuner = 0; tuner < 2; ++tuner) {
        bool timeshifted = false;
        {
            std::lock_guard lock(Recorder().Lock);
            timeshifted = std::exchange(Recorder().Tuners[tuner].Timeshift, false);
        }
        // What was recorded so far stays listed; the disk that holds it went.
        if (StopRecording(tuner, 19))
            PostRecordStatus(tuner, 4);
        if (timeshifted)
            PostRecordStatus(tuner, 14);
    }
}

void ResetRecorder()
{
    std::lock_guard lock(Recorder().Lock);
    Recorder().Tuners[0] = TunerState {};
    Recorder().Tuners[1] = TunerState {};
    Recorder().Playback = PlaybackState {};
    Recorder().Watching = false;
    Recorder().Conflicts.clear();
    Recorder().Recorded.fill(0);
    Recorder().Warned.fill(0);
    // What was counted of the last set's disk goes with it.
    UsbDiskChanged();
}

}  // namespace Velk

extern "C" {

int32_t VELK_RECORDING_START_WITH_TRY(int32_t tuner, int32_t major, int32_t minor, int32_t flags, int32_t tries)
{
    Sim::Call call("VELK_RECORDING_START_WITH_TRY", tuner, major, minor, flags, tries);
    if (!call.Run())
        return call.Return(VELK_OK);
    const int32_t status = StartClaimedRecording(tuner, major, minor);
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
    if (call.Run() && !Tv().SetValue("RecordAll." + std::to_string(tuner), value != 0))
        return call.Return(VELK_ERROR);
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

int32_t VELK_Get_All_Recorded_Show_Counts(int32_t* count, int32_t* ids)
{
    Sim::Call call("VELK_Get_All_Recorded_Show_Counts", count, ids);
    int32_t result = VELK_OK;
    if (call.Run())
        result = ListRecordings(Listing::History, "", count, ids, 0);
    // A test may claim more shows than the id list holds.
    call.Out(count);
    return call.Return(result);
}

int32_t VELK_Get_Recorded_Show(int32_t id, VelkRecordedShow* show)
{
    Sim::Call call("VELK_Get_Recorded_Show", id, show);
    int32_t result = VELK_OK;
    if (call.Run())
        result = show ? ReadShow(id, *show) : VELK_ERROR_ARGUMENT;
    call.OutBytes(show, sizeof(VelkRecordedShow));
    return call.Return(result);
}

int32_t VELK_Get_All_Recorded_Show_Counts_with_Path(const char* path, int32_t* count, int32_t* ids, int32_t sort)
{
    Sim::Call call("VELK_Get_All_Recorded_Show_Counts_with_Path", Sim::Text {path, VELK_PATH_SIZE}, count, ids, sort);
    int32_t result = VELK_OK;
    if (call.Run())
        result = path ? ListRecordings(Listing::OnPath, Bounded(path, VELK_PATH_SIZE - 1), count, ids, sort)
                      : VELK_ERROR_ARGUMENT;
    call.Out(count);
    return call.Return(result);
}

int32_t VELK_Get_Recorded_Show_with_Path(const char* path, int32_t id, VelkRecordedShow* show)
{
    Sim::Call call("VELK_Get_Recorded_Show_with_Path", Sim::Text {path, VELK_PATH_SIZE}, id, show);
    int32_t result = VELK_OK;
    if (call.Run())
        result = show && path ? ReadShow(id, *show) : VELK_ERROR_ARGUMENT;
    call.OutBytes(show, sizeof(VelkRecordedShow));
    return call.Return(result);
}

int32_t VELK_Delete_Recorded_Show(int32_t id)
{
    Sim::Call call("VELK_Delete_Recorded_Show", id);
    if (!call.Run())
        return call.Return(VELK_OK);
    return call.Return(ForgetRecording(id));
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
}
