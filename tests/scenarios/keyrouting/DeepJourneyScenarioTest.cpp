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

namespace {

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
// Upcoming Recordings (its shortcut), and OK on its first schedule.
const std::string UpcomingTimer = "key FUNC2\nwait 1500\nkey OK\nwait 1500\n";
// The Media page's Recordings list, and its quick menu.
const std::string RecordingsQuickMenu = "key MENU\nwait 1000\n" + Repeat("key DOWN\nwait 400\n", 5) +
                                        "key OK\nwait 600\nkey OK\nwait 2500\n" + "key QUICK\nwait 1000\n";

// Timeshift started by its key and the question's OK.
const std::string Timeshift = "key FUNC1\nwait 1000\nkey OK\nwait 4000\n";

struct Journey {
    const char* Name;
    int Language;
    bool Cable;
    std::string Keys;
    const char* Opens;  // the class of the form the journey ends on
};

std::ostream& operator<<(std::ostream& out, const Journey& journey)
{
    return out << journey.Name;
}

class DeepJourney : public ::testing::TestWithParam<Journey> {};

TEST_P(DeepJourney, EndsOnItsFormWithEveryTextWholeAndTheKeysOnTop)
{
    const Journey& journey = GetParam();
    const PlayedRun run = PlayScript(SetUpByKeys(journey.Language, journey.Cable) + journey.Keys + "forms\nquit\n",
                                     false, "tvui-journey-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_NE(FormsReport(run.Output, 0).find(std::string(journey.Opens) + " "), std::string::npos)
        << FormsReport(run.Output, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Walks, DeepJourney,
    ::testing::Values(
        // A dialog over a form hides what of the form it would cut.
        Journey {"TimerDialogOverUpcomingRecordings", 0, false, UpcomingTimer, "Record::RecordTimerDialog"},
        Journey {"TimeSetterOverTheTimerDialog", 0, false, UpcomingTimer + Repeat(Down, 3) + "key OK\nwait 1000\n",
                 "NonMenuSystem::TimeSettingDialog"},
        Journey {"DurationSetterOverTheTimerDialog", 0, false, UpcomingTimer + Repeat(Down, 4) + "key OK\nwait 1000\n",
                 "Record::TimerDurationDialog"},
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
        Journey {"MiniGuideOnCable", 0, true, "key CHANNEL_DOWN\nwait 4000\nkey INFO\nwait 1500\n",
                 "Channels::MiniGuideDialog"}),
    [](const ::testing::TestParamInfo<Journey>& info) { return std::string(info.param.Name); });

}  // namespace
