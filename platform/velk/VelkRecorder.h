#pragma once

#include "platform/db/Database.h"
#include "platform/velk/VelkTime.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// The recorder's state and the helpers its files share: recordings
// (VelkRecorder.cpp), timers, timeshift, playback and the USB disk.
namespace Velk {

// The USB disk, and the recordings on it: recNNNN.mpg, each with its index
// recNNNN.nav.
inline constexpr const char* kUsbMount = "/mnt/removable/usba";
// The stick that holds it, as the removable media are named.
inline constexpr const char* kUsbMedium = "usba";

// Trick play of playback and timeshift: play states 0 stopped, 1 paused,
// 2 playing, 3 fast forward, 5 fast backward; rate steps 1 to 9, a step
// playing at 2^(step-1) times the normal speed.
enum PlayState : int32_t { Stopped = 0, Paused = 1, Playing = 2, FastForward = 3, FastBackward = 5 };
// Milliseconds of the recording played per millisecond (negative backward).
int32_t PlaySpeed(int32_t state, int32_t rate);
// A wind key: in its own state the next step (after 9 back to 1), else its
// state at step 2.
void Wind(int32_t& state, int32_t& rate, int32_t windState);
// The pause key: paused plays, anything else pauses.
void TogglePause(int32_t& state, int32_t& rate);

struct TunerState {
    bool Recording = false;
    int64_t RecordId = 0;
    int32_t TimerId = -1;    // the timer the recording belongs to
    int64_t TimerEnd = 0;    // when that timer's recording ends (local seconds)
    int32_t ClaimedBy = -1;  // the timer the next recording will belong to
    bool Timeshift = false;
    int32_t State = Paused;
    int32_t Rate = 1;
    int64_t StartMs = 0;
    int64_t PositionMs = 0;  // in the timeshift buffer
    int64_t UpdatedMs = 0;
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
    // The timers the last refused SetTimer overlapped.
    std::vector<int32_t> Conflicts;
    // Per timer, the start of the showing last recorded (0 none): a showing
    // is recorded once, also when the viewer stopped it.
    std::array<int64_t, VELK_NUM_TIMERS> Recorded {};
    // Per timer, the start of the showing last warned of (0 none): the
    // warning comes once per showing.
    std::array<int64_t, VELK_NUM_TIMERS> Warned {};
};

// The simulated TV's database (recordings, timers, scheduled shows).
Sim::Database& Database();

// The one recorder of the process; lock its Lock around every use.
RecorderState& Recorder();

// The simulated clock in milliseconds.
int64_t Now();

// Copies text into a fixed field, cut to fit and zero-filled.
void CopyText(char* target, size_t size, const std::string& text);

// A caller's text read within at most `limit` bytes (null: empty).
std::string Bounded(const char* text, size_t limit);

// Whether the USB disk is mounted: its stick is plugged in and its folder
// is there.
bool UsbMounted();

// Posts the record-status event, and the playback-status event that reports
// the end of the recording (5) or its start reached while winding back (6).
void PostRecordStatus(int32_t tuner, int32_t status);
void PostPlaybackStatus(int32_t value);

// The file of recording `id` on the USB disk, and the index file beside a
// recording.
std::string RecordingFile(int64_t id);
std::string IndexFile(const std::string& recording);

// The recordings table keeps a rating word as decimal text; none is empty.
std::string RatingColumn(int32_t rating);

// Starts a recording on a tuner, for a timer (-1 none) until `timerEnd`;
// the status code of the outcome. The show's facts (description, rating,
// captions) are those of the programme on air at `showStart` (local
// seconds; 0: now): a timer's showing, not what is on air at its early start.
int32_t StartRecording(int32_t tuner, int32_t major, int32_t minor, int32_t timerId, int64_t timerEnd,
                       const std::string& title, int64_t showStart = 0);

// Starts a recording on a tuner for the timer that claimed it (see
// VELK_Set_Timer_Record_Valid), or for none.
int32_t StartClaimedRecording(int32_t tuner, int32_t major, int32_t minor);

// Ends the recording of a tuner; false when it did not record.
bool StopRecording(int32_t tuner, int32_t finalStatus);

// A path from a caller must name something on the USB disk.
bool OnUsb(const std::string& path, std::string& resolved);

// The USB disk's size and its free space, in KiB: the disk is a stick of
// fixed size, and what its files use (a recording what its stream would)
// is not free. Nothing when no disk is mounted.
struct UsbSpace {
    uint64_t TotalKiB = 0;
    uint64_t FreeKiB = 0;
};
std::optional<UsbSpace> UsbDiskSpace();
// Files of the disk were removed or added other than by recording: what the
// disk holds is counted again.
void UsbDiskChanged();
// A recording ended: what the recordings use is summed again.
void RecordingsChanged();

}  // namespace Velk
