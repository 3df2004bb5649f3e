// The service remote's codes, played headless on the program's virtual time
// on a set that has finished first-time setup: the factory mode, what reaches
// the service serial port and what the codes change on the set.

#include "support/PlaySetUpSet.h"
#include "support/Shots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace TestSupport;

// The service remote's code as the platform delivers it: event 106, sub-kind
// 0, then the code's four bytes, lowest first.
// No key of the viewer's remote gives a service code: the platform's event is sent.
std::string Code(const char* bytes)
{
    return std::string("event 106 00 00 00 00 ") + bytes + "\nwait 500\n";
}

constexpr const char* FactoryModeOn = "FD 02 EE 40";
constexpr const char* FactoryModeOff = "FC 03 EE 40";
constexpr const char* Volume30 = "1E 10 E2 40";
constexpr const char* Volume12 = "0C 10 E2 40";
constexpr const char* StatusDump = "BF 40 EA 40";

TEST(FactoryScenario, FactoryModeOpensThePortAndLetsTheCodesAct)
{
    const PlayedRun run = PlayOnSetUpSet(std::string(StartUpSettled) + Code(FactoryModeOn) + Code(Volume30) +
                                         Code(StatusDump) + "quit\n");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_NE(FileText(run, "/var/log/ttyS0.log").find("Hello! Serial is now active\r\n"), std::string::npos);
    EXPECT_NE(TvSettings(run).find("value Volume 30\n"), std::string::npos) << TvSettings(run);
    // The status dump is the factory line's console record.
    EXPECT_NE(run.Output.find("MMode]:[    active]\n"), std::string::npos);
}

TEST(FactoryScenario, TheFactoryModeShowsItsIndicatorInTheTopRightCorner)
{
    const PlayedRun run =
        PlayOnSetUpSet(std::string(StartUpSettled) + "shot before.png\n" + Code(FactoryModeOn) + "shot on.png\nquit\n");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::string before = run.Shots + "/before.png";
    const std::string on = run.Shots + "/on.png";
    // Only the indicator's 32 x 32 box changed: dark ground, light letter.
    const Kit::Rect changed = Changed(before, on);
    EXPECT_GE(changed.Left, 870);
    EXPECT_GE(changed.Top, 32);
    EXPECT_LE(changed.Right, 902);
    EXPECT_LE(changed.Bottom, 64);
    EXPECT_EQ(Pixel(on, 871, 33), 0x090A0Bu);
    EXPECT_EQ(Pixel(on, 900, 62), 0x090A0Bu);
    Resources::PngImage image;
    ASSERT_TRUE(Resources::ReadPng(on, image));
    int light = 0;
    for (int y = 32; y < 64; ++y)
        for (int x = 870; x < 902; ++x)
            light += (image.Argb[static_cast<size_t>(y * image.Width + x)] & 0xFF) > 0x80 ? 1 : 0;
    EXPECT_GT(light, 10);
}

TEST(FactoryScenario, AfterTheFactoryModeEndsAVolumeCodeChangesNothing)
{
    const PlayedRun run = PlayOnSetUpSet(std::string(StartUpSettled) + Code(FactoryModeOn) + Code(Volume30) +
                                         Code(FactoryModeOff) + Code(Volume12) + "quit\n");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_NE(TvSettings(run).find("value Volume 30\n"), std::string::npos) << TvSettings(run);
    EXPECT_EQ(TvSettings(run).find("value Volume 12\n"), std::string::npos);
}

TEST(FactoryScenario, TheEntryCodeIsASettingOfTheSettingsFile)
{
    // Another entry code in the settings file: the built-in one does nothing.
    // No key sets the entry code: it is a setting of the file alone.
    const PlayedRun run = PlayScript(std::string(StartUpSettled) + Code(FactoryModeOn) + Code(Volume30) +
                                         Code("01 02 EE 40") + Code(Volume12) + "quit\n",
                                     true, "tvui-play-", {}, {{"FactoryEntryCode", "0x40EE0201"}});
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_EQ(TvSettings(run).find("value Volume 30\n"), std::string::npos);
    EXPECT_NE(TvSettings(run).find("value Volume 12\n"), std::string::npos) << TvSettings(run);
}


