// Journeys through channels, guides and locks that once led a viewer
// somewhere wrong, each played by keys on a set set up by keys, one row
// each: what is open and what is drawn on screen at the journey's end.

#include "support/PlaySetUpSet.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace TestSupport;

struct Journey {
    const char* Name;
    std::string Keys;
    std::string Again;                // keys played after the set starts again (none: no restart)
    std::vector<std::string> Drawn;   // texts on screen at the end
    std::vector<std::string> Open;    // forms open at the end
    std::vector<std::string> Closed;  // forms not open at the end
};

void PrintTo(const Journey& journey, std::ostream* out)
{
    *out << journey.Name;
}

std::string Repeat(const std::string& keys, int times)
{
    std::string all;
    for (int i = 0; i < times; ++i)
        all += keys;
    return all;
}

const std::string Down = "key DOWN\nwait 400\n";
const std::string Pin = "key 1\nkey 2\nkey 3\nkey 4\nwait 1500\n";

// The classic menu's item `item` (4 Locks) opened.
std::string ClassicMenu(int item)
{
    return "key MENU\nwait 1000\n" + Repeat(Down, item) + "key OK\nwait 1000\n";
}

// Channel > Tuner set to Cable in its pop-up, Scan Channels started, the
// scan left to end; then 95-1, whose broadcast carries the downloadable
// rating region, tuned by its number.
const std::string CableScannedOn95 = ClassicMenu(2) + Down + Down +
                                     "key RIGHT\nwait 600\nkey DOWN\nwait 600\nkey LEFT\nwait 400\n" + Down +
                                     "key OK\nwait 1000\nkey OK\nwait 120000\nkey EXIT\nwait 1000\n"
                                     "key 9\nwait 200\nkey 5\nwait 200\nkey DOT\nwait 200\nkey 1\nwait 200\n"
                                     "key OK\nwait 4000\n";

const Journey Journeys[] = {
    // INFO pressed just after a channel change opens the mini guide, and the
    // new channel's acquisition, offered again meanwhile, leaves it there.
    {"InfoJustAfterAChannelChangeKeepsTheMiniGuide",
     "key CHANNEL_UP\nwait 300\nkey INFO\nwait 7000\n",
     "",
     {},
     {"Channels::MiniGuideDialog"},
     {"NonMenuSystem::InfoBanner"}},
    // The PIN typed at a locked channel's prompt lifts the locks until the
    // next standby only: after a power cut the channel asks again.
    {"ChannelUnlockedByPinIsLockedAgainAfterARestart",
     ClassicMenu(4) + Pin + Pin + Down +
         "key OK\nwait 1500\nkey OK\nwait 500\nkey EXIT\nwait 1000\n"
         "key CHANNEL_UP\nwait 3000\nkey CHANNEL_DOWN\nwait 12000\n" +
         Pin,
     "wait 15000\n",
     {},
     {"ParentalLocks::ChannelLockEnterPin"},
     {}},
    // Locks > Ratings Locks > DownLoadable U.S Rating (UP from the first
    // row), a dimension's levels and BACK twice: the ratings-locks page opens
    // again on the row the viewer left, not on its first row with its pop-up.
    {"BackFromTheRegionDimensionsKeepsTheRow",
     CableScannedOn95 + "key MENU\nwait 1000\n" + Repeat(Down, 2) + "key OK\nwait 1000\n" + Pin + Pin +
         "key OK\nwait 1000\nkey UP\nwait 400\nkey OK\nwait 1500\nkey DOWN\nwait 300\nkey OK\nwait 1500\n"
         "key BACK\nwait 1000\nkey BACK\nwait 1000\n",
     "",
     {"DownLoadable U.S Rating"},
     {"MenuSystem::ClassicRatingsLocksMenu"},
     {"MenuSystem::ClassicOptionMenu", "ParentalLocks::RRTDimensionDialog"}},
};

class ChannelJourney : public testing::TestWithParam<Journey> {};

TEST_P(ChannelJourney, EndsWhereTheViewerShouldBe)
{
    const Journey& journey = GetParam();
    const std::string end = "forms\ntexts\nquit\n";
    PlayedRun run = PlayScript(FirstTimeSetupKeys + std::string(StartUpSettled) + journey.Keys +
                                   (journey.Again.empty() ? end : "quit\n"),
                               false, std::string("tvui-channeljourney-") + journey.Name + "-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    if (!journey.Again.empty()) {
        run = PlayAgain(run, journey.Again + end);
        ASSERT_EQ(run.ExitCode, 0) << run.Output;
    }
    EXPECT_FALSE(Contains(run.Output, "not carried out")) << run.Output;
    const std::string forms = FormsReport(run.Output, 0);
    const std::string texts = ReportItems(run.Output, "texts", "text: ", 0);
    for (const std::string& text : journey.Drawn)
        EXPECT_TRUE(Contains(texts, "\"" + text + "\"")) << text << "\n" << texts;
    for (const std::string& form : journey.Open)
        EXPECT_TRUE(Contains(forms, form + " ")) << form << "\n" << forms;
    for (const std::string& form : journey.Closed)
        EXPECT_FALSE(Contains(forms, form + " ")) << form << "\n" << forms;
}

INSTANTIATE_TEST_SUITE_P(Journeys, ChannelJourney, testing::ValuesIn(Journeys),
                         [](const testing::TestParamInfo<Journey>& info) { return info.param.Name; });

}  // namespace
