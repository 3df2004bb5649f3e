#include <map>

#include "RuntimeSupport.h"

using namespace KitTest;

namespace {

// Records every trigger as "<name>@<virtual time>".
class Ticker : public Kit::XObject {
    KIT_CLASS(Test, Ticker, Kit::XObject)
public:
    void Tick(Kit::XObject* sender)
    {
        auto* timer = Kit::Cast<Core::Timer>(sender);
        Log.push_back(Names[timer] + "@" + std::to_string(Kit::NowMs()));
        if (RearmOnTick == timer)
            timer->Restart();
    }
    Core::Timer* Make(const std::string& name, int32_t begin, int32_t period)
    {
        Core::Timer* timer = Kit::New<Core::Timer>();
        timer->OnSetBegin(begin);
        timer->OnSetPeriod(period);
        timer->OnTrigger = Kit::SlotOf(this, &Ticker::Tick);
        Timers.Append(timer);
        Names[timer] = name;
        return timer;
    }
    Kit::RefList<Core::Timer> Timers {this};
    std::map<Kit::XObject*, std::string> Names;
    Core::Timer* RearmOnTick = nullptr;
};

class KitTimerTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        ticker = Kit::New<Ticker>();
    }
    void TearDown() override
    {
        for (Core::Timer* timer : ticker->Timers)
            timer->OnSetEnabled(false);
        ticker = nullptr;
        RuntimeTest::TearDown();
    }
    Kit::ScopedVirtualClock Clock {1000};
    Kit::Pin<Ticker> ticker;
    using Ticks = std::vector<std::string>;
};

TEST_F(KitTimerTest, OneShotFiresOnceAfterBegin)
{
    Core::Timer* timer = ticker->Make("a", 500, 0);
    EXPECT_FALSE(Kit::IsTimerEnabled());
    timer->OnSetEnabled(true);
    EXPECT_TRUE(Kit::IsTimerEnabled());
    Clock.Advance(499);
    EXPECT_TRUE(Log.empty());
    Clock.Advance(1);
    EXPECT_EQ(Log, (Ticks {"a@1500"}));
    EXPECT_FALSE(timer->OnGetEnabled());
    Clock.Advance(10000);
    EXPECT_EQ(Log.size(), 1u);
}

TEST_F(KitTimerTest, PeriodicTimersFireAsOftenAsDueInDueOrder)
{
    ticker->Make("p", 100, 50)->OnSetEnabled(true);
    ticker->Make("q", 30, 0)->OnSetEnabled(true);
    ticker->Make("r", 10, 15)->OnSetEnabled(true);
    Clock.Advance(160);
    EXPECT_EQ(Log, (Ticks {"r@1010", "r@1025", "q@1030", "r@1040", "r@1055", "r@1070", "r@1085", "p@1100", "r@1100",
                           "r@1115", "r@1130", "r@1145", "p@1150", "r@1160"}));

    // The loop's own call catches up on everything due at once.
    Log.clear();
    ticker->Timers[2]->OnSetEnabled(false);
    Clock.Advance(0);
    EXPECT_TRUE(Log.empty());
}

TEST_F(KitTimerTest, ProcessTimersFiresEverythingDueAtTheCurrentTime)
{
    ticker->Make("p", 0, 40)->OnSetEnabled(true);
    Kit::ProcessTimers();  // Begin 0: due at once
    EXPECT_EQ(Log, (Ticks {"p@1000"}));
    // Without the clock stepping, a late call fires every period that passed.
    {
        Kit::VirtualClock late {1130};
        Kit::SetClock(&late);
        Kit::ProcessTimers();
        Kit::SetClock(&Clock);
    }
    EXPECT_EQ(Log, (Ticks {"p@1000", "p@1130", "p@1130", "p@1130"}));
}

TEST_F(KitTimerTest, RestartRules)
{
    Core::Timer* timer = ticker->Make("t", 100, 0);
    timer->OnSetEnabled(true);
    Clock.Advance(60);
    timer->OnSetEnabled(true);  // already running: the countdown goes on
    timer->OnSetBegin(500);     // a running timer keeps its countdown
    timer->OnSetPeriod(30);     // the new period applies after the next trigger
    Clock.Advance(40);
    EXPECT_EQ(Log, (Ticks {"t@1100"}));
    Clock.Advance(30);
    EXPECT_EQ(Log, (Ticks {"t@1100", "t@1130"}));

    timer->OnSetEnabled(false);
    Clock.Advance(1000);
    EXPECT_EQ(Log.size(), 2u);
    timer->OnSetEnabled(true);  // enabling restarts from Begin
    Clock.Advance(499);
    EXPECT_EQ(Log.size(), 2u);
    timer->Restart();  // a fresh countdown from Begin
    Clock.Advance(499);
    EXPECT_EQ(Log.size(), 2u);
    Clock.Advance(1);
    EXPECT_EQ(Log, (Ticks {"t@1100", "t@1130", "t@3129"}));
}

TEST_F(KitTimerTest, AHandlerThatRestartsItsTimerWithoutDelayFiresOncePerPass)
{
    Core::Timer* timer = ticker->Make("z", 0, 0);
    ticker->RearmOnTick = timer;
    timer->OnSetEnabled(true);
    Kit::ProcessTimers();
    Kit::ProcessTimers();
    EXPECT_EQ(Log, (Ticks {"z@1000", "z@1000"}));
    // Advancing fires it once at the time it is due and once at the end.
    Clock.Advance(5);
    EXPECT_EQ(Log, (Ticks {"z@1000", "z@1000", "z@1000", "z@1005"}));
    ticker->RearmOnTick = nullptr;
}

}  // namespace
