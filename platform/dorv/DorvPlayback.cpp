// Playback of the simulated media layer: one music or video playlist plays
// at a time on the simulated TV's time line, reporting its state as status
// events (3 started, 27 every second, 2 paused, 11 after a trick or step
// change, 14 repeat changed, 5 ended or stopped, 1 refused), and a video
// names itself and its time on the simulated video picture. The program
// drives it by navigation commands and asks its state for the banners.

#include "platform/dorv/Dorv.h"
#include "platform/dorv/DorvLibrary.h"
#include "platform/dorv/DorvMedia.h"
#include "platform/dorv/DorvPlayer.h"
#include "platform/dorv/MediaFiles.h"
#include "platform/sim/Call.h"
#include "platform/sim/Scheduler.h"
#include "platform/sim/Tv.h"
#include "platform/sim/VideoPicture.h"
#include "platform/sim/Worker.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Dorv::Playback {

namespace {

constexpr const char* TickTag = "dorv-playback";
constexpr int32_t SourceExternal = 22;  // the picture of the media player

std::string Clock(int64_t ms)
{
    const int64_t s = std::max<int64_t>(ms, 0) / 1000;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(s / 3600),
                  static_cast<long long>(s / 60 % 60), static_cast<long long>(s % 60));
    return text;
}

std::string WithoutExtension(const std::string& name)
{
    const size_t dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

void EndPicture()
{
    Sim::Tv& tv = Sim::Tv::Instance();
    std::lock_guard lock(tv.Lock());
    if (tv.WindowState(0).Source == SourceExternal)
        Sim::VideoPicture::Instance().Show("", 0);
    else
        tv.Reacquire(0, 0);
}

void Tick();

}  // namespace

Player& Play()
{
    static Player* player = new Player;
    return *player;
}

int32_t BrowseTypeOf(int32_t mediaType)
{
    return mediaType == MediaMusic ? 1 : mediaType == MediaPicture ? 2 : mediaType == MediaVideo ? 3 : 0;
}

// Status events reach the program in the order they are made, from the
// layer's thread.
void PostStatus(int32_t code, int32_t mediaType, int32_t index, int32_t seconds)
{
    Sim::Scheduler::Instance().After(0, [=] {
        WithGui([&] {
            using Init = KitObject(KitObject, int32_t, int32_t, int32_t, int32_t, int32_t);
            auto* make = Entry<KitObject(const KitClass*)>("KitNewObjectIndirect");
            auto* init = Entry<Init>("EventsStatusEvent__Initialize");
            const KitClass* cls = ClassNamed("__vmt_EventsStatusEvent");
            if (make && init && cls)
                Broadcast(init(make(cls), code, mediaType, index, seconds, 0));
        });
    });
}

// The video picture names the playing video and its time; black when no
// video plays on the media player's input, the input's own picture otherwise.
void ShowPicture(Player& p)
{
    auto found = p.Playlists.find(p.Active);
    const bool video = p.Now != State::Stopped && found != p.Playlists.end() && found->second.MediaType == MediaVideo &&
                       found->second.Current >= 0;
    // The media player's input has sound while a video plays (its audio
    // service, VELK_GetCurrentAudioServiceInfo).
    Sim::Tv::Instance().SetRuntimeValue("Media.VideoSound", video ? 1 : 0);
    if (video) {
        const Track track = found->second.At(found->second.Current);
        Sim::VideoPicture::Instance().Show("Media: " + WithoutExtension(track.Title) + " " + Clock(p.PositionMs),
                                           static_cast<uint32_t>(found->second.Current + 1));
    }
}

void ScheduleTick()
{
    Sim::Scheduler::Instance().Cancel(TickTag);
    Sim::Scheduler::Instance().After(1000, Tick, TickTag);
}

