// The menu-opened wireless setup pages played headless after first-time
// setup on the simulated line-up's networks: an open network joined after
// the no-encryption question, the WEP network joined with its key typed on
// the keyboard, the push-button page that gives up after its time-outs; and
// the network type a power cut tore between the two settings files, made
// whole at the next start.

#include "support/PlaySetUpSet.h"
#include "support/Shots.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace TestSupport;

// The assisted list with the scan finished, then `downs` rows down and OK.
std::string ChooseNetwork(int downs)
{
    std::string script =
        std::string(FirstTimeSetupKeys) + StartUpSettled + "open Network::AssistedSetup_ApList\nwait 3000\n";
    for (int i = 0; i < downs; ++i)
        script += "key DOWN\n";
    return script + "key OK\nwait 200\n";
}

TEST(WirelessSetupScenario, AnOpenNetworkIsJoinedAfterTheQuestion)
{
    const PlayedRun run = PlayScript(
        ChooseNetwork(2) + "key DOWN\nkey OK\nwait 200\nforms\nkey LEFT\nkey OK\nwait 3000\nforms\nquit\n", false);
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_NE(FormsReport(run.Output, 0).find("Network::CheckNoEncryption winid 0x02000027 layer 0x80"),
              std::string::npos)
        << run.Output;
    EXPECT_NE(FormsReport(run.Output, 1).find("Network::AssistedSetup_ApConnected winid 0x02000027"), std::string::npos)
        << run.Output;
}

TEST(WirelessSetupScenario, TheWEPNetworkIsJoinedWithItsKeyAndTheKeyIsNeverPrinted)
{
    const PlayedRun run =
        PlayScript(ChooseNetwork(3) + "key OK\nwait 200\nkey 1\nkey 2\nkey 3\nkey 4\nkey 5\nkey FUNC3\nwait 200\n"
                                      "key DOWN\nkey OK\nwait 3000\nforms\nquit\n",
                   false);
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_NE(FormsReport(run.Output, 0).find("Network::AssistedSetup_ApConnected winid 0x02000027"), std::string::npos)
        << run.Output;
    EXPECT_EQ(run.Output.find("12345"), std::string::npos) << "the key phrase reached the output";
    // The set keeps the network it joined, the key's bytes as hexadecimal
    // digits, not its text.
    EXPECT_TRUE(Contains(TvSettings(run), "text Net.Joined ")) << TvSettings(run);
    EXPECT_EQ(TvSettings(run).find("12345"), std::string::npos) << TvSettings(run);
}

