// The remote's everyday keys in normal viewing, played headless on the
// program's virtual time: what opens, what the simulated TV keeps in its
// settings file.

#include "support/PlaySetUpSet.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace TestSupport;

TEST(NonMenuKeys, VolumeUpRaisesTheVolumeAndTheBarGoesAway)
{
    const PlayedRun run = PlayOnSetUpSet("wait 1000\nkey VOLUME_UP\nwait 200\nforms\nwait 2500\nforms\nquit\n");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_NE(FormsReport(run.Output, 0).find("NonMenuSystem::CommonVolumeBar winid 0x02000001"), std::string::npos)
        << run.Output;
    EXPECT_NE(FormsReport(run.Output, 1).find("forms: 0 open"), std::string::npos) << run.Output;
    EXPECT_NE(TvSettings(run).find("value Volume 21\n"), std::string::npos) << TvSettings(run);
}

// Platform code 46 is the remote's sleep key (97): the third choice is 30
// minutes.
TEST(NonMenuKeys, TheSleepKeyOffersTheSleepTimes)
{
    const PlayedRun run = PlayOnSetUpSet("wait 1000\nkey 46\nwait 200\nforms\nkey DOWN\nkey DOWN\nkey OK\n"
                                         "wait 200\nforms\nquit\n");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_NE(FormsReport(run.Output, 0).find("NonMenuSystem::SleepTimerDialog winid 0x02000028"), std::string::npos)
        << run.Output;
    EXPECT_NE(FormsReport(run.Output, 1).find("forms: 0 open"), std::string::npos) << run.Output;
    EXPECT_NE(run.Output.find("Set sleep time 30"), std::string::npos) << run.Output;
}

// After first-time setup (tuning mode "Auto"), typing 7 and OK tunes the
// first sub-channel of 7; the simulated TV keeps what window 0 shows.
TEST(NonMenuKeys, SevenAndOKTuneSevenOne)
{
    const PlayedRun run =
        PlayScript(std::string(FirstTimeSetupKeys) + "key 7\nwait 200\nforms\nkey OK\nwait 1000\nquit\n", false);
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_NE(FormsReport(run.Output, 0).find("NonMenuSystem::ChannelEntry winid 0x0200000C"), std::string::npos)
        << run.Output;
    EXPECT_NE(TvSettings(run).find("window 0 0 7 1 "), std::string::npos) << TvSettings(run);
}

}  // namespace