void Stop(Player& p, bool report)
{
    const bool wasPlaying = p.Now != State::Stopped;
    Sim::Scheduler::Instance().Cancel(TickTag);
    auto found = p.Playlists.find(p.Active);
    const int32_t mediaType = found != p.Playlists.end() ? found->second.MediaType : 0;
    const bool video = mediaType == MediaVideo;
    p.Now = State::Stopped;
    p.Rate = 1;
    p.NavStatus = 5;
    ++p.Starts;
    if (report && wasPlaying)
        PostStatus(5, mediaType, found != p.Playlists.end() ? found->second.Current : -1,
                   static_cast<int32_t>(p.PositionMs / 1000));
    if (video && wasPlaying)
        EndPicture();
    Sim::Tv::Instance().SetRuntimeValue("Media.VideoSound", 0);
}

namespace {

// Goes on with start `ticket` once its file's playing time is known: it
// plays, or, when the time is unknown, it is refused (status 1). A start or
// stop that came meanwhile has the last word.
void Begin(Player& p, uint64_t ticket, int64_t durationMs)
{
    auto found = p.Playlists.find(p.Active);
    if (ticket != p.Starts || found == p.Playlists.end() || found->second.Current < 0)
        return;
    Playlist& list = found->second;
    p.DurationMs = durationMs > 0 && durationMs <= MaxDurationMs ? durationMs : 0;
    if (p.DurationMs <= 0) {
        Sim::Scheduler::Instance().Cancel(TickTag);
        p.Now = State::Stopped;
        p.NavStatus = 5;
        PostStatus(1, list.MediaType, list.Current, 0);
        return;
    }
    p.Now = State::Playing;
    p.NavStatus = 1;
    PostStatus(3, list.MediaType, list.Current, 0);
    ShowPicture(p);
    ScheduleTick();
}

}  // namespace

// Starts entry `index` of the active playlist from its beginning. Its
// playing time is what the file's metadata said when it was listed, else
// what the media probe reads on the reader's thread: the medium is never
// read on the caller's (the GUI's) thread.
void Start(Player& p, int32_t index)
{
    auto found = p.Playlists.find(p.Active);
    if (found == p.Playlists.end() || index < 0 || index >= found->second.Count())
        return;
    Playlist& list = found->second;
    list.Current = index;
    p.PositionMs = 0;
    p.Rate = 1;
    p.DurationMs = 0;
    Sim::Scheduler::Instance().Cancel(TickTag);
    p.Now = State::Stopped;
    p.NavStatus = 5;
    const uint64_t ticket = ++p.Starts;
    const std::string path = list.At(index).Path;
    if (MediaTags known; KnownMediaTags(path, known)) {
        Begin(p, ticket, known.DurationMs);
        return;
    }
    Sim::Worker::Reader().Run([path, ticket] {
        const int64_t durationMs = ReadMediaTags(path).DurationMs;
        Player& player = Play();
        std::lock_guard lock(player.Lock);
        Begin(player, ticket, durationMs);
    });
}

namespace {

// The playing item ended: the same again (repeat one), the next, the first
// again (repeat all), or the end.
void ItemEnded(Player& p)
{
    Playlist& list = p.Playlists[p.Active];
    if (p.Repeat == 7) {
        Start(p, list.Current);
        return;
    }
    const int32_t next = list.Current + 1;
    if (next < list.Count())
        Start(p, next);
    else if (p.Repeat == 2 && list.Count() > 0)
        Start(p, 0);
    else
        Stop(p, true);
}

void Tick()
{
    Player& p = Play();
    std::lock_guard lock(p.Lock);
    auto found = p.Playlists.find(p.Active);
    if (p.Now != State::Playing || found == p.Playlists.end())
        return;
    p.PositionMs += 1000LL * p.Rate;
    if (p.Rate < 0 && p.PositionMs <= 0) {
        // Rewound to the start: it plays on at normal speed.
        p.PositionMs = 0;
        p.Rate = 1;
        p.NavStatus = 1;
    }
    const bool ended = p.PositionMs >= p.DurationMs;
    p.PositionMs = std::min(p.PositionMs, p.DurationMs);
    PostStatus(27, found->second.MediaType, found->second.Current, static_cast<int32_t>(p.PositionMs / 1000));
    ShowPicture(p);
    if (ended)
        ItemEnded(p);
    else
        ScheduleTick();
}
// Steps a trick speed: 2, 4, 8, 16, 32 in the direction, then 2 again.
void Wind(Player& p, int32_t direction)
{
    const int32_t speed = p.Rate * direction;
    p.Rate = direction * (speed >= 2 && speed < 32 ? speed * 2 : 2);
    p.Now = State::Playing;
    p.NavStatus = direction > 0 ? 3 : 4;
}

}  // namespace

