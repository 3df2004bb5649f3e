// The SETUP pages played headless on the program's virtual time: the menu
// language reaches both settings files, the channel browser's list switch
// its mask, the hidden gesture the HDMI input mode page and the upgrade row
// the software-update check. PREFERENCES of the set's 3D series leads to
// the 3D pages.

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

// The helpers have a namespace of their own: the test program compiles its
// files a batch at a time.
namespace ThreeDSeries {

using namespace TestSupport;

TEST(SetupMenuScenario, PreferencesOfTheThreeDSeriesLeadsToTheThreeDSetup)
{
    // PREFERENCES opens by name (it is the carousel's page); its first row,
    // "3D Setup", opens the 3D page, which asks for a first 3D PIN.
    const PlayedRun run = PlayScript(std::string(FirstTimeSetupKeys) + StartUpSettled +
                                         "open MenuSystem::PreferencesMenu\nwait 500\nrows\nkey OK\nwait 500\n"
                                         "forms\nrows\nquit\n",
                                     false, "tvui-3d-setup-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_TRUE(Contains(run.Output, "row: MenuSystem::SubMenuItem \"3D Setup\" -> ThreeD::ThreeDMenu\n"))
        << run.Output;
    for (const char* row : {"\"IR Control\"", "\"POWER LED\""})
        EXPECT_TRUE(Contains(run.Output, row)) << row << "\n" << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 0), "ThreeD::ThreeDMenu winid 0x0100154A")) << run.Output;
    EXPECT_TRUE(Contains(run.Output, "\"3D PIN\" -> NonMenuSystem::ChangePinDialog\n")) << run.Output;
}

}  // namespace ThreeDSeries
