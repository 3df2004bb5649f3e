// Journeys a viewer takes through the non-menu screens and the channel
// browser's lists, each played by keys on a new set taken through first-time
// setup by keys, on the run's own virtual time: what is open, on screen and on
// disk at the end. One table per area, and a table of the questions that run
// out by themselves, each let run out once.

#include "support/PlaySetUpSet.h"
#include "support/Shots.h"
#include "tests/scenarios/recording/RecordsQuery.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace TestSupport;

// A set fresh from first-time setup, its start-up banner gone.
std::string FreshSetKeys()
{
    return std::string(FirstTimeSetupKeys) + StartUpSettled;
}

// The number of `forms` reports of a run.
int JourneyFormsReports(const std::string& output)
{
    int count = 0;
    for (size_t at = output.find("forms: "); at != std::string::npos; at = output.find("forms: ", at + 1))
        ++count;
    return count;
}

// The `focus` lines of a run, in order.
std::vector<std::string> JourneyFocusLines(const std::string& output)
{
    std::vector<std::string> lines;
    std::istringstream text(output);
    for (std::string line; std::getline(text, line);)
        if (line.rfind("focus: ", 0) == 0)
            lines.push_back(line);
    return lines;
}

bool JourneyEndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The keys that play the first song of the sample stick's music folder full
// screen: MENU > Media Player > Music, OK on the song plays it in the list,
// OK again shows it full screen.
std::string JourneyMusicFullScreen()
{
    return MediaListKeys(MediaRow::Music) + "key OK\nwait 1500\nkey OK\nwait 3000\n";
}

// A recording of the channel on screen, started with the record key's first
// choice (record now), the screen cleared afterwards.
constexpr const char* JourneyRecordNow = "key RECORD\nwait 500\nkey OK\nwait 1500\nkey EXIT\nwait 500\n";

struct Journey {
    const char* Name;
    std::string Keys;                             // after the set-up
    std::string Again;                            // keys of a second run after a restart, or empty
    std::function<void(const PlayedRun&)> Check;  // on the last run
};

void PrintTo(const Journey& journey, std::ostream* out)
{
    *out << journey.Name;
}

class Journeys : public ::testing::TestWithParam<Journey> {};

TEST_P(Journeys, ReachTheirEnd)
{
    const Journey& journey = GetParam();
    PlayedRun run = PlayScript(FreshSetKeys() + journey.Keys + "quit\n", false, "tvui-journey-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    if (!journey.Again.empty()) {
        run = PlayAgain(run, journey.Again + "quit\n");
        ASSERT_EQ(run.ExitCode, 0) << run.Output;
    }
    EXPECT_FALSE(Contains(run.Output, "not carried out")) << run.Output;
    journey.Check(run);
}

