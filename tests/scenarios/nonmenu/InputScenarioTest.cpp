// The input key and the channel-browser key played headless on the
// program's virtual time: the dialog each opens and where, the source the
// simulated TV shows afterwards, the strip the settings file keeps.

#include "support/PlaySetUpSet.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace TestSupport;

// The simulated TV's line for what window 0 shows: "window 0 <source> ...".
std::string MainWindowLine(const PlayedRun& run)
{
    const std::string settings = TvSettings(run);
    const size_t at = settings.find("window 0 ");
    return at == std::string::npos ? std::string() : settings.substr(at, settings.find('\n', at) - at);
}

TEST(InputAndBrowserKeys, TheInputKeyListsTheInputsAndOKSwitchesTheSource)
{
    const PlayedRun still = PlayOnSetUpSet(std::string(StartUpSettled) + "quit\n");
    ASSERT_EQ(still.ExitCode, 0) << still.Output;
    const PlayedRun run = PlayOnSetUpSet(std::string(StartUpSettled) +
                                         "key INPUT\nwait 200\nforms\nkey DOWN\nkey OK\nwait 2000\nforms\nquit\n");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_NE(
        FormsReport(run.Output, 0).find("NonMenuSystem::ExternalInputDialog winid 0x02000006 layer 0x20 at (60, 60)"),
        std::string::npos)
        << run.Output;
    EXPECT_EQ(FormsReport(run.Output, 1).find("ExternalInputDialog"), std::string::npos) << run.Output;
    ASSERT_FALSE(MainWindowLine(still).empty());
    EXPECT_NE(MainWindowLine(run), MainWindowLine(still)) << "the main window shows another source";
}

// Platform code 91 is the remote's browser key (99). First-time setup writes
// the default settings, which enable the strips.
TEST(InputAndBrowserKeys, TheBrowserKeyShowsTheStripAndDownKeepsTheNextOne)
{
    const PlayedRun run = PlayScript(std::string(FirstTimeSetupKeys) + StartUpSettled +
                                         "key 91\nwait 200\nforms\nkey DOWN\nwait 200\nforms\nquit\n",
                                     false);
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_NE(
        // The strip ends at the help bar's top, inside the screen.
        FormsReport(run.Output, 0)
            .find("NonMenuSystem::ChBrowserDialog winid 0x02000012 layer 0x20 at (51, 407) size 859 x 96"),
        std::string::npos)
        << run.Output;
    EXPECT_NE(FormsReport(run.Output, 1).find("NonMenuSystem::ChBrowserDialog"), std::string::npos) << run.Output;
    EXPECT_NE(FileText(run, "/mnt/nvram/APP_NVRAM.dat").find("CB_CurrentList"), std::string::npos);
}

}  // namespace
