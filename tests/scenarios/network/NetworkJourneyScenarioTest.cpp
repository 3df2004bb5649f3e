// Wireless joins played by keys from the wireless setup menu of a set taken
// through first-time setup by keys, against every answer the simulated
// network gives: a join that works, one whose access point went out of reach
// after the scan (the join reported failed once the middleware gives up),
// one whose access point never answers (the page's own time-out), and a WPS
// push button that no access point answers (the join reported failed after
// the WPS walk time). At each moment of the script's time line: the page on
// top, a text it shows and whether the waiting circle is up.

#include "support/PlaySetUpSet.h"
#include "support/Shots.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace TestSupport;

// The carousel main menu opens by name (no key opens it); from there keys:
// the Network fan, Network Setup, Network Type Wireless, Wireless Setup.
constexpr const char* WirelessSetupMenuKeys =
    "open MenuSystem::MainMenu\nwait 1000\nkey RIGHT\nwait 1000\nkey OK\nwait 1000\nkey RIGHT\nwait 1000\n"
    "key OK\nwait 1000\nkey RIGHT\nwait 1000\nkey DOWN\nwait 300\nkey OK\nwait 1000\n";

// Assisted Setup, the scan done, CoffeeShop (the third network, open)
// chosen, Done, and Yes to the no-encryption question. `reach` is put
// between the scan and the choice: the access point's reach is the room's,
// and no key changes it.
std::string JoinCoffeeShop(const std::string& reach)
{
    return "key DOWN\nwait 300\nkey OK\nwait 3000\n" + reach +
           "key DOWN\nkey DOWN\nkey OK\nwait 300\nkey DOWN\nkey OK\nwait 300\nkey LEFT\nkey OK\n";
}

// Easy Setup with WPS Configuration PBC (a new set's), Start Scan.
constexpr const char* PushButtonKeys = "key OK\nwait 1000\nkey DOWN\nwait 300\nkey OK\n";

struct JoinMoment {
    const char* Keys;  // pressed first
    int WaitMs;        // then this much time passes
    const char* Open;  // the form on top of the network's pages and menus
    const char* Text;  // a text on screen
    bool Circle;       // the waiting circle shown
};

struct JoinJourney {
    const char* Name;
    std::string Keys;  // from the wireless setup menu
    std::vector<JoinMoment> Moments;
};

// The waiting circle's corner of the screen differs from a quiet screen.
bool WaitingCircleUp(const std::string& shot, const std::string& quiet)
{
    return DifferingPixels(shot, quiet, {904, 20, 940, 56}) > 0;
}

class WirelessJoinJourney : public testing::TestWithParam<JoinJourney> {};

