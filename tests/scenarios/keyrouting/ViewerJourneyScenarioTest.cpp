// Journeys through the core and the settings object that once went wrong,
// each played by keys on a set set up by keys: what the viewer then has on
// screen (the texts drawn, the forms open, the input's picture). The HDMI-CEC
// player control panel, which no key of this set reaches, opens by name.

#include "support/PlaySetUpSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace ViewerJourneyScenario {

using namespace TestSupport;

std::string Repeat(const std::string& keys, int times)
{
    std::string all;
    for (int i = 0; i < times; ++i)
        all += keys;
    return all;
}

// MENU > Record > Manual Schedule, the focus on the dialog's Active box.
const std::string ManualSchedule = "key MENU\nwait 1000\n" + Repeat("key DOWN\nwait 400\n", 6) +
                                   "key OK\nwait 800\nkey DOWN\nwait 300\nkey OK\nwait 1000\n";

// The input list's row `row` (0 Tuner 1, 4 HDMI 1, 6 HDMI 3) chosen.
std::string ChooseInput(int row)
{
    return "key INPUT\nwait 1000\n" + Repeat("key DOWN\n", row) + "wait 300\nkey OK\nwait 3000\n";
}

// The player control panel's Power button (UP from the first goes round to it).
const std::string PlayerPower = "open QuickMenu::PlayerControlMenu\nwait 1000\nkey UP\nwait 300\nkey OK\n";

// MENU > Settings > Date & Time > Manual Time Setting, the clock's own
// update switched off, the date editor open on its month.
const std::string DateEditor = "key MENU\nwait 1000\n" + Repeat("key DOWN\nwait 300\n", 3) + "key OK\nwait 1000\n" +
                               Repeat("key DOWN\nwait 300\n", 3) + "key OK\nwait 1000\n" +
                               Repeat("key DOWN\nwait 300\n", 2) + "key OK\nwait 1000\nkey OK\nwait 500\n" +
                               Repeat("key UP\nwait 300\n", 2) + "key OK\nwait 1000\n";

// MENU > Locks, a new PIN 1234 given twice, then Front Panel Lock On.
const std::string PanelLockOn = "key MENU\nwait 1000\n" + Repeat("key DOWN\nwait 300\n", 4) + "key OK\nwait 1000\n" +
                                Repeat("key 1\nkey 2\nkey 3\nkey 4\n", 2) + "wait 2000\n" +
                                Repeat("key DOWN\nwait 300\n", 2) + "key OK\nwait 1000\nkey DOWN\nwait 300\n" +
                                "key OK\nwait 1000\nkey EXIT\nwait 1500\n";

struct Journey {
    const char* Name;
    std::string Keys;                // with the reports the lines below come from
    std::vector<std::string> Lines;  // whole lines of the output, in this order
    std::vector<std::string> Never;  // parts of no line of the output
};

void PrintTo(const Journey& journey, std::ostream* out)
{
    *out << journey.Name;
}

const Journey Journeys[] = {
    // Tuner 2 on the timer: the channel button shows the channel the timer
    // keeps, one of the tuner's list, never an empty button; Done saves that
    // channel, first of the upcoming recordings.
    {"ManualScheduleSecondTuner",
     ManualSchedule + "key RIGHT\nwait 300\nkey OK\nwait 1000\nkey DOWN\nwait 300\nkey OK\nwait 1000\ntexts\n" +
         "key DOWN\nwait 300\nkey OK\nwait 1500\nkey DOWN\nwait 300\nkey OK\nwait 1500\ntexts\n",
     {"text: \"Tuner 2\"", "text: \"2-1\"", "text: \"Done\"", "text: \"Upcoming Recording Schedules\"", "text: \"2-1\"",
      "text: \"Sun, Jun 02\"", "text: \"01:00PM\""},
     {}},
    // Back to TV from the widget engine, twice: the channel's banner, and no
    // warning that the engine failed to start.
    {"BackToTvFromTheWidgetEngine",
     "key 122\nwait 3000\nkey TV\nwait 3000\ntexts\nforms\nkey 122\nwait 3000\nkey TV\nwait 3000\ntexts\nforms\n",
     {"text: \"KCBS-HD\"", "text: \"KCBS-HD\""},
     {"could not start normally", "NonMenuSystem::DirectMessageBar"}},
    // The BD player's power: standby takes its picture away; started again,
    // its picture comes back once it has started.
    {"PlayerPowerFromTheTv",
     ChooseInput(4) + "picture\n" + PlayerPower + "wait 2000\npicture\n" + PlayerPower +
         "wait 1000\npicture\nwait 3000\npicture\n",
     {"picture: HDMI 1  BD Player", "picture: ", "picture: ", "picture: HDMI 1  BD Player"},
     {}},
    // A year typed by its digits on the date editor: the first digits, below
    // the editor's years, do not turn into its last year; the set's clock
    // takes the date (2 June 2015 is a Tuesday).
    {"AYearTypedByDigits",
     DateEditor +
         "key RIGHT\nwait 300\nkey RIGHT\nwait 300\nkey 2\nkey 0\nkey 1\nkey 5\nwait 300\nkey OK\nwait 1000\n" +
         "texts\nkey EXIT\nwait 1500\nkey EXIT\nwait 1500\nkey INFO\nwait 1500\ntexts\n",
     {"text: \"Jun 2, 2015\"", "text: \"Tue, Jun 2, 01:00PM\""},
     {"2030"}},
    // The front panel locked from the Locks menu: its channel button only
    // says so and the channel stays; its Power button still works.
    {"FrontPanelLocked",
     PanelLockOn + "key PANEL_CH_UP\nwait 1000\ntexts\npicture\nkey PANEL_POWER\nwait 3000\npicture\n",
     {"text: \"Panel Lock\"", "picture: 2-1 KCBS-HD", "picture: "},
     {"KCBS-WX"}},
    // The 3D player on HDMI 3: choosing the input starts the 3D steps.
    {"ThreeDPlayerChosen",
     ChooseInput(6) + "forms\n",
     {"form 2: ThreeD::ImportantInfoDialog winid 0x02000013 layer 0x20 at (100, 32) size 760 x 440"},
     {}},
};

std::vector<std::string> Lines(const std::string& output)
{
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class ViewerJourney : public testing::TestWithParam<Journey> {};

TEST_P(ViewerJourney, TheViewerHasWhatTheJourneyShouldGive)
{
    const Journey& journey = GetParam();
    const PlayedRun run = PlayScript(FirstTimeSetupKeys + std::string(StartUpSettled) + journey.Keys + "quit\n", false,
                                     std::string("tvui-journey-") + journey.Name + "-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_FALSE(Contains(run.Output, "not carried out")) << run.Output;
    const std::vector<std::string> lines = Lines(run.Output);
    auto at = lines.begin();
    for (const std::string& wanted : journey.Lines) {
        at = std::find(at, lines.end(), wanted);
        ASSERT_NE(at, lines.end()) << "missing, in this order: " << wanted << "\n" << run.Output;
        ++at;
    }
    for (const std::string& part : journey.Never)
        for (const std::string& line : lines)
            EXPECT_FALSE(Contains(line, part)) << line;
}

INSTANTIATE_TEST_SUITE_P(Journeys, ViewerJourney, testing::ValuesIn(Journeys),
                         [](const testing::TestParamInfo<Journey>& info) { return info.param.Name; });

}  // namespace ViewerJourneyScenario
