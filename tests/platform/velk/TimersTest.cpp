/*
 * Exercises timers on a simulated set: which records a slot accepts, when a stored timer starts a
 * recording or wakes the set, and what remains afterwards. The tests build records relative to the
 * set's own clock, store them in a slot, move the simulated clock past the moments of interest and
 * then read back the TV state, the recording history, the received events and the slot. Most
 * behaviour depends on whether the set is on or in standby, so tests choose that before the clock
 * moves. Several tests run a table of cases and call SetUp again for each one, so that history,
 * events and timers do not leak between cases.
 */
#include "PlatformTestFixture.h"

#include "kit/system/Paths.h"
#include "platform/sim/VelkEvents.h"
#include "platform/velk/Velk.h"

#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace PlatformTest;

// One bit per weekday, bit 0 for Sunday up to bit 6 for Saturday, matching the tm_wday shift in
// Timer().
constexpr int32_t kEveryDay = 0x7F;
// This value does not by itself make a timer the on-timer or a recording timer: the tests use it
// for both, and a Duration of zero is what separates them.
constexpr int32_t kOnce = 4;

class PlatformTimersTest : public AwakeFixture {
protected:
    // The directory stands in for a USB disk, without which a recording is refused. Tests with a
    // case table call this again by hand, so it must stay repeatable within one test.
    void SetUp() override
    {
        AwakeFixture::SetUp();
        std::filesystem::create_directories(Kit::ResolvePath("/mnt/removable/usba"));
    }

    // The set's local time in seconds (the test epoch: Saturday 12:00).
    static int64_t Now() { return VELK_GetCurrentNetworkTime(); }

    // A recording timer on 7-1 of the first tuner; by default on the day of
    // its start.
    static VelkTimerRecord Timer(int64_t start, int32_t duration, int32_t timesType = kOnce, int32_t days = -1)
    {
        // Value-initialised so that the fields not set here, such as Source and the margins, are
        // zero; the byte comparison in the SetTimer test also relies on a fully defined record.
        VelkTimerRecord timer {};
        timer.Enabled = 1;
        const time_t value = static_cast<time_t>(start);
        struct tm broken {};
        // Now() already counts local seconds, so the split must not apply a time zone again;
        // localtime_r would shift the start by the host's offset. Month and year keep the struct
        // tm convention: months from 0, years from 1900.
        gmtime_r(&value, &broken);
        timer.Start = VelkTime {broken.tm_sec,  broken.tm_min,  broken.tm_hour,
                                broken.tm_mday, broken.tm_mon,  broken.tm_year,
                                broken.tm_wday, broken.tm_yday, 1};
        timer.Duration = duration;
        timer.TimesType = timesType;
        // Only a negative argument picks the start's own weekday, so a Saturday start gives 1 <<
        // 6. A mask of 0 is passed on as it is, which the "Once without a day" case needs.
        timer.DaysOfWeek = days >= 0 ? days : 1 << broken.tm_wday;
        timer.Major = 7;
        timer.Minor = 1;
        return timer;
    }

    static int32_t Recordings()
    {
        // Starts at -1 so that a failed call is not mistaken for an empty history; the expectation
        // below reports a failure but does not stop the test.
        int32_t count = -1;
        std::vector<int32_t> ids(VELK_MAX_RECORDED_SHOWS);
        EXPECT_EQ(VELK_Get_All_Recorded_Show_Counts(&count, ids.data()), 0);
        return count;
    }

    // Answers 3 while the tuner records and 1 when it does not. The 1 appears both in standby and
    // with the set on, so it cannot be used to tell those two apart.
    static int32_t TvState(int32_t tuner = 0)
    {
        int32_t state = 0;
        EXPECT_EQ(VELK_Get_TV_State(tuner, &state), 0);
        return state;
    }

    // Takes the third word of each record status payload, at byte 8: 2 when a recording starts and
    // 3 when it ends. A needless second start would therefore show up as an extra entry.
    std::vector<int32_t> RecordStatuses() const
    {
        std::vector<int32_t> found;
        for (const auto& event : ReceivedEvents())
            if (event.Type == VelkEvent::RecordStatus)
                found.push_back(WordAt(event.Payload, 8));
        return found;
    }

