#pragma once

// The TV middleware: its recording database tables, the recording log and
// the guide update after power-on.

#include <cstdint>

extern "C" {

// Prepares the internal recording log and the channel-logo tables.
int32_t VELK_Create_DB_RECORD_LOG_Internal(void);
int32_t VELK_Create_DB_CHANNEL_LOGO(void);

enum { VELK_DB_TIME_TEXT_SIZE = 32 };
// Whether a recording was running when the set last went to standby:
// `valid` 1 and its log id, with the current time as "YYYY-MM-DD HH:MM:SS"
// in `startText` (a buffer of VELK_DB_TIME_TEXT_SIZE bytes); `valid` 0
// otherwise.
int32_t velk_get_db_status(int32_t* valid, int32_t* id, char* startText);

// Brings the schedule up to date after power-on (drops past shows).
int32_t VELK_PowerOnUpdateScheduledDataDB(void);
// Moves repeating schedule entries on to their next day and drops ended ones.
int32_t VELK_Check_Update_Scheduled_Data_Status(void);
// Marks the schedule entry recording on `tuner` (3: stopped by the user).
int32_t VELK_Update_Scheduled_Show_Status(int32_t tuner, int32_t status);
// Gives back the timer slot of the recording on `tuner`.
int32_t VELK_CheckIn_TimerId(int32_t tuner);
// Deletes a schedule entry (named by its schedule id, DB_Get_ScheduledID)
// and its timer; an unknown id deletes nothing.
int32_t VELK_Delete_Scheduled_Show(int32_t scheduleId);

// Recording to the USB disk. The outcome arrives as record-status events
// {tuner, 0, status}: 2 started, 3 stopped, 4 no USB disk, 5 not enough
// space, 8 not a digital channel, 10 tuner in use, 11 no signal, 12 failed,
// 13 timeshift started, 14 timeshift stopped.
int32_t VELK_RECORDING_START_WITH_TRY(int32_t tuner, int32_t major, int32_t minor, int32_t flags, int32_t tries);
int32_t VELK_RECORDING_STOP(int32_t tuner);
int32_t velk_setsource_record(int32_t source);
// 1 live TV, 2 timeshifting, 3 recording.
int32_t VELK_Get_TV_State(int32_t tuner, int32_t* state);
// The tuner of the main picture (0 or 1).
int32_t VELK_GetCurrent_TunerId(int32_t* tuner);
// Whether a tuner records every showing of a series.
int32_t VELK_Set_Record_All(int32_t tuner, int32_t value);
int32_t VELK_Get_Record_All(int32_t tuner, int8_t* value);

// Timeshift of the current tuner: the platform key codes of play (102),
// pause (104), fast forward (110), rewind (109), next (108), previous (107).
int32_t VELK_TIMESHIFT_START_USER(void);
int32_t VELK_TIMESHIFT_STOP_USER(void);
int32_t Timeshift_KeyProc(int32_t keyCode);
// Timeshift status: running, position and buffered seconds, buffering,
// two words, play state (0 stopped, 1 paused, 2 playing, 3 fast forward,
// 5 fast backward) and rate step (1 to 9: 2^(step-1) times the normal speed;
// each wind key steps on, after 9 back to 1). Timeshift starts paused.
int32_t VELK_TimeShifting_Status_Check(int32_t tuner, uint8_t* running, int32_t* position, int32_t* buffered,
                                       int32_t* reserved, uint8_t* buffering, int32_t* word1, int32_t* word2,
                                       int32_t* state, int32_t* rate);
// Length of the timeshift buffer, as a code: 0 5 minutes, 1 30 minutes (a
// new set), 2 one hour, 3 two hours, 4 four hours.
int32_t VELK_Set_Timeshift_Interval(uint8_t code);
int32_t VELK_Get_Timeshift_Interval(uint8_t* code);

// A recorded show, in the order of the library's outputs.
typedef struct VelkRecordedShow {
    int32_t ChannelMajor;
    int32_t ChannelMinor;
    int32_t TunerId;
    int32_t ShowNumber;  // source recorded
    int32_t Reserved5;
    int32_t Reserved6;
    int32_t Start;     // calendar seconds
    int32_t Duration;  // seconds
    int32_t Stop;      // calendar seconds (the second time)
    char Station[64];
    char Description[256];
    int32_t Position;  // seconds watched
    int8_t Watched;
    int8_t Captions;     // 1 when the show carries closed captions
    int32_t RatingCode;  // the show's US rating word, 0 none
    int32_t RecordType;
    int32_t Status;  // 1 recording, 19 complete, 12 failed
    int32_t RecordId;
    uint8_t MapId;
    int32_t ScheduleFlag;
    char Title[64];
    char FilePath[256];
} VelkRecordedShow;

enum { VELK_MAX_RECORDED_SHOWS = 1000, VELK_PATH_SIZE = 64, VELK_FILE_PATH_SIZE = 256 };
// Ids of the recorded shows, newest first; `ids` holds VELK_MAX_RECORDED_SHOWS,
// and `count` says how many of them were written (of a disk that holds more,
// the first in the list's order).
int32_t VELK_Get_All_Recorded_Show_Counts(int32_t* count, int32_t* ids);
int32_t VELK_Get_Recorded_Show(int32_t id, VelkRecordedShow* show);
// The same for the recordings below a disk path; `sort` 0 by date, 1 by title.
int32_t VELK_Get_All_Recorded_Show_Counts_with_Path(const char* path, int32_t* count, int32_t* ids, int32_t sort);
int32_t VELK_Get_Recorded_Show_with_Path(const char* path, int32_t id, VelkRecordedShow* show);
int32_t VELK_Delete_Recorded_Show(int32_t id);
int32_t VELK_Delete_Recorded_Show_with_Path(const char* path, int32_t id);

// Playback of a recorded show, with the timeshift's play states and rate
// steps. Playback-status events {0, 0, device status, value}: a device
// status other than 0 is a disk failure; value 5 the end of the recording was
// reached (playback stops), 6 its start while winding back (it plays on).
typedef struct VelkPlaybackStatus {
    int32_t PlayState;  // 0: 0 stopped, 1 paused, 2 playing, 3 fast forward, 5 fast backward
    int32_t Reserved1;
    uint32_t PositionMs;  // 8
    int32_t Reserved2[2];
    uint8_t Playing;  // 20
    uint8_t Reserved3[3];
    uint32_t LengthMs;  // 24
    int32_t Rate;       // 28: rate step, 0 stopped
} VelkPlaybackStatus;   // 32 bytes
// Plays recording `recordId` of the disk at `path` from `startMs` into it
// (the recording's end at most); `mode` 0 is the only mode.
int32_t VELK_Record_Playback_Play(const char* path, int32_t recordId, int32_t mode, uint32_t startMs);
int32_t VELK_Record_Playback_Pause(void);
int32_t VELK_Record_Playback_Stop(int8_t keepPosition);
int32_t VELK_Record_Playback_Fast_Forward(void);
int32_t VELK_Record_Playback_Fast_Backward(void);
int32_t VELK_Record_Playback_Skip_Forward(int32_t seconds);
int32_t VELK_Record_Playback_Skip_Backward(int32_t seconds);
int32_t VELK_Record_Playback_GetStatus(VelkPlaybackStatus* status);
int32_t VELK_Record_Playback_Update_TitleName(const char* path, int32_t id, const char* title);

// Files on the USB disk (paths below the mount point).
int32_t VELK_Delete_File(const char* path);
// Size of a file of any removable medium (below /mnt/removable) as two
// words {low, high}.
int32_t VELK_Get_File_Size(const char* path, uint32_t* size);

// The USB disk used for recording: mounted flag, mount point (a
// VELK_PATH_SIZE buffer), file-system name, space in KiB.
int32_t VELK_Get_USB_MountPoint(int8_t* mounted, char* mountPoint);
int32_t VELK_Get_USB_MountPoint_File(int8_t* mounted, char* mountPoint, char* fileSystem);
int32_t VELK_CheckUSB_Space(const char* mountPoint, uint32_t* totalKiB, uint32_t* freeKiB);
int32_t VELK_Get_USB_MountPoint_Count(int32_t* status, int32_t* count, char* first, char* second);
// Formatting and the speed test report through the USB-format and PVR
// performance events. A format is refused (VELK_ERROR_STATE) while a
// recording or the timeshift buffer uses the disk.
int32_t VELK_USB_Format_Start(void);
int32_t VELK_USB_Test(void);
int32_t VELK_USB_Test_Abort(void);
}
