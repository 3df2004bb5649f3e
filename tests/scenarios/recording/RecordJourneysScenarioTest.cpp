// Recording journeys a viewer plays by keys on a set set up by keys, each to
// what is open, what the screen shows and what the disk and the recording
// database hold at its end: a guide timer opened again in the same guide, a
// recording asked for with the stick out and again with it back, a day and a
// half of the stick's own schedules on the script's time line, manual timers
// on a cable set, and a schedule deleted from the upcoming list.

#include "tests/scenarios/recording/RecordsQuery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace TestSupport;

// The guide's programme list, its second programme (the next on 2-1).
constexpr const char* JourneyGuideNext = "key GUIDE\nwait 1000\nkey RIGHT\nkey DOWN\n";
// On the guide's record setting (the Type button focused): Type Weekly
// (the fifth of its choices) and Done.
constexpr const char* JourneyWeeklyDone = "key OK\nwait 500\nkey OK\nwait 500\nkey DOWN\nkey DOWN\nkey DOWN\nkey DOWN\n"
                                   "key OK\nwait 500\nkey DOWN\nkey DOWN\nkey DOWN\nkey OK\nwait 500\n";
// Done on the record setting of the programme on air: it records at once.
constexpr const char* JourneyDoneNow = "key OK\nwait 500\nkey DOWN\nkey DOWN\nkey DOWN\nkey OK\nwait 1500\n";
// RECORD and OK on its first choice: record the programme on air.
constexpr const char* JourneyRecordNow = "key RECORD\nwait 500\nkey OK\nwait 1500\n";
// First-time setup as FirstTimeSetupKeys takes it, with cable for the tuner's
// medium: the set starts on the analogue "2 Cable 2".
constexpr const char* CableSetupKeys = "wait 1000\nkey OK\nwait 500\nkey DOWN\nkey DOWN\nkey OK\nwait 500\nkey OK\n"
                                       "wait 500\nkey OK\nwait 500\nkey DOWN\nkey OK\nwait 500\nkey EXIT\nwait 1000\n";
// MENU > Record, the focus on its first row (Program Guide).
const std::string JourneyRecordMenu =
    "key MENU\nwait 1000\nkey DOWN\nwait 400\nkey DOWN\nwait 400\nkey DOWN\nwait 400\nkey DOWN\nwait 400\n"
    "key DOWN\nwait 400\nkey DOWN\nwait 400\nkey OK\nwait 800\n";
// MENU > Record > Manual Schedule, the focus on the timer's Active box.
const std::string JourneyManualSchedule = JourneyRecordMenu + "key DOWN\nwait 300\nkey OK\nwait 1000\n";
// MENU > Record > Recording History.
const std::string JourneyRecordingHistory =
    JourneyRecordMenu + "key DOWN\nwait 300\nkey DOWN\nwait 300\nkey DOWN\nwait 300\nkey OK\nwait 1500\n";
// On the timer's Active box: Input "Tuner 2", then Duration down to 00:05.
constexpr const char* JourneyTunerTwoFiveMinutes =
    "key RIGHT\nwait 300\nkey OK\nwait 1000\nkey DOWN\nwait 300\nkey OK\nwait 1000\n"
    "key RIGHT\nkey RIGHT\nkey RIGHT\nwait 300\nkey OK\nwait 800\nkey DOWN\nwait 300\nkey BACK\nwait 500\n";

// The timers checked out of the free pool and the timers of the schedule
// entries, each sorted: a timer holds a slot exactly while it has an entry.
void ExpectSlotsOfSchedules(const PlayedRun& run)
{
    std::vector<std::string> slots = QueryRecords(run, "SELECT id FROM timer_slot WHERE checked_out = 1");
    std::vector<std::string> timers = QueryRecords(run, "SELECT timer_id FROM scheduled");
    std::sort(slots.begin(), slots.end());
    std::sort(timers.begin(), timers.end());
    EXPECT_EQ(slots, timers);
}

