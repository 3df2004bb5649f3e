// The recording test routines against the simulated TV: what they leave in
// the timer slots, the schedule and the clock, and the keys they press.

#include "PlatformTestFixture.h"
#include "test_script.h"

#include "platform/db/Db.h"
#include "platform/sim/Simulation.h"
#include "platform/velk/VelkChannel.h"
#include "platform/velk/VelkCore.h"
#include "platform/velk/VelkSource.h"
#include "platform/velk/VelkTime.h"

#include <map>
#include <string>
#include <vector>

namespace {

using namespace PlatformTest;

class TestScriptTest : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        Sim::WakeUp(1);
        Sim::TestMode::AdvanceClock(1000);
    }

    // Timer 0: a one-hour recording of 7-1 at 20:30 today.
    static VelkTimerRecord Template()
    {
        VelkTime now {};
        EXPECT_EQ(VELK_GetLocalTime(&now), 0);
        VelkTimerRecord record {};
        record.Enabled = 1;
        // Taking over the whole clock reading brings the date along, and the lines below replace
        // just the time of day.
        record.Start = now;
        record.Start.Hour = 20;
        record.Start.Minute = 30;
        // The seconds must be 0: the routine under test changes only the minute of the start, so
        // any seconds would carry into each entry and break the exact check of the start times.
        record.Start.Second = 0;
        record.Duration = 3600;
        record.Major = 7;
        record.Minor = 1;
        record.TimesType = 4;
        record.SourceType = 1;
        return record;
    }

    static std::vector<DbScheduledShow> Schedule()
    {
        std::vector<DbScheduledShow> shows;
        DbScheduledShow show {};
        // Each step continues from the start and the key of the show just read. The key is needed
        // because the scheduled recordings come in pairs with the same start. The walk ends at the
        // first result other than DB_OK.
        for (int32_t result = DB_Get_First_Scheduled_Show(0, &show); result == DB_OK;
             result = DB_Get_Scheduled_Show_Next(show.Start, show.ScheduleKey, &show))
            shows.push_back(show);
        return shows;
    }

    std::vector<std::string> KeysPressed() { return Sim::TestMode::CallLog("chip_hostlink_parser_kb_Decoder"); }
};

TEST_F(TestScriptTest, SetupOthersSchedulesTwentyFourRecordingsFromTimerZero)
{
    const VelkTimerRecord base = Template();
    ASSERT_EQ(VELK_SetTimer(0, base), 0);
    // The first show scheduled from now on names the station of every entry.
    DbScheduleRecord later {};
    // Timer 30 lies outside the ids 3 to 26 that the routine uses, so the two do not collide in
    // the map below.
    later.TimerId = 30;
    later.Enabled = 1;
    // The parts run from second, minute and hour to day, month and year. A start in the following
    // year lies after the present clock at any time of day, so the lookup from now on finds it.
    const int32_t start[9] = {0, 0, 23, base.Start.Day, base.Start.Month, base.Start.Year + 1, 0, 0, 0};
    std::copy(start, start + 9, later.StartTm);
    later.Duration = 600;
    ASSERT_EQ(DB_Insert_Scheduled_Data(later, 0, 0, "KABC-HD", "Late News", ""), DB_OK);

    auto_record_setup_others();

    std::map<int32_t, DbScheduledShow> byTimer;
    for (const DbScheduledShow& show : Schedule())
        byTimer[show.TimerId] = show;
    // These are the 24 new entries and the late show inserted above.
    ASSERT_EQ(byTimer.size(), 25u);
    for (int32_t n = 1; n <= 24; ++n) {
        SCOPED_TRACE(n);
        const int32_t id = n + 2;
        ASSERT_TRUE(byTimer.count(id));
        const DbScheduledShow& show = byTimer[id];
        // The integer division puts two recordings on each minute: n = 1 and 2 give 12, n = 3 and
        // 4 give 16, and n = 23 and 24 give 12 + 4 * 11 = 56.
        const int32_t minute = 12 + 4 * ((n - 1) / 2);
        // The remainder drops the hour and leaves the seconds within it, for n = 3 that is 16 * 60
        // = 960.
        EXPECT_EQ(show.Start % 3600, minute * 60) << "minutes 12, 12, 16, 16 ... 56, 56 of 20:00";
        EXPECT_EQ(show.Duration, 120);
        EXPECT_EQ(show.Title, "Program" + std::to_string(n));
        EXPECT_EQ(show.Description, "Sub" + std::to_string(n));
        EXPECT_STREQ(show.Station, "KABC-HD");
        EXPECT_EQ(show.ChannelMajor, 7);
        EXPECT_EQ(show.ChannelMinor, 1);

        // The set refuses recording timers shorter than five minutes: the
        // two-minute timers leave their slots empty.
        VelkTimerRecord timer {};
        ASSERT_EQ(VELK_GetTimer(id, &timer), 0);
        EXPECT_EQ(timer.Enabled, 0);
    }
    // One call comes from this test, for timer 0, and 24 from the routine. Calls that the set
    // refuses are counted too.
    EXPECT_EQ(Sim::TestMode::CallCount("VELK_SetTimer"), 25u);
    VelkTimerRecord unchanged {};
    ASSERT_EQ(VELK_GetTimer(0, &unchanged), 0);
    EXPECT_EQ(unchanged.Duration, 3600) << "timer 0 is only the template";
    // The last id used is 24 + 2 = 26, so slot 27 must be untouched.
    ASSERT_EQ(VELK_GetTimer(27, &unchanged), 0);
    EXPECT_EQ(unchanged.Enabled, 0);
}

