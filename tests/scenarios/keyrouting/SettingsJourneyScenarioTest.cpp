// Journeys through the settings screens that once went wrong, each played by
// keys on a set set up by keys: what the viewer then has on screen (the texts
// drawn whole, the forms open, the picture). The carousel main menu, which no
// key of this set opens, opens by name; its pages are then reached by keys.

#include "support/PlaySetUpSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace SettingsJourneyScenario {

using namespace TestSupport;

std::string Repeat(const std::string& keys, int times)
{
    std::string all;
    for (int i = 0; i < times; ++i)
        all += keys;
    return all;
}

// The input list's row `row` (6 HDMI 3, whose player sends 3D) chosen.
std::string ChooseInput(int row)
{
    return "key INPUT\nwait 1000\n" + Repeat("key DOWN\n", row) + "wait 300\nkey OK\nwait 3000\n";
}

// The carousel's Settings fan, then its APPLICATIONS page (two to the right
// of PICTURE).
const std::string ApplicationsPage = "open MenuSystem::MainMenu\nwait 1500\nkey OK\nwait 1500\n"
                                     "key RIGHT\nwait 1000\nkey RIGHT\nwait 1000\nkey OK\nwait 2000\n";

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
    // The 3D player on HDMI 3 brings the 3D safety notice: its answer "No"
    // is drawn whole from the notice's first frame on.
    {"ThreeDNoticeAnswerWhole",
     ChooseInput(6) + "forms\nvalues\n",
     {"form 2: ThreeD::ImportantInfoDialog winid 0x02000013 layer 0x20 at (100, 32) size 760 x 440"},
     {"text clipped"}},
    // The sleep timer typed as 0, 0, 1 (ten minutes): the digit boxes take
    // the value's place while they are typed in; a minute before the end the
    // warning, at the end standby (no picture).
    {"SleepTimerTypedInDigits",
     ApplicationsPage +
         "key UP\nwait 500\nkey OK\nwait 800\nkey 0\nkey 0\nkey 1\nwait 300\nkey OK\nwait 800\nvalues\n" +
         "key EXIT\nwait 1500\nwait 560000\ntexts\nwait 70000\npicture\n",
     {"value: Sleep Timer = 00 : 10", "text: \"This timer will start in one minute: Sleep Timer\"", "picture: "},
     {"text clipped"}},
    // The on-timer switched on (on 2-1, the channel watched), volume 35 and
    // twenty minutes typed in, Done; 2-2 watched, the set put to standby
    // wakes at that moment, on the timer's channel and at its volume.
    {"OnTimerWakesTheSet",
     ApplicationsPage + "key UP\nwait 400\nkey UP\nwait 400\nkey OK\nwait 1500\nkey RIGHT\nwait 500\n" +
         Repeat("key DOWN\nwait 300\n", 3) + "key OK\nwait 300\nkey 3\nkey 5\nwait 300\nkey OK\nwait 500\n" +
         "key DOWN\nwait 300\nkey 0\nkey 0\nkey 2\nwait 300\nkey OK\nwait 500\nvalues\n" +
         "key DOWN\nwait 300\nkey OK\nwait 1500\nkey EXIT\nwait 1500\nkey CHANNEL_UP\nwait 8000\npicture\n" +
         "key POWER\nwait 5000\npicture\nwait 1300000\npicture\n" + "key VOLUME_UP\nwait 500\ntexts\n",
     {"value: Volume = 35", "value: Time until Power On  = 00 : 20", "picture: 2-2 KCBS-WX",
      "picture: ", "picture: 2-1 KCBS-HD", "text: \"36\""},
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

class SettingsJourney : public testing::TestWithParam<Journey> {};

TEST_P(SettingsJourney, TheViewerHasWhatTheJourneyShouldGive)
{
    const Journey& journey = GetParam();
    const PlayedRun run = PlayScript(FirstTimeSetupKeys + std::string(StartUpSettled) + journey.Keys + "quit\n", false,
                                     std::string("tvui-settings-journey-") + journey.Name + "-");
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

INSTANTIATE_TEST_SUITE_P(Journeys, SettingsJourney, testing::ValuesIn(Journeys),
                         [](const testing::TestParamInfo<Journey>& info) { return info.param.Name; });

}  // namespace SettingsJourneyScenario
