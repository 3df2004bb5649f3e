/*
 * Routines with C linkage that prepare recordings on the TV and press remote keys for scripted
 * runs. One copies timer 0 into a series of short recordings, writing each both to a timer slot
 * and, converted by ScheduleRecord, to the schedule database. Another sets the clock back within
 * the hour and rewrites timer 0 for the current channel. Nothing is kept here between calls, but
 * timer 0 in the set links these two: what the second writes is what the first copies next.
 */
#include "test_script.h"

#include "platform/agents/Agents.h"
#include "platform/chip/Chip.h"
#include "platform/db/Db.h"
#include "platform/velk/Umbo.h"
#include "platform/velk/VelkTime.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <initializer_list>
#include <string>

namespace {

// The schedule entry of a timer record, as the settings object inserts one.
DbScheduleRecord ScheduleRecord(int32_t id, const VelkTimerRecord& timer)
{
    DbScheduleRecord record {};
    record.TimerId = id;
    record.RecordWord0 = timer.Word0;
    record.Enabled = timer.Enabled ? 1 : 0;
    const VelkTime& start = timer.Start;
    // The copy goes by position, in the order of the fields of struct tm from seconds to the
    // daylight saving flag, so these entries must not be rearranged.
    const int32_t parts[9] = {start.Second, start.Minute,  start.Hour,    start.Day, start.Month,
                              start.Year,   start.WeekDay, start.YearDay, start.Dst};
    std::copy(parts, parts + 9, record.StartTm);
    record.Duration = timer.Duration;
    record.DaysOfWeek = timer.DaysOfWeek;
    record.Source = timer.Source;
    record.ChannelMajor = timer.Major;
    record.ChannelMinor = timer.Minor;
    record.Volume = timer.Word72;
    record.TimesType = timer.TimesType;
    record.RecordWord80 = timer.Word80;
    record.SourceType = timer.SourceType;
    record.MapId = timer.MapId;
    return record;
}

// Calendar seconds of a clock reading. The set's clock counts local wall time
// as if it were UTC, so the conversion takes no time zone.
int32_t CalendarSeconds(const VelkTime& time)
{
    // Month and Year go in unchanged because VelkTime counts like struct tm, months from 0 and
    // years from 1900: Year 113 and Month 4 mean May 2013. The weekday and the day of the year are
    // left out, since timegm does not read them.
    struct tm broken {};
    broken.tm_sec = time.Second;
    broken.tm_min = time.Minute;
    broken.tm_hour = time.Hour;
    broken.tm_mday = time.Day;
    broken.tm_mon = time.Month;
    broken.tm_year = time.Year;
    return static_cast<int32_t>(timegm(&broken));
}

// The keys of the scripted sequence, by step.
struct StepKey {
    const char* Key;
    // The list refers to its numbers without owning them. They last here because the table is a
    // constant at namespace scope, initialized directly from braces.
    std::initializer_list<int32_t> Steps;
};
// No step stands under two keys. The lookup does not stop at a match, so a step listed twice would
// press both keys, in table order.
const StepKey ScriptKeys[] = {
    {"blue", {2, 40}},
    {"r", {6, 7, 8, 10, 14, 28, 42, 50, 52, 54, 57, 70}},
    {"ok", {12, 26, 30, 34, 38, 44, 48, 56, 68, 72, 76, 80}},
    {"u", {16, 18, 20, 22, 24, 58, 60, 62, 64, 66}},
    {"d", {32, 36, 46, 74, 78}},
};

}  // namespace

