/*
 * Drives the network settings facade against a simulated middleware and checks what it returns,
 * what it keeps in its fields and which middleware calls it logs. A test first scripts the
 * simulation with forced results or output records, then calls NetworkSetup. Where a join or a
 * scan takes time, the test moves the simulated clock by hand before it reads the outcome. The
 * tests that join or scan enable wireless first.
 */
#include "facade/FacadeTestSupport.h"

#include "facade/ruziriv/NetworkSetup.h"
#include "platform/velk/Velk.h"

#include <string>
#include <vector>

namespace {

using RuziRiv::NetworkSetup;

class NetworkSetupTest : public FacadeTest::Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        Network = Kit::New<NetworkSetup>();
    }

    // The pin is dropped before Collect so that the object is no longer held when the collection
    // runs; the base fixture goes last.
    void TearDown() override
    {
        Network = nullptr;
        Collect();
        Fixture::TearDown();
    }

    // Joins a network and waits for the link. KeyLength is the byte count of the key, 18 for
    // "simulated-home-key", and has to fit 8 bits. A failed ASSERT_TRUE leaves this helper only,
    // so the calling test goes on without the clock having moved.
    void Join(const char* ssid, const char* key)
    {
        auto* connection = Kit::New<Structures::WLAN_Connection>();
        connection->SSID = ssid;
        connection->KeyPhrase = key;
        connection->KeyLength = static_cast<uint8_t>(std::string(key).size());
        connection->Security = 0xFF;
        ASSERT_TRUE(Network->WLAN_JoinNetwork(connection));
        Sim::TestMode::AdvanceClock(2000);
    }

    // Builds the raw bytes of a status record. std::string::copy adds no terminator, so the zeroed
    // record supplies it for shorter names; at most 32 bytes of the name are taken.
    static std::vector<uint8_t> StatusRecord(const std::string& ssid)
    {
        VelkAccessPoint record {};
        ssid.copy(record.Ssid, 32);
        std::string("aa:bb:cc:dd:ee:ff").copy(record.Bssid, 17);
        const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
        return {bytes, bytes + sizeof record};
    }

    Kit::Pin<NetworkSetup> Network;
};

TEST_F(NetworkSetupTest, ActivatedDeviceIsWiredFirstThenWirelessElseNone)
{
    struct Case {
        bool Wired, Wireless;
        int32_t Expected;
    };
    // The expected number is the device: 0 wired, 1 wireless, -1 neither. With both enabled the
    // wired one wins.
    for (const Case c : {Case {false, false, -1}, Case {true, true, 0}, Case {true, false, 0}, Case {false, true, 1}}) {
        Network->LAN_Enable(c.Wired);
        Network->WLAN_Enable(c.Wireless);
        EXPECT_EQ(Network->LAN_GetActivatedDev(), c.Expected) << c.Wired << c.Wireless;
    }
}

TEST_F(NetworkSetupTest, ConnectionTestLevelIsLimitedToEverything)
{
    // A level below or above the range becomes 15, so -1 and 20 both arrive as 15, while 5 passes
    // unchanged.
    for (int32_t level : {-1, 20, 5})
        Network->LAN_TestConnection(level);
    EXPECT_EQ(Calls("VELK_LAN_Test_Network("),
              (std::vector<std::string> {"VELK_LAN_Test_Network(15)", "VELK_LAN_Test_Network(15)",
                                         "VELK_LAN_Test_Network(5)"}));
}

TEST_F(NetworkSetupTest, InterfaceConfigurationOfNoDeviceIsNotSent)
{
    Network->LAN_SetIfConfig(-1, Kit::New<Structures::IF_Configuration>());
    Network->LAN_SetIfConfig(0, nullptr);
    EXPECT_TRUE(Calls().empty());

    auto* config = Kit::New<Structures::IF_Configuration>();
    config->Mode = 0;
    const uint8_t address[4] = {192, 168, 1, 40};
    std::copy(address, address + 4, config->IPAddress);
    Network->LAN_SetIfConfig(7, config);  // any device but 1 is the wired one
    // Reading device 0 after writing device 7 shows that both numbers reach the same wired
    // configuration.
    Structures::IF_Configuration* back = Network->LAN_GetIfState(0);
    EXPECT_EQ(back->IPAddress[3], 40);
}

TEST_F(NetworkSetupTest, StatusFollowsTheLinkAndLosesQuotesAroundTheName)
{
    Network->WLAN_Enable(true);
    EXPECT_EQ(Network->WLAN_GetStatus()->State, 0);  // enabled, not linked
    Join("HomeNetwork", "simulated-home-key");
    Structures::WLAN_Info* linked = Network->WLAN_GetStatus();
    EXPECT_EQ(linked->State, 1);
    EXPECT_EQ(linked->SSID, Kit::String("HomeNetwork"));
    EXPECT_EQ(linked->BSSID, Kit::String("00:1A:2B:3C:4D:5E"));

    struct Case {
        const char* Reported;
        const char* Shown;
    };
    // The name shown is the text between two quotes, even when something precedes the first: a"b"
    // gives b. With a single quote there is no pair, so the name stays as reported.
    for (const Case c :
         {Case {"\"Quoted Net\"", "Quoted Net"}, Case {"\"", "\""}, Case {"Half\"", "Half\""}, Case {"a\"b\"", "b"}}) {
        Sim::TestMode::SetOut("VELK_WLAN_StatusEx", 1, StatusRecord(c.Reported), 1);
        Structures::WLAN_Info* status = Network->WLAN_GetStatus();
        EXPECT_EQ(status->SSID, Kit::String(c.Shown)) << c.Reported;
        // The record holds the address in lower case; the facade hands it out in upper case.
        EXPECT_EQ(status->BSSID, Kit::String("AA:BB:CC:DD:EE:FF"));
    }
}