// The non-menu screens.
const Journey NonMenuJourneys[] = {
    {"VolumeAndMuteActWhileAPlayerPlaysFullScreen",
     JourneyMusicFullScreen() + "key VOLUME_UP\nwait 200\nforms\ntexts\nkey MUTE\nwait 200\nforms\nwait 4000\nforms\n",
     "",
     [](const PlayedRun& run) {
         const std::string volume = FormsReport(run.Output, 0);
         EXPECT_TRUE(Contains(volume, "MediaPlayer::MusicFullScreenPlay")) << volume;
         EXPECT_TRUE(Contains(volume, "NonMenuSystem::CommonVolumeBar")) << volume;
         EXPECT_TRUE(Contains(ReportItems(run.Output, "texts", "text: ", 0), "\"Volume\"")) << run.Output;
         const std::string mute = FormsReport(run.Output, 1);
         EXPECT_TRUE(Contains(mute, "NonMenuSystem::CommonMuteBar")) << mute;
         // The bars go; the player plays on.
         const std::string after = FormsReport(run.Output, 2);
         EXPECT_TRUE(Contains(after, "MediaPlayer::MusicFullScreenPlay")) << after;
         EXPECT_FALSE(Contains(after, "Bar")) << after;
         EXPECT_EQ(SettingLine(run, "Volume"), "value Volume 21");
     }},
    {"CancelOnTheQuickPictureResetQuestionFocusesReset",
     "key QUICK\nwait 800\nkey OK\nwait 800\nkey UP\nwait 300\nkey OK\nwait 800\nfocus\nkey OK\nwait 800\nfocus\n"
     "key OK\nwait 800\nkey BACK\nwait 800\nfocus\nkey DOWN\nfocus\n",
     "",
     [](const PlayedRun& run) {
         const std::vector<std::string> focus = JourneyFocusLines(run.Output);
         ASSERT_EQ(focus.size(), 4u) << run.Output;
         EXPECT_TRUE(JourneyEndsWith(focus[0], "NonMenuSystem::ConfirmMultiOptionDialog > RuziRiv::Button \"Cancel\""))
             << focus[0];
         // Cancel, then BACK on the question: the row that asked it has the
         // keys again, and DOWN goes round to the first row.
         EXPECT_TRUE(JourneyEndsWith(focus[1], "QuickMenu::PictureMenu > QuickMenu::QuickMenuItem \"Reset\""))
             << focus[1];
         EXPECT_TRUE(JourneyEndsWith(focus[2], "QuickMenu::PictureMenu > QuickMenu::QuickMenuItem \"Reset\""))
             << focus[2];
         EXPECT_TRUE(Contains(focus[3], "QuickMenu::QuickSliderItemSelect \"Brightness\"")) << focus[3];
     }},
    // No key reaches this dialog on this product: it belongs to the picture
    // pages of the carousel menu, which opens only by name (README).
    {"TheBacklightCurveShowsBothEndMarkersWhole",
     "open NonMenuSystem::BacklightAdjustmentProDialog\nwait 1000\nshot backlight.png\n", "",
     [](const PlayedRun& run) {
         const std::string shot = run.Shots + "/backlight.png";
         // The first point (level 31, at the chart's left edge) and the last
         // (level 100, its top edge): each 10 x 10 marker has its rim on both
         // sides of its white middle.
         constexpr uint32_t Rim = 0x17568C, Middle = 0xE8E8E8;
         EXPECT_TRUE(Near(Pixel(shot, 120, 411), Rim, 8)) << std::hex << Pixel(shot, 120, 411);
         EXPECT_TRUE(Near(Pixel(shot, 123, 411), Middle, 8)) << std::hex << Pixel(shot, 123, 411);
         EXPECT_TRUE(Near(Pixel(shot, 129, 411), Rim, 8)) << std::hex << Pixel(shot, 129, 411);
         EXPECT_TRUE(Near(Pixel(shot, 385, 316), Rim, 8)) << std::hex << Pixel(shot, 385, 316);
         EXPECT_TRUE(Near(Pixel(shot, 385, 319), Middle, 8)) << std::hex << Pixel(shot, 385, 319);
         EXPECT_TRUE(Near(Pixel(shot, 385, 325), Rim, 8)) << std::hex << Pixel(shot, 385, 325);
     }},
    // A weekly timer on the guide's next programme on 2-1 (3 PM); the set
    // warns at 14:59:45 and the viewer answers No: that showing is not
    // recorded, and the timer stays for next week.
    {"NoOnARepeatingTimersWarningLeavesThatShowingUnrecorded",
     "key GUIDE\nwait 1000\nkey RIGHT\nkey DOWN\nkey OK\nwait 500\nkey OK\nwait 500\nkey DOWN\nkey DOWN\nkey DOWN\n"
     "key DOWN\nkey OK\nwait 500\nkey DOWN\nkey DOWN\nkey DOWN\nkey OK\nwait 500\nkey EXIT\nwait 500\n"
     "wait 7170000\ntexts\nkey RIGHT\nkey OK\nwait 1000\nforms\nwait 60000\nforms\n",
     "",
     [](const PlayedRun& run) {
         EXPECT_TRUE(Contains(ReportItems(run.Output, "texts", "text: ", 0), "will start recording in 15 seconds"))
             << run.Output;
         EXPECT_TRUE(Contains(FormsReport(run.Output, 0), "forms: 0 open")) << run.Output;
         EXPECT_TRUE(Contains(FormsReport(run.Output, 1), "forms: 0 open")) << run.Output;
         EXPECT_TRUE(QueryRecords(run, "SELECT id FROM recorded WHERE title = 'Quiz Show Classics'").empty());
         EXPECT_EQ(QueryRecords(run, "SELECT times_type FROM scheduled WHERE title = 'Quiz Show Classics'"),
                   (std::vector<std::string> {"5"}));
     }},
};

INSTANTIATE_TEST_SUITE_P(NonMenu, Journeys, ::testing::ValuesIn(NonMenuJourneys),
                         [](const auto& info) { return std::string(info.param.Name); });