// The factory mode's notices close by themselves; the keys are the viewer's
// again afterwards although the "M" indicator stays: MENU opens the main
// menu on screen. The factory mode and the ADC calibration are service
// codes, platform events no key gives; the front-panel button's notice comes
// from the panel's key.
struct FactoryNotice {
    const char* Name;
    const char* Lines;  // what brings the notice up
    const char* Class;  // the notice's page
    const char* Text;   // its text
};

class FactoryNoticeScenario : public testing::TestWithParam<FactoryNotice> {};

TEST_P(FactoryNoticeScenario, AfterTheNoticeClosesTheKeysOpenTheMenu)
{
    const FactoryNotice& notice = GetParam();
    const PlayedRun run = PlayScript(std::string(FirstTimeSetupKeys) + StartUpSettled + Code(FactoryModeOn) +
                                         notice.Lines +
                                         "forms\ntexts\nwait 4000\nforms\nshot closed.png\nkey MENU\nwait 1000\n"
                                         "forms\nshot menu.png\nquit\n",
                                     false, std::string("tvui-notice-") + notice.Name + "-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 0), std::string("FactorySystem::") + notice.Class)) << run.Output;
    EXPECT_TRUE(Contains(run.Output, std::string("text: \"") + notice.Text + "\"\n")) << run.Output;
    EXPECT_FALSE(Contains(FormsReport(run.Output, 1), notice.Class)) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 2), "MenuSystem::ClassicMainMenu winid")) << run.Output;
    // The menu is drawn over the left of the screen, the indicator kept.
    EXPECT_GT(DifferingPixels(run.Shots + "/closed.png", run.Shots + "/menu.png", {0, 0, 700, 500}), 10000);
    EXPECT_EQ(DifferingPixels(run.Shots + "/closed.png", run.Shots + "/menu.png", {870, 32, 902, 64}), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Notices, FactoryNoticeScenario,
    testing::Values(FactoryNotice {"adc_result", "event 106 00 00 00 00 5C A3 EE 40\nwait 500\n", "LargeMessage",
                                   "ADC Adjust : NG! Make sure you are using 100% Colorbar!"},
                    FactoryNotice {"front_panel_key", "key PANEL_VOL_UP\nwait 500\n", "SmallMessage", "Vol+"}),
    [](const testing::TestParamInfo<FactoryNotice>& info) { return info.param.Name; });

// The factory line's wireless test, started by its service code in the
// factory mode, reads the network and thresholds from the test file on the
// stick (put there before the run: no key writes a stick's file), joins the
// network and reports on the serial port and in the large box: joined, the
// signal checked and the network left; or, the access point gone out of
// reach (arranged: no key moves it), the join reported failed.
struct WlanTestCase {
    const char* Name;
    const char* Reach;   // script lines before the test starts
    int WaitMs;          // until the report is up (it stays 10 s)
    const char* Serial;  // the end of what the serial port got
    const char* Shown;   // the end of the box's text
};

class WlanTestScenario : public testing::TestWithParam<WlanTestCase> {};

TEST_P(WlanTestScenario, TheReportFollowsTheJoinsAnswer)
{
    const WlanTestCase& test = GetParam();
    const auto stick = [](const std::string& root) {
        std::filesystem::create_directories(root + "/mnt/removable/usba");
        std::ofstream(root + "/mnt/removable/usba/wlan_test.txt")
            << "ssid HomeNetwork\nkey simulated-home-key\nant_a -80\nant_b -85\n";
    };
    const PlayedRun run = PlayScript(std::string(FirstTimeSetupKeys) + StartUpSettled + Code(FactoryModeOn) +
                                         test.Reach + Code("FB 04 EE 40") + "wait " + std::to_string(test.WaitMs) +
                                         "\ntexts\nquit\n",
                                     false, std::string("tvui-wlantest-") + test.Name + "-", {}, {}, stick);
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::string serial = FileText(run, "/var/log/ttyS0.log");
    EXPECT_NE(serial.find(std::string("WLAN:testing\r\nCheck VID,PID:OK\r\nCheck MacAddress:OK\r\n") + test.Serial),
              std::string::npos)
        << serial;
    const std::string shown = ReportItems(run.Output, "texts", "text: ", 0);
    EXPECT_TRUE(Contains(shown, std::string("\"Check VID,PID:OK\\nCheck MacAddress:OK\\n") + test.Shown + "\"\n"))
        << shown;
}

