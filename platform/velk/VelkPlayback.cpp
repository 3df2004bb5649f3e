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

// Playback of a recorded show: play, pause, stop, wind and skip, status.

using namespace Velk;

namespace {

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

}  // namespace

extern "C" {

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

}
