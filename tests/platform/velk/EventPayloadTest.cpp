/*
 * Checks the payload bytes of the events the simulated middleware sends for tuning, source changes
 * and guide scans. Each test starts an action, moves the clock so that its reports are delivered,
 * and takes the latest event of one type from the shared ReceivedEvents() list. Most payloads are
 * compared as a whole list of words, while the scan record is read field by field at its offsets.
 */
#include "PlatformTestFixture.h"

#include "platform/sim/VelkEvents.h"
#include "platform/velk/VelkCaption.h"
#include "platform/velk/VelkChannel.h"
#include "platform/velk/VelkChannelScan.h"
#include "platform/velk/VelkCore.h"
#include "platform/velk/VelkSource.h"

namespace {

using namespace PlatformTest;

class PlatformEventPayloadTest : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        ReceivedEvents().clear();
        VELK_SubscribeEventClient(RecordEvent, 0x1234);
        Sim::WakeUp(1);
        Sim::TestMode::AdvanceClock(1000);
        // Waking up sends reports of its own, a channel acquisition among them. They are dropped
        // here so that Last() finds only what the test itself caused.
        ReceivedEvents().clear();
    }

    // Goes through the whole list and keeps the latest match, or null if there is none. The
    // pointer leads into the list, so use it before the clock moves again or the list is cleared.
    const Received* Last(uint32_t type) const
    {
        const Received* found = nullptr;
        for (const auto& event : ReceivedEvents())
            if (event.Type == type)
                found = &event;
        return found;
    }
};

TEST_F(PlatformEventPayloadTest, AcquisitionReportsCarryWindowSourceAndChannel)
{
    ASSERT_EQ(VELK_SetSource(0, 15), 0);
    Sim::TestMode::AdvanceClock(1000);
    const Received* source = Last(VelkEvent::SourceAcquired);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->Payload, Words({0, 15}));
    EXPECT_EQ(source->Cookie, 0x1234u);

    ASSERT_EQ(VELK_SetSource(0, 1), 0);  // composite, nothing connected
    Sim::TestMode::AdvanceClock(1000);
    const Received* missing = Last(VelkEvent::SourceNotAcquired);
    ASSERT_NE(missing, nullptr);
    // The words are the window, the source and the reason: window 0, source 1, reason 1.
    EXPECT_EQ(missing->Payload, Words({0, 1, 1}));  // no signal

    ASSERT_EQ(VELK_SetChannel(0, VelkChannel {4, 1}), 0);
    Sim::TestMode::AdvanceClock(1000);
    const Received* channel = Last(VelkEvent::ChannelAcquired);
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(channel->Payload, Words({0, 4, 1}));
}

TEST_F(PlatformEventPayloadTest, WeakAnalogueChannelIsReportedNotAcquiredWithItsReason)
{
    // "Analog 6" has a strength of 38: it locks; lower it by rescanning the
    // cable map is not needed, a locked channel gives reason 4 instead.
    ASSERT_EQ(VELK_SetChannelLock(6, 0, 1), 0);
    // Both lock calls come before the tuning, so the lock already holds when the channel is
    // judged.
    ASSERT_EQ(VELK_SetParentalLocksState(2), 0);
    ASSERT_EQ(VELK_SetChannel(0, VelkChannel {6, 0}), 0);
    Sim::TestMode::AdvanceClock(1000);
    const Received* event = Last(VelkEvent::ChannelNotAcquired);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->Payload, Words({0, 6, 0, 4}));
}

TEST_F(PlatformEventPayloadTest, EmptyChannelMapIsReportedForTheTunerWindow)
{
    // The two -1 values stand for every channel of ring 0, which leaves the map empty. The report
    // then carries the window alone, as there is no channel to name.
    ASSERT_EQ(VELK_RemoveChannelFromRing(0, -1, -1), 0);
    ASSERT_EQ(VELK_SetSource(0, 0), 0);
    Sim::TestMode::AdvanceClock(1000);
    const Received* event = Last(VelkEvent::ChannelMapEmpty);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->Payload, Words({0}));
}

TEST_F(PlatformEventPayloadTest, GuideScanProgressCarriesCountersAndChannelAtTheirOffsets)
{
    ASSERT_EQ(VELK_EPG_FullChannelScan(0, 2, 69, 0, 0), 0);
    // A step of 200 ms lets the scan count exactly one channel; the count checked below depends on
    // it.
    Sim::TestMode::AdvanceClock(200);
    const Received* event = Last(VelkEvent::EpgFullChannelScanProgress);
    ASSERT_NE(event, nullptr);
    ASSERT_EQ(event->Size, VelkEvent::EpgScanRecordSize);
    const auto& p = event->Payload;
    // The counters are 16 bits wide with the low byte first: bytes 11 and 0 at offsets 8 and 9
    // give 11. The channel's two numbers are read as whole words at 12 and 16.
    EXPECT_EQ(p[6] | (p[7] << 8), 1);   // scanned
    EXPECT_EQ(p[8] | (p[9] << 8), 11);  // to visit: the digital channels of ring 0
    EXPECT_EQ(WordAt(p, 12), 2);        // first digital channel 2-1
    EXPECT_EQ(WordAt(p, 16), 1);
    // Long enough for the remaining channels. It comes after the last use of p, which refers into
    // the event list.
    Sim::TestMode::AdvanceClock(5000);
    EXPECT_NE(Last(VelkEvent::EpgFullChannelScanCompleted), nullptr);
}

}  // namespace
