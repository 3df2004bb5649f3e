// Journeys several screens deep that a viewer's random walks of the remote
// met, played by keys alone on a new set taken through first-time setup by
// keys (a language, antenna or cable, a channel scan), with the checks of the
// screen on: every text of every open form whole at its longest (a cable
// name, the French and Spanish input names), a dialog over a form cutting
// none of the form's texts, and the keys with the top form. Each journey ends
// on the form it opened.

#include "support/PlaySetUpSet.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// A namespace of its own: the scenario files are compiled together.
namespace DeepJourneys {

using namespace TestSupport;

std::string Repeat(const std::string& keys, int times)
{
    std::string all;
    for (int i = 0; i < times; ++i)
        all += keys;
    return all;
}

// First-time setup by keys: the menu language (the language page's rows: 0
// English, 1 Spanish, 2 French), Central time, tuner 1 on antenna or cable,
// and the scan, whose end EXIT closes.
std::string SetUpByKeys(int language, bool cable)
{
    return "wait 1000\n" + Repeat("key DOWN\nwait 300\n", language) +
           "key OK\nwait 500\nkey DOWN\nkey DOWN\nkey OK\nwait 500\nkey OK\nwait 500\nkey OK\nwait 500\n" +
           (cable ? "key DOWN\nkey OK\nwait 500\n" : "key OK\nwait 500\n") +
           "key OK\nwait 15000\nkey EXIT\nwait 8000\n";
}

const std::string Down = "key DOWN\nwait 300\n";
const std::string Right = "key RIGHT\nwait 300\n";
// Upcoming Recordings (its shortcut), and OK on its first schedule: the
// timer dialog, whose fields stand in a row that RIGHT goes along.
const std::string UpcomingTimer = "key FUNC2\nwait 1500\nkey OK\nwait 1500\n";
// The Media page's Recordings list, and its quick menu.
const std::string RecordingsQuickMenu = "key MENU\nwait 1000\n" + Repeat("key DOWN\nwait 400\n", 5) +
                                        "key OK\nwait 600\nkey OK\nwait 2500\n" + "key QUICK\nwait 1000\n";

// The Settings menu's Date & Time page, and its Manual Time Setting dialog
// (whose date and time are greyed while the channel sets the clock: OK on
// that row unticks it).
const std::string DateTimePage = "key MENU\nwait 1000\n" + Repeat(Down, 3) + "key OK\nwait 800\n" + Repeat(Down, 3) +
                                 "key OK\nwait 800\n" + Repeat(Down, 2) + "key OK\nwait 800\n";
// Timeshift started by its key and the question's OK.
const std::string Timeshift = "key FUNC1\nwait 1000\nkey OK\nwait 4000\n";

struct Journey {
    const char* Name;
    int Language;
    bool Cable;
    std::string Keys;
    const char* Opens;            // the class of the form the journey ends on
    const char* Shows = nullptr;  // or a text only that screen shows (a form the registry does not hold)
};

std::ostream& operator<<(std::ostream& out, const Journey& journey)
{
    return out << journey.Name;
}

class DeepJourney : public ::testing::TestWithParam<Journey> {};

TEST_P(DeepJourney, EndsOnItsFormWithEveryTextWholeAndTheKeysOnTop)
{
    const Journey& journey = GetParam();
    const PlayedRun run = PlayScript(
        SetUpByKeys(journey.Language, journey.Cable) + journey.Keys + "forms\ntexts\nquit\n", false, "tvui-journey-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    if (journey.Opens) {
        EXPECT_NE(FormsReport(run.Output, 0).find(std::string(journey.Opens) + " "), std::string::npos)
            << FormsReport(run.Output, 0);
    }
    if (journey.Shows) {
        EXPECT_TRUE(Contains(ReportItems(run.Output, "texts", "text: ", 0), "\"" + std::string(journey.Shows) + "\"\n"))
            << run.Output;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Walks, DeepJourney,
    ::testing::Values(
        // A dialog over a form hides what of the form it would cut.
        Journey {"TimerDialogOverUpcomingRecordings", 0, false, UpcomingTimer, "Record::RecordTimerDialog"},
        Journey {"TimeSetterOverTheTimerDialog", 0, false, UpcomingTimer + Repeat(Right, 3) + "key OK\nwait 1000\n",
                 "NonMenuSystem::TimeSettingDialog"},
        Journey {"DurationSetterOverTheTimerDialog", 0, false, UpcomingTimer + Repeat(Right, 4) + "key OK\nwait 1000\n",
                 "Record::TimerDurationDialog"},
        Journey {"DateSetterOverTheTimePage", 0, false,
                 DateTimePage + "key OK\nwait 500\n" + Repeat("key UP\nwait 300\n", 3) + "key OK\nwait 1000\n",
                 "NonMenuSystem::DateSettingDialog"},
        // The input's name at its longest, in French and Spanish, on cable.
        Journey {"UpcomingRecordingsOnCableInFrench", 2, true, "key FUNC2\nwait 1500\n",
                 "Record::ScheduledRecordDialog"},
        Journey {"UpcomingRecordingsOnCableInSpanish", 1, true, "key FUNC2\nwait 1500\n",
                 "Record::ScheduledRecordDialog"},
        // The quick menu's values between their arrows: every sort order
        // and skip time gone through.
        Journey {"RecordingsQuickMenuValues", 0, false,
                 RecordingsQuickMenu + Repeat(Right, 5) + Down + Repeat(Right, 4) + Down + Repeat(Right, 4),
                 "QuickMenu::QuickMenu"},
        // A trick-play key during timeshift brings the banner up under the
        // quick menu or its picture menu: the keys stay with the menu on top.
        Journey {"QuickMenuThenFunc4InTimeshift", 0, false, Timeshift + "key QUICK\nwait 500\nkey FUNC4\nwait 800\n",
                 "QuickMenu::QuickMenu"},
        Journey {"QuickMenuThenNextInTimeshift", 0, false, Timeshift + "key QUICK\nwait 500\nkey NEXT\nwait 800\n",
                 "QuickMenu::QuickMenu"},
        Journey {"PictureMenuThenPauseInTimeshift", 0, false,
                 Timeshift + "key QUICK\nwait 500\nkey OK\nwait 800\nkey PAUSE\nwait 500\n", "QuickMenu::PictureMenu"},
        // The channel browser on the cable channel with the longest name.
        Journey {"ChannelBrowserOnCable", 0, true,
                 "key CHANNEL_DOWN\nwait 3000\nkey CHANNEL_DOWN\nwait 10000\nkey CHANNEL_BROWSER\nwait 3000\n",
                 "NonMenuSystem::ChBrowserDialog"},
        // The mini guide on the cable channel with the longest name and a
        // rating of the downloadable region.
        Journey {"MiniGuideOnCable", 0, true, "key CHANNEL_DOWN\nwait 4000\nkey INFO\n", nullptr, "Movie Marathon"},
        // OK passed on by the trick-play banner opens a menu page under it;
        // the keys stay with the banner on top.
        Journey {"OkUnderTheTrickPlayBannerOverTheMenu", 1, false,
                 Timeshift + "key MENU\nwait 1000\nkey LEFT\nwait 300\nkey NEXT\nwait 300\nkey OK\nwait 1500\n",
                 "Record::TimeshiftStatusDialog"}),
    [](const ::testing::TestParamInfo<Journey>& info) { return std::string(info.param.Name); });

}  // namespace DeepJourneys