// The channel browser's lists.
const Journey ListJourneys[] = {
    // 2-1 added to the first favourites strip; after a restart on 4-1 the
    // viewer deletes it there: the strip is empty, and OK tunes nothing.
    {"ADeletedFavouriteTunesNothing",
     "key CHANNEL_BROWSER\nwait 800\nkey DOWN\nwait 500\nkey DOWN\nwait 500\nkey DOWN\nwait 500\nkey FUNC2\n"
     "wait 500\ntexts\nkey EXIT\nwait 1000\n",
     std::string(StartUpSettled) +
         "key 4\nkey DOT\nkey 1\nkey OK\nwait 8000\nkey CHANNEL_BROWSER\nwait 800\nkey FUNC1\nwait 500\nfocus\n"
         "shot deleted.png\nkey OK\nwait 1500\nforms\n",
     [](const PlayedRun& run) {
         const std::vector<std::string> focus = JourneyFocusLines(run.Output);
         ASSERT_EQ(focus.size(), 1u) << run.Output;
         EXPECT_TRUE(JourneyEndsWith(focus[0], "NonMenuSystem::ChBrowserDialog > ListForm::CBFavoritesList"))
             << focus[0];
         EXPECT_TRUE(Contains(TvSettings(run), "window 0 0 4 1 ")) << TvSettings(run);
     }},
    // The schedules list (green key) holds the stick's three schedules; the
    // second is deleted with the red key and Yes: two rows are left, and
    // the third row's place under the question is empty again.
    {"ADeletedScheduleLeavesNoRowBehind",
     "key FUNC2\nwait 1000\nkey DOWN\nwait 300\nkey FUNC1\nwait 800\nkey LEFT\nkey OK\nwait 1000\nrows\ntexts\n"
     "shot deleted.png\n",
     "",
     [](const PlayedRun& run) {
         EXPECT_TRUE(Contains(run.Output, "rows: 2 in ListForm::ScheduledRecordList")) << run.Output;
         const std::string texts = ReportItems(run.Output, "texts", "text: ", 0);
         size_t names = 0;
         for (size_t at = texts.find("\"KNBC-HD\""); at != std::string::npos; at = texts.find("\"KNBC-HD\"", at + 1))
             ++names;
         EXPECT_EQ(names, 1u) << texts;
         EXPECT_EQ(QueryRecords(run, "SELECT count(*) FROM scheduled"), (std::vector<std::string> {"2"}));
         // Nothing is drawn in the third row's place: it looks as the empty
         // fourth row's place below it does, column by column.
         Resources::PngImage shot;
         ASSERT_TRUE(Resources::ReadPng(run.Shots + "/deleted.png", shot));
         const auto at = [&shot](int x, int y) {
             return shot.Argb[static_cast<size_t>(y * shot.Width + x)] & 0xFFFFFFu;
         };
         for (int x = 60; x < 700; x += 3)
             EXPECT_TRUE(Near(at(x, 199), at(x, 226), 12)) << x << " " << std::hex << at(x, 199);
     }},
};

INSTANTIATE_TEST_SUITE_P(Lists, Journeys, ::testing::ValuesIn(ListJourneys),
                         [](const auto& info) { return std::string(info.param.Name); });

// A question with a time-out, let run out: it is on screen with its text,
// still open a second before its time-out and gone a second after it.
struct RunOut {
    const char* Name;
    std::string Opens;  // the keys (and the wait) that bring the question up, after the set-up
    const char* Text;   // a text of the question
    int TimeOutMs;
    std::function<void(const PlayedRun&)> Check;
};

void PrintTo(const RunOut& row, std::ostream* out)
{
    *out << row.Name;
}

class RunsOut : public ::testing::TestWithParam<RunOut> {};

TEST_P(RunsOut, ItsTimeOutActs)
{
    const RunOut& row = GetParam();
    const PlayedRun run =
        PlayScript(FreshSetKeys() + row.Opens + "wait 500\ntexts\nwait " + std::to_string(row.TimeOutMs - 1500) +
                       "\nforms\nwait 2000\nforms\npicture\nquit\n",
                   false, "tvui-runout-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_FALSE(Contains(run.Output, "not carried out")) << run.Output;
    const std::vector<std::string> texts = TextsReports(run.Output);
    ASSERT_FALSE(texts.empty()) << run.Output;
    EXPECT_TRUE(Contains(texts.back(), row.Text)) << texts.back();
    const int reports = JourneyFormsReports(run.Output);
    ASSERT_GE(reports, 2) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, reports - 2), "NonMenuSystem::ConfirmMultiOptionDialog"))
        << run.Output;
    EXPECT_FALSE(Contains(FormsReport(run.Output, reports - 1), "NonMenuSystem::ConfirmMultiOptionDialog"))
        << run.Output;
    row.Check(run);
}

// The set went to standby: nothing open, no picture.
void JourneyInStandby(const PlayedRun& run)
{
    EXPECT_TRUE(Contains(FormsReport(run.Output, JourneyFormsReports(run.Output) - 1), "forms: 0 open")) << run.Output;
    EXPECT_TRUE(Contains(run.Output, "picture: \n")) << run.Output;
}

