/*
 * Works out when a timer's showings run and whether a new timer fits beside the stored ones.
 * WindowOf widens a showing by its margins, and both the overlap check and ShowingAt build on
 * those windows. CheckTimer reads the other slots through LoadTimer but stores nothing; saving is
 * left to its caller.
 */
#include "platform/velk/VelkTimerRules.h"

#include "platform/velk/Recorder.h"
#include "platform/velk/Settings.h"

#include <array>
#include <vector>

namespace {

constexpr int64_t kDay = 86400;
constexpr int64_t kWeek = 7 * kDay;
constexpr int32_t kShortestRecording = 300;  // seconds

// The % of C++ keeps the sign of a negative value; this stays within 0 to period - 1. For example,
// -60 over a day gives 86340, or 23:59.
int64_t FloorMod(int64_t value, int64_t period)
{
    return ((value % period) + period) % period;
}

// A recording window: from the early start to the delayed end.
struct Span {
    int64_t Start;
    int64_t Length;
};

Span WindowOf(const VelkTimerRecord& record, int64_t start)
{
    // Start 72000 with 60 early, 1800 long and 120 delay gives start 71940 and length 1980. The
    // cast makes the sum 64-bit.
    return {start - record.StartEarly, static_cast<int64_t>(record.Duration) + record.StartEarly + record.EndDelay};
}

// The windows of a timer folded onto one week (Sunday 00:00 is 0).
std::vector<Span> WeekWindows(const VelkTimerRecord& record)
{
    const int64_t start = Velk::TimerStart(record);
    if (Velk::RunsOnce(record)) {
        const Span window = WindowOf(record, start);
        // The day is taken from the window, not the showing: a Sunday 00:00 start with 60 seconds
        // early falls on Saturday 23:59, 604740.
        return {{Velk::Weekday(window.Start) * kDay + FloorMod(window.Start, kDay), window.Length}};
    }
    std::vector<Span> windows;
    // Here the same Sunday showing starts at -60, before the week begins; the week shifts in
    // Overlaps account for that.
    for (int32_t day = 0; day < 7; ++day)
        if (record.DaysOfWeek & (1 << day))
            windows.push_back(WindowOf(record, day * kDay + FloorMod(start, kDay)));
    return windows;
}

// Ends are exclusive, so a window ending at 20:30 and one starting at 20:30 do not overlap.
bool Overlap(const Span& a, const Span& b)
{
    return a.Start < b.Start + b.Length && b.Start < a.Start + a.Length;
}

bool Overlaps(const VelkTimerRecord& a, const VelkTimerRecord& b)
{
    // Two single showings are compared by date; on the weekly clock, two that are exactly a week
    // apart would seem to collide.
    if (Velk::RunsOnce(a) && Velk::RunsOnce(b))
        return Overlap(WindowOf(a, Velk::TimerStart(a)), WindowOf(b, Velk::TimerStart(b)));
    // A repeating timer: compare the windows on the weekly clock, wrapping
    // across the end of the week.
    for (const auto& x : WeekWindows(a))
        for (const auto& y : WeekWindows(b))
            for (int64_t shift : {-kWeek, int64_t {0}, kWeek})
                if (Overlap(x, Span {y.Start + shift, y.Length}))
                    return true;
    return false;
}

}  // namespace

namespace Velk {

// Day 0 gives 4, and day 3, 4 January 1970, gives 0.
int32_t Weekday(int64_t seconds)
{
    // 1 January 1970 was a Thursday.
    return static_cast<int32_t>(FloorMod(seconds / kDay + 4, 7));
}

bool IsOnTimer(const VelkTimerRecord& record)
{
    return record.Duration == 0;
}

bool RunsOnce(const VelkTimerRecord& record)
{
    return record.TimesType == VELK_TIMER_TIMES_TYPE_ONCE || (record.DaysOfWeek & 0x7F) == 0;
}

int32_t TimerTuner(const VelkTimerRecord& record)
{
    return record.Source != 0 ? 1 : 0;
}

// When false is returned, `start` may still have been set for a one-off timer, so callers must go
// by the answer.
bool ShowingAt(const VelkTimerRecord& record, int64_t now, int64_t& start)
{
    const int64_t stored = TimerStart(record);
    if (RunsOnce(record)) {
        const Span window = WindowOf(record, stored);
        start = stored;
        return now >= window.Start && now < window.Start + window.Length;
    }
    // Yesterday's showing may run past midnight, tomorrow's may start early.
    const int64_t today = now - FloorMod(now, kDay) + FloorMod(stored, kDay);
    // At 00:10 an hour-long 23:30 showing is found through yesterday's candidate. The mask is
    // tested on the day the showing starts, not on the day of `now`.
    for (int64_t candidate : {today - kDay, today, today + kDay}) {
        const Span window = WindowOf(record, candidate);
        if ((record.DaysOfWeek & (1 << Weekday(candidate))) && now >= window.Start &&
            now < window.Start + window.Length) {
            start = candidate;
            return true;
        }
    }
    return false;
}

int64_t WindowEnd(const VelkTimerRecord& record, int64_t start)
{
    const Span window = WindowOf(record, start);
    return window.Start + window.Length;
}

int64_t NextStart(int64_t start, int32_t days, int64_t after)
{
    // Without a day in the mask the loop below would never end.
    if (!(days & 0x7F))
        return start;
    int64_t next = start;
    // Steps at least one whole day, keeping the time of day: from a Monday with mask 0x0A (Monday
    // and Wednesday) it reaches Wednesday, if that is later than `after`.
    do
        next += kDay;
    while (next <= after || !(days & (1 << Weekday(next))));
    return next;
}

int32_t CheckTimer(int32_t id, const VelkTimerRecord& record, std::vector<int32_t>& conflicts)
{
    conflicts.clear();
    if (!record.Enabled || IsOnTimer(record))
        return VELK_OK;
    if (record.Duration < kShortestRecording)
        return VELK_TIMER_ERROR_INVALID_DURATION;
    const int64_t now = Tv().LocalSeconds();
    // Compared with the start of the minute: at 20:00:40 a start of 20:00:00 still passes,
    // 19:59:59 does not.
    if (RunsOnce(record) && TimerStart(record) < now - FloorMod(now, 60))
        return VELK_TIMER_ERROR_INVALID_STARTTIME;
    for (int32_t other = 0; other < VELK_NUM_TIMERS; ++other) {
        VelkTimerRecord stored {};
        // The timer's own slot is skipped, or changing a stored timer would conflict with its
        // earlier version.
        if (other != id && LoadTimer(other, stored) && stored.Enabled && !IsOnTimer(stored) &&
            TimerTuner(stored) == TimerTuner(record) && Overlaps(record, stored))
            conflicts.push_back(other);
    }
    return conflicts.empty() ? int32_t {VELK_OK} : int32_t {VELK_TIMER_ERROR_OVERLAP};
}

}  // namespace Velk