Playlist* Find(Player& p, int32_t handle)
{
    auto found = p.Playlists.find(handle);
    return found == p.Playlists.end() ? nullptr : &found->second;
}

}  // namespace Dorv::Playback

namespace Dorv {

void PlayPushed(int32_t mediaType, const std::string& path, const std::string& uri, const std::string& title)
{
    using namespace Playback;
    Player& p = Play();
    std::lock_guard lock(p.Lock);
    if (p.Active != 0)
        Stop(p, false);
    Playlist list;
    list.MediaType = mediaType;
    list.Mode = 4;
    list.Tracks.push_back({path, uri, title});
    list.Current = 0;
    const int32_t handle = p.NextHandle++;
    p.Playlists[handle] = std::move(list);
    p.Active = handle;
    Start(p, 0);
}

void StopPushed()
{
    using namespace Playback;
    Player& p = Play();
    std::lock_guard lock(p.Lock);
    if (p.Active != 0)
        Stop(p, false);
}

void ResetPlayback()
{
    using namespace Playback;
    Player& p = Play();
    std::lock_guard lock(p.Lock);
    Sim::Scheduler::Instance().Cancel(TickTag);
    p.Playlists.clear();
    p.NextHandle = 1;
    p.Active = 0;
    p.Now = State::Stopped;
    p.Rate = 1;
    p.PositionMs = 0;
    p.DurationMs = 0;
    p.Repeat = 1;
    p.NavStatus = 0;
    ++p.Starts;
}

}  // namespace Dorv

using namespace Dorv;
using namespace Dorv::Playback;