// Nothing is open and the picture is on.
void JourneyWatching(const PlayedRun& run)
{
    EXPECT_TRUE(Contains(FormsReport(run.Output, JourneyFormsReports(run.Output) - 1), "forms: 0 open")) << run.Output;
    EXPECT_FALSE(Contains(run.Output, "picture: \n")) << run.Output;
}

const RunOut RunOuts[] = {
    {"RecordSleepWarningFromThePowerKey", std::string(JourneyRecordNow) + "key POWER\n",
     "System will go to standby in 30 seconds.", 30000, JourneyInStandby},
    // The sleep key's second choice, 15 minutes.
    {"RecordSleepWarningFromTheSleepTimer",
     std::string(JourneyRecordNow) + "key SLEEP\nwait 500\nkey DOWN\nkey OK\nwait 900000\n",
     "System will go to standby in 30 seconds.", 30000, JourneyInStandby},
    // The guide's next programme on 2-1 starts at 3 PM, two hours after the
    // set's clock starts (1 PM); the keys before the guide take 15 s. The
    // set warns 15 s ahead, not before, and the question left alone starts
    // the recording at its minute.
    {"TimerRecordWarningFifteenSecondsAhead",
     "key GUIDE\nwait 1000\nkey RIGHT\nkey DOWN\nkey OK\nwait 500\nkey DOWN\nkey DOWN\nkey DOWN\nkey OK\nwait 500\n"
     "key EXIT\nwait 500\nwait 7160000\nforms\nwait 10000\n",
     "will start recording in 15 seconds", 15000,
     [](const PlayedRun& run) {
         EXPECT_FALSE(Contains(FormsReport(run.Output, 0), "ConfirmMultiOptionDialog")) << "warned too early";
         EXPECT_EQ(QueryRecords(run, "SELECT r.start - s.start, r.status FROM recorded r JOIN scheduled s ON "
                                     "s.title = r.title AND s.major = r.major AND s.minor = r.minor "
                                     "WHERE s.title = 'Quiz Show Classics'"),
                   (std::vector<std::string> {"0|1"}));
     }},
    {"ResetPictureFromTheQuickMenu", "key QUICK\nwait 800\nkey OK\nwait 800\nkey UP\nwait 300\nkey OK\n", "Reset",
     15000, JourneyWatching},
    // Opened from a menu, the same question waits a minute, then clears
    // the menus too: MENU, Picture, "RESET PICTURE".
    {"ResetPictureFromTheMainMenu",
     "key MENU\nwait 1500\nkey OK\nwait 1500\nkey DOWN\nwait 300\nkey DOWN\nwait 300\nkey DOWN\nwait 300\nkey DOWN\n"
     "wait 300\nkey OK\n",
     "Are you sure you want to reset to default settings?", 60000, JourneyWatching},
    // STOP while the programme on air records: left alone, the question
    // goes and the recording goes on.
    {"StopRecordLeftAlone", std::string(JourneyRecordNow) + "key STOP\n", "Are you sure to stop recording?", 15000,
     [](const PlayedRun& run) {
         JourneyWatching(run);
         EXPECT_EQ(QueryRecords(run, "SELECT status FROM recorded WHERE title = 'Afternoon Stories'"),
                   (std::vector<std::string> {"1"}));
     }},
    // The red key on live TV with the stick in offers timeshift.
    {"StartTimeshiftLeftAlone", "key FUNC1\n", "Are you sure to start timeshift?", 15000, JourneyWatching},
    // The red key on the schedules list (green key): left alone, the
    // question clears the screen and every schedule stays.
    {"DeleteScheduleLeftAlone", "key FUNC2\nwait 1000\nkey FUNC1\n", "Are you sure to delete this record?", 15000,
     [](const PlayedRun& run) {
         JourneyWatching(run);
         EXPECT_EQ(QueryRecords(run, "SELECT count(*) FROM scheduled"), (std::vector<std::string> {"3"}));
     }},
    // No key sets the on-timer on this set (the settings menu's Timers row
    // does nothing), so the script gives the set in standby its on-timer:
    // it wakes two minutes later, and after an hour without a key it asks
    // whether to power down; left alone, it goes to standby a minute later.
    {"PowerDownByTimerLeftAlone", "standby\nwait 2000\ntimer 3 2 0 2 1\nwait 3726300\n",
     "If any operations are not executed in one minute", 60000, JourneyInStandby},
};

INSTANTIATE_TEST_SUITE_P(Questions, RunsOut, ::testing::ValuesIn(RunOuts),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