TEST_F(TestScriptTest, SetupOthersWithAnEmptyScheduleLeavesTheStationEmpty)
{
    ASSERT_EQ(VELK_SetTimer(0, Template()), 0);
    auto_record_setup_others();
    const std::vector<DbScheduledShow> shows = Schedule();
    ASSERT_EQ(shows.size(), 24u);
    for (const DbScheduledShow& show : shows)
        EXPECT_STREQ(show.Station, "") << show.TimerId;
}

TEST_F(TestScriptTest, SetupOthersWithoutATimerZeroSchedulesNothing)
{
    // The routine reads its template through Umbo_GetTimer, so a failure there has to stop it
    // before it writes a timer or a schedule entry.
    Sim::TestMode::SetResult("Umbo_GetTimer", VELK_ERROR, 1);  // timer 0 cannot be read
    auto_record_setup_others();
    EXPECT_TRUE(Schedule().empty());
    VelkTimerRecord timer {};
    ASSERT_EQ(VELK_GetTimer(3, &timer), 0);
    EXPECT_EQ(timer.Enabled, 0);
    EXPECT_EQ(Sim::TestMode::CallCount("VELK_SetTimer"), 0u);
}

TEST_F(TestScriptTest, TestRecordingSetsTheClockBackToTheHourAndWritesTimerZeroOnTheCurrentChannel)
{
    ASSERT_EQ(VELK_SetTimer(0, Template()), 0);
    // The channel differs from the 7-1 of the template, so a 9-1 in timer 0 afterwards can only
    // come from the current channel.
    ASSERT_EQ(VELK_SetChannel(0, VelkChannel {9, 1}), 0);
    // Switched on beforehand, so that the 0 read back later shows a change made by the routine.
    ASSERT_EQ(VELK_SetAutoTimeUpdate(1), 0);
    VelkTime before {};
    ASSERT_EQ(VELK_GetLocalTime(&before), 0);

    auto_test_recording();

    // Starts at -1, so a call that leaves the value unwritten cannot pass for 0.
    int32_t automatic = -1;
    ASSERT_EQ(VELK_GetAutoTimeUpdate(&automatic), 0);
    EXPECT_EQ(automatic, 0);
    VelkTime after {};
    ASSERT_EQ(VELK_GetLocalTime(&after), 0);
    EXPECT_EQ(after.Year, before.Year);
    EXPECT_EQ(after.YearDay, before.YearDay);
    EXPECT_EQ(after.Hour, before.Hour);
    EXPECT_EQ(after.Minute, 0);

    VelkTimerRecord timer {};
    ASSERT_EQ(VELK_GetTimer(0, &timer), 0);
    EXPECT_EQ(timer.Major, 9);
    EXPECT_EQ(timer.Minor, 1);
    // The start of 20:30 from the template gives way to the clock as the routine set it, the
    // present hour at minute 0.
    EXPECT_EQ(timer.Start.Hour, before.Hour);
    EXPECT_EQ(timer.Start.Minute, 0);
    EXPECT_EQ(timer.Duration, 3600) << "the rest of timer 0 is kept";
}

TEST_F(TestScriptTest, TestRecordingWithoutAChannelWritesNoTimer)
{
    ASSERT_EQ(VELK_SetTimer(0, Template()), 0);
    ASSERT_EQ(VELK_SetSource(0, 16), 0);  // an HDMI input: no channel
    // The call of VELK_SetTimer above would otherwise be counted against the routine.
    Sim::TestMode::ClearCallLog();
    auto_test_recording();
    EXPECT_EQ(Sim::TestMode::CallCount("VELK_SetTimer"), 0u);
    VelkTime after {};
    ASSERT_EQ(VELK_GetLocalTime(&after), 0);
    EXPECT_EQ(after.Minute, 0) << "the clock is still set back";
}

TEST_F(TestScriptTest, ScriptedStepsPressTheirKeys)
{
    struct Case {
        int32_t Step;
        const char* Key;  // null: no key
    };
    // Two steps are taken from the list of each key. Steps without a key are 3, between listed
    // ones, and 0, 81 and -2, outside their range.
    const Case cases[] = {
        {2, "blue"}, {40, "blue"}, {7, "r"},  {70, "r"},    {12, "ok"},   {80, "ok"},    {16, "u"},
        {66, "u"},   {32, "d"},    {78, "d"}, {3, nullptr}, {0, nullptr}, {81, nullptr}, {-2, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Step);
        // The log keeps growing over calls, so it is emptied for each step. The check then demands
        // exactly one key press.
        Sim::TestMode::ClearCallLog();
        auto_record_setup_5(c.Step);
        if (c.Key)
            EXPECT_EQ(KeysPressed(),
                      std::vector<std::string>({"chip_hostlink_parser_kb_Decoder(\"" + std::string(c.Key) + "\", 1)"}));
        else
            EXPECT_TRUE(KeysPressed().empty());
    }
    Sim::TestMode::ClearCallLog();
    test();
    EXPECT_EQ(KeysPressed(), std::vector<std::string>({"chip_hostlink_parser_kb_Decoder(\"blue\", 1)"}));
}

}  // namespace
