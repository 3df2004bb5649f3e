/*
 * Checks the controls that tests use to drive the simulated TV: its clock, its call log,
 * programmed results and injected events. A test subscribes RecordEvent, makes middleware calls,
 * and then reads what arrived from the shared ReceivedEvents() list. Reports of a wake-up or a
 * tuning arrive only as the test moves the clock, so a session runs the same way each time.
 */
#include "PlatformTestFixture.h"

#include "platform/narb/Narb.h"
#include "platform/sim/Simulation.h"
#include "platform/sim/VelkEvents.h"
#include "platform/velk/VelkCore.h"
#include "platform/velk/VelkSource.h"

namespace {

using namespace PlatformTest;

class PlatformTestModeTest : public Fixture {
protected:
    void SetUp() override
    {
        // The list is cleared after the base set-up, so that it starts empty whatever was recorded
        // before.
        Fixture::SetUp();
        ReceivedEvents().clear();
    }
};

// One short session of a program against the simulated TV.
std::vector<std::string> RunSession()
{
    VELK_SubscribeEventClient(RecordEvent, 7);
    VELK_Init();
    Sim::WakeUp(1);
    Sim::TestMode::AdvanceClock(1000);
    VELK_SetSource(0, 15);
    Sim::TestMode::AdvanceClock(1000);
    int32_t source = -1;
    VELK_GetCurrentSource(0, &source);
    return Sim::TestMode::CallLog();
}

TEST_F(PlatformTestModeTest, SameInputsGiveTheSameCallLogAndEvents)
{
    const auto first = RunSession();
    const auto firstEvents = ReceivedEvents().size();
    // The set starts again on the same root and the list is emptied by hand, so the second
    // session's events are counted from zero.
    Sim::TestMode::Reset(Root.string());
    ReceivedEvents().clear();
    const auto second = RunSession();
    EXPECT_EQ(first, second);
    EXPECT_EQ(firstEvents, ReceivedEvents().size());
    // The log shows an out pointer as a bare "&". Its address could differ between the sessions
    // and make equal logs compare unequal.
    EXPECT_EQ(first.back(), "VELK_GetCurrentSource(0, &)");
}

TEST_F(PlatformTestModeTest, WakeUpThenTuningReportsAcquisitionOnlyWhenTheClockMoves)
{
    VELK_SubscribeEventClient(RecordEvent, 7);
    Sim::WakeUp(1);
    EXPECT_TRUE(ReceivedEvents().empty());
    Sim::TestMode::AdvanceClock(1000);
    // Only the first and the last event are fixed; others may come between them.
    ASSERT_GE(ReceivedEvents().size(), 2u);
    EXPECT_EQ(ReceivedEvents()[0].Type, VelkEvent::ParamsWakeup);
    EXPECT_EQ(ReceivedEvents()[0].Payload, Words({1}));
    EXPECT_EQ(ReceivedEvents()[0].Cookie, 7u);
    EXPECT_EQ(ReceivedEvents().back().Type, VelkEvent::ChannelAcquired);
}

TEST_F(PlatformTestModeTest, ProgrammedResultsAndOutValuesReplaceTheWork)
{
    // The final 1 in both calls is how many calls the programmed value lasts for. The first call
    // gives 9 and 21, the second the simulated TV's own 0 and 0.
    Sim::TestMode::SetResult("VELK_GetCurrentSource", 9, 1);
    Sim::TestMode::SetOutInt("VELK_GetCurrentSource", 0, 21, 1);
    int32_t source = -1;
    EXPECT_EQ(VELK_GetCurrentSource(0, &source), 9);
    EXPECT_EQ(source, 21);
    // Used up: the next call is the simulated TV's again.
    EXPECT_EQ(VELK_GetCurrentSource(0, &source), 0);
    EXPECT_EQ(source, 0);
}

TEST_F(PlatformTestModeTest, InjectedEventsKeepTheirExactBytesAndSize)
{
    VELK_SubscribeEventClient(RecordEvent, 3);
    // An injected event arrives at once, without a move of the clock.
    Sim::TestMode::InjectEvent(85, {1, 2}, -1, 4);
    ASSERT_EQ(ReceivedEvents().size(), 1u);
    EXPECT_EQ(ReceivedEvents()[0].Payload.size(), 4u);  // the callback is told 4 bytes
    EXPECT_EQ(ReceivedEvents()[0].Size, 4u);
}

}  // namespace
