#include "PlatformTestFixture.h"

#include "platform/sim/VelkEvents.h"
#include "platform/velk/VelkCore.h"
#include "platform/velk/VelkNetwork.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>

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

    std::string SettingsText() const
    {
        std::ifstream file(Root / "mnt/persistent/velk/settings.dat");
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    static std::string HexOf(const std::string& bytes)
    {
        std::string text;
        char digits[3];
        for (unsigned char byte : bytes) {
            std::snprintf(digits, sizeof digits, "%02x", byte);
            text += digits;
        }
        return text;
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

TEST_F(PlatformNetworkTest, ScanRecordsCarryTheMethodTheRateAndTheChannel)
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
    // Each access point on its own channel of the line-up.
    const int32_t channels[] = {11, 36, 1, 6};
    for (int32_t i = 0; i < count; ++i)
        EXPECT_EQ(records[i].Channel, channels[i]) << records[i].Ssid;
}

TEST_F(PlatformNetworkTest, AJoinedNetworkIsKeptAndJoinedAgainAtPowerUp)
{
    struct Case {
        const char* Name;
        const char* Ssid;
        const char* Key;
        bool WirelessOff;  // wireless switched off before the restart
        const char* Rejoined;
    };
    const Case cases[] = {
        {"a WPA2 network with its key", "HomeNetwork", "simulated-home-key", false, "HomeNetwork"},
        {"an open network", "CoffeeShop", "", false, "CoffeeShop"},
        {"a refused key is not kept", "HomeNetwork", "not-the-key", false, ""},
        {"wireless off", "HomeNetwork", "simulated-home-key", true, ""},
    };
    const auto joined = [] {
        uint8_t state = 0;
        VelkAccessPoint network {};
        EXPECT_EQ(VELK_WLAN_StatusEx(&state, &network), VELK_OK);
        return state ? std::string(network.Ssid) : std::string();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();  // a fresh set for each case
        VelkWlanJoin join {};
        std::strncpy(join.Ssid, c.Ssid, sizeof join.Ssid - 1);
        std::strncpy(join.KeyPhrase, c.Key, sizeof join.KeyPhrase - 1);
        join.KeyLength = static_cast<uint8_t>(std::strlen(c.Key));
        join.Security = 0xFF;
        ASSERT_EQ(VELK_WLAN_JoinNetwork(&join), VELK_OK);
        Sim::TestMode::AdvanceClock(2000);
        if (c.WirelessOff) {
            ASSERT_EQ(VELK_WLAN_Enable(0), VELK_OK);
        }
        const std::vector<std::string> calls = Sim::TestMode::CallLog();

        Sim::TestMode::Reset();  // the same root: the set powers up again
        ASSERT_EQ(joined(), "");
        ASSERT_EQ(VELK_Init(), VELK_OK);
        Sim::TestMode::AdvanceClock(2000);
        EXPECT_EQ(joined(), c.Rejoined);

        // The key phrase is in no call of the log, and the file holds it
        // sealed: neither its text nor its bytes written as digits.
        if (*c.Key) {
            for (const std::string& call : calls)
                EXPECT_EQ(call.find(c.Key), std::string::npos) << call;
            const std::string text = SettingsText();
            EXPECT_EQ(text.find(c.Key), std::string::npos) << text;
            EXPECT_EQ(text.find(HexOf(c.Key)), std::string::npos) << text;
        }
    }
}

TEST_F(PlatformNetworkTest, AKeptNetworkWhoseSealingKeyIsLostIsForgotten)
{
    VelkWlanJoin join {};
    std::strncpy(join.Ssid, "HomeNetwork", sizeof join.Ssid - 1);
    std::strncpy(join.KeyPhrase, "simulated-home-key", sizeof join.KeyPhrase - 1);
    join.KeyLength = static_cast<uint8_t>(std::strlen(join.KeyPhrase));
    join.Security = 0xFF;
    ASSERT_EQ(VELK_WLAN_JoinNetwork(&join), VELK_OK);
    Sim::TestMode::AdvanceClock(2000);
    ASSERT_NE(SettingsText().find("Net.Joined"), std::string::npos);

    // Another set's key (a settings file copied from elsewhere), then a
    // damaged one: the kept key does not open, and the set powers up
    // without a wireless link instead of joining with a wrong key.
    for (const std::string& sealingKey : {std::string(32, 'x'), std::string("short")}) {
        std::ofstream(Root / "mnt/factory/velk/sealing.key", std::ios::trunc) << sealingKey;
        Sim::TestMode::Reset();
        ASSERT_EQ(VELK_Init(), VELK_OK);
        Sim::TestMode::AdvanceClock(2000);
        uint8_t state = 1;
        VelkAccessPoint network {};
        EXPECT_EQ(VELK_WLAN_StatusEx(&state, &network), VELK_OK);
        EXPECT_EQ(state, 0);
    }
}

// A sealing key that others could read (left so by a copy or a restore) is
// made readable by its owner only, with a line saying so, and still opens
// the network the set keeps: nothing is lost.
TEST_F(PlatformNetworkTest, ASealingKeyOthersCouldReadIsMadePrivateAndStillOpens)
{
    VelkWlanJoin join {};
    std::strncpy(join.Ssid, "HomeNetwork", sizeof join.Ssid - 1);
    std::strncpy(join.KeyPhrase, "simulated-home-key", sizeof join.KeyPhrase - 1);
    join.KeyLength = static_cast<uint8_t>(std::strlen(join.KeyPhrase));
    join.Security = 0xFF;
    ASSERT_EQ(VELK_WLAN_JoinNetwork(&join), VELK_OK);
    Sim::TestMode::AdvanceClock(2000);
    const std::string key = (Root / "mnt/factory/velk/sealing.key").string();
    ASSERT_EQ(::chmod(key.c_str(), 0644), 0);

    testing::internal::CaptureStderr();
    Sim::TestMode::Reset();  // the same root: the set powers up again
    ASSERT_EQ(VELK_Init(), VELK_OK);
    Sim::TestMode::AdvanceClock(2000);
    const std::string lines = testing::internal::GetCapturedStderr();
    EXPECT_NE(lines.find("sealing.key could be read by others; the set made it private"), std::string::npos) << lines;
    struct stat status {};
    ASSERT_EQ(::stat(key.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    uint8_t state = 0;
    VelkAccessPoint network {};
    EXPECT_EQ(VELK_WLAN_StatusEx(&state, &network), VELK_OK);
    EXPECT_EQ(state, 1);
    EXPECT_EQ(std::string(network.Ssid), "HomeNetwork");
}

}  // namespace