TEST_P(WirelessJoinJourney, EachAnswerComesAtItsMomentAndLeadsToItsPage)
{
    const JoinJourney& journey = GetParam();
    std::string script =
        std::string(FirstTimeSetupKeys) + StartUpSettled + "shot quiet.png\n" + WirelessSetupMenuKeys + journey.Keys;
    for (size_t at = 0; at < journey.Moments.size(); ++at) {
        const JoinMoment& moment = journey.Moments[at];
        script += std::string(moment.Keys) + "wait " + std::to_string(moment.WaitMs) + "\nforms\ntexts\nshot m" +
                  std::to_string(at) + ".png\n";
    }
    const PlayedRun run = PlayScript(script + "quit\n", false, std::string("tvui-join-") + journey.Name + "-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::vector<std::string> texts = TextsReports(run.Output);
    ASSERT_EQ(texts.size(), journey.Moments.size()) << run.Output;
    for (size_t at = 0; at < journey.Moments.size(); ++at) {
        const JoinMoment& moment = journey.Moments[at];
        SCOPED_TRACE(at);
        const std::string forms = FormsReport(run.Output, static_cast<int>(at));
        EXPECT_TRUE(Contains(forms, std::string(moment.Open) + " winid")) << forms;
        EXPECT_TRUE(Contains(texts[at], std::string("text: \"") + moment.Text)) << texts[at];
        EXPECT_EQ(WaitingCircleUp(run.Shots + "/m" + std::to_string(at) + ".png", run.Shots + "/quiet.png"),
                  moment.Circle);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, WirelessJoinJourney,
    testing::Values(
        // The access point leaves after the scan: the join is taken, goes
        // unanswered, and 10 s later the middleware reports it failed.
        JoinJourney {"gone_after_the_scan",
                     JoinCoffeeShop("wlan CoffeeShop off\n"),
                     {{"", 5000, "Network::AssistedSetup_ApInfo", "CoffeeShop", true},
                      {"", 6000, "Network::AssistedSetupNoApFound", "No APs found.", false},
                      {"key OK\n", 500, "Network::AssistedSetup_ApInfo", "Please enter your Security Key.", false}}},
        // The access point never answers: no report comes, and the page
        // gives up after its 36 s.
        JoinJourney {"never_answered",
                     JoinCoffeeShop("wlan CoffeeShop silent\n"),
                     {{"", 12000, "Network::AssistedSetup_ApInfo", "CoffeeShop", true},
                      {"", 25000, "Network::AssistedSetupNoApFound", "No APs found.", false}}},
        // No WPS access point in reach (both leave before Start Scan): the
        // page waits the two minutes it announces, the join is reported
        // failed, and a minute later the easy setup menu is back.
        JoinJourney {"push_button_unanswered",
                     std::string("wlan HomeNetwork off\nwlan Neighbours-5G off\n") + PushButtonKeys,
                     {{"", 60000, "Network::EasySetupPBC", "Push the appropriate button on your AP.", true},
                      {"", 61000, "Network::EasySetupPBC", "Unable to find the AP.", false},
                      {"", 61000, "Network::EasySetupMenu", "Start Scan", false}}},
        // No access point in reach (all four leave before the scan): the
        // notice over the empty list; one back, the red key scans again.
        JoinJourney {"nothing_in_reach",
                     "wlan HomeNetwork off\nwlan Neighbours-5G off\nwlan CoffeeShop off\nwlan Old Router off\n"
                     "key DOWN\nwait 300\nkey OK\n",
                     {{"", 3000, "Network::AssistedSetup_ApList", "No APs found.", false},
                      {"wlan CoffeeShop on\nkey FUNC1\n", 3000, "Network::AssistedSetup_ApList", "CoffeeShop", false}}},
        // The strongest WPS access point answers the button.
        JoinJourney {"push_button_answered",
                     PushButtonKeys,
                     {{"", 2000, "Network::EasySetupPBC", "AP found.", true},
                      {"", 3000, "Network::EasySetup_ApInfo", "HomeNetwork", false},
                      {"key OK\n", 1000, "Network::WirelessSetupMenu", "Assisted Setup", false}}}),
    [](const testing::TestParamInfo<JoinJourney>& info) { return info.param.Name; });

// Manual Setup's option rows stepped with LEFT while focused: each value is
// drawn beside its row's arrows, not under them (the run's checks look at
// the glyphs' pixels and fail it on a text covered), and the steps are
// those of the security table: WPA-PSK first takes AES, then TKIP.
TEST(ManualSetupScenario, AFocusedOptionRowShowsItsValueBesideItsArrows)
{
    const PlayedRun run = PlayScript(std::string(FirstTimeSetupKeys) + StartUpSettled + WirelessSetupMenuKeys +
                                         "key DOWN\nwait 300\nkey DOWN\nwait 300\nkey OK\nwait 1000\n"
                                         "key DOWN\nwait 300\nkey LEFT\nwait 300\nvalues\nkey DOWN\nwait 300\n"
                                         "key LEFT\nwait 300\nvalues\nquit\n",
                                     false, "tvui-manual-rows-");
    ASSERT_EQ(run.ExitCode, 0) << CheckBreaches(run.Output) << run.Output;
    for (const auto& [which, rows] :
         {std::pair {0, "Authentication = WPA-PSK\nEncryption = AES\n"}, {1, "Encryption = TKIP\n"}})
        EXPECT_TRUE(Contains(ReportItems(run.Output, "values", "value: ", which), rows)) << run.Output;
}

// Wireless Information on a set whose wireless interface has joined nothing:
// with automatic addressing it shows DHCP Enabled and no address (no lease);
// once Auto Setup is switched off in IP Address Setup and an address typed
// there, DHCP Disabled and the static address, link or no link.
TEST(WirelessInformationScenario, AnInterfaceWithoutALinkShowsItsAddressing)
{
    const std::string networkMenu = "open MenuSystem::MainMenu\nwait 1000\nkey RIGHT\nwait 1000\nkey OK\nwait 1000\n";
    const std::string information = "key RIGHT\nwait 1000\nkey OK\nwait 1000\nvalues\n";
    const std::string wireless = "key RIGHT\nwait 1000\nkey OK\nwait 1000\nkey RIGHT\nwait 1000\nkey BACK\nwait 1000\n";
    const std::string staticAddress =
        "key BACK\nwait 1000\nkey LEFT\nwait 1000\nkey OK\nwait 1000\nkey DOWN\nwait 300\nkey DOWN\nwait 300\n"
        "key OK\nwait 1000\nkey OK\nwait 1000\nkey RIGHT\nwait 500\nkey DOWN\nwait 300\nkey RIGHT\n"
        "key 1\nkey 0\nkey RIGHT\nkey 0\nkey RIGHT\nkey 0\nkey RIGHT\nkey 5\nkey OK\nwait 500\n"
        "key BACK\nwait 500\nkey BACK\nwait 500\nkey BACK\nwait 1000\n";
    const PlayedRun run = PlayScript(std::string(FirstTimeSetupKeys) + StartUpSettled + networkMenu + wireless +
                                         information + staticAddress + information + "quit\n",
                                     false, "tvui-winfo-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::string automatic = ReportItems(run.Output, "values", "value: ", 0);
    const std::string manual = ReportItems(run.Output, "values", "value: ", 1);
    for (const char* row : {"Status = Disconnected\n", "DHCP = Enabled\n", "IP Address = \n", "DNS = \n",
                            "TV MAC Address = 00:0E:8F:5A:21:C4\n"})
        EXPECT_TRUE(Contains(automatic, row)) << row << automatic;
    for (const char* row : {"Status = Disconnected\n", "DHCP = Disabled\n", "IP Address = 10.0.0.5\n"})
        EXPECT_TRUE(Contains(manual, row)) << row << manual;
}

}  // namespace
