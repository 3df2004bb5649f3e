// The carousel main menu played headless on the program's virtual time: it
// opens with its Settings fan, turns to the Network fan and back, drops the
// Settings fan, opens the picture page and comes back to both on BACK.

#include "support/PlaySetUpSet.h"
#include "support/Shots.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace TestSupport;

TEST(MainMenuCarouselScenario, TheCarouselOpensItsFansAndAPageAndComesBackToThem)
{
    const PlayedRun run = PlayOnSetUpSet(std::string(StartUpSettled) +
                                             "shot plain.png\nopen MenuSystem::MainMenu\nwait 1000\nforms\n"
                                             "shot carousel.png\ntextfit\nkey RIGHT\nwait 1000\nforms\n"
                                             "key LEFT\nwait 1000\nkey OK\nwait 1000\nkey OK\nwait 1000\nforms\n"
                                             "key BACK\nwait 1000\nforms\nquit\n",
                                         "tvui-carousel-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::string opened = FormsReport(run.Output, 0);
    EXPECT_TRUE(Contains(opened, "MenuSystem::MainMenu winid 0x01000001 layer 0x2")) << run.Output;
    EXPECT_TRUE(Contains(opened, "MenuSystem::SettingsMenu winid 0x01000015 layer 0x4")) << run.Output;
    const Kit::Rect changed = Changed(run.Shots + "/plain.png", run.Shots + "/carousel.png");
    EXPECT_FALSE(changed.Intersect({0, 299, 960, 540}).IsEmpty()) << "the carousel is drawn along the bottom";
    EXPECT_TRUE(Contains(run.Output, "textfit: 0 clipped")) << run.Output;

    EXPECT_TRUE(Contains(FormsReport(run.Output, 1), "MenuSystem::NetworkMenu winid 0x01000011")) << run.Output;

    const std::string page = FormsReport(run.Output, 2);
    EXPECT_TRUE(Contains(page, "MenuSystem::PictureMenu winid 0x01000151")) << run.Output;

    const std::string back = FormsReport(run.Output, 3);
    EXPECT_FALSE(Contains(back, "MenuSystem::PictureMenu")) << run.Output;
    EXPECT_TRUE(Contains(back, "MenuSystem::MainMenu winid 0x01000001")) << run.Output;
    EXPECT_TRUE(Contains(back, "MenuSystem::SettingsMenu winid 0x01000015")) << run.Output;
}

}  // namespace
