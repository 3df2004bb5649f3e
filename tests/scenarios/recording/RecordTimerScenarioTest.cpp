// Recording now and by timer in whole runs: the record key's options, the
// timer dialog of the FUNC3 key, and what ends up in the recording database.

#include "tests/scenarios/recording/RecordsQuery.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace TestSupport;

// The script must hold no `quit`: PlaySettled adds it, after first letting the set settle. Its
// checks on exit code and refused lines don't stop a test, so the queries below still run after a
// failure.
PlayedRun PlayTimer(const std::string& script)
{
    return PlaySettled(script, "tvui-recordtimer-");
}

// The seeded schedules are timers 1 to 3: a new one takes a later slot.
constexpr const char* NewSchedules =
    "SELECT major || '-' || minor, duration, times_type, active, title, source_type FROM scheduled WHERE timer_id > 3";

TEST(RecordTimerScenario, RecordNowStoresAOnceTimerAndRecordsTheChannel)
{
    // `forms` comes before OK, while the options are still open; OK then takes the choice they
    // open on.
    const PlayedRun run = PlayTimer("key RECORD\nwait 500\nforms\nkey OK\nwait 1500\n");
    EXPECT_NE(FormsReport(run.Output, 0).find("Record::RecordOptionsDialog winid 0x02000038 layer 0x80"),
              std::string::npos)
        << run.Output;
    const std::vector<std::string> schedules = QueryRecords(run, NewSchedules);
    ASSERT_EQ(schedules.size(), 1u) << run.Output;
    // `rfind` from position 0 is a prefix test: channel, 1800 seconds, type and active flag are
    // fixed, the title and source type are left open.
    EXPECT_EQ(schedules[0].rfind("2-1|1800|4|1|", 0), 0u) << schedules[0];
    EXPECT_EQ(QueryRecords(run, "SELECT s.timer_id FROM scheduled s JOIN timer_slot t ON t.id = s.timer_id "
                                "WHERE s.timer_id > 3 AND t.checked_out = 1")
                  .size(),
              1u);
    // Status 1 means still recording: the run ends 1.5 seconds after OK, long before the half hour
    // is over.
    EXPECT_EQ(QueryRecords(run, "SELECT id FROM recorded WHERE major = 2 AND minor = 1 AND status = 1").size(), 1u)
        << run.Output;
}

TEST(RecordTimerScenario, TheTimerKeySavesAnEverydayTimerThatRecordsNow)
{
    const PlayedRun run = PlayTimer("key FUNC3\nwait 500\nforms\nkey DOWN\nkey OK\nwait 1500\nforms\n");
    EXPECT_NE(FormsReport(run.Output, 0).find("Record::RecordTimerDialog winid 0x02000036 layer 0x80"),
              std::string::npos)
        << run.Output;
    EXPECT_EQ(FormsReport(run.Output, 1).find("Record::RecordTimerDialog"), std::string::npos) << run.Output;
    // The whole list is compared, so a second new schedule fails this as much as a wrong column.
    EXPECT_EQ(QueryRecords(run, NewSchedules), (std::vector<std::string> {"2-1|3600|1|1|---|1"})) << run.Output;
    EXPECT_EQ(QueryRecords(run, "SELECT id FROM recorded WHERE major = 2 AND minor = 1 AND status = 1").size(), 1u)
        << run.Output;
}

TEST(RecordTimerScenario, ARecordNowRecordingEndsWithItsTimer)
{
    // 1810000 ms is 1810 seconds, ten past the end of the 1800-second timer.
    const PlayedRun run = PlayTimer("key RECORD\nwait 500\nkey OK\nwait 1810000\n");
    // The highest id is the newest recording, so older ones of channel 2-1 don't count.
    const std::vector<std::string> recordings = QueryRecords(
        run, "SELECT duration, status FROM recorded WHERE major = 2 AND minor = 1 ORDER BY id DESC LIMIT 1");
    ASSERT_EQ(recordings.size(), 1u);
    const int seconds = std::stoi(recordings[0].substr(0, recordings[0].find('|')));
    // Anything from 1710 to 1890 seconds passes.
    EXPECT_NEAR(seconds, 1800, 90) << recordings[0];
    EXPECT_NE(recordings[0].substr(recordings[0].find('|') + 1), "1") << "still recording";
}

}  // namespace
