#include "PlatformTestFixture.h"

#include "platform/sim/VelkEvents.h"
#include "platform/velk/VelkChannel.h"
#include "platform/velk/VelkChannelScan.h"
#include "platform/velk/VelkCore.h"

#include <filesystem>
#include <fstream>

namespace {

using namespace PlatformTest;

class PlatformScanTest : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        ReceivedEvents().clear();
        VELK_SubscribeEventClient(RecordEvent, 0);
    }

    std::vector<Received> OfType(uint32_t type) const
    {
        std::vector<Received> events;
        for (const auto& event : ReceivedEvents())
            if (event.Type == type)
                events.push_back(event);
        return events;
    }
};

TEST_F(PlatformScanTest, FullScanReportsEveryPhysicalChannelThenCompletes)
{
    ASSERT_EQ(VELK_StartChannelScan(0, 1, 1, 0, 0, 0), 0);
    EXPECT_EQ(VELK_StartChannelScan(0, 1, 1, 0, 0, 0), VELK_ERROR_STATE);
    int32_t count = -1;
    VELK_GetNumChannelsInRing(0, &count);
    EXPECT_EQ(count, 0);  // the antenna map is emptied first

    Sim::TestMode::AdvanceClock(1000);
    EXPECT_TRUE(OfType(VelkEvent::FullChannelScanCompleted).empty());
    Sim::TestMode::AdvanceClock(5000);

    const auto progress = OfType(VelkEvent::FullChannelScanProgress);
    ASSERT_EQ(progress.size(), 68u);  // physical channels 2 to 69
    EXPECT_EQ(WordAt(progress.front().Payload, 0), 2);
    EXPECT_EQ(WordAt(progress.back().Payload, 0), 69);
    EXPECT_EQ(WordAt(progress.back().Payload, 8), 100);
    ASSERT_EQ(OfType(VelkEvent::FullChannelScanCompleted).size(), 1u);

    // Physical channel 28 carries 2-1 and 2-2: the list follows the header.
    const auto& rf28 = progress[28 - 2].Payload;
    ASSERT_EQ(rf28.size(), VelkEvent::ScanHeaderSize + 16);
    EXPECT_EQ(WordAt(rf28, 28), 2);  // found
    EXPECT_EQ(WordAt(rf28, 12), 2);  // digital
    EXPECT_EQ(WordAt(rf28, 36), 2);
    EXPECT_EQ(WordAt(rf28, 40), 1);
    EXPECT_EQ(WordAt(rf28, 44), 2);
    EXPECT_EQ(WordAt(rf28, 48), 2);
    // An empty physical channel reports no lock.
    EXPECT_EQ(progress[20 - 2].Payload.size(), VelkEvent::ScanHeaderSize);
    EXPECT_EQ(WordAt(progress[20 - 2].Payload, 28), 0);

    VELK_GetNumChannelsInRing(0, &count);
    EXPECT_EQ(count, 13);
}

// A cable scan reads the tables of what it finds: 95-1 carries the
// downloadable region's, reported once, right after its physical channel.
TEST_F(PlatformScanTest, AScanReportsTheRegionOfAChannelThatCarriesOne)
{
    ASSERT_EQ(VELK_StartChannelScan(1, 1, 1, 0, 0, 0), 0);
    Sim::TestMode::AdvanceClock(10000);
    ASSERT_EQ(OfType(VelkEvent::FullChannelScanCompleted).size(), 1u);
    const auto regions = OfType(VelkEvent::RatingRegionUpdated);
    ASSERT_EQ(regions.size(), 1u);
    EXPECT_EQ(regions[0].Payload, Words({5}));
    const auto& events = ReceivedEvents();
    for (size_t i = 0; i < events.size(); ++i)
        if (events[i].Type == VelkEvent::RatingRegionUpdated) {
            ASSERT_GT(i, 0u);
            EXPECT_EQ(events[i - 1].Type, VelkEvent::FullChannelScanProgress);
            EXPECT_EQ(WordAt(events[i - 1].Payload, 0), 95);
        }

    // The antenna map carries no region table.
    ReceivedEvents().clear();
    ASSERT_EQ(VELK_StartChannelScan(0, 1, 1, 0, 0, 0), 0);
    Sim::TestMode::AdvanceClock(10000);
    ASSERT_EQ(OfType(VelkEvent::FullChannelScanCompleted).size(), 1u);
    EXPECT_TRUE(OfType(VelkEvent::RatingRegionUpdated).empty());
}

