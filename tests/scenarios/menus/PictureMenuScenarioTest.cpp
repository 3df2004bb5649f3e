// The picture and colour pages played headless on the program's virtual
// time: the RGB filter reaches the set's picture and comes back whole, the
// Pandrel switch is stored, and the base-colour bar and the support page's
// service code lead to their pages and back.

#include "support/PlaySetUpSet.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using namespace TestSupport;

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
