#pragma once

// The TV middleware: the set's clock, time zone and daylight saving, and its
// timers (recordings, reminders and the on-timer, slot 0).
//
// Calendar and network seconds both count the set's local wall time from
// 1970 as if it were UTC, so that gmtime()/timegm() (or localtime()/mktime()
// in a process running with TZ=UTC0) convert them without a time zone.

#include <cstdint>

extern "C" {

// Broken-down time: the nine words of a tm record.
typedef struct VelkTime {
    int32_t Second;
    int32_t Minute;
    int32_t Hour;
    int32_t Day;      // 1 to 31
    int32_t Month;    // 0 to 11
    int32_t Year;     // since 1900
    int32_t WeekDay;  // 0 Sunday
    int32_t YearDay;  // 0 to 365
    int32_t Dst;      // daylight saving in force
} VelkTime;

int32_t VELK_GetLocalTime(VelkTime* time);
int32_t VELK_SetLocalTime(const VelkTime* time);
// Whether the clock follows the broadcast time.
int32_t VELK_SetAutoTimeUpdate(int32_t on);
int32_t VELK_GetAutoTimeUpdate(int32_t* on);
// Time zones 0 Alaska, 1 Hawaii, 2 Pacific, 3 Mountain, 4 Central, 5 Eastern,
// 6 Atlantic, 7 Newfoundland, 8 Samoa; `dst` 1 while daylight saving applies.
int32_t VELK_SetTimeZone(int32_t zone, int32_t dst);
int32_t VELK_GetTimeZone(int32_t* zone, int32_t* dst);
// Offset from GMT in hours of a zone with or without daylight saving.
int32_t VELK_GetGMTOffset(int32_t zone, int8_t dst, float* offset);
// Network seconds now, and their broken-down form.
int32_t VELK_GetCurrentNetworkTime(void);
int32_t VELK_NetworkSeconds2LocalTime(int32_t seconds, VelkTime* time);
// Hours the panel has been on.
int32_t VELK_GetPowerOnTime(int32_t* hours);

// Timer record, 100 bytes.
typedef struct VelkTimerRecord {
    int32_t Word0;        // 0: kept unchanged
    int32_t Enabled;      // 4: 0 or 1
    VelkTime Start;       // 8
    int32_t Reserved[2];  // 44
    int32_t Duration;     // 52: seconds
    int32_t DaysOfWeek;   // 56: bit 0 Sunday ... bit 6 Saturday
    int32_t Source;       // 60
    int32_t Major;        // 64
    int32_t Minor;        // 68
    int32_t Word72;       // 72: the on-timer's volume
    int32_t TimesType;    // 76: repeat type, 1 every day, 2 Monday to Friday, 3 weekend, 4 once, 5 weekly
    int32_t Word80;       // 80
    int32_t SourceType;   // 84
    int32_t MapId;        // 88
    int32_t StartEarly;   // 92: seconds
    int32_t EndDelay;     // 96: seconds
} VelkTimerRecord;

// The on-timer is the timer with duration 0: it switches the set on at its
// start, on the days of its mask. A recording timer records from its start
// (less StartEarly) to its end (plus EndDelay) on the days of its mask; a
// Once timer (or one without a day) records once and is then disabled.
enum {
    VELK_NUM_TIMERS = 32,
    VELK_TIMER_TIMES_TYPE_ONCE = 4,
    // Answers of VELK_SetTimer for an enabled recording timer.
    VELK_TIMER_ERROR_INVALID_TIMERID = 5,     // id outside 0 to 31
    VELK_TIMER_ERROR_OVERLAP = 39,            // overlaps an enabled recording timer of the same tuner
    VELK_TIMER_ERROR_INVALID_DURATION = 41,   // shorter than 300 seconds
    VELK_TIMER_ERROR_INVALID_STARTTIME = 43,  // a Once timer starting before the current minute
};
// Every slot 0 to 31 exists; one never written reads as a zeroed, disabled
// record.
int32_t VELK_GetTimer(int32_t id, VelkTimerRecord* record);
int32_t VELK_SetTimer(int32_t id, VelkTimerRecord record);
// The timer tuner `kind` (0 or 1) records for: a timer's recording sets it
// when it starts and clears it (-1) when it ends; VELK_SetActiveTimer stores
// one directly. -1 when none.
int32_t VELK_GetActiveTimer(int32_t kind, int32_t* id);
int32_t VELK_SetActiveTimer(int32_t kind, int32_t id);
// The next recording started on `tuner` (0 or 1) records for timer `id`:
// it ends with the timer's showing, and the timer does not start it again.
int32_t VELK_Set_Timer_Record_Valid(int32_t once, int32_t tuner, int32_t id, int32_t startEarly);
int32_t VELK_CancelTimerRecord(int32_t id);
// The timers the last refused VELK_SetTimer overlapped (answer 39); `ids`
// holds 32.
int32_t VELK_GetConflictTimers(int32_t* count, int32_t* ids);
}
