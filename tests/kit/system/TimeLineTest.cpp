// The virtual time line: threads that take part run one at a time, wake in
// the order their waits fall due, and time moves only when the driver says.
// (Each test runs in a process of its own; virtual time is for the process.)

#include "kit/system/TimeLine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using Kit::TimeLine;

// What the participants did, in order, with the time they did it.
class Journal {
public:
    void Add(const std::string& what)
    {
        std::lock_guard lock(Lock_);
        Lines_.push_back(what + "@" + std::to_string(TimeLine::Instance().NowMs()));
    }
    std::vector<std::string> Lines()
    {
        std::lock_guard lock(Lock_);
        return Lines_;
    }

private:
    std::mutex Lock_;
    std::vector<std::string> Lines_;
};

// Starts a participant thread the way the platform does.
std::thread Participant(const char* name, std::function<void()> body)
{
    const uint64_t id = TimeLine::Instance().Enlist(name);
    return std::thread([id, body = std::move(body)] {
        TimeLine::Instance().Adopt(id);
        body();
        TimeLine::Instance().Leave();
    });
}

TEST(TimeLine, SleepersWakeInDueOrderOnlyWhenTimeIsAdvanced)
{
    auto& timeLine = TimeLine::Instance();
    timeLine.StartVirtual(1000);
    Journal journal;
    std::thread slow = Participant("slow", [&] {
        timeLine.Sleep(300);
        journal.Add("slow");
    });
    std::thread fast = Participant("fast", [&] {
        for (int i = 0; i < 3; ++i) {
            timeLine.Sleep(100);
            journal.Add("fast");
        }
    });
    ASSERT_TRUE(timeLine.Settle(60000));
    EXPECT_TRUE(journal.Lines().empty());
    ASSERT_TRUE(timeLine.Advance(250, 60000));
    EXPECT_EQ(journal.Lines(), (std::vector<std::string> {"fast@100", "fast@200"}));
    EXPECT_EQ(timeLine.NowMs(), 250);
    // Both fall due at 300: the one that joined first goes first.
    ASSERT_TRUE(timeLine.Advance(10000, 60000));
    EXPECT_EQ(journal.Lines(), (std::vector<std::string> {"fast@100", "fast@200", "slow@300", "fast@300"}));
    EXPECT_EQ(timeLine.WallNow().tv_sec, 1010);
    slow.join();
    fast.join();
}

TEST(TimeLine, NotifiedWaiterRunsWithoutTimeMovingAndSettlingWaitsForIt)
{
    auto& timeLine = TimeLine::Instance();
    timeLine.StartVirtual(0);
    std::mutex lock;
    std::vector<int> queue;
    Journal journal;
    std::thread consumer = Participant("consumer", [&] {
        for (int taken = 0; taken < 2;) {
            int item = 0;
            const bool ready = timeLine.Wait(timeLine.NowMs() + 1000, [&] {
                std::lock_guard guard(lock);
                if (queue.empty())
                    return false;
                item = queue.front();
                queue.erase(queue.begin());
                return true;
            });
            journal.Add(ready ? "item " + std::to_string(item) : "timeout");
            taken += ready ? 1 : 0;
        }
    });
    ASSERT_TRUE(timeLine.Settle(60000));
    {
        std::lock_guard guard(lock);
        queue.push_back(7);
    }
    timeLine.Notify();
    ASSERT_TRUE(timeLine.Settle(60000));
    EXPECT_EQ(journal.Lines(), (std::vector<std::string> {"item 7@0"}));
    ASSERT_TRUE(timeLine.Advance(1500, 60000));
    EXPECT_EQ(journal.Lines(), (std::vector<std::string> {"item 7@0", "timeout@1000"}));
    {
        std::lock_guard guard(lock);
        queue.push_back(8);
    }
    timeLine.Notify();
    consumer.join();
    EXPECT_EQ(journal.Lines().back(), "item 8@1500");
}

// Once sleeps are stopped (the process stops and nobody moves time on any
// more), a participant's sleep ends at once and so does every later one,
// without time moving; a wait for something to happen ends when it happens.
TEST(TimeLine, StoppedSleepsEndWithoutTimeMoving)
{
    auto& timeLine = TimeLine::Instance();
    timeLine.StartVirtual(0);
    Journal journal;
    std::atomic<bool> happened {false};
    std::thread sleeper = Participant("sleeper", [&] {
        timeLine.Sleep(100);
        journal.Add("woke");
        timeLine.Sleep(60000);
        journal.Add("woke again");
        const bool ready = timeLine.Wait(-1, [&] { return happened.load(); });
        journal.Add(ready ? "happened" : "gave up");
    });
    ASSERT_TRUE(timeLine.Settle(60000));
    EXPECT_TRUE(journal.Lines().empty());
    timeLine.StopSleeps();
    happened = true;
    timeLine.Notify();
    sleeper.join();
    EXPECT_EQ(journal.Lines(), (std::vector<std::string> {"woke@0", "woke again@0", "happened@0"}));
    EXPECT_EQ(timeLine.NowMs(), 0);
    timeLine.ResumeSleeps();
}

// The driver's wait for the run to settle, with a participant busy outside
// the time line (reading a pipe, say): when the process stops meanwhile, the
// wait ends at once without time moving, instead of holding the end for its
// whole wall-time limit.
TEST(TimeLine, TheDriversAdvanceEndsWhenSleepsAreStopped)
{
    auto& timeLine = TimeLine::Instance();
    timeLine.StartVirtual(0);
    std::atomic<bool> released {false};
    std::thread busy = Participant("busy", [&] {
        while (!released)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    std::atomic<int> advanced {-1};
    std::thread driver([&] { advanced = timeLine.Advance(1000, 600000) ? 1 : 0; });
    // Most often the driver waits by now; a stop before its wait ends it too.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    timeLine.StopSleeps();
    driver.join();
    EXPECT_EQ(advanced, 1);
    EXPECT_EQ(timeLine.NowMs(), 0);
    released = true;
    busy.join();
    timeLine.ResumeSleeps();
}

}  // namespace
