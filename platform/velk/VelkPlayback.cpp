/*
 * Simulates a running playback without any stream: the position is worked out from elapsed
 * scheduler time and the current speed whenever it is needed. The one playback state lives in the
 * recorder and is read and changed under its lock. A change first settles the position at the old
 * speed, then alters the state, then plans a callback for the moment the position will reach an
 * end of the recording. That callback finishes or turns the playback and posts the status. The
 * resume point is kept in the recorded table, apart from this state.
 */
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

constexpr const char* kEdgeTag = "playback-edge";

// The playback position now.
void AdvancePlayback(PlaybackState& playback)
{
    // Elapsed time times speed: 500 ms at fast-forward rate 3, which is speed 4, adds 2000 ms. The
    // time stamp moves on even while nothing plays, so idle time is not counted later.
    const int64_t now = Now();
    if (playback.Active)
        playback.PositionMs = std::clamp<int64_t>(playback.PositionMs + (now - playback.UpdatedMs) *
                                                                            PlaySpeed(playback.State, playback.Rate),
                                                  0, playback.LengthMs);
    playback.UpdatedMs = now;
}

// Declared ahead because EdgeReached and ScheduleEdge refer to each other.
void ScheduleEdge(const PlaybackState& playback);

// The resume point of a recording, in seconds (0: none).
void StorePosition(int64_t id, int64_t seconds)
{
    Sim::Database::Statement update(Database(), "UPDATE recorded SET position = ? WHERE id = ?");
    update.Bind(seconds).Bind(id).Execute();
}

// Playing reached the end of the recording, or winding back its start.
void EdgeReached()
{
    // Both results are carried out of the locked block, so the database write and the event come
    // after the lock is released.
    int32_t reached = 0;
    int64_t ended = 0;
    {
        std::lock_guard lock(Recorder().Lock);
        PlaybackState& playback = Recorder().Playback;
        AdvancePlayback(playback);
        const int32_t speed = PlaySpeed(playback.State, playback.Rate);
        // A playback stopped before this callback got the lock has nothing to report.
        if (!playback.Active)
            return;
        if (speed > 0 && playback.PositionMs >= playback.LengthMs) {
            // With Active cleared, ScheduleEdge below plans nothing more. The position stays at
            // the full length, where GetStatus still reports it.
            playback.Active = false;
            playback.State = Stopped;
            playback.Rate = 0;
            ended = playback.RecordId;
            reached = 5;
        } else if (speed < 0 && playback.PositionMs <= 0) {
            // At the start the recording plays on at normal speed, so the next edge planned is its
            // end.
            playback.State = Playing;
            playback.Rate = 1;
            reached = 6;
        }
        // If neither edge was reached, this plans the remaining distance again.
        ScheduleEdge(playback);
    }
    // A recording watched to its end has nothing left to resume.
    if (ended)
        StorePosition(ended, 0);
    if (reached)
        PostPlaybackStatus(reached);
}

// Plans the report of the next edge at the current speed.
void ScheduleEdge(const PlaybackState& playback)
{
    // The shared tag keeps at most one edge pending; a leftover one would fire at a time worked
    // out for an older speed.
    Sim::Scheduler::Instance().Cancel(kEdgeTag);
    const int64_t speed = playback.Active ? PlaySpeed(playback.State, playback.Rate) : 0;
    // Paused or stopped, no edge comes nearer, and the division below needs a speed other than
    // zero.
    if (speed == 0)
        return;
    // The delay is rounded up so the edge is truly reached when the callback runs: 10001 ms left
    // at speed 4 gives 2501 ms, while 2500 would stop 1 ms short.
    const int64_t distance = speed > 0 ? playback.LengthMs - playback.PositionMs : playback.PositionMs;
    const int64_t step = speed > 0 ? speed : -speed;
    Sim::Scheduler::Instance().After((distance + step - 1) / step, EdgeReached, kEdgeTag);
}

// Runs a change on the active playback with the lock held; without one it returns VELK_ERROR_STATE
// and the change is not called.
int32_t ChangePlayback(Sim::Call& call, const std::function<void(PlaybackState&)>& change)
{
    if (!call.Run())
        return call.Return(VELK_OK);
    std::lock_guard lock(Recorder().Lock);
    PlaybackState& playback = Recorder().Playback;
    if (!playback.Active)
        return call.Return(VELK_ERROR_STATE);
    // Must come before the change, or the time already passed would count at the new speed.
    AdvancePlayback(playback);
    change(playback);
    ScheduleEdge(playback);
    return call.Return(VELK_OK);
}

}  // namespace

