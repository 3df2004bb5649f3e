// The rules every timer screen shares when it saves: when a saved timer
// records at once, which message a refusal shows, and the time-range text.

#include "recording/record/TimerSave.h"

#include "tests/kit/runtime/RuntimeSupport.h"

#include "core/structures/LocalTime.h"
#include "nonmenu/system/NonMenuConstants.h"

#include <gtest/gtest.h>

namespace {

// Tables of cases run straight against the shared save functions, with no dialog or middleware
// involved. The weekday numbers double as bit positions in a timer's day mask. Clock times are
// minutes of the day while durations and delays are seconds, so the functions have to convert
// before they compare. Only the time-range test needs a runtime turn, because it creates a
// LocalTime.
constexpr int32_t Sunday = 0;
constexpr int32_t Monday = 1;
constexpr int32_t Saturday = 6;

TEST(TimerSave, ATimerStartsAtOnceWhenItsWindowCoversTheMoment)
{
    struct Case {
        const char* What;
        int32_t Start;  // minute of the day
        // Seconds, as are EndDelay and Early, while Start and Now are minutes: a start of 570
        // (09:30) and 3600 seconds end at minute 630.
        int32_t Duration;
        int32_t EndDelay;
        int32_t Early;
        int32_t Now;
        // The weekday of Now, which is not always the timer's own day: at 00:10 on Monday a
        // recording begun on Sunday night needs Sunday in the mask.
        int32_t WeekDay;
        int32_t Mask;
        bool Starts;
    };
    // The end minute itself still counts, so 630 starts and 631 does not. An end at 1470 is minute
    // 30 of the next day, so there 10 is inside and 31 is outside. Starting ten minutes before
    // minute 5 gives -5, which is 1435 of the day before: 1438 is inside, 1430 is too soon.
    const Case cases[] = {
        {"within, on a timer day", 570, 3600, 0, 0, 600, Monday, 1 << Monday, true},
        {"within, not a timer day", 570, 3600, 0, 0, 600, Monday, 1 << Sunday, false},
        {"before the start", 570, 3600, 0, 0, 569, Monday, 0x7F, false},
        {"at the end", 570, 3600, 0, 0, 630, Monday, 0x7F, true},
        {"past the end", 570, 3600, 0, 0, 631, Monday, 0x7F, false},
        {"within the end delay", 570, 3600, 600, 0, 640, Monday, 0x7F, true},
        // 23:30 for an hour ends at minute 1470, after midnight.
        {"past midnight, saved at 23:40 on a timer day", 1410, 3600, 0, 0, 1420, Monday, 1 << Monday, true},
        {"past midnight, saved at 00:10 the day after", 1410, 3600, 0, 0, 10, Monday, 1 << Sunday, true},
        {"past midnight, 00:10 after a day without", 1410, 3600, 0, 0, 10, Monday, 1 << Saturday, false},
        {"past midnight, 00:31 the day after", 1410, 3600, 0, 0, 31, Monday, 1 << Sunday, false},
        {"Saturday night into Sunday", 1410, 3600, 0, 0, 10, Sunday, 1 << Saturday, true},
        // 00:05 with ten minutes early starts at 23:55 the day before.
        {"early start, 23:58 the day before", 5, 3600, 0, 600, 1438, Sunday, 1 << Monday, true},
        {"early start, 23:50 the day before", 5, 3600, 0, 600, 1430, Sunday, 1 << Monday, false},
        {"early start, Saturday before Sunday", 5, 3600, 0, 600, 1438, Saturday, 1 << Sunday, true},
        {"early start, on the day itself", 5, 3600, 0, 600, 30, Monday, 1 << Monday, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Record::StartsNow(c.Start, c.Duration, c.EndDelay, c.Early, c.Now, c.WeekDay, c.Mask), c.Starts)
            << c.What;
}

TEST(TimerSave, RefusalsShowTheirMessageAndAnOverlapWhatTheCallerAsks)
{
    using namespace NonMenuSystem;
    struct Case {
        int32_t Result;
        int32_t Overlap;
        int32_t Message;
    };
    // Zero means that no message is shown. The caller's overlap message is used for 39 alone, so
    // -1 still gives zero even when one is passed.
    const Case cases[] = {
        {41, 0, DirectMsgTypeInvalidTimerDuration},
        {5, 0, DirectMsgTypeInvalidTimerId},
        {43, 0, DirectMsgTypeInvalidTimerStarttime},
        {39, 0, 0},
        {39, DirectMsgTypeTimerOverlap, DirectMsgTypeTimerOverlap},
        {7, 0, 0},
        {-1, DirectMsgTypeTimerOverlap, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Record::RefusalMessage(c.Result, c.Overlap), c.Message) << c.Result;
}

TEST(TimerSave, TheTimeRangeCarriesMinutesAndWrapsPastMidnight)
{
    struct Case {
        int32_t Hour;
        int32_t Minute;
        int32_t Duration;
        const char* Text;
    };
    // 22:45 is minute 1365, and 135 more make 1500. Less the 1440 of a full day that is 60, or
    // 01:00AM. Midnight is written as 12:00AM, whether as a start or reached from 23:59.
    const Case cases[] = {
        {9, 30, 3600, "09:30AM - 10:30AM"},
        {22, 45, 135 * 60, "10:45PM - 01:00AM"},
        {23, 59, 60, "11:59PM - 12:00AM"},
        {0, 0, 0, "12:00AM - 12:00AM"},
    };
    for (const Case& c : cases) {
        KitTest::RunTurn([&] {
            auto* start = Kit::New<Structures::LocalTime>();
            start->Hour = c.Hour;
            start->Minute = c.Minute;
            EXPECT_EQ(Record::TimeRangeText(start, c.Duration).ToUtf8(), c.Text);
        });
    }
}

}  // namespace
