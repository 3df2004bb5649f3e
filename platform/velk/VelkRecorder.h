#pragma once

#include "platform/db/Database.h"

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>

// The recorder's state and the helpers its files share: recordings
// (VelkRecorder.cpp), timers, timeshift, playback and the USB disk.
namespace Velk {

inline constexpr const char* kUsbMount = "/mnt/removable/sda1";
inline constexpr const char* kRecordingFolder = "/mnt/removable/sda1/PVR";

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

// Whether the USB disk is mounted.
bool UsbMounted();

// Posts the record-status and playback-status events.
void PostRecordStatus(int32_t tuner, int32_t status);
void PostPlaybackStatus(int32_t status);

// Starts a recording on a tuner; the status code of the outcome.
int32_t StartRecording(int32_t tuner, int32_t major, int32_t minor, int32_t timerId, const std::string& title);

// Ends the recording of a tuner; false when it did not record.
bool StopRecording(int32_t tuner, int32_t finalStatus);

// A path from a caller must name something on the USB disk.
bool OnUsb(const std::string& path, std::string& resolved);

}  // namespace Velk