TEST_F(PlatformScanTest, AbortStopsTheProgressAndIsReported)
{
    ASSERT_EQ(VELK_StartChannelScan(1, 1, 1, 0, 0, 0), 0);
    Sim::TestMode::AdvanceClock(200);
    const auto before = OfType(VelkEvent::FullChannelScanProgress).size();
    EXPECT_GT(before, 0u);
    ASSERT_EQ(VELK_AbortChannelScan(), 0);
    Sim::TestMode::AdvanceClock(10000);
    EXPECT_EQ(OfType(VelkEvent::FullChannelScanProgress).size(), before);
    EXPECT_EQ(OfType(VelkEvent::FullChannelScanAborted).size(), 1u);
    EXPECT_TRUE(OfType(VelkEvent::FullChannelScanCompleted).empty());
    EXPECT_EQ(VELK_AbortChannelScan(), VELK_ERROR_STATE);
}

TEST_F(PlatformScanTest, SingleChannelDiscoveryListsTheChannelsOfOnePhysicalChannel)
{
    ASSERT_EQ(VELK_StartChannelDiscovery(36, 1, 1, 1, 0, 0), 0);
    Sim::TestMode::AdvanceClock(1000);
    const auto done = OfType(VelkEvent::SingleChannelScanCompleted);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(WordAt(done[0].Payload, 0), 36);
    EXPECT_EQ(WordAt(done[0].Payload, 28), 2);
    EXPECT_EQ(WordAt(done[0].Payload, 36), 4);
}

TEST_F(PlatformScanTest, ScanFailureInjectedByATestLeavesTheMapAlone)
{
    Sim::TestMode::SetResult("VELK_StartChannelScan", VELK_ERROR, 1);
    EXPECT_EQ(VELK_StartChannelScan(0, 1, 1, 0, 0, 0), VELK_ERROR);
    Sim::TestMode::AdvanceClock(10000);
    EXPECT_TRUE(ReceivedEvents().empty());
    int32_t count = 0;
    VELK_GetNumChannelsInRing(0, &count);
    EXPECT_EQ(count, 13);
}

}  // namespace

namespace {

// A broadcast world with more channels than the map holds: 30 digital
// channels on each antenna channel 2 to 69 (2040 in all). The line-up is a
// data file of the test's own: no antenna around holds that many, and no key
// makes one.
class PlatformCrowdedScanTest : public PlatformScanTest {
protected:
    void SetUp() override
    {
        PlatformScanTest::SetUp();
        const std::filesystem::path data = Root / "crowded-data";
        std::filesystem::create_directories(data);
        std::ofstream lineup(data / "lineup.txt");
        for (int physical = 2; physical <= 69; ++physical)
            for (int minor = 1; minor <= 30; ++minor)
                lineup << "channel air " << physical << ' ' << minor << ' ' << physical << " CH-" << physical << '-'
                       << minor << " strength=80\n";
        lineup.close();
        Sim::SetDataDirectory(data.string());
        Sim::TestMode::Reset(Root.string());
        ReceivedEvents().clear();
        VELK_SubscribeEventClient(RecordEvent, 0);
    }
    void TearDown() override
    {
        Sim::SetDataDirectory({});
        PlatformScanTest::TearDown();
    }
};

TEST_F(PlatformCrowdedScanTest, AScanFindingMoreThanTheMapHoldsKeepsTheFirstAndReportsTheMapFullOnce)
{
    ASSERT_EQ(VELK_StartChannelScan(0, 1, 1, 0, 0, 0), 0);
    Sim::TestMode::AdvanceClock(10000);
    ASSERT_EQ(OfType(VelkEvent::FullChannelScanCompleted).size(), 1u);
    ASSERT_EQ(OfType(VelkEvent::ChannelMapFull).size(), 1u);
    int32_t count = -1;
    VELK_GetNumChannelsInRing(0, &count);
    EXPECT_EQ(count, 2000);
    // The physical channels after the map filled report no channel found,
    // and the map-full report follows the progress of the one that filled
    // it (channel 68: 66 x 30 = 1980, then 20 of its 30).
    const auto progress = OfType(VelkEvent::FullChannelScanProgress);
    ASSERT_EQ(progress.size(), 68u);
    EXPECT_EQ(WordAt(progress[68 - 2].Payload, 28), 20);
    EXPECT_EQ(WordAt(progress[69 - 2].Payload, 28), 0);
    size_t full = 0, filled = 0;
    for (size_t i = 0; i < ReceivedEvents().size(); ++i) {
        if (ReceivedEvents()[i].Type == VelkEvent::ChannelMapFull)
            full = i;
        if (ReceivedEvents()[i].Type == VelkEvent::FullChannelScanProgress &&
            WordAt(ReceivedEvents()[i].Payload, 0) == 68)
            filled = i;
    }
    EXPECT_EQ(full, filled + 1);

    // A second scan empties the map first: the same channels, reported full
    // again.
    ReceivedEvents().clear();
    ASSERT_EQ(VELK_StartChannelScan(0, 1, 1, 0, 0, 0), 0);
    Sim::TestMode::AdvanceClock(10000);
    EXPECT_EQ(OfType(VelkEvent::ChannelMapFull).size(), 1u);
    VELK_GetNumChannelsInRing(0, &count);
    EXPECT_EQ(count, 2000);
}

}  // namespace
