// Recording from the guide and the upcoming schedules in whole runs: a guide
// programme's timer stored by Done, the schedules opened by their key, an
// entry deleted after the question, and the entry that records kept.

#include "tests/scenarios/recording/RecordsQuery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace TestSupport;

PlayedRun PlayGuide(const std::string& script)
{
    return PlaySettled(script, "tvui-guiderecord-");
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
    const PlayedRun stored = PlayGuide(GuideTimer);
    EXPECT_NE(FormsReport(stored.Output, 0).find("Record::EPGRecordTimerDialog winid 0x02000037 layer 0x80"),
              std::string::npos)
        << stored.Output;
    const std::vector<std::string> before = QueryRecords(stored, Schedules);
    ASSERT_EQ(before.size(), 4u) << stored.Output;
    const std::vector<std::string> guide = QueryRecords(stored, "SELECT title FROM scheduled WHERE source_type = 2");
    ASSERT_EQ(guide.size(), 1u);
    // A title of the programmes on 2-1 in the line-up.
    const std::vector<std::string> titles = {
        "Overnight Shopping", "Morning Today",      "The Talk Hour", "Hospital Lives", "Midday News",
        "Afternoon Stories",  "Quiz Show Classics", "Evening News",  "Family Matters", "City Detectives"};
    EXPECT_NE(std::find(titles.begin(), titles.end(), guide[0]), titles.end()) << guide[0];

    const PlayedRun deleted =
        PlayGuide(std::string(GuideTimer) + "key EXIT\nwait 500\nkey FUNC2\nwait 500\nforms\nkey FUNC1\nwait 300\n"
                                            "key LEFT\nkey OK\nwait 500\n");
    EXPECT_NE(FormsReport(deleted.Output, 1).find("Record::ScheduledRecordDialog winid 0x02000034"), std::string::npos)
        << deleted.Output;
    // The first row of the list, the soonest schedule, is gone, and its
    // timer is free again: every timer still checked out has its schedule.
    std::vector<std::string> expected(before.begin() + 1, before.end());
    const std::vector<std::string> after = QueryRecords(deleted, Schedules);
    EXPECT_EQ(after, expected);
    std::vector<std::string> checkedOut = QueryRecords(deleted, CheckedOut);
    std::sort(checkedOut.begin(), checkedOut.end());
    EXPECT_EQ(checkedOut, TimerIds(after));
}

TEST(GuideRecordScenario, TheScheduleThatRecordsIsKept)
{
    const PlayedRun run =
        PlayGuide("key RECORD\nwait 500\nkey OK\nwait 1500\nkey FUNC2\nwait 500\nkey FUNC1\nwait 300\nforms\n");
    const std::string forms = FormsReport(run.Output, 0);
    EXPECT_NE(forms.find("Record::ScheduledRecordDialog"), std::string::npos) << run.Output;
    EXPECT_NE(forms.find("NonMenuSystem::DirectMessageBar"), std::string::npos) << run.Output;
    EXPECT_EQ(forms.find("ConfirmMultiOptionDialog"), std::string::npos) << run.Output;
    EXPECT_EQ(QueryRecords(run, "SELECT timer_id FROM scheduled WHERE status = 1").size(), 1u) << run.Output;
    EXPECT_EQ(QueryRecords(run, Schedules).size(), 4u);
}

}  // namespace
