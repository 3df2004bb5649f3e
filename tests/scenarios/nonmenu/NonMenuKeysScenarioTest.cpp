// The remote's everyday keys in normal viewing, played headless on the
// program's virtual time: what opens, what the simulated TV keeps in its
// settings file.

#include "support/PlaySetUpSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// The banner shows the channel's call sign whole, however long: the longest
// of the antenna's (7-2, 28-1) and of the cable's (72-2, after the Channel
// menu's Tuner row chose the cable), each tuned by its number.
TEST(NonMenuKeys, TheBannerShowsEveryCallSignWhole)
{
    const std::string tune = "key OK\nwait 2500\ntexts\ntextfit\nwait 8000\n";
    const PlayedRun run = PlayScript(
        std::string(FirstTimeSetupKeys) + StartUpSettled + "key 7\nkey DOT\nkey 2\n" + tune +
            "key 2\nkey 8\nkey DOT\nkey 1\n" + tune +
            "key MENU\nwait 1000\nkey DOWN\nwait 400\nkey DOWN\nwait 400\nkey OK\nwait 800\nkey DOWN\nwait 300\n"
            "key DOWN\nwait 300\nkey OK\nwait 800\nkey DOWN\nwait 300\nkey EXIT\nwait 8000\n"
            "key 7\nkey 2\nkey DOT\nkey 2\n" +
            tune + "quit\n",
        false, "tvui-banner-names-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::vector<std::string> texts = TextsReports(run.Output);
    ASSERT_EQ(texts.size(), 3u) << run.Output;
    const char* names[] = {"LIVE-WELL", "KCET-PBS", "CABLE-SPORTS"};
    for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_TRUE(Contains(texts[i], std::string("text: \"") + names[i] + "\"")) << texts[i];
    EXPECT_FALSE(Contains(run.Output, "textfit: text clipped")) << run.Output;
    EXPECT_FALSE(Contains(run.Output, "NonMenuSystem::BannerBasicInfo \"")) << run.Output;
}

}  // namespace