INSTANTIATE_TEST_SUITE_P(
    Answers, WlanTestScenario,
    testing::Values(WlanTestCase {"joined", "", 5000,
                                  "AP Connect:OK\r\ncheck RSSI:OK\r\nRSSI Main: -42 Sub: -47\r\nAP Disconnect:OK\r\n",
                                  "AP Connect:OK\\ncheck RSSI: OK\\n RSSI Main: -42 Sub: -47\\nAP Disconnect:OK"},
                    WlanTestCase {"out_of_reach", "wlan HomeNetwork off\n", 12000, "AP Connect:NG\r\n", "AP Connect:NG\\n"}),
    [](const testing::TestParamInfo<WlanTestCase>& info) { return info.param.Name; });
}  // namespace

namespace {

using namespace TestSupport;

// The service mode's entry key, a discrete key of the platform (sub-kind 2).
// No key of the viewer's remote gives it: the platform's event is sent.
constexpr const char* ServiceModeOn = "event 106 02 00 00 00 1A EE 40 00\nwait 500\n";

// The lines of the simulated set's settings file that start with "value ".
std::vector<std::string> ValueLines(const PlayedRun& run)
{
    std::vector<std::string> lines;
    std::istringstream text(TvSettings(run));
    for (std::string line; std::getline(text, line);)
        if (line.rfind("value ", 0) == 0)
            lines.push_back(line);
    return lines;
}

TEST(FactoryScenario, TheServiceModeAdjustsAndShowsTheStatusPage)
{
    const PlayedRun before = PlayOnSetUpSet(std::string(StartUpSettled) + ServiceModeOn + "forms\nquit\n");
    const PlayedRun run = PlayOnSetUpSet(std::string(StartUpSettled) + ServiceModeOn +
                                         "forms\nkey VOLUME_UP\nwait 500\nkey 9\nwait 500\nforms\nquit\n");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_NE(FormsReport(run.Output, 0).find("FactorySystem::AdjustmentMenu"), std::string::npos) << run.Output;
    EXPECT_NE(FormsReport(run.Output, 1).find("FactorySystem::StatusCheck"), std::string::npos) << run.Output;
    // The volume key changed the first calibration item, not the volume.
    const std::vector<std::string> was = ValueLines(before);
    const std::vector<std::string> now = ValueLines(run);
    std::vector<std::string> changed;
    for (const std::string& line : now)
        if (std::find(was.begin(), was.end(), line) == was.end())
            changed.push_back(line);
    ASSERT_FALSE(changed.empty()) << TvSettings(run);
    for (const std::string& line : changed)
        EXPECT_EQ(line.find("value Volume "), std::string::npos) << line;
}

TEST(FactoryScenario, TheLightSensorPageWritesItsReadingToThePort)
{
    const PlayedRun run = PlayOnSetUpSet(std::string(StartUpSettled) + Code("AB 54 EE 40") + "wait 2000\nquit\n");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_NE(FileText(run, "/var/log/ttyS0.log").find("SEN: 140\r\n"), std::string::npos);
}

// The picture-size dialog that the service remote's discrete size code opens
// shows the size it applied focused at once, before any key: its row alone
// has the focus look (#194D7A behind the caption), the other sizes the
// dialog's ground.
TEST(FactoryScenario, APictureSizeCodeOpensTheSizeDialogOnTheAppliedSize)
{
    // The service remote's code is the platform's event; no key gives it.
    const PlayedRun run = PlayScript(std::string(FirstTimeSetupKeys) + StartUpSettled +
                                         "event 106 02 00 00 00 C1 BF 40 00\nwait 500\nforms\nshot size.png\nquit\n",
                                     false, "tvui-size-code-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    ASSERT_NE(FormsReport(run.Output, 0).find("NonMenuSystem::PictureSizeDialog"), std::string::npos) << run.Output;
    // 0x40BFC1 applies "Panoramic", the third of the seven sizes, 27 pixels a row.
    const std::string shot = run.Shots + "/size.png";
    for (int row = 0; row < 7; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(Near(Pixel(shot, 240, 122 + 27 * row), 0x194D7A, 24), row == 2)
            << std::hex << Pixel(shot, 240, 122 + 27 * row);
    }
}

}  // namespace
