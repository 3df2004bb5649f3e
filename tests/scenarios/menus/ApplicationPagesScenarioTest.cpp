// The timer, power and network-setup pages played headless on the program's
// virtual time: the no-signal page writes its source's bit, Done on the
// on-timer stores the moment and returns to APPLICATIONS, and the network
// pages that come back to the network-setup and Netflix-setup pages find
// them.

#include "support/PlaySetUpSet.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace TestSupport;

TEST(ApplicationPagesScenario, NoSignalAndOnTimerPagesWriteTheSettingsFile)
{
    const PlayedRun run = PlayScript(std::string(FirstTimeSetupKeys) + StartUpSettled +
                                         "open MenuSystem::NoSignalPowerDownMenu\nwait 300\nkey RIGHT\nwait 300\n"
                                         "open MenuSystem::OnTimerMenu\nwait 300\nkey RIGHT\nwait 300\n"
                                         "key DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey OK\nwait 300\n"
                                         "forms\nquit\n",
                                     false, "tvui-apps-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::string app = FileText(run, "/mnt/nvram/APP_NVRAM.dat");
    // Every source powers down by default; the first source's bit is cleared.
    EXPECT_TRUE(Contains(app, "[NoSignalPowerDown]=<4194302>")) << app;
    EXPECT_TRUE(Contains(app, "[OnTimer_Time]=<")) << app;
    const std::string forms = FormsReport(run.Output, 0);
    EXPECT_TRUE(Contains(forms, "MenuSystem::ApplicationsMenu winid 0x01000153")) << run.Output;
    EXPECT_FALSE(Contains(forms, "MenuSystem::OnTimerMenu")) << run.Output;
}

std::string Values(const std::string& output, int which)
{
    return ReportItems(output, "values", "value: ", which);
}

// The On Timer page from the carousel's Timer fan: switched on, its time
// stepped to 30 minutes and Done; the page opened again reads On and the
// time, and On after a restart.
TEST(ApplicationPagesScenario, TheOnTimerTurnedOnByKeysIsOnWhenItsPageOpensAgain)
{
    // The carousel opens on its Settings fan, then on the fan it showed last.
    const std::string toOnTimer = "open MenuSystem::MainMenu\nwait 1000\nkey LEFT\nwait 1000\nkey OK\nwait 1000\n"
                                  "key OK\nwait 1000\n";
    const std::string again = "open MenuSystem::MainMenu\nwait 1000\nkey OK\nwait 1000\nkey OK\nwait 1000\n";
    const PlayedRun run = PlayScript(std::string(FirstTimeSetupKeys) + StartUpSettled + toOnTimer +
                                         "values\nkey RIGHT\nwait 300\nkey DOWN\nkey DOWN\nkey DOWN\nkey DOWN\n"
                                         "key RIGHT\nkey RIGHT\nwait 300\nkey DOWN\nkey OK\nwait 1000\nforms\n"
                                         "key EXIT\nwait 1000\n" +
                                         again + "forms\nvalues\ntexts\nquit\n",
                                     false, "tvui-ontimer-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_TRUE(Contains(Values(run.Output, 0), "Enable On Timer = Off\n")) << run.Output;
    EXPECT_FALSE(Contains(FormsReport(run.Output, 0), "MenuSystem::OnTimerMenu")) << "Done leaves the page";
    EXPECT_FALSE(Contains(FormsReport(run.Output, 0), "DirectMessageBar")) << "the set took the timer";
    EXPECT_TRUE(Contains(FormsReport(run.Output, 1), "MenuSystem::OnTimerMenu winid 0x01001534")) << run.Output;
    const std::string reopened = Values(run.Output, 1);
    EXPECT_TRUE(Contains(reopened, "Enable On Timer = On\n")) << reopened;
    EXPECT_TRUE(Contains(reopened, "Time until Power On  = 00 : 30\n")) << reopened;
    EXPECT_TRUE(Contains(run.Output, "text: \"On\"\n")) << run.Output;
    EXPECT_TRUE(Contains(run.Output, "text: \"00 : 30\"\n")) << run.Output;

    const PlayedRun restarted = PlayAgain(run, std::string(StartUpSettled) + again + "values\nquit\n");
    ASSERT_EQ(restarted.ExitCode, 0) << restarted.Output;
    EXPECT_TRUE(Contains(Values(restarted.Output, 0), "Enable On Timer = On\n")) << restarted.Output;
}

TEST(ApplicationPagesScenario, NetworkPagesComeBackToTheSetupPages)
{
    const PlayedRun run = PlayScript(std::string(FirstTimeSetupKeys) + StartUpSettled +
                                         "open Network::AdvancedNetworkSetupMenu\nwait 300\nkey BACK\nwait 300\nforms\n"
                                         "open Network::WirelessSetupMenu\nwait 300\nkey BACK\nwait 300\nforms\n"
                                         "open Network::ESNDialog\nwait 300\nkey OK\nwait 300\nforms\n"
                                         "key BACK\nwait 300\nforms\nquit\n",
                                     false, "tvui-netsetup-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 0), "MenuSystem::NetworkSetupMenu winid 0x01001542")) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 1), "MenuSystem::NetworkSetupMenu winid 0x01001542")) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 2), "MenuSystem::NetflixSetupMenu winid 0x01001544")) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 3), "MenuSystem::PreferencesMenu winid 0x01000154")) << run.Output;
}

}  // namespace