// Assisted Setup reached by keys on a new set (the carousel's Network fan,
// Network Setup, Network Type Wireless, Wireless Setup), CoffeeShop joined
// after the no-encryption question; after a restart the set joins it again
// by itself, and Wireless Information says so.
TEST(WirelessSetupScenario, TheNetworkJoinedByKeysIsConnectedAfterARestart)
{
    const PlayedRun run = PlayScript(std::string(FirstTimeSetupKeys) + StartUpSettled +
                                         "open MenuSystem::MainMenu\nwait 1000\nkey RIGHT\nwait 1000\nkey OK\n"
                                         "wait 1000\nkey RIGHT\nwait 1000\nkey OK\nwait 1000\nkey RIGHT\nwait 1000\n"
                                         "key DOWN\nkey OK\nwait 1000\nkey DOWN\nkey OK\nwait 3000\ntexts\n"
                                         "key DOWN\nkey DOWN\nkey OK\nwait 300\nkey DOWN\nkey OK\nwait 300\n"
                                         "key LEFT\nkey OK\nwait 3000\nforms\nquit\n",
                                     false, "tvui-wlan-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    // Each access point on its channel of the line-up.
    EXPECT_NE(run.Output.find("text: \"CoffeeShop\"\ntext: \"10:20:30:40:50:60\"\ntext: \"1\"\n"), std::string::npos)
        << run.Output;
    EXPECT_NE(FormsReport(run.Output, 0).find("Network::AssistedSetup_ApConnected winid 0x02000027"), std::string::npos)
        << run.Output;

    // The carousel opens on its Settings fan (the run ended with the menus
    // open); the Network fan is right of it, Wireless Information its third
    // item.
    const PlayedRun restarted =
        PlayAgain(run, std::string(StartUpSettled) + "open MenuSystem::MainMenu\nwait 1000\nkey RIGHT\nwait 1000\n"
                                                     "key OK\nwait 1000\nkey RIGHT\nwait 1000\nkey RIGHT\nwait 1000\n"
                                                     "key OK\nwait 1000\nforms\nvalues\nquit\n");
    ASSERT_EQ(restarted.ExitCode, 0) << restarted.Output;
    EXPECT_NE(FormsReport(restarted.Output, 0).find("Network::WirelessInformationMenu"), std::string::npos)
        << restarted.Output;
    for (const char* value : {"value: Status = Connected\n", "value: Network Name = CoffeeShop\n",
                              "value: Channel = 1\n", "value: IP Address = 192.168.1.66\n"})
        EXPECT_NE(restarted.Output.find(value), std::string::npos) << value << restarted.Output;
}

// With the key trace on, every key taken while the keyboard is open for a
// network key or the guide account's password is printed masked: the digits
// and the moves over the keyboard's grid spell the secret. Keys before and
// after are printed as they are.
TEST(WirelessSetupScenario, TheKeyTraceMasksEveryKeyOfANetworkKeyAndAPassword)
{
    const std::string typing = "key 1\nkey 2\nkey RIGHT\nkey OK\nkey FUNC3\nwait 200\n";
    setenv("TVUI_TRACE_KEYS", "1", 1);
    const PlayedRun run = PlayScript(ChooseNetwork(3) + "key OK\nwait 200\nforms\n" + typing +
                                         "key EXIT\nwait 500\nopen Channels::EPGLoginAccountDialog\nkey DOWN\n"
                                         "key OK\nwait 200\nforms\n" +
                                         typing + "key EXIT\nwait 500\nkey 8\nquit\n",
                                     false);
    unsetenv("TVUI_TRACE_KEYS");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    for (int which : {0, 1})
        EXPECT_NE(FormsReport(run.Output, which).find("NonMenuSystem::KeyPad"), std::string::npos) << run.Output;
    for (const char* shown : {"key 10 -> ", "key 11 -> ", "key 31 -> "})  // 1, 2, RIGHT
        EXPECT_EQ(run.Output.find(shown), std::string::npos) << shown << "\n" << run.Output;
    size_t masked = 0;
    for (size_t at = run.Output.find("key * -> *"); at != std::string::npos; at = run.Output.find("key * -> *", at + 1))
        ++masked;
    EXPECT_EQ(masked, 10u) << run.Output;
    EXPECT_NE(run.Output.find("key 17 -> 18"), std::string::npos) << run.Output;  // the 8, with no keyboard open
}

// The waiting circle's corner of the screen differs from a quiet screen.
bool CircleShown(const std::string& shot, const std::string& quiet)
{
    Resources::PngImage a, b;
    if (!Resources::ReadPng(shot, a) || !Resources::ReadPng(quiet, b) || a.Width != b.Width || a.Height != b.Height)
        return false;
    for (int y = 20; y < 56; ++y)
        for (int x = 904; x < 940; ++x) {
            const auto at = static_cast<std::size_t>(y * a.Width + x);
            if (a.Argb[at] != b.Argb[at])
                return true;
        }
    return false;
}

TEST(WirelessSetupScenario, ThePushButtonPageGivesUpAfterItsTimeOuts)
{
    const PlayedRun run = PlayScript(std::string(FirstTimeSetupKeys) + StartUpSettled +
                                         "shot quiet.png\nopen Network::EasySetupPBC\nwait 500\nshot busy.png\n"
                                         "wait 121000\nshot failed.png\nforms\nwait 61000\nforms\nquit\n",
                                     false);
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_TRUE(CircleShown(run.Shots + "/busy.png", run.Shots + "/quiet.png"));
    EXPECT_FALSE(CircleShown(run.Shots + "/failed.png", run.Shots + "/quiet.png"));
    EXPECT_NE(FormsReport(run.Output, 0).find("Network::EasySetupPBC winid 0x02000027"), std::string::npos)
        << run.Output;
    EXPECT_EQ(FormsReport(run.Output, 1).find("Network::EasySetupPBC"), std::string::npos) << run.Output;
    // The page gives way to the easy setup menu it was started from.
    EXPECT_NE(FormsReport(run.Output, 1).find("Network::EasySetupMenu winid 0x01001542"), std::string::npos)
        << run.Output;
}

TEST(WirelessDialogsScenario, AnOpenNetworkFromTheScanDialogReachesTheStatusPage)
{
    const PlayedRun run = PlayScript(std::string(FirstTimeSetupKeys) + StartUpSettled +
                                         "open Network::WirelessScanDialog 0\nwait 3000\nkey DOWN\nkey DOWN\nkey OK\n"
                                         "wait 3000\nforms\nquit\n",
                                     false);
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_NE(run.Output.find("------- WIRELESS CONNECT COMPLETE in status DIALOG"), std::string::npos) << run.Output;
    EXPECT_NE(FormsReport(run.Output, 0).find("Network::NetworkStatusDialog winid 0x02000004"), std::string::npos)
        << run.Output;
}

TEST(WirelessDialogsScenario, TheConnectionTestFinishesAndReturnsByItself)
{
    const PlayedRun run = PlayScript(std::string(FirstTimeSetupKeys) + StartUpSettled +
                                         "open Network::ConnectionTestDialog\nwait 4000\nforms\nwait 6500\nforms\n"
                                         "open Network::WPSGeneratePinDialog\nwait 200\nforms\nquit\n",
                                     false);
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_NE(FormsReport(run.Output, 0).find("Network::ConnectionTestDialog winid 0x02000004"), std::string::npos)
        << run.Output;
    EXPECT_EQ(FormsReport(run.Output, 1).find("Network::ConnectionTestDialog"), std::string::npos) << run.Output;
    EXPECT_NE(FormsReport(run.Output, 2).find("Network::WPSGeneratePinDialog winid 0x02000005"), std::string::npos)
        << run.Output;
}


// The network type torn by a power cut: the settings file keeps the type the
// viewer chose, the simulated set's own file, written half a second later,
// still the interfaces of the other type. No key can cut the power inside
// that half second: the test writes both files as the cut left them. At the
// next start the interfaces follow the kept type again, and the menu shows
// it.
struct TornNetworkType {
    const char* Name;
    int32_t Kept;           // the settings file's NetworkType
    const char* SetBefore;  // the simulated set's file as the cut left it
    const char* Shown;      // the Network Type row
    const char* Wired;      // the simulated set's lines after the start
    const char* Wireless;
};

class TornNetworkTypeScenario : public testing::TestWithParam<TornNetworkType> {};

TEST_P(TornNetworkTypeScenario, TheInterfacesFollowTheKeptTypeAfterTheStart)
{
    const TornNetworkType& torn = GetParam();
    const auto cut = [&torn](const std::string& root) {
        std::filesystem::create_directories(root + "/mnt/persistent/velk");
        std::ofstream(root + "/mnt/persistent/velk/settings.dat") << torn.SetBefore;
    };
    const PlayedRun run =
        PlayScript(std::string(StartUpSettled) + "open MenuSystem::NetworkSetupMenu\nwait 1000\nvalues\nquit\n", true,
                   std::string("tvui-torn-") + torn.Name + "-", {{"NetworkType", torn.Kept}}, {}, cut);
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_TRUE(Contains(run.Output, std::string("value: Network Type = ") + torn.Shown + "\n")) << run.Output;
    EXPECT_EQ(SettingLine(run, "Net.Wired"), torn.Wired) << TvSettings(run);
    EXPECT_EQ(SettingLine(run, "Net.Wireless"), torn.Wireless) << TvSettings(run);
}

INSTANTIATE_TEST_SUITE_P(
    Cuts, TornNetworkTypeScenario,
    testing::Values(TornNetworkType {"to_wireless", 1, "value Net.Wired 1\nvalue Net.Wireless 1\n", "Wireless",
                                     "value Net.Wired 0", "value Net.Wireless 1"},
                    TornNetworkType {"to_wired", 0, "value Net.Wired 0\nvalue Net.Wireless 1\n", "Wired",
                                     "value Net.Wired 1", "value Net.Wireless 0"}),
    [](const testing::TestParamInfo<TornNetworkType>& info) { return info.param.Name; });

}  // namespace
