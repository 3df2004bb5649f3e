// A set in a shop, played headless on the program's virtual time: after a key
// and thirty quiet seconds the demonstration movie is launched; a key stops
// it and the wait begins again.

#include "support/PlaySetUpSet.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace TestSupport;

const std::vector<SettingsKey> StoreMode = {{"RetailMode", 1}, {"StickerDemo", 1}};
constexpr const char* Movie =
    "Launch Flash /QAVE/QX702_en.swf --bgalpha 0 --contentdims 960,540 --name demo --compliance 1";

TEST(StoreDemo, AKeyAndThirtyQuietSecondsStartTheMovie)
{
    const PlayedRun run =
        PlayScript("wait 1000\nkey VOLUME_UP\nwait 31000\nforms\nquit\n", true, "tvui-demo-", StoreMode);
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_NE(run.Output.find(Movie), std::string::npos) << run.Output;
    EXPECT_NE(FormsReport(run.Output, 0).find("forms: 0 open"), std::string::npos) << run.Output;
}

TEST(StoreDemo, AKeyStopsTheMovieAndTheWaitStartsAgain)
{
    // The volume keys leave the movie playing; EXIT stops it.
    const PlayedRun run = PlayScript("wait 1000\nkey VOLUME_UP\nwait 31000\nkey VOLUME_DOWN\nwait 31000\n"
                                     "key EXIT\nwait 20000\nkey EXIT\nwait 31000\nforms\nquit\n",
                                     true, "tvui-demo-", StoreMode);
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    // Played once, stopped by the first EXIT, waited for again after the
    // second (the wait the first began was cut short by it).
    const size_t first = run.Output.find(Movie);
    ASSERT_NE(first, std::string::npos) << run.Output;
    const size_t second = run.Output.find(Movie, first + 1);
    ASSERT_NE(second, std::string::npos) << run.Output;
    EXPECT_EQ(run.Output.find(Movie, second + 1), std::string::npos) << run.Output;
    EXPECT_NE(FormsReport(run.Output, 0).find("forms: 0 open"), std::string::npos) << run.Output;
}

TEST(StoreDemo, AtHomeNothingStarts)
{
    const PlayedRun run = PlayOnSetUpSet("wait 1000\nkey VOLUME_UP\nwait 31000\nquit\n", "tvui-demo-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_EQ(run.Output.find("Launch Flash"), std::string::npos) << run.Output;
}

}  // namespace
