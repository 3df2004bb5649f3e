// The main menu wheel played headless on the program's virtual time: what
// the menu key opens, where the wheel's row is kept, the menu time-out, and
// the script's held keys.

#include "support/PlaySetUpSet.h"
#include "support/Shots.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace TestSupport;

std::string AppSettings(const PlayedRun& run)
{
    return FileText(run, "/mnt/nvram/APP_NVRAM.dat");
}

TEST(MainMenuScenario, TheMenuKeyOpensTheWheelAndTheSecondPressKeepsItsRow)
{
    const PlayedRun run = PlayOnSetUpSet(
        std::string(StartUpSettled) + "shot plain.png\nkey MENU\nwait 500\nforms\nshot menu.png\n"
                                      "key DOWN\nwait 400\nkey DOWN\nwait 400\nkey MENU\nwait 300\nforms\nquit\n",
        "tvui-mainmenu-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_TRUE(
        Contains(FormsReport(run.Output, 0), "MenuSystem::ClassicMainMenu winid 0x01000001 layer 0x2 at (0, 0)"))
        << run.Output;
    const Kit::Rect changed = Changed(run.Shots + "/plain.png", run.Shots + "/menu.png");
    EXPECT_EQ(changed.Intersect({100, 200, 150, 250}), (Kit::Rect {100, 200, 150, 250}));
    EXPECT_NE(Pixel(run.Shots + "/plain.png", 120, 220), Pixel(run.Shots + "/menu.png", 120, 220));
    EXPECT_FALSE(Contains(FormsReport(run.Output, 1), "MenuSystem::")) << run.Output;
    EXPECT_TRUE(Contains(AppSettings(run), "[MainMenuIndex]=<2>")) << AppSettings(run);
}

TEST(MainMenuScenario, AMinuteWithoutKeysClosesTheMenusWithoutWritingTheRow)
{
    const PlayedRun run = PlayOnSetUpSet(
        std::string(StartUpSettled) + "key MENU\nwait 500\nforms\nwait 61000\nforms\nquit\n", "tvui-menutimeout-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 0), "MenuSystem::ClassicMainMenu")) << run.Output;
    EXPECT_FALSE(Contains(FormsReport(run.Output, 1), "MenuSystem::")) << run.Output;
    EXPECT_FALSE(Contains(AppSettings(run), "MainMenuIndex")) << AppSettings(run);
}

TEST(MainMenuScenario, AHeldMuteKeepsTheFrontPanelMenuButtonFromTheMenus)
{
    // The held keys are MUTE, OK and INFO; any other name is reported and
    // skipped (and fails the checked run at its end). With MUTE held the remote's menu key still opens the wheel;
    // the front panel's is left to the factory's service gesture.
    const PlayedRun run = PlayOnSetUpSet(std::string(StartUpSettled) +
                                             "hold MUTE\nhold OK\nhold INFO\nhold POWER\nrelease OK\nrelease INFO\n"
                                             "key MENU\nwait 500\nforms\nkey MENU\nwait 300\n"
                                             "key PANEL_MENU\nwait 500\nforms\nrelease MUTE\nquit\n",
                                         "tvui-hold-");
    ASSERT_EQ(run.ExitCode, 1) << run.Output;
    EXPECT_TRUE(Contains(run.Output, "not carried out: hold POWER")) << run.Output;
    for (const char* line : {"hold MUTE", "hold OK", "hold INFO", "release OK", "release INFO", "release MUTE"})
        EXPECT_FALSE(Contains(run.Output, std::string("not carried out: ") + line)) << line << "\n" << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 0), "MenuSystem::ClassicMainMenu")) << run.Output;
    EXPECT_FALSE(Contains(FormsReport(run.Output, 1), "MenuSystem::ClassicMainMenu")) << run.Output;
}

}  // namespace