TEST_F(NetworkSetupTest, ScanResultsMarkOnlyTheConnectedNetwork)
{
    Network->WLAN_Enable(true);
    Join("HomeNetwork", "simulated-home-key");
    Network->WLAN_ScanAccessPoint({});
    // The scan has only been started here; its results arrive once the clock has moved.
    EXPECT_EQ(Network->NumAccessPoints, 0);
    Sim::TestMode::AdvanceClock(2500);
    // Fatal on a wrong count, because the loop below indexes AccessPoints up to 3.
    ASSERT_EQ(Network->WLAN_LoadAccessPoints(), 4);
    for (int32_t i = 0; i < 4; ++i) {
        Structures::WLAN_Info* ap = Network->AccessPoints[i];
        EXPECT_EQ(ap->State, ap->SSID == Kit::String("HomeNetwork") ? 1 : 0xFF) << ap->SSID.ToUtf8();
    }

    // A count beyond the buffer reads only the 20 records it holds; the
    // empty ones are not listed.
    Sim::TestMode::SetOutInt("VELK_WLAN_GetScanResults", 0, 500, 1);
    EXPECT_EQ(Network->WLAN_LoadAccessPoints(), 4);

    // A failed read leaves no access points.
    Sim::TestMode::SetResult("VELK_WLAN_GetScanResults", 1, 1);
    EXPECT_EQ(Network->WLAN_LoadAccessPoints(), 0);
    EXPECT_EQ(Network->NumAccessPoints, 0);
}

TEST_F(NetworkSetupTest, PushButtonIgnoresNameAndPin)
{
    auto* request = Kit::New<Structures::WPS_Connection>();
    request->PushButton = 1;
    request->SSID = "HomeNetwork";
    request->Pin = "12345670";
    Network->WPS_Join(request);
    // The whole log is compared, so a further join by name or PIN would fail here too.
    EXPECT_EQ(Calls(), std::vector<std::string> {"VELK_WLAN_WPSJoinByPb()"});
}

TEST_F(NetworkSetupTest, FailedMacReadGivesNoAddress)
{
    EXPECT_EQ(Network->LAN_GetMacAddr(1), Kit::String("00:0E:8F:5A:21:C4"));
    Sim::TestMode::SetResult("VELK_LAN_GetMacAddr", 1, 1);
    EXPECT_TRUE(Network->LAN_GetMacAddr(0).IsEmpty());
}

TEST_F(NetworkSetupTest, FallbackPinIsFreshAndCarriesItsCheckDigit)
{
    // No call count is given, so both PINs below come from the fallback.
    Sim::TestMode::SetResult("VELK_GenerateWPSPin", 1);
    const int32_t first = Network->WPS_GeneratePin();
    const int32_t second = Network->WPS_GeneratePin();
    for (int32_t pin : {first, second}) {
        EXPECT_GE(pin, 10000000);
        EXPECT_LE(pin, 99999999);
        // The last digit is computed from the seven before it, which pin / 10 leaves.
        EXPECT_EQ(pin % 10, RuziRiv::WpsCheckDigit(pin / 10)) << pin;
    }
    EXPECT_NE(first, second);
    // The digits are weighted 3 and 1 in turn: 3+2+9+4+15+6+21 = 60, a multiple of ten, so the
    // check digit is 0.
    EXPECT_EQ(RuziRiv::WpsCheckDigit(1234567), 0);  // 12345670 is a valid WPS PIN
}

TEST_F(NetworkSetupTest, KeyPhraseAndPinNeverReachAnyDiagnostic)
{
    const std::string key = "Secret-Phrase-42";
    const std::string pin = "87654325";
    Network->WLAN_Enable(true);
    testing::internal::CaptureStdout();
    auto* connection = Kit::New<Structures::WLAN_Connection>();
    connection->SSID = "HomeNetwork";
    connection->KeyPhrase = key.c_str();
    // The forced failure lasts for one call, so the two joins cover the failing and the succeeding
    // path.
    Sim::TestMode::SetResult("VELK_WLAN_JoinNetwork", 5, 1);
    EXPECT_FALSE(Network->WLAN_JoinNetwork(connection));
    EXPECT_TRUE(Network->WLAN_JoinNetwork(connection));
    auto* request = Kit::New<Structures::WPS_Connection>();
    request->SSID = "HomeNetwork";
    request->Pin = pin.c_str();
    Sim::TestMode::SetResult("VELK_WLAN_WPSJoinByPinEx", 5, 1);
    Network->WPS_Join(request);
    Network->WPS_Join(request);
    Sim::TestMode::AdvanceClock(3000);
    // Taken after the clock has moved, so that output from delayed work is searched as well.
    const std::string console = testing::internal::GetCapturedStdout();

    std::vector<std::string> lines = Sim::TestMode::CallLog();
    lines.push_back(console);
    lines.insert(lines.end(), Traces.begin(), Traces.end());
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find(key), std::string::npos) << line;
        EXPECT_EQ(line.find(pin), std::string::npos) << line;
    }
    // This also shows that the capture held real output, without which the searches above would
    // prove nothing.
    EXPECT_NE(console.find("HomeNetwork"), std::string::npos);  // the failing WPS join names its network
}

}  // namespace
