// The SETUP pages played headless on the program's virtual time: the menu
// language reaches both settings files, the channel browser's list switch
// its mask, the hidden gesture the HDMI input mode page and the upgrade row
// the software-update check.

#include "support/PlaySetUpSet.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace TestSupport;

TEST(SetupMenuScenario, TheSetupPagesChangeTheSetAndOpenTheirHiddenAndNextScreens)
{
    // A set taken through first-time setup, whose settings file holds its
    // first keys (the channel browser's lists among them).
    const PlayedRun run =
        PlayScript(std::string(FirstTimeSetupKeys) + StartUpSettled +
                       "open MenuSystem::SetupMenu\nwait 300\nforms\nkey RIGHT\nwait 300\n"
                       "open MenuSystem::ChBrowserSetupMenu\nwait 300\nkey DOWN\nkey RIGHT\nwait 300\n"
                       "open MenuSystem::HDMISettingsMenu\nwait 300\n"
                       "hold INFO\nkey PANEL_MENU\nrelease INFO\nwait 300\nforms\n"
                       "open MenuSystem::SetupMenu\nwait 300\n"
                       "key UP\nkey UP\nkey UP\nkey UP\nkey OK\nwait 300\nforms\nquit\n",
                   false, "tvui-setup-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 0), "MenuSystem::SetupMenu winid 0x01000155")) << run.Output;
    const std::string app = FileText(run, "/mnt/nvram/APP_NVRAM.dat");
    EXPECT_TRUE(Contains(app, "[Language]=<1>")) << app;
    EXPECT_TRUE(Contains(app, "[CBListMask]=<110>")) << app;
    EXPECT_TRUE(Contains(TvSettings(run), "text Cec.Language spa")) << TvSettings(run);
    EXPECT_TRUE(Contains(FormsReport(run.Output, 1), "MenuSystem::HDMIInputModeMenu winid 0x01154611")) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 2), "Update::CheckingMessage winid 0x02000014")) << run.Output;
}

}  // namespace
