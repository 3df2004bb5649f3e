// Recording now and by timer in whole runs: the record key's options, the
// timer dialog of the FUNC3 key, and what ends up in the recording database.

#include "support/PlaySetUpSet.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

namespace {

using namespace TestSupport;

// The rows a query answers from a run's records.db, each row's columns
// joined by "|".
std::vector<std::string> Query(const PlayedRun& run, const std::string& sql)
{
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    const std::string file = run.Root + "/mnt/persistent/velk/records.db";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        ADD_FAILURE() << "cannot open " << file;
        return rows;
    }
    sqlite3_stmt* query = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &query, nullptr) == SQLITE_OK) {
        while (sqlite3_step(query) == SQLITE_ROW) {
            std::string row;
            for (int i = 0; i < sqlite3_column_count(query); ++i) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(query, i));
                row += (i ? "|" : "") + std::string(text ? text : "");
            }
            rows.push_back(row);
        }
    } else {
        ADD_FAILURE() << sqlite3_errmsg(db);
    }
    sqlite3_finalize(query);
    sqlite3_close(db);
    return rows;
}

PlayedRun Play(const std::string& script)
{
    PlayedRun run = PlayOnSetUpSet(std::string(StartUpSettled) + script + "quit\n", "tvui-recordtimer-");
    EXPECT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_EQ(run.Output.find("not carried out"), std::string::npos) << run.Output;
    return run;
}

// The seeded schedules are timers 1 to 3: a new one takes a later slot.
constexpr const char* NewSchedules =
    "SELECT major || '-' || minor, duration, times_type, active, title, source_type FROM scheduled WHERE timer_id > 3";

TEST(RecordTimerScenario, RecordNowStoresAOnceTimerAndRecordsTheChannel)
{
    const PlayedRun run = Play("key RECORD\nwait 500\nforms\nkey OK\nwait 1500\n");
    EXPECT_NE(FormsReport(run.Output, 0).find("Record::RecordOptionsDialog winid 0x02000038 layer 0x80"),
              std::string::npos)
        << run.Output;
    const std::vector<std::string> schedules = Query(run, NewSchedules);
    ASSERT_EQ(schedules.size(), 1u) << run.Output;
    EXPECT_EQ(schedules[0].rfind("2-1|1800|4|1|", 0), 0u) << schedules[0];
    EXPECT_EQ(Query(run, "SELECT s.timer_id FROM scheduled s JOIN timer_slot t ON t.id = s.timer_id "
                         "WHERE s.timer_id > 3 AND t.checked_out = 1")
                  .size(),
              1u);
    EXPECT_EQ(Query(run, "SELECT id FROM recorded WHERE major = 2 AND minor = 1 AND status = 1").size(), 1u)
        << run.Output;
}

TEST(RecordTimerScenario, TheTimerKeySavesAnEverydayTimerThatRecordsNow)
{
    const PlayedRun run = Play("key FUNC3\nwait 500\nforms\nkey DOWN\nkey OK\nwait 1500\nforms\n");
    EXPECT_NE(FormsReport(run.Output, 0).find("Record::RecordTimerDialog winid 0x02000036 layer 0x80"),
              std::string::npos)
        << run.Output;
    EXPECT_EQ(FormsReport(run.Output, 1).find("Record::RecordTimerDialog"), std::string::npos) << run.Output;
    EXPECT_EQ(Query(run, NewSchedules), (std::vector<std::string> {"2-1|3600|1|1|---|1"})) << run.Output;
    EXPECT_EQ(Query(run, "SELECT id FROM recorded WHERE major = 2 AND minor = 1 AND status = 1").size(), 1u)
        << run.Output;
}

TEST(RecordTimerScenario, ARecordNowRecordingEndsWithItsTimer)
{
    const PlayedRun run = Play("key RECORD\nwait 500\nkey OK\nwait 1810000\n");
    const std::vector<std::string> recordings =
        Query(run, "SELECT duration, status FROM recorded WHERE major = 2 AND minor = 1 ORDER BY id DESC LIMIT 1");
    ASSERT_EQ(recordings.size(), 1u);
    const int seconds = std::stoi(recordings[0].substr(0, recordings[0].find('|')));
    EXPECT_NEAR(seconds, 1800, 90) << recordings[0];
    EXPECT_NE(recordings[0].substr(recordings[0].find('|') + 1), "1") << "still recording";
}

}  // namespace
