#pragma once

// The recording and schedule database of the guide library: power-down
// status, system and recording logs, scheduled shows, timer slots, guide
// programmes and themes. Every call returns 0 on success.

#include <cstdint>

extern "C" {

enum {
    DB_OK = 0,
    DB_ERROR = 1,      // the database cannot be opened or written
    DB_NOT_FOUND = 2,  // no such entry, or the end of a list
    DB_ARGUMENT = 3,
};

// Power-down status, read back at the next wake-up: 1 normal power off,
// 2 power lost (set at wake-up so that a power cut is recognised), 3 crash.
int32_t DB_Get_PowerDown_Status(int32_t* status);
int32_t DB_Update_PowerDown_Status(int32_t status);
// Appends an entry to the system log (3: crash).
int32_t DB_Update_System_Log(int32_t code);

// The recording log: a recording that was running when the set went to
// standby is continued at the next start.
int32_t DB_update_record_log_starttime(int32_t id, const char* startText);
int32_t DB_update_record_log_from_standby(int32_t id);

// Lets the recording library close open recordings before a crash reset.
void Crash_Clean_for_recording(void);

// Notes in the system log that the set was woken by its power key, so that
// the time of the last wake-up can be told after a power loss.
void TimerWakeupRecord(void);

// Times are calendar seconds of the set's local time (see VELK_GetLocalTime).

// A schedule entry as the recording screens insert it, 104 bytes.
typedef struct DbScheduleRecord {
    int32_t TimerId;       // 0
    int32_t RecordWord0;   // 4
    int32_t Enabled;       // 8
    int32_t StartTm[11];   // 12: broken-down start (tm layout: sec, min, hour, mday, mon, year-1900,
                           //     wday, yday, isdst, 0, 0)
    int32_t Duration;      // 56: seconds
    int32_t DaysOfWeek;    // 60: bit 0 Sunday ... bit 6 Saturday
    int32_t Source;        // 64: tuner source
    int32_t ChannelMajor;  // 68
    int32_t ChannelMinor;  // 72
    int32_t Volume;        // 76
    int32_t TimesType;     // 80: 0 none, 1 daily, 2 Monday to Friday, 3 weekend, 4 once, 5 weekly
    int32_t RecordWord80;  // 84
    int32_t SourceType;    // 88: 1 timer, 2 guide, 3 start
    int32_t MapId;         // 92: 0 antenna, 1 cable
    int32_t Reserved[2];   // 96
} DbScheduleRecord;

enum {
    DB_STATION_SIZE = 37,
    DB_TITLE_SIZE = 256,
    DB_DESCRIPTION_SIZE = 2048,
    DB_MAX_TIMERS = 32,
};

// Adds a schedule entry (replacing one of the same timer id). `station`,
// `title` and `description` are cut at 36, 255 and 2047 characters.
int32_t DB_Insert_Scheduled_Data(DbScheduleRecord record, int32_t reserved1, int32_t reserved2, const char* station,
                                 const char* title, const char* description);

// One scheduled show as the queries give it, in the order of the guide
// library's outputs.
typedef struct DbScheduledShow {
    int32_t ChannelMajor;
    int32_t ChannelMinor;
    int32_t TunerId;      // 0 main tuner, 1 second tuner
    int32_t ShowNumber;   // the source recorded
    int32_t ScheduleKey;  // handed back to read the next show
    int32_t Reserved7;
    int32_t Start;     // calendar seconds
    int32_t Duration;  // seconds
    int32_t End;       // calendar seconds
    char Station[64];
    char Description[256];
    int32_t Volume;
    int8_t Active;
    int32_t DaysOfWeek;
    int32_t RecordType;  // the entry's repeat (TimesType)
    int32_t Status;      // 1 recording, 18 will record, 19 complete, 12 failed
    int32_t TimerId;
    uint8_t MapId;
    int32_t ScheduleFlag;  // 1
    char Title[256];
    // The guide's programme at the entry's start: whether it carries closed
    // captions, and its US rating word (0 none).
    int8_t Captions;
    int32_t RatingCode;
} DbScheduledShow;

// Removes the one-off entries that start before `now`.
int32_t DB_Delete_Scheduled_Event_Via_Starttime(int32_t now);
// The first show starting at or after `from`, and the show after a given one
// (by start, then key). DB_NOT_FOUND at the end.
int32_t DB_Get_First_Scheduled_Show(int32_t from, DbScheduledShow* show);
int32_t DB_Get_Scheduled_Show_Next(int32_t start, int32_t key, DbScheduledShow* show);
// The schedule entry that records the programme of a channel starting at
// `start`; DB_NOT_FOUND when it is not scheduled.
int32_t DB_Get_Scheduled_Show_Freq(int32_t major, int32_t minor, int32_t start, DbScheduledShow* show);

// Timer slots 0 to 31 (0 is the on-timer): reserve and release a slot, find a
// free one, and the schedule entry and title of a timer.
int32_t DB_CheckOut_Timer(int32_t timerId);
int32_t DB_CheckIn_Timer(int32_t timerId);
int32_t DB_Get_TimerId(int32_t* timerId);
int32_t DB_Get_ScheduledID(int32_t timerId, int32_t* key);
// Writes at most `size` bytes including the terminator.
int32_t DB_Get_Title_By_TimerID(int32_t timerId, char* title, int32_t size);

// Field updates of the entry of a timer.
int32_t DB_Update_Scheduled_Show_Dayofweek(int32_t timerId, int32_t timesType);
int32_t DB_Update_Scheduled_Show_Duration(int32_t timerId, int32_t duration);
int32_t DB_Update_Scheduled_Show_Starttime(int32_t timerId, int32_t start);
int32_t DB_Update_Scheduled_Show_TunerId(int32_t timerId, int32_t tunerId);
int32_t DB_Update_Scheduled_Show_Channel(int32_t timerId, int32_t major, int32_t minor);
int32_t DB_Update_Scheduled_Show_Station(int32_t timerId, const char* station);
int32_t DB_Update_Scheduled_Show_Title(int32_t timerId, const char* title);
int32_t DB_Update_Scheduled_Show_Active(int32_t timerId, int32_t active);

// Guide programmes of a channel. Start times are network seconds
// (VELK_GetCurrentNetworkTime).
typedef struct DbProgramInfo {
    int32_t Start;     // network seconds
    uint8_t Flag;      // 1 when the programme carries captions
    int32_t Duration;  // minutes
    int32_t ProgramId;
    int32_t RatingCode;  // US rating code
    char Title[64];
    char Description[256];
    int32_t CanadianCode;  // Canadian rating code, 0 none
} DbProgramInfo;
// The programme on air at `at` on a channel.
int32_t DB_Get_Program_Info(int32_t major, int32_t minor, int32_t at, int32_t tuner, int32_t medium,
                            DbProgramInfo* info);
// The programme starting after `after`. DB_NOT_FOUND past the guide's end.
int32_t DB_Get_Program_Info_Next(int32_t major, int32_t minor, int32_t after, int32_t tuner, int32_t medium,
                                 DbProgramInfo* info);

// Guide programmes by theme ("News", "Movie", ...).
enum { DB_MAX_THEME_PROGRAMS = 1000 };
// Ids of the programmes of a theme from `start` on; `ids` holds
// DB_MAX_THEME_PROGRAMS entries, `count` tells how many there are in all.
int32_t DB_Get_All_Theme_Counts(const char* theme, int32_t tuner, int32_t reserved, int32_t start, int32_t* count,
                                int32_t* ids, int32_t option);
typedef struct DbThemeProgram {
    DbProgramInfo Program;
    int32_t ChannelMajor;
    int32_t ChannelMinor;
    char Theme[32];
    char Text2[32];
    char Text3[32];
    int32_t Word1;
    int32_t Word2;
} DbThemeProgram;
int32_t DB_Get_Theme_Program_Info(int32_t id, const char* theme, DbThemeProgram* program);
}