extern "C" {

void auto_record_setup_others(void)
{
    VelkTimerRecord record {};
    // The timer serves as the template for all entries, so without it the routine ends before
    // anything is written.
    if (Umbo_GetTimer(0, &record) != 0) {
        std::printf("auto_record_setup_others: timer 0 cannot be read; nothing scheduled\n");
        return;
    }
    std::printf("Tuner 0 %d.%d Record Start.\n", record.Major, record.Minor);

    VelkTime now {};
    if (VELK_GetLocalTime(&now) != 0) {
        std::printf("auto_record_setup_others: the clock cannot be read; nothing scheduled\n");
        return;
    }
    std::printf("Year %d\n", now.Year);
    std::printf("mon  %d\n", now.Month);
    std::printf("day  %d\n", now.Day);
    std::printf("hour %d\n", now.Hour);
    std::printf("min  %d\n", now.Minute);
    std::printf("sec %d\n", now.Second);
    const int32_t seconds = CalendarSeconds(now);
    std::printf("localsecons %d\n", seconds);

    // The station of the first show scheduled from now on names every new
    // entry; with an empty schedule the name stays empty.
    DbScheduledShow first {};
    // The record is emptied after a failed lookup, so that nothing the call may have left in it
    // ends up as the station name.
    if (DB_Get_First_Scheduled_Show(seconds, &first) != DB_OK)
        first = DbScheduledShow {};
    // The length is limited to the size of the field, so a name that fills it without a
    // terminating zero is not read past its end.
    const std::string station(first.Station, strnlen(first.Station, sizeof first.Station));

    record.Duration = 120;
    for (int32_t n = 1; n <= 24; ++n) {
        const int32_t id = n + 2;
        // Only the minute changes, while hour and date stay those of timer 0. The highest value is
        // 12 + 4 * 11 = 56, so the minute never runs over into the next hour.
        record.Start.Minute = 12 + 4 * ((n - 1) / 2);
        // The two recordings that share a minute get different sources: n = 1 has 0 and n = 2 has
        // 29.
        record.Source = n % 2 == 1 ? 0 : 29;
        VELK_SetTimer(id, record);
        const std::string title = "Program" + std::to_string(n);
        const std::string description = "Sub" + std::to_string(n);
        // The entry is inserted whatever VELK_SetTimer answered, so the schedule can hold a
        // recording whose timer slot stayed empty.
        DB_Insert_Scheduled_Data(ScheduleRecord(id, record), 0, 0, station.c_str(), title.c_str(), description.c_str());
    }
}

void auto_test_recording(void)
{
    // Automatic setting goes off before the clock is changed, or an update could undo the new
    // time.
    VELK_SetAutoTimeUpdate(0);
    VelkTime now {};
    if (Umbo_GetLocalTime(&now) != 0) {
        std::printf("auto_test_recording: the clock cannot be read; nothing changed\n");
        return;
    }
    std::printf("Check Time 1: %02d:%02d:%02d:%02d:%02d:%02d\n\n", now.Year + 1900, now.Month + 1, now.Day, now.Hour,
                now.Minute, now.Second);
    // The seconds are kept, so 14:37:25 becomes 14:00:25.
    now.Minute = 0;
    VELK_SetLocalTime(&now);

    // Timer 0 on the channel being watched, starting at the new clock.
    int32_t source = 0;
    int32_t major = 0;
    int32_t minor = 0;
    VelkTimerRecord record {};
    // The clock has been set by now, so leaving here or at the next check skips the timer but
    // keeps the new time.
    if (channel_agent_get_current_channel(0, &source, &major, &minor) != 0) {
        std::printf("auto_test_recording: no current channel; no timer written\n");
        return;
    }
    if (Umbo_GetTimer(0, &record) != 0) {
        std::printf("auto_test_recording: timer 0 cannot be read; no timer written\n");
        return;
    }
    record.Source = source;
    record.Major = major;
    record.Minor = minor;
    // The start equals the time just given to the clock. Fields not assigned here, such as the
    // duration, keep what timer 0 held.
    record.Start = now;
    VELK_SetTimer(0, record);
}

// A step that is in none of the lists presses nothing, which includes negative numbers.
void auto_record_setup_5(int32_t step)
{
    for (const StepKey& key : ScriptKeys)
        if (std::find(key.Steps.begin(), key.Steps.end(), step) != key.Steps.end())
            chip_hostlink_parser_kb_Decoder(key.Key, 1);
}

void test(void)
{
    // Presses the same key as steps 2 and 40 of the script, without going through the table.
    chip_hostlink_parser_kb_Decoder("blue", 1);
}
}