    static void Minutes(int64_t minutes) { Sim::TestMode::AdvanceClock(minutes * 60 * 1000); }
};

TEST_F(PlatformTimersTest, SetTimerAnswersAsTheTimerScreensExpect)
{
    constexpr int64_t kHour = 3600, kDay = 86400;
    const int64_t now = Now();
    // The start of the current minute. A Once start is judged by the minute and not by the second:
    // minute - 1 is refused, while minute itself is accepted even if some seconds of it have
    // passed.
    const int64_t minute = now - now % 60;
    struct Stored {
        int32_t Id;
        VelkTimerRecord Record;
    };
    // Before is stored first and must itself be accepted; Record is then written to slot Id.
    // Conflicts lists the ids expected from the conflict query, in its order, and is empty for
    // every answer other than an overlap.
    struct Case {
        const char* Name;
        std::vector<Stored> Before;
        int32_t Id;
        VelkTimerRecord Record;
        int32_t Answer;
        std::vector<int32_t> Conflicts;
    };
    auto disabled = [](VelkTimerRecord r) {
        r.Enabled = 0;
        return r;
    };
    auto secondTuner = [](VelkTimerRecord r) {
        r.Source = 29;
        return r;
    };
    // The early start counts as part of the occupied time. With 60 seconds, a timer for 14:00
    // begins at 13:59 and so runs into one that ends at 14:00.
    auto early = [](VelkTimerRecord r, int32_t seconds) {
        r.StartEarly = seconds;
        return r;
    };
    auto onTimer = [](VelkTimerRecord r) {
        r.Duration = 0;
        return r;
    };
    // What the on-timer menu writes: every day, no duration and no moment
    // (the menu keeps the moment itself).
    auto noMoment = [](VelkTimerRecord r) {
        // An all-zero start means no moment. That is accepted for a timer without duration but
        // answered with an argument error for a recording timer.
        r.Start = VelkTime {};
        r.DaysOfWeek = kEveryDay;
        return r;
    };
    // With the clock at Saturday 12:00, the "overlapping two" case stores 13:00-14:00 and
    // 14:00-15:00 and adds 13:30-14:30, hitting both. An end does not belong to its timer, so back
    // to back is accepted. Three days on is Tuesday, which an every-day timer also covers but a
    // Monday timer does not. The last case runs from Saturday 23:30 to Sunday 01:30 and meets a
    // Sunday 01:00 start, so overlaps must be sought across midnight and across the end of the
    // week.
    const Case cases[] = {
        {"an id past the 32 slots", {}, 32, Timer(now + kHour, 3600), VELK_TIMER_ERROR_INVALID_TIMERID, {}},
        {"a negative id", {}, -1, Timer(now + kHour, 3600), VELK_TIMER_ERROR_INVALID_TIMERID, {}},
        {"shorter than five minutes", {}, 3, Timer(now + kHour, 299), VELK_TIMER_ERROR_INVALID_DURATION, {}},
        {"five minutes", {}, 3, Timer(now + kHour, 300), VELK_OK, {}},
        {"a Once start in the last minute", {}, 3, Timer(minute - 1, 3600), VELK_TIMER_ERROR_INVALID_STARTTIME, {}},
        {"a Once start in the current minute", {}, 3, Timer(minute, 3600), VELK_OK, {}},
        {"a repeating start in the past", {}, 3, Timer(now - kHour, 3600, 1, kEveryDay), VELK_OK, {}},
        {"a disabled timer is kept whatever it holds", {}, 3, disabled(Timer(now - kDay, 10)), VELK_OK, {}},
        {"the on-timer has no duration", {}, 0, onTimer(Timer(now - kHour, 0)), VELK_OK, {}},
        {"the on-timer without a moment", {}, 0, noMoment(onTimer(Timer(now, 0))), VELK_OK, {}},
        {"a recording timer without a moment", {}, 3, noMoment(Timer(now, 3600)), VELK_ERROR_ARGUMENT, {}},
        {"overlapping an enabled timer of the same tuner",
         {{3, Timer(now + kHour, 3600)}},
         4,
         Timer(now + kHour + 1800, 3600),
         VELK_TIMER_ERROR_OVERLAP,
         {3}},
        {"overlapping two",
         {{3, Timer(now + kHour, 3600)}, {9, Timer(now + 2 * kHour, 3600)}},
         4,
         Timer(now + kHour + 1800, 3600),
         VELK_TIMER_ERROR_OVERLAP,
         {3, 9}},
        {"back to back", {{3, Timer(now + kHour, 3600)}}, 4, Timer(now + 2 * kHour, 3600), VELK_OK, {}},
        {"an early start reaching the previous",
         {{3, Timer(now + kHour, 3600)}},
         4,
         early(Timer(now + 2 * kHour, 3600), 60),
         VELK_TIMER_ERROR_OVERLAP,
         {3}},
        {"the other tuner", {{3, Timer(now + kHour, 3600)}}, 4, secondTuner(Timer(now + kHour, 3600)), VELK_OK, {}},
        {"a disabled timer", {{3, disabled(Timer(now + kHour, 3600))}}, 4, Timer(now + kHour, 3600), VELK_OK, {}},
        {"the timer being edited", {{3, Timer(now + kHour, 3600)}}, 3, Timer(now + kHour + 600, 3600), VELK_OK, {}},
        {"every day against next Tuesday",
         {{3, Timer(now + kHour, 3600, 1, kEveryDay)}},
         4,
         Timer(now + 3 * kDay + kHour, 1800),
         VELK_TIMER_ERROR_OVERLAP,
         {3}},
        {"Mondays against next Tuesday",
         {{3, Timer(now + 2 * kDay + kHour, 3600, 5, 1 << 1)}},
         4,
         Timer(now + 3 * kDay + kHour, 1800),
         VELK_OK,
         {}},
        {"Saturday night into Sunday morning",
         {{3, Timer(now + 11 * kHour + 1800, 7200, 5, 1 << 6)}},
         4,
         Timer(now + 13 * kHour, 1800, 5, 1 << 0),
         VELK_TIMER_ERROR_OVERLAP,
         {3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Clearing the slots replaces a fresh SetUp here: the records in the table were computed
        // once from now, and the clock does not move during the loop. Cancelling a slot that holds
        // nothing also answers 0.
        for (int32_t id = 0; id < VELK_NUM_TIMERS; ++id)
            ASSERT_EQ(VELK_CancelTimerRecord(id), 0);
        for (const auto& stored : c.Before)
            ASSERT_EQ(VELK_SetTimer(stored.Id, stored.Record), 0);
        EXPECT_EQ(VELK_SetTimer(c.Id, c.Record), c.Answer);
        // The conflict list belongs to the latest VELK_SetTimer, so it is read before any other
        // timer is written. A case that expects no conflicts also checks that ids from an earlier
        // refusal are gone.
        int32_t count = -1;
        int32_t ids[VELK_NUM_TIMERS] = {};
        ASSERT_EQ(VELK_GetConflictTimers(&count, ids), 0);
        EXPECT_EQ(std::vector<int32_t>(ids, ids + std::max(count, 0)), c.Conflicts);
        // A refused timer is not stored.
        VelkTimerRecord after {};
        if (c.Id >= 0 && c.Id < VELK_NUM_TIMERS) {
            ASSERT_EQ(VELK_GetTimer(c.Id, &after), 0);
            // The whole record is compared, so an accepted timer must come back byte for byte. In
            // the refused cases the target slot was empty beforehand, so it must still differ from
            // the record offered.
            EXPECT_EQ(std::memcmp(&after, &c.Record, sizeof after) == 0, c.Answer == VELK_OK);
        }
    }
}

// A slot never written reads as a cleared timer: the input, channel and map
// still to be chosen, so that a timer screen takes the set's own.
TEST_F(PlatformTimersTest, EverySlotExistsAndANewOneReadsCleared)
{
    for (int32_t id : {0, 17, 31}) {
        VelkTimerRecord record;
        // Filled with a pattern so that a field the call leaves unwritten cannot pass for a
        // cleared one.
        std::memset(&record, 0xAB, sizeof record);
        ASSERT_EQ(VELK_GetTimer(id, &record), 0) << id;
        EXPECT_EQ(record.Enabled, 0);
        EXPECT_EQ(record.DaysOfWeek, 0);
        EXPECT_EQ(record.Start.Year, 0);
        // The cleared values are not all zero, so a value-initialised VelkTimerRecord is not the
        // same as a cleared slot.
        EXPECT_EQ(record.Source, -1);
        EXPECT_EQ(record.Major, -2);
        EXPECT_EQ(record.Minor, -2);
        EXPECT_EQ(record.MapId, 2);
    }
    VelkTimerRecord record {};
    EXPECT_NE(VELK_GetTimer(32, &record), 0);
    EXPECT_NE(VELK_GetTimer(-1, &record), 0);
}

TEST_F(PlatformTimersTest, OnceRecordsOneShowingAndRepeatingTimersMoveOn)
{
    struct Case {
        const char* Name;
        int32_t TimesType;
        int32_t Days;
        int32_t RecordingsAfterADay;
        bool EnabledAfter;
    };
    // The showing runs from minute 2 to minute 7 and the clock moves 3 + 10 + 1440 = 1453 minutes
    // in all. The next day's showing, from 1442 to 1447, is then over as well, which gives the
    // every-day timer its second recording.
    const Case cases[] = {
        {"Once, whatever its day mask", kOnce, kEveryDay, 1, false},
        {"Once without a day", 0, 0, 1, false},
        {"every day", 1, kEveryDay, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();  // a fresh set for each case, in standby: it records unasked
        Sim::GoToStandby(1);
        ASSERT_EQ(VELK_SetTimer(3, Timer(Now() + 120, 300, c.TimesType, c.Days)), 0);
        Minutes(3);
        EXPECT_EQ(TvState(), 3);
        Minutes(10);
        EXPECT_EQ(TvState(), 1);
        Minutes(24 * 60);
        EXPECT_EQ(Recordings(), c.RecordingsAfterADay);
        VelkTimerRecord after {};
        ASSERT_EQ(VELK_GetTimer(3, &after), 0);
        EXPECT_EQ(after.Enabled != 0, c.EnabledAfter);
    }
}

TEST_F(PlatformTimersTest, TheOnTimerIsTheTimerWithoutDuration)
{
    struct Case {
        const char* Name;
        int32_t Duration;
        bool Moment;
        bool WakesTheSet;
        int32_t Recordings;
    };
    // TimesType is the same in all three cases, so only the duration and the moment can account
    // for the different results. A recording timer does its work without waking the set.
    const Case cases[] = {
        {"no duration: the on-timer, even as Once", 0, true, true, 0},
        {"a Once recording timer", 300, true, false, 1},
        {"the on-timer without a moment waits for none", 0, false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();  // a fresh set for each case
        Sim::GoToStandby(1);
        Sim::TestMode::AdvanceClock(1000);
        ASSERT_TRUE(Sim::InStandby());
        VelkTimerRecord timer = Timer(Now() + 120, c.Duration, kOnce);
        if (!c.Moment)
            timer.Start = VelkTime {};
        ASSERT_EQ(VELK_SetTimer(0, timer), 0);
        // Goes past both the start at minute 2 and the end of the five-minute recording at minute
        // 7.
        Minutes(10);
        EXPECT_EQ(!Sim::InStandby(), c.WakesTheSet);
        EXPECT_EQ(Recordings(), c.Recordings);
    }
}

// A set the on-timer woke reports the timer standby (with the timer's id)
// once no key came for an hour; a key, a set woken by its power key or a
// standby meanwhile asks nothing.
TEST_F(PlatformTimersTest, ASetTheOnTimerWokeAsksToPowerDownWhenNoKeyCame)
{
    struct Case {
        const char* Name;
        bool WokenByTimer;
        bool Key;
        bool Standby;
        bool Asks;
    };
    const Case cases[] = {
        {"woken by the on-timer, nobody there", true, false, false, true},
        {"a key came after the wake-up", true, true, false, false},
        {"sent to standby meanwhile", true, false, true, false},
        {"woken by the power key", false, false, false, false},
    };
    // Collects the timer id, the first word of each timer standby event.
    const auto standbys = [] {
        std::vector<int32_t> timers;
        for (const auto& event : ReceivedEvents())
            if (event.Type == VelkEvent::TimerStandby)
                timers.push_back(WordAt(event.Payload, 0));
        return timers;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();  // a fresh set for each case
        Sim::GoToStandby(1);
        Sim::TestMode::AdvanceClock(1000);
        ASSERT_EQ(VELK_SetTimer(5, Timer(Now() + 120, 0, kOnce)), 0);
        // Woken before the timer is due, so the on-timer's moment at minute 2 finds the set
        // already on and must not start the hour's wait.
        if (!c.WokenByTimer)
            Sim::WakeUp(1);
        Minutes(10);
        ASSERT_FALSE(Sim::InStandby());
        if (c.Key)
            Sim::NoteRemoteKey();
        // The set is woken again after the standby, so the silence that follows shows that the
        // standby ended the wait, and not merely that the set was off.
        if (c.Standby) {
            Sim::GoToStandby(1);
            Minutes(1);
            Sim::WakeUp(1);
        }
        // The on-timer woke the set at about minute 2, so this reaches some 58 minutes awake. The
        // next step of 11 minutes crosses the hour. A key at minute 10 is by then 61 minutes old,
        // so a key ends the wait for good instead of restarting it.
        Minutes(50);
        EXPECT_TRUE(standbys().empty());  // not before the hour is over
        Minutes(11);
        EXPECT_EQ(standbys(), c.Asks ? std::vector<int32_t> {5} : std::vector<int32_t> {});
        Minutes(120);
        EXPECT_EQ(standbys().size(), c.Asks ? 1u : 0u);  // asked once
    }
}

TEST_F(PlatformTimersTest, ARecordingStartedForATimerIsNotStartedAgain)
{
    // The record-now path: the timer is written, claims the next recording
    // of its tuner, and the screen starts it.
    ASSERT_EQ(VELK_SetTimer(5, Timer(Now(), 1800)), 0);
    ASSERT_EQ(VELK_Set_Timer_Record_Valid(1, 0, 5, 0), 0);
    ASSERT_EQ(VELK_RECORDING_START_WITH_TRY(0, 7, 1, 0, 5), 0);
    Minutes(10);
    // A single start status shows that the timer, due at the same moment, did not start a second
    // recording.
    EXPECT_EQ(RecordStatuses(), std::vector<int32_t>({2}));
    // A recording is already counted in the history while it is still running.
    EXPECT_EQ(Recordings(), 1);
    // The viewer stops it: the timer does not start the showing again.
    ASSERT_EQ(VELK_RECORDING_STOP(0), 0);
    // Minute 20 lies inside the 30-minute showing, so an idle tuner here means the timer respected
    // the stop. The 30 minutes after that pass the showing's end, by which time the Once timer
    // must be disabled.
    Minutes(10);
    EXPECT_EQ(TvState(), 1);
    EXPECT_EQ(Recordings(), 1);
    Minutes(30);
    VelkTimerRecord after {};
    ASSERT_EQ(VELK_GetTimer(5, &after), 0);
    EXPECT_EQ(after.Enabled, 0);
    EXPECT_EQ(RecordStatuses(), std::vector<int32_t>({2, 3}));
}

TEST_F(PlatformTimersTest, ARecordingForATimerEndsWithItsShowing)
{
    // The showing began a minute ago and lasts ten, leaving nine. The tuner still records at
    // minute 8 and has stopped by minute 10 without a stop call. The timer repeats because a Once
    // start in an earlier minute would be refused.
    ASSERT_EQ(VELK_SetTimer(5, Timer(Now() - 60, 600, 1, kEveryDay)), 0);
    ASSERT_EQ(VELK_Set_Timer_Record_Valid(0, 0, 5, 0), 0);
    ASSERT_EQ(VELK_RECORDING_START_WITH_TRY(0, 7, 1, 0, 5), 0);
    Minutes(8);
    EXPECT_EQ(TvState(), 3);
    Minutes(2);
    EXPECT_EQ(TvState(), 1);
    EXPECT_EQ(Recordings(), 1);
}

TEST_F(PlatformTimersTest, MarginsAreSeconds)
{
    Sim::GoToStandby(1);  // a set in standby records unasked
    // The show runs from minute 10 to 15. The margins widen that to minutes 5 to 17, and the
    // checks at 4, 6, 16 and 18 sit a minute either side of both edges.
    VelkTimerRecord timer = Timer(Now() + 600, 300);
    timer.StartEarly = 300;
    timer.EndDelay = 120;
    ASSERT_EQ(VELK_SetTimer(3, timer), 0);
    Minutes(4);
    EXPECT_EQ(TvState(), 1);
    Minutes(2);  // five minutes before the start
    EXPECT_EQ(TvState(), 3);
    Minutes(10);  // the end and two minutes more
    EXPECT_EQ(TvState(), 3);
    Minutes(2);
    EXPECT_EQ(TvState(), 1);
}

// A set that is on warns of a timed showing 15 seconds ahead and leaves it to
// the program's answer: Yes, or the question left alone, makes the timer's
// record valid and starts the recording; No calls nothing for a repeating
// timer, and that showing is not recorded while the timer stays for the next
// one. A set sent to standby after the warning records the showing unasked.
TEST_F(PlatformTimersTest, AWarnedShowingIsTheProgramsToStart)
{
    struct Case {
        const char* Name;
        bool Answered;
        bool StandbyAfterTheWarning;
        int32_t Recordings;
    };
    const Case cases[] = {
        {"started by the answer", true, false, 1},
        {"refused: nothing called", false, false, 0},
        {"sent to standby before the answer", false, true, 1},
    };
    // Collects the timer id, the first word of each warning event.
    const auto warnings = [] {
        std::vector<int32_t> timers;
        for (const auto& event : ReceivedEvents())
            if (event.Type == VelkEvent::TimerRecordWarning)
                timers.push_back(WordAt(event.Payload, 0));
        return timers;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();  // a fresh set for each case, on
        const int64_t start = Now() + 120;
        ASSERT_EQ(VELK_SetTimer(6, Timer(start, 300, 1, kEveryDay)), 0);
        // Stops 16 seconds before the start; the next second reaches the 15-second mark exactly.
        Sim::TestMode::AdvanceClock((120 - 16) * 1000);
        EXPECT_TRUE(warnings().empty()) << "warned too early";
        Sim::TestMode::AdvanceClock(1000);
        EXPECT_EQ(warnings(), std::vector<int32_t> {6});
        if (c.Answered) {
            // The record is made valid before the recording starts, the same order as in the
            // record-now path.
            ASSERT_EQ(VELK_Set_Timer_Record_Valid(0, 0, 6, 0), 0);
            ASSERT_EQ(VELK_RECORDING_START_WITH_TRY(0, 7, 1, 0, 5), 0);
        }
        if (c.StandbyAfterTheWarning)
            Sim::GoToStandby(1);
        // From 15 seconds before the start to 45 seconds into the showing, when a recording must
        // be under way if the case expects one. The ten minutes that follow pass its end.
        Minutes(1);
        EXPECT_EQ(TvState(), c.Recordings == 1 ? 3 : 1);
        Minutes(10);
        EXPECT_EQ(Recordings(), c.Recordings);
        VelkTimerRecord after {};
        ASSERT_EQ(VELK_GetTimer(6, &after), 0);
        EXPECT_EQ(after.Enabled, 1) << "the repeating timer stays for its next showing";
        EXPECT_EQ(warnings().size(), 1u);
    }
}

}  // namespace
