// A key script's "wait" lasts as long as the run's time line says, and Stop()
// ends it at once. (Each test runs in a process of its own, so a test may put
// the process on virtual time.)

#include "kit/system/TimeLine.h"
#include "platform/sim/KeyScript.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

// A script whose hooks only count the key presses it sends.
struct CountingScript {
    explicit CountingScript(const char* text)
    {
        Script.Parse(text);
        Hooks.PostKey = [this](int, bool down) {
            Presses += down ? 1 : 0;
            return true;
        };
    }
    Sim::KeyScript Script;
    Sim::KeyScriptHooks Hooks;
    std::atomic<int> Presses {0};
};

TEST(KeyScriptWait, AWaitEndsWhenTheRunsTimeLineReachesItsEnd)
{
    // A wait of a hundred seconds: on virtual time it is over as soon as the
    // time line has moved that far, however little real time passed.
    auto& timeLine = Kit::TimeLine::Instance();
    timeLine.StartVirtual(0);
    CountingScript run("wait 100000\nkey OK\nquit\n");
    // The script's thread takes part in the run, so that time moves only
    // once it waits; it leaves the run at "quit".
    const uint64_t place = timeLine.Enlist("script");
    run.Hooks.Quit = [&timeLine] { timeLine.Leave(); };
    run.Script.Start(run.Hooks, [&timeLine, place] { timeLine.Adopt(place); });
    ASSERT_TRUE(timeLine.Advance(99999, 60000));
    EXPECT_EQ(run.Presses.load(), 0);
    ASSERT_TRUE(timeLine.Advance(1, 60000));
    run.Script.Join();
    EXPECT_EQ(run.Presses.load(), 1);
}

TEST(KeyScriptWait, StopEndsAWaitingScriptWithoutItsLaterLines)
{
    // The longest wait a script may ask for (a day): a longer one is refused
    // and skipped, which would leave the key racing the stop.
    CountingScript run("wait 86400000\nkey OK\n");
    run.Script.Start(run.Hooks);
    run.Script.Stop();
    run.Script.Join();
    EXPECT_EQ(run.Presses.load(), 0);
}

}  // namespace
