// The picture and colour pages played headless on the program's virtual
// time: the RGB filter reaches the set's picture and comes back whole, the
// Pandrel switch is stored, and the base-colour bar and the support page's
// service code lead to their pages and back.

#include "support/PlaySetUpSet.h"
#include "support/Shots.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace TestSupport;

// The test pattern switched on and off by keys on a new set taken through
// first-time setup: the carousel's Settings fan, Picture, up to Expert
// Picture Settings, the Test Pattern row's overlay. While it is on the set
// shows the pattern instead of the channel and the row reads On; off, the
// channel comes back.
TEST(PictureMenuScenario, TheTestPatternTakesThePictureAndGivesItBack)
{
    const std::string toggle = "key RIGHT\nwait 500\nkey RIGHT\nwait 1000\npicture\nkey OK\nwait 1000\nvalues\n";
    const PlayedRun run =
        PlayScript(std::string(FirstTimeSetupKeys) + StartUpSettled +
                       "picture\nopen MenuSystem::MainMenu\nwait 1000\nkey OK\nwait 1000\nkey OK\nwait 1000\n"
                       "key UP\nkey UP\nwait 300\nkey OK\nwait 1000\nshot before.png\n" +
                       toggle + "forms\nshot on.png\n" + toggle + "shot off.png\nquit\n",
                   false, "tvui-pattern-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 0), "MenuSystem::ExpertPictureMenu winid 0x01001512")) << run.Output;
    std::vector<std::string> pictures, values;
    std::istringstream lines(run.Output);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("picture: ", 0) == 0)
            pictures.push_back(line.substr(9));
        else if (line.rfind("value: Test Pattern = ", 0) == 0)
            values.push_back(line.substr(22));
    }
    ASSERT_EQ(pictures.size(), 3u) << run.Output;
    EXPECT_EQ(pictures[1], "Test pattern 9");
    EXPECT_EQ(pictures[2], pictures[0]);
    EXPECT_EQ(values, (std::vector<std::string> {"On", "Off"})) << run.Output;
    // Right of the page, above the carousel, the screen is the set's
    // picture: the pattern changes it, and off it is the channel's again.
    const Kit::Rect picture {720, 100, 940, 300};
    EXPECT_GT(DifferingPixels(run.Shots + "/before.png", run.Shots + "/on.png", picture), 1000);
    EXPECT_EQ(DifferingPixels(run.Shots + "/before.png", run.Shots + "/off.png", picture), 0);
}

TEST(PictureMenuScenario, TheRGBFilterChangesThePictureAndBackRestoresEveryChannel)
{
    const std::string open =
        std::string(StartUpSettled) + "open MenuSystem::RGBFilterMenu\nwait 300\nkey LEFT\nwait 200\n";
    const PlayedRun changed = PlayOnSetUpSet(open + "quit\n", "tvui-rgbfilter-");
    ASSERT_EQ(changed.ExitCode, 0) << changed.Output;
    EXPECT_FALSE(SettingLine(changed, "RgbFilter").empty()) << TvSettings(changed);
    EXPECT_NE(SettingLine(changed, "RgbFilter"), "value RgbFilter 1118481") << TvSettings(changed);

    const PlayedRun back = PlayOnSetUpSet(open + "key BACK\nwait 300\nforms\nquit\n", "tvui-rgbfilter-back-");
    ASSERT_EQ(back.ExitCode, 0) << back.Output;
    EXPECT_EQ(SettingLine(back, "RgbFilter"), "value RgbFilter 1118481") << TvSettings(back);
    EXPECT_TRUE(Contains(FormsReport(back.Output, 0), "MenuSystem::ExpertPictureMenu winid 0x01001512")) << back.Output;
}

TEST(PictureMenuScenario, PandrelIsStoredAndTheBarAndTheServiceCodeReachTheirPages)
{
    const PlayedRun run = PlayOnSetUpSet(
        std::string(StartUpSettled) +
            "open MenuSystem::PictureMenu\nwait 300\nkey UP\nkey RIGHT\nwait 200\nkey EXIT\nwait 500\n"
            "open NonMenuSystem::BaseColorAdjustmentBar 0x87000000\nwait 300\nkey BACK\nwait 300\nforms\n"
            "key EXIT\nwait 500\n"
            "open NonMenuSystem::SystemInfoDialog\nwait 300\nkey 7\nkey 1\nkey 9\nkey 4\nwait 300\nforms\n"
            "key BACK\nwait 300\nforms\nquit\n",
        "tvui-picture-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_TRUE(Contains(FileText(run, "/mnt/nvram/APP_NVRAM.dat"), "[Pandrel]=<1>"))
        << FileText(run, "/mnt/nvram/APP_NVRAM.dat");
    EXPECT_TRUE(Contains(FormsReport(run.Output, 0), "MenuSystem::BaseColorAdjustmentMenu winid 0x01015111"))
        << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 1), "MenuSystem::OrvelDCRMenu winid 0x01015521")) << run.Output;
    EXPECT_FALSE(Contains(FormsReport(run.Output, 1), "NonMenuSystem::SystemInfoDialog")) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 2), "NonMenuSystem::SystemInfoDialog")) << run.Output;
    EXPECT_FALSE(Contains(FormsReport(run.Output, 2), "MenuSystem::OrvelDCRMenu")) << run.Output;
}

}  // namespace