std::string TextsShown(const PlayedRun& run, int which)
{
    const std::vector<std::string> reports = TextsReports(run.Output);
    return which < static_cast<int>(reports.size()) ? reports[static_cast<size_t>(which)] : std::string();
}

size_t Occurrences(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

struct RecordJourney {
    const char* Name;
    std::string Keys;
    std::function<void(const PlayedRun&)> Check;
    std::string Setup = FirstTimeSetupKeys;
};

const std::vector<RecordJourney>& RecordJourneys()
{
    static const std::vector<RecordJourney> journeys = {
        {"A guide timer made and opened again in the same guide is the one edited and deleted",
         std::string(JourneyGuideNext) + JourneyWeeklyDone + "key OK\nwait 500\nforms\ntexts\n" +
             // Delete, Yes: the timer goes.
             "key DOWN\nkey DOWN\nkey DOWN\nkey RIGHT\nkey OK\nwait 500\nkey LEFT\nkey OK\nwait 500\nforms\n",
         [](const PlayedRun& run) {
             EXPECT_TRUE(Contains(FormsReport(run.Output, 0), "Record::EPGRecordTimerDialog")) << run.Output;
             const std::string texts = TextsShown(run, 0);
             for (const char* shown : {"text: \"Weekly\"", "text: \"Update\"", "text: \"Delete\""})
                 EXPECT_TRUE(Contains(texts, shown)) << shown << "\n" << texts;
             // The timer's own times, not the on-timer's empty ones.
             EXPECT_FALSE(Contains(texts, "12:00AM")) << texts;
             EXPECT_FALSE(Contains(FormsReport(run.Output, 1), "ConfirmMultiOptionDialog")) << run.Output;
             EXPECT_TRUE(QueryRecords(run, "SELECT timer_id FROM scheduled WHERE source_type = 2").empty());
             ExpectSlotsOfSchedules(run);
         }},
        {"The guide's programme on air, recorded, is refused while it records",
         std::string("key GUIDE\nwait 1000\nkey RIGHT\n") + JourneyDoneNow + "key OK\nwait 500\nforms\ntexts\n",
         [](const PlayedRun& run) {
             const std::string forms = FormsReport(run.Output, 0);
             EXPECT_TRUE(Contains(forms, "NonMenuSystem::DirectMessageBar")) << run.Output;
             EXPECT_FALSE(Contains(forms, "Record::EPGRecordTimerDialog")) << run.Output;
             EXPECT_TRUE(Contains(TextsShown(run, 0), "This timer has been used to record the current program.")) << run.Output;
             EXPECT_EQ(QueryRecords(run, "SELECT title FROM recorded WHERE status = 1").size(), 1u);
         }},
        // No key pulls the stick out or plugs it in: the script does.
        {"Record with the stick out leaves no timer behind to clash with the next",
         std::string("media remove usba\nwait 1000\n") + JourneyRecordNow + "forms\nmedia insert usba\nwait 3000\n" +
             "key EXIT\nwait 500\n" + JourneyRecordNow + "forms\n",
         [](const PlayedRun& run) {
             EXPECT_TRUE(Contains(FormsReport(run.Output, 0), "NonMenuSystem::DirectMessageBar")) << run.Output;
             EXPECT_FALSE(Contains(FormsReport(run.Output, 1), "Record::ConflictTimerDialog")) << run.Output;
             EXPECT_EQ(QueryRecords(run, "SELECT path FROM recorded WHERE status = 1").size(), 1u) << run.Output;
             // Beside the stick's three schedules, only the one recording.
             EXPECT_EQ(QueryRecords(run, "SELECT timer_id FROM scheduled").size(), 4u);
             EXPECT_EQ(QueryRecords(run, "SELECT timer_id FROM scheduled WHERE status = 1").size(), 1u);
             EXPECT_TRUE(QueryRecords(run, "SELECT timer_id FROM scheduled WHERE active = 0").empty());
             ExpectSlotsOfSchedules(run);
         }},
        // The stick's schedules: Mon-Fri 06:00 "Good Morning" (3 hours, 7-1)
        // and Monday's 19:00 "City Detectives" (2 hours, 2-1), each warned of
        // a minute before and recorded when the warning times out.
        {"A day and a half of the stick's schedules records each showing once, with its own programme's facts",
         "wait 86400000\nwait 43200000\n" + MediaListKeys(MediaRow::Recordings) + "texts\n",
         [](const PlayedRun& run) {
             const std::vector<std::string> morning =
                 QueryRecords(run, "SELECT duration, path FROM recorded WHERE title = 'Good Morning'");
             ASSERT_EQ(morning.size(), 1u) << run.Output;
             const int seconds = std::stoi(morning[0]);
             EXPECT_GE(seconds, 3 * 3600);
             EXPECT_LE(seconds, 3 * 3600 + 120);
             // The new "City Detectives" carries what the one recorded before
             // carries: that programme's description and rating.
             const std::vector<std::string> detectives = QueryRecords(
                 run, "SELECT description, rating FROM recorded WHERE title = 'City Detectives' ORDER BY id");
             ASSERT_EQ(detectives.size(), 2u) << run.Output;
             EXPECT_EQ(detectives[1], detectives[0]);
             const std::string stick = run.Root + "/mnt/removable/usba/";
             for (const char* file : {"rec0005.mpg", "rec0005.nav", "rec0006.mpg", "rec0006.nav"})
                 EXPECT_TRUE(std::filesystem::exists(stick + file)) << file;
             EXPECT_FALSE(std::filesystem::exists(stick + "rec0007.mpg"));
             const std::string listed = TextsShown(run, 0);
             EXPECT_EQ(Occurrences(listed, "text: \"Good Morning\"\n"), 1u) << listed;
             EXPECT_EQ(Occurrences(listed, "text: \"City Detectives\"\n"), 2u) << listed;
             EXPECT_TRUE(Contains(listed, "text: \"1/6\"")) << listed;
             // Started again, the set lists the same six.
             const PlayedRun again =
                 PlayAgain(run, std::string(StartUpSettled) + MediaListKeys(MediaRow::Recordings) + "texts\nquit\n");
             ASSERT_EQ(again.ExitCode, 0) << again.Output;
             const std::string relisted = TextsShown(again, 0);
             EXPECT_EQ(Occurrences(relisted, "text: \"Good Morning\"\n"), 1u) << relisted;
             EXPECT_TRUE(Contains(relisted, "text: \"1/6\"")) << relisted;
         }},
        {"On a cable set the manual timer offers the cable channels and records the one chosen",
         JourneyManualSchedule + "key RIGHT\nkey RIGHT\nwait 300\nkey OK\nwait 1000\ntexts\n" +
             "key OK\nwait 1000\nkey DOWN\nwait 300\nkey OK\nwait 2000\nforms\ntexts\n",
         [](const PlayedRun& run) {
             const std::string choices = TextsShown(run, 0);
             for (const char* shown : {"text: \"72-1\"\n", "text: \"72-2\"\n", "text: \"95-1\"\n"})
                 EXPECT_TRUE(Contains(choices, shown)) << shown << "\n" << choices;
             // No channel of the antenna's map.
             EXPECT_FALSE(Contains(choices, "text: \"2-1\"\n")) << choices;
             EXPECT_FALSE(Contains(FormsReport(run.Output, 0), "NonMenuSystem::DirectMessageBar")) << run.Output;
             EXPECT_FALSE(Contains(TextsShown(run, 1), "Record function is failed.")) << run.Output;
             EXPECT_EQ(QueryRecords(run, "SELECT major, minor, map_id FROM scheduled WHERE title = '---'"),
                       std::vector<std::string> {"72|1|1"});
             EXPECT_EQ(QueryRecords(run, "SELECT major, minor FROM recorded WHERE status = 1"),
                       std::vector<std::string> {"72|1"});
             ExpectSlotsOfSchedules(run);
         },
         CableSetupKeys},
        // Opened by its own key outside the menus, so that the main menu
        // still opens on its first row after the restart.
        {"A manual cable timer on Tuner 2 is recorded under its programme's name, its tuner and map kept",
         "key FUNC3\nwait 1000\n" + std::string(JourneyTunerTwoFiveMinutes) +
             "key DOWN\nwait 300\nkey OK\nwait 1500\nkey EXIT\nwait 1000\nwait 400000\n",
         [](const PlayedRun& run) {
             EXPECT_EQ(QueryRecords(run, "SELECT tuner, major, minor, title, status FROM recorded WHERE id > 4"),
                       std::vector<std::string> {"1|72|1|Cable News Now|19"});
             const std::string stick = run.Root + "/mnt/removable/usba/";
             for (const char* file : {"rec0005.mpg", "rec0005.nav"})
                 EXPECT_TRUE(std::filesystem::exists(stick + file)) << file;
             // Started again: the recordings list, and INFO on the newest.
             const PlayedRun again = PlayAgain(run, std::string(StartUpSettled) + MediaListKeys(MediaRow::Recordings) +
                                                        "key INFO\nwait 1000\ntexts\nquit\n");
             ASSERT_EQ(again.ExitCode, 0) << again.Output;
             const std::string shown = TextsShown(again, 0);
             for (const char* text : {"text: \"1/5\"", "text: \"Cable News Now\"", "text: \"Tuner 2 - CABLE\"",
                                      "text: \"72-1\"", "text: \"CABLE-NEWS\""})
                 EXPECT_TRUE(Contains(shown, text)) << text << "\n" << shown;
         },
         CableSetupKeys},
        // The stick's schedules listed by start: Good Morning (7-1), City
        // Detectives (2-1), News Hour (4-1).
        {"A schedule deleted under its question leaves the list one row shorter",
         "key FUNC2\nwait 1500\nkey DOWN\nwait 300\nkey FUNC1\nwait 800\nkey LEFT\nwait 200\nkey OK\nwait 1000\n"
         "forms\ntexts\n",
         [](const PlayedRun& run) {
             EXPECT_TRUE(Contains(FormsReport(run.Output, 0), "Record::ScheduledRecordDialog")) << run.Output;
             const std::string shown = TextsShown(run, 0);
             EXPECT_EQ(Occurrences(shown, "text: \"KABC-HD\"\n"), 1u) << shown;
             EXPECT_EQ(Occurrences(shown, "text: \"KNBC-HD\"\n"), 1u) << shown;
             EXPECT_EQ(Occurrences(shown, "text: \"2-1\"\n"), 1u) << shown;  // the banner's channel only
             EXPECT_EQ(QueryRecords(run, "SELECT title FROM scheduled ORDER BY start"),
                       (std::vector<std::string> {"Good Morning", "News Hour"}));
             ExpectSlotsOfSchedules(run);
         }},
        // The stick's recordings, newest first: "Prime Movie" on 4-1 (KNBC-HD).
        {"The recording history describes the focused recording under its programme's title",
         JourneyRecordingHistory + "forms\ntexts\n",
         [](const PlayedRun& run) {
             EXPECT_TRUE(Contains(FormsReport(run.Output, 0), "Record::RecordedShowsDialog")) << run.Output;
             const std::string shown = TextsShown(run, 0);
             EXPECT_TRUE(Contains(shown, "text: \"Prime Movie\"\n")) << shown;
             EXPECT_TRUE(Contains(shown, "text: \"A thriller on the high seas.\"\n")) << shown;
         }},
    };
    return journeys;
}

class RecordJourneyScenario : public ::testing::TestWithParam<size_t> {};

TEST_P(RecordJourneyScenario, Plays)
{
    const RecordJourney& journey = RecordJourneys()[GetParam()];
    SCOPED_TRACE(journey.Name);
    const PlayedRun run =
        PlayScript(journey.Setup + StartUpSettled + journey.Keys + "quit\n", false, "tvui-recordjourney-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_FALSE(Contains(run.Output, "not carried out")) << run.Output;
    journey.Check(run);
}

INSTANTIATE_TEST_SUITE_P(Journeys, RecordJourneyScenario, ::testing::Range<size_t>(0, RecordJourneys().size()));

}  // namespace