extern "C" {

int32_t VELK_Record_Playback_Play(const char* path, int32_t recordId, int32_t mode, uint32_t startMs)
{
    Sim::Call call("VELK_Record_Playback_Play", Sim::Text {path, VELK_PATH_SIZE}, recordId, mode, startMs);
    if (!call.Run())
        return call.Return(VELK_OK);
    if (!path)
        return call.Return(VELK_ERROR_ARGUMENT);
    Sim::Database::Statement query(Database(), "SELECT id, duration, title FROM recorded WHERE id = ?");
    query.Bind(static_cast<int64_t>(recordId));
    if (!query.Ok() || !query.Next())
        return call.Return(VELK_ERROR_NOT_FOUND);
    {
        std::lock_guard lock(Recorder().Lock);
        PlaybackState& playback = Recorder().Playback;
        // A recording still running has duration 0 in its row, so the length is at least one
        // second. A start beyond the end is capped: 90000 ms into a 60-second recording starts at
        // 60000, and the edge is due at once.
        const int64_t length = std::max<int64_t>(query.Int(1), 1) * 1000;
        playback =
            PlaybackState {true, query.Int(0), Playing, 1, std::min<int64_t>(int64_t {startMs}, length), length, Now()};
        ScheduleEdge(playback);
    }
    Sim::VideoPicture::Instance().Show("Recording: " + query.Text(2), static_cast<uint32_t>(query.Int(0)));
    return call.Return(VELK_OK);
}

int32_t VELK_Record_Playback_Pause(void)
{
    Sim::Call call("VELK_Record_Playback_Pause");
    // Pausing a wind drops its rate: the next call resumes normal play, not the wind.
    return ChangePlayback(call, [](PlaybackState& p) { TogglePause(p.State, p.Rate); });
}

int32_t VELK_Record_Playback_Stop(int8_t keepPosition)
{
    Sim::Call call("VELK_Record_Playback_Stop", keepPosition);
    // The id stays 0 unless the change ran, so a stop with nothing playing touches neither the
    // resume point nor the tuner.
    int64_t id = 0;
    int64_t position = 0;
    const int32_t result = ChangePlayback(call, [&](PlaybackState& p) {
        id = p.RecordId;
        // Whole seconds, as StorePosition expects: 61900 ms is kept as 61.
        position = p.PositionMs / 1000;
        p.Active = false;
        p.State = Stopped;
        p.Rate = 0;
    });
    if (id) {
        // Only a stop that keeps the position moves the resume point; any
        // other stop (a preview, a list left) leaves the one stored.
        if (keepPosition)
            StorePosition(id, position);
        Tv().Reacquire(0, 200);
    }
    return result;
}

int32_t VELK_Record_Playback_Fast_Forward(void)
{
    Sim::Call call("VELK_Record_Playback_Fast_Forward");
    // The first call winds at rate 2, double speed; each further one doubles it up to rate 9, 256
    // times, after which the rate wraps to 1.
    return ChangePlayback(call, [](PlaybackState& p) { Wind(p.State, p.Rate, FastForward); });
}

int32_t VELK_Record_Playback_Fast_Backward(void)
{
    Sim::Call call("VELK_Record_Playback_Fast_Backward");
    return ChangePlayback(call, [](PlaybackState& p) { Wind(p.State, p.Rate, FastBackward); });
}

int32_t VELK_Record_Playback_Skip_Forward(int32_t seconds)
{
    Sim::Call call("VELK_Record_Playback_Skip_Forward", seconds);
    return ChangePlayback(call, [seconds](PlaybackState& p) {
        // Multiplied in 64 bits so that large values do not overflow. Skipping 30 s from 55 s in a
        // 60-second recording lands on 60000 ms; if playing, the edge then ends the playback,
        // while a paused one stays there.
        p.PositionMs = std::min<int64_t>(p.PositionMs + seconds * 1000ll, p.LengthMs);
    });
}

int32_t VELK_Record_Playback_Skip_Backward(int32_t seconds)
{
    Sim::Call call("VELK_Record_Playback_Skip_Backward", seconds);
    return ChangePlayback(
        call, [seconds](PlaybackState& p) { p.PositionMs = std::max<int64_t>(p.PositionMs - seconds * 1000ll, 0); });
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
            // Settling the position here leaves the planned edge valid, since the speed does not
            // change.
            AdvancePlayback(playback);
            std::memset(status, 0, sizeof *status);
            // With no active playback the call still succeeds and reports Stopped at rate 0.
            status->PlayState = playback.Active ? playback.State : Stopped;
            status->PositionMs = static_cast<uint32_t>(playback.PositionMs);
            status->Playing = playback.Active;
            status->LengthMs = static_cast<uint32_t>(playback.LengthMs);
            status->Rate = playback.Active ? playback.Rate : 0;
        }
    }
    call.OutBytes(status, sizeof(VelkPlaybackStatus));
    return call.Return(result);
}

int32_t VELK_Record_Playback_Update_TitleName(const char* path, int32_t id, const char* title)
{
    Sim::Call call("VELK_Record_Playback_Update_TitleName", Sim::Text {path, VELK_PATH_SIZE}, id,
                   Sim::Text {title, 64});
    if (!call.Run())
        return call.Return(VELK_OK);
    if (!path || !title)
        return call.Return(VELK_ERROR_ARGUMENT);
    Sim::Database::Statement update(Database(), "UPDATE recorded SET title = ? WHERE id = ?");
    // At most 63 bytes of the title are read and stored, leaving room for the terminator in a
    // 64-byte field.
    if (!update.Bind(Bounded(title, 63)).Bind(id).Execute())
        return call.Return(VELK_ERROR);
    // An update that matches no row still executes, so the change count is what reveals an unknown
    // id.
    return call.Return(Database().Changes() ? VELK_OK : VELK_ERROR_NOT_FOUND);
}
}
