// The Locks item of the main menu played headless on the program's virtual
// time: a first PIN typed twice opens the Locks menu and is kept hashed;
// afterwards the item asks for it, refuses a wrong one and lets the right
// one in. And the first way into 3D.

#include "support/PlaySetUpSet.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace TestSupport;

TEST(LocksScenario, TheFirstPinOpensTheLocksAndIsAskedForFromThenOn)
{
    const std::string toLocks = "key MENU\nwait 800\nkey DOWN\nwait 400\nkey DOWN\nwait 400\nkey DOWN\nwait 400\n"
                                "key DOWN\nwait 400\nkey OK\nwait 300\n";
    const std::string pin = "key 1\nkey 2\nkey 3\nkey 4\n";
    const PlayedRun run = PlayScript(std::string(FirstTimeSetupKeys) + StartUpSettled + toLocks + pin + pin +
                                         "wait 300\nforms\nkey MENU\nwait 300\nkey MENU\nwait 800\nkey OK\nwait 300\n"
                                         "key 9\nkey 9\nkey 9\nkey 9\nwait 300\nforms\n" +
                                         pin + "wait 300\nforms\nquit\n",
                                     false, "tvui-locks-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 0), "MenuSystem::ClassicLocksMenu")) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 1), "MenuSystem::EnterPinMenu winid 0x02000011")) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 2), "MenuSystem::ClassicLocksMenu")) << run.Output;
    const std::string app = FileText(run, "/mnt/nvram/APP_NVRAM.dat");
    EXPECT_TRUE(Contains(app, "[Password]=<")) << app;
    EXPECT_FALSE(Contains(app, "[Password]=<1234>")) << app;
}

// The 3D mode chooser, confirmed on a set that never showed 3D: the important
// information comes first, and the first-use mark leaves the settings file.
TEST(LocksScenario, TheFirstThreeDStartShowsTheImportantInformationOnce)
{
    const PlayedRun run = PlayScript(std::string(FirstTimeSetupKeys) + StartUpSettled +
                                         "open ThreeD::SelectMode_Button\nwait 500\nkey OK\nwait 800\nforms\nquit\n",
                                     false, "tvui-3d-start-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 0), "ThreeD::ImportantInfoDialog winid 0x02000013")) << run.Output;
    const std::string app = FileText(run, "/mnt/nvram/APP_NVRAM.dat");
    EXPECT_TRUE(Contains(app, "[SetupStep]=<")) << app;
    EXPECT_FALSE(Contains(app, "[ThreeD_First]")) << app;
}

}  // namespace
