// The network setup dialog played headless after first-time setup: DHCP
// switched off, an IP address typed and stored in the simulated set's
// settings file, a refused subnet mask reported in the error box over the
// dialog while the stored mask stays; and the ESN dialog opened by name.

#include "support/PlaySetUpSet.h"
#include "support/Shots.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using namespace TestSupport;

// Four octets typed box by box into the open entry dialog, then OK.
std::string TypeAddress(const char* first, const char* second, const char* third, const char* fourth)
{
    std::string keys;
    const char* octets[] = {first, second, third, fourth};
    for (int box = 0; box < 4; ++box) {
        for (const char* digit = octets[box]; *digit; ++digit)
            keys += std::string("key ") + *digit + "\n";
        keys += box < 3 ? "key RIGHT\n" : "key OK\nwait 200\n";
    }
    return keys;
}

constexpr uint32_t ErrorBoxColor = 0x17568C;

TEST(AddressScenario, AnAddressIsStoredAndARefusedMaskIsReported)
{
    const std::string script = std::string(FirstTimeSetupKeys) + StartUpSettled +
                               "open Network::NetworkSetupDialog\nwait 200\nforms\nkey OK\nwait 200\nshot dhcp.png\n"
                               "key DOWN\nkey OK\nwait 200\n" +
                               TypeAddress("10", "0", "0", "1") + "shot typed.png\nkey DOWN\nkey OK\nwait 200\n" +
                               TypeAddress("255", "0", "255", "0") +
                               "shot refused.png\nforms\nwait 3000\nshot after.png\nforms\n"
                               "open Network::ESNDialog\nwait 200\nforms\nquit\n";
    const PlayedRun run = PlayScript(script, false);
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    ASSERT_NE(FormsReport(run.Output, 0).find("Network::NetworkSetupDialog winid 0x00000000 layer 0x20 at (220, 57)"),
              std::string::npos)
        << run.Output;
    EXPECT_EQ(SettingLine(run, "Net.0.Dhcp"), "value Net.0.Dhcp 0");
    EXPECT_EQ(SettingLine(run, "Net.0.Address"), "value Net.0.Address 167772161");
    // 255.255.255.0, as the set had it before.
    EXPECT_EQ(SettingLine(run, "Net.0.Mask"), "value Net.0.Mask -256");

    // The box lies at (115, 61) in the dialog (over the addresses), 270 x 60, inside a light
    // 1-pixel border; it is there only while the refusal is reported.
    const std::string refused = run.Shots + "/refused.png";
    EXPECT_EQ(Pixel(refused, 220 + 115 + 4, 57 + 61 + 4), ErrorBoxColor);
    EXPECT_EQ(Pixel(refused, 220 + 115 + 265, 57 + 61 + 55), ErrorBoxColor);
    EXPECT_EQ(Pixel(refused, 220 + 115, 57 + 61 + 30), 0xC8C8C8u);
    EXPECT_NE(Pixel(refused, 220 + 113, 57 + 61 + 30), ErrorBoxColor);
    EXPECT_NE(Pixel(refused, 220 + 115 + 272, 57 + 61 + 30), ErrorBoxColor);
    for (const char* other : {"/typed.png", "/after.png"})
        EXPECT_NE(Pixel(run.Shots + other, 220 + 115 + 4, 57 + 61 + 4), ErrorBoxColor) << other;
    EXPECT_NE(FormsReport(run.Output, 2).find("Network::NetworkSetupDialog"), std::string::npos) << run.Output;

    EXPECT_NE(FormsReport(run.Output, 3).find("Network::ESNDialog"), std::string::npos) << run.Output;
}

// The IP address page of the menus, opened by name: Auto Setup switched
// off, then 255.0.255.0 typed into the subnet mask row in place and refused
// with the box over the page (the page stands at (160, 0)); the stored mask
// stays. The wireless pages open by name too.
TEST(AddressScenario, TheMenuPageRefusesAMaskInPlace)
{
    const std::string script = std::string(FirstTimeSetupKeys) + StartUpSettled +
                               "open Network::IPAddressSetupMenu\nwait 500\nforms\nkey RIGHT\nwait 200\n"
                               "key DOWN\nkey DOWN\nkey RIGHT\nkey RIGHT\nkey 0\nkey RIGHT\nkey RIGHT\nkey 0\n"
                               "key OK\nwait 200\nshot refused.png\nwait 2500\nshot after.png\nkey EXIT\nwait 500\n"
                               "open Network::WirelessSetupMenu\nwait 500\nforms\nkey EXIT\nwait 500\n"
                               "open Network::WirelessInformationMenu\nwait 500\nforms\nquit\n";
    const PlayedRun run = PlayScript(script, false);
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    ASSERT_NE(FormsReport(run.Output, 0).find("Network::IPAddressSetupMenu winid 0x01001542 layer 0x8 at (160, 0)"),
              std::string::npos)
        << run.Output;
    EXPECT_EQ(SettingLine(run, "Net.0.Dhcp"), "value Net.0.Dhcp 0");
    EXPECT_EQ(SettingLine(run, "Net.0.Mask"), "value Net.0.Mask -256");
    EXPECT_EQ(Pixel(run.Shots + "/refused.png", 160 + 115 + 4, 61 + 4), ErrorBoxColor);
    EXPECT_EQ(Pixel(run.Shots + "/refused.png", 160 + 115 + 265, 61 + 55), ErrorBoxColor);
    EXPECT_NE(Pixel(run.Shots + "/after.png", 160 + 115 + 4, 61 + 4), ErrorBoxColor);
    EXPECT_NE(FormsReport(run.Output, 1).find("Network::WirelessSetupMenu winid 0x01001542"), std::string::npos)
        << run.Output;
    EXPECT_NE(FormsReport(run.Output, 2).find("Network::WirelessInformationMenu winid 0x01001542"), std::string::npos)
        << run.Output;
}

}  // namespace
