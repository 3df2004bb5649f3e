#include "PlatformTestFixture.h"

#include "platform/sim/VelkEvents.h"
#include "platform/velk/VelkCore.h"
#include "platform/velk/VelkNetwork.h"

namespace {

using namespace PlatformTest;

// The connection test's answers by test set, as the events' fields read
// them (first, second, third field: the payload's words 2, 1, 0), and the
// access-point records' security method and link rate.
class PlatformNetworkTest : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        ReceivedEvents().clear();
        VELK_SubscribeEventClient(RecordEvent, 0);
    }

    std::vector<std::vector<int32_t>> Results() const
    {
        std::vector<std::vector<int32_t>> results;
        for (const auto& event : ReceivedEvents())
            if (event.Type == VelkEvent::NetworkTestResults)
                results.push_back({WordAt(event.Payload, 8), WordAt(event.Payload, 4), WordAt(event.Payload, 0)});
        return results;
    }
};

TEST_F(PlatformNetworkTest, TestSetFiveReportsTheLookupThenTheSpeed)
{
    ASSERT_EQ(VELK_LAN_Test_Network(5), VELK_OK);
    Sim::TestMode::AdvanceClock(1000);
    EXPECT_EQ(Results(), (std::vector<std::vector<int32_t>> {{1, 1, 0}}));
    Sim::TestMode::AdvanceClock(1500);
    EXPECT_EQ(Results(), (std::vector<std::vector<int32_t>> {{1, 1, 0}, {1, 4, 0}}));
}

TEST_F(PlatformNetworkTest, TestSetFifteenReportsOnceWithTheRate)
{
    ASSERT_EQ(VELK_LAN_Test_Network(15), VELK_OK);
    Sim::TestMode::AdvanceClock(2500);
    EXPECT_EQ(Results(), (std::vector<std::vector<int32_t>> {{20000, 1, 1}}));
}

TEST_F(PlatformNetworkTest, QuittingTheTestDropsItsPendingResults)
{
    ASSERT_EQ(VELK_LAN_Test_Network(5), VELK_OK);
    Sim::TestMode::AdvanceClock(1000);
    ASSERT_EQ(VELK_LAN_Test_Network_Quit(), VELK_OK);
    Sim::TestMode::AdvanceClock(5000);
    EXPECT_EQ(Results().size(), 1u);
}

TEST_F(PlatformNetworkTest, ScanRecordsCarryTheMethodAndARate)
{
    ASSERT_EQ(VELK_WLAN_Scan(nullptr), VELK_OK);
    Sim::TestMode::AdvanceClock(2000);
    VelkAccessPoint records[8] {};
    int32_t count = 0;
    int32_t found = 0;
    ASSERT_EQ(VELK_WLAN_GetScanResults(records, 8, &count, &found), VELK_OK);
    ASSERT_EQ(count, 4);
    // HomeNetwork: WPA2 with AES, 11b/g/n; "Old Router": WEP, 11b/g.
    EXPECT_EQ(records[0].SecurityMethod, 4);
    EXPECT_EQ(records[0].LinkRate, 300);
    EXPECT_EQ(records[3].SecurityMethod, 1);
    EXPECT_EQ(records[3].LinkRate, 108);
}

}  // namespace