extern "C" int32_t DorvExternalSendNavCommand(void* dorv, int32_t command, int32_t mode, int32_t argument)
{
    Sim::Call call("DorvExternalSendNavCommand", dorv, command, mode, argument);
    if (!call.Run())
        return call.Return(0);
    Player& p = Play();
    std::lock_guard lock(p.Lock);
    Playlist* list = Find(p, p.Active);
    if (!list)
        return call.Return(-1);
    const int32_t count = list->Count();
    // A folder still being read plays once it is read: a play or a position
    // asked now is kept for then, a stop forgets it, the rest has nothing
    // to act on.
    if (!list->Ready) {
        if (command == 3 && p.Now == State::Stopped)
            list->StartWhenReady = std::max(list->Current, 0);
        else if (command == 38 && mode == 1)
            list->StartWhenReady = argument > 0 ? argument - 1 : std::max(list->Current, 0);
        else if (command == 5)
            list->StartWhenReady = -1;
        else
            return call.Return(-1);
        return call.Return(0);
    }
    auto report = [&](int32_t code) {
        PostStatus(code, list->MediaType, list->Current, static_cast<int32_t>(p.PositionMs / 1000));
    };
    switch (command) {
    case 3:  // play: a stopped list starts at its current entry, else normal speed again
        if (p.Now == State::Stopped) {
            Start(p, std::max(list->Current, 0));
        } else {
            p.Now = State::Playing;
            p.Rate = 1;
            p.NavStatus = 1;
            report(3);
            ScheduleTick();
        }
        break;
    case 5:
        Stop(p, true);
        break;
    case 7:
        if (p.Now == State::Playing) {
            p.Now = State::Paused;
            p.NavStatus = 2;
            Sim::Scheduler::Instance().Cancel(TickTag);
            report(2);
        }
        break;
    case 21:
        if (list->Current + 1 < count) {
            Start(p, list->Current + 1);
        } else if (p.Repeat == 2 && count > 0) {
            Start(p, 0);
        } else {
            // Past the last entry the list has ended, also when its last file
            // was refused and nothing played.
            Stop(p, false);
            report(5);
        }
        break;
    case 23:
        Start(p, list->Current > 0 ? list->Current - 1 : (p.Repeat == 2 ? count - 1 : 0));
        break;
    case 25:
    case 27:
        if (p.Now == State::Stopped)
            return call.Return(-1);
        Wind(p, command == 25 ? 1 : -1);
        report(11);
        ScheduleTick();
        break;
    case 31:
    case 32:
        // One step of ten seconds while paused or playing.
        if (p.Now == State::Stopped)
            return call.Return(-1);
        p.PositionMs = std::clamp<int64_t>(p.PositionMs + (command == 31 ? 10000 : -10000), 0, p.DurationMs);
        report(11);
        break;
    case 38:
        if (mode == 1) {
            // To a 1-based position of the playlist (0: its current entry).
            const int32_t index = argument > 0 ? argument - 1 : std::max(list->Current, 0);
            if (index >= count)
                return call.Return(-1);
            Start(p, index);
        } else if (mode == 2) {
            if (p.Now == State::Stopped)
                return call.Return(-1);
            p.PositionMs = std::clamp<int64_t>(argument * 1000LL, 0, p.DurationMs);
            report(2);
            ShowPicture(p);
        }
        break;
    default:
        // Subtitles, audio tracks and shuffle: the sample files have none.
        break;
    }
    return call.Return(0);
}

extern "C" int32_t DorvGuiSetRepeatMode(void* dorv, int32_t mode)
{
    Sim::Call call("DorvGuiSetRepeatMode", dorv, mode);
    if (!call.Run() || (mode != 1 && mode != 2 && mode != 7))
        return call.Return(-1);
    Player& p = Play();
    std::lock_guard lock(p.Lock);
    p.Repeat = mode;
    const Playlist* list = Find(p, p.Active);
    PostStatus(14, list ? list->MediaType : 0, list ? list->Current : -1, static_cast<int32_t>(p.PositionMs / 1000));
    return call.Return(0);
}

extern "C" int32_t DorvGuiPlaybackGetInfo(void* dorv, KitObject info)
{
    Sim::Call call("DorvGuiPlaybackGetInfo", dorv, info);
    using Fill = void(KitObject, const int32_t*, uint32_t, uint32_t, KitString);
    auto* fill = Entry<Fill>("OverlayPlaybackInfo__Fill");
    if (!call.Run() || !info || !fill)
        return call.Return(-1);
    Player& p = Play();
    std::lock_guard lock(p.Lock);
    const Playlist* list = Find(p, p.Active);
    const bool playing = p.Now != State::Stopped;
    // Media kind, repeat mode, 1-based item position, item count, play rate,
    // navigation status, reserved.
    const int32_t fields[7] = {list ? list->MediaType : 0,
                               p.Repeat,
                               list ? list->Current + 1 : 0,
                               list ? list->Count() : 0,
                               p.Now == State::Paused ? 0 : p.Rate,
                               p.NavStatus,
                               0};
    KitString uri = list && list->Current >= 0 ? NewText(list->At(list->Current).Uri) : nullptr;
    fill(info, fields, static_cast<uint32_t>(playing ? p.PositionMs / 1000 : 0),
         static_cast<uint32_t>(playing ? p.DurationMs / 1000 : 0), uri);
    Release(uri);
    return call.Return(0);
}
