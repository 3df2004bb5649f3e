// The SOUND page played headless on the program's virtual time: opened by
// name, its slider and switch rows reach the simulated set's settings, and
// the hidden gesture on the advanced page opens the equaliser page.

#include "support/PlaySetUpSet.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using namespace TestSupport;

TEST(SoundMenuScenario, TheSoundPageChangesTheSetAndTheGestureOpensTheEqualiser)
{
    const std::string open = std::string(StartUpSettled) + "open MenuSystem::SoundMenu\nwait 300\nforms\n";
    const PlayedRun still = PlayOnSetUpSet(open + "key DOWN\nwait 200\nquit\n", "tvui-sound-still-");
    ASSERT_EQ(still.ExitCode, 0) << still.Output;
    EXPECT_TRUE(Contains(FormsReport(still.Output, 0), "MenuSystem::SoundMenu winid 0x01000152 layer 0x8"))
        << still.Output;

    const PlayedRun run =
        PlayOnSetUpSet(open + "key DOWN\nwait 200\nkey RIGHT\nwait 200\n"
                              "key DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nwait 200\nkey RIGHT\nwait 200\n"
                              "key UP\nwait 200\nkey OK\nwait 300\nforms\n"
                              "hold INFO\nkey PANEL_MENU\nrelease INFO\nwait 300\nforms\n"
                              "key PANEL_MENU\nwait 300\nforms\nquit\n",
                       "tvui-sound-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_NE(SettingLine(run, "Balance"), SettingLine(still, "Balance")) << TvSettings(run);
    EXPECT_EQ(SettingLine(run, "DynamicVolume"), "value DynamicVolume 1") << TvSettings(run);
    EXPECT_TRUE(Contains(FormsReport(run.Output, 1), "MenuSystem::AdvancedSoundSettingsMenu winid 0x01001521"))
        << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 2), "MenuSystem::AudysseyEQMenu winid 0x01015211")) << run.Output;
    EXPECT_FALSE(Contains(FormsReport(run.Output, 3), "MenuSystem::")) << "the plain Menu button closes the menus\n"
                                                                       << run.Output;
}

}  // namespace
