// A set in a shop, played headless on the program's virtual time: after a key
// and thirty quiet seconds the demonstration movie is launched; a key stops
// it and the wait begins again.

#include "support/PlaySetUpSet.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace TestSupport;

// A new set taken through first-time setup and put in the store as a viewer
// does: the SETUP page's Location row (the seventh) stepped right to Store,
// and the menus left.
const std::string StoreMode = std::string(FirstTimeSetupKeys) + StartUpSettled +
                              "open MenuSystem::SetupMenu\nwait 500\nkey DOWN\nkey DOWN\nkey DOWN\nkey DOWN\n"
                              "key DOWN\nkey DOWN\nkey RIGHT\nwait 400\nkey EXIT\nwait 1000\n";
// The movie of the set's series (the 3D series) for the United States.
constexpr const char* Movie =
    "Launch Flash /QAVE/QX1002_en.swf --bgalpha 0 --contentdims 960,540 --name demo --compliance 1";

TEST(StoreDemo, AKeyAndThirtyQuietSecondsStartTheMovie)
{
    const PlayedRun run =
        PlayScript(StoreMode + "wait 1000\nkey VOLUME_UP\nwait 31000\nforms\nquit\n", false, "tvui-demo-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_NE(run.Output.find(Movie), std::string::npos) << run.Output;
    EXPECT_NE(FormsReport(run.Output, 0).find("forms: 0 open"), std::string::npos) << run.Output;
}

TEST(StoreDemo, AKeyStopsTheMovieAndTheWaitStartsAgain)
{
    // The volume keys leave the movie playing; EXIT stops it.
    const PlayedRun run = PlayScript(StoreMode + "wait 1000\nkey VOLUME_UP\nwait 31000\nkey VOLUME_DOWN\nwait 31000\n"
                                                 "key EXIT\nwait 20000\nkey EXIT\nwait 31000\nforms\nquit\n",
                                     false, "tvui-demo-");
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
