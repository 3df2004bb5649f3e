// Recording from the guide and the upcoming schedules in whole runs: a guide
// programme's timer stored by Done, the schedules opened by their key, an
// entry deleted after the question, and the entry that records kept.

#include "support/PlaySetUpSet.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace TestSupport;

// The rows a query answers from a run's records.db, columns joined by "|".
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
    PlayedRun run = PlayOnSetUpSet(std::string(StartUpSettled) + script + "quit\n", "tvui-guiderecord-");
    EXPECT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_EQ(run.Output.find("not carried out"), std::string::npos) << run.Output;
    return run;
}

// The guide's next programme on 2-1, its record setting and Done.
constexpr const char* GuideTimer = "key GUIDE\nwait 1000\nkey RIGHT\nkey DOWN\nkey OK\nwait 500\nforms\n"
                                   "key DOWN\nkey DOWN\nkey DOWN\nkey OK\nwait 500\n";
constexpr const char* Schedules = "SELECT timer_id, title, source_type FROM scheduled ORDER BY start, key";
constexpr const char* CheckedOut = "SELECT id FROM timer_slot WHERE checked_out = 1 ORDER BY id";

// The timer ids of schedule rows "id|title|source".
std::vector<std::string> TimerIds(const std::vector<std::string>& rows)
{
    std::vector<std::string> ids;
    for (const std::string& row : rows)
        ids.push_back(row.substr(0, row.find('|')));
    std::sort(ids.begin(), ids.end());
    return ids;
}

TEST(GuideRecordScenario, AGuideTimerIsStoredAndTheSoonestScheduleDeleted)
{
    const PlayedRun stored = Play(GuideTimer);
    EXPECT_NE(FormsReport(stored.Output, 0).find("Record::EPGRecordTimerDialog winid 0x02000037 layer 0x80"),
              std::string::npos)
        << stored.Output;
    const std::vector<std::string> before = Query(stored, Schedules);
    ASSERT_EQ(before.size(), 4u) << stored.Output;
    const std::vector<std::string> guide = Query(stored, "SELECT title FROM scheduled WHERE source_type = 2");
    ASSERT_EQ(guide.size(), 1u);
    // A title of the programmes on 2-1 in the line-up.
    const std::vector<std::string> titles = {
        "Overnight Shopping", "Morning Today",      "The Talk Hour", "Hospital Lives", "Midday News",
        "Afternoon Stories",  "Quiz Show Classics", "Evening News",  "Family Matters", "City Detectives"};
    EXPECT_NE(std::find(titles.begin(), titles.end(), guide[0]), titles.end()) << guide[0];

    const PlayedRun deleted =
        Play(std::string(GuideTimer) + "key EXIT\nwait 500\nkey FUNC2\nwait 500\nforms\nkey FUNC1\nwait 300\n"
                                       "key LEFT\nkey OK\nwait 500\n");
    EXPECT_NE(FormsReport(deleted.Output, 1).find("Record::ScheduledRecordDialog winid 0x02000034"), std::string::npos)
        << deleted.Output;
    // The first row of the list, the soonest schedule, is gone, and its
    // timer is free again: every timer still checked out has its schedule.
    std::vector<std::string> expected(before.begin() + 1, before.end());
    const std::vector<std::string> after = Query(deleted, Schedules);
    EXPECT_EQ(after, expected);
    std::vector<std::string> checkedOut = Query(deleted, CheckedOut);
    std::sort(checkedOut.begin(), checkedOut.end());
    EXPECT_EQ(checkedOut, TimerIds(after));
}

TEST(GuideRecordScenario, TheScheduleThatRecordsIsKept)
{
    const PlayedRun run =
        Play("key RECORD\nwait 500\nkey OK\nwait 1500\nkey FUNC2\nwait 500\nkey FUNC1\nwait 300\nforms\n");
    const std::string forms = FormsReport(run.Output, 0);
    EXPECT_NE(forms.find("Record::ScheduledRecordDialog"), std::string::npos) << run.Output;
    EXPECT_NE(forms.find("NonMenuSystem::DirectMessageBar"), std::string::npos) << run.Output;
    EXPECT_EQ(forms.find("ConfirmMultiOptionDialog"), std::string::npos) << run.Output;
    EXPECT_EQ(Query(run, "SELECT timer_id FROM scheduled WHERE status = 1").size(), 1u) << run.Output;
    EXPECT_EQ(Query(run, Schedules).size(), 4u);
}

}  // namespace
