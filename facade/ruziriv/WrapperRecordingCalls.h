#pragma once

#include "facade/ruziriv/QueryRecords.h"
#include "kit/runtime/Kit.h"

#include <cstdint>

namespace Structures {
class VirtualChannel;
}

namespace RuziRiv {

// What a tuner does (GetLiveTVState).
enum class LiveTVState : int32_t {
    Live = 1,       // shows live TV
    Timeshift = 2,  // timeshifts
    Recording = 3,  // records
};

// Recording, timeshift, playback of recorded shows and the USB disk: thin
// calls into the middleware, a part of the settings object (RuziRiv::Wrapper
// derives from it). Results come back unchanged, and the outcome of a request
// arrives later as a record, timeshift, playback or USB-format event. Tuners
// are 0 and 1.
class WrapperRecordingCalls {
public:
    int32_t StartRecord(int32_t tuner, Structures::VirtualChannel* channel);
    // Marks the schedule entry stopped, gives back its timer, stops.
    int32_t StopRecord(int32_t tuner);
    int32_t SetSourceRecord(int32_t source);
    int32_t StartTimeshift();
    int32_t StopTimeshift();
    // Action 0 play, 1 pause, 2 fast forward, 3 rewind, 4 next, 5 previous,
    // 6 and 7; any other sends code 0.
    int32_t TimeshiftKeyProc(int32_t action);
    TimeshiftStatus* GetTimeshiftStatus();
    // Live when the middleware fails.
    LiveTVState GetLiveTVState(int32_t tuner);
    // Timeshifting or recording.
    bool IsTunerBusy(int32_t tuner)
    {
        const LiveTVState state = GetLiveTVState(tuner);
        return state == LiveTVState::Timeshift || state == LiveTVState::Recording;
    }
    // The tuner of the main picture; 2 when the middleware fails.
    static int32_t GetCurrentTunerId();

    // Plays a recording of the disk at `path` from `startMs` into it; the
    // screens always pass mode 0.
    int32_t RecordPlaybackPlay(const Kit::String& path, int32_t recordId, int32_t mode, int32_t startMs);
    void RecordPlaybackPause();
    void RecordPlaybackStop(int32_t flag);
    void RecordPlaybackFastForward();
    void RecordPlaybackFastBackward();
    // Step 1 skips 30 s, 2 60 s, 3 120 s, any other 20 s.
    void RecordPlaybackSkipForward(int32_t step);
    void RecordPlaybackSkipBackward(int32_t step);
    RecordPlaybackStatus* GetRecordPlaybackStatus();
    void ChangeProgramTitle(const Kit::String& path, int32_t index, const Kit::String& title);
    int32_t DB_DeleteRecordPlayback(const Kit::String& path, int32_t index);
    int32_t DB_DeleteRecordedShow(int32_t id);
    int32_t DB_DeleteScheduledRecord(int32_t id);
    // A file of the USB disk, named by a path or a "file://" URL; -1 for an
    // empty or refused name.
    int32_t DeleteFile(const Kit::String& url);
    // The size packed as a unit in bits 30 and 31 (0 bytes, 1 KiB, 2 MiB) and
    // the count in bits 0 to 29; 0 for an empty or refused name or a failure.
    uint32_t GetFileSize(const Kit::String& url);
    // "File Size: " and a GetFileSize word: the count with thousands
    // separated by "," and the unit ("Byte", "KB", "MB").
    static Kit::String FileSizeText(uint32_t word);
    bool IsUSBDiskMounted();
    USBDiskStatus* GetUSBDiskStatus();
    int32_t USBDiskFormat();
    int32_t USBSpeedCheck();
    int32_t AbortUSBSpeedCheck();
    int32_t EnablePowerOffInRecording();
    int32_t GetUSBPopupMsgEnabled();
};

}  // namespace RuziRiv
