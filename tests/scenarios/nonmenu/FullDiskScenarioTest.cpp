// A full disk in whole runs: a setting, the volume or a recording that the
// set cannot write is told to the viewer, and what the screen shows after is
// what the disk holds. The script's `disk full` makes every write of the set
// fail as ENOSPC does; `disk free` ends that before the run quits. It may
// come before the key (the set refuses the change) or after it, before the
// set writes its file (the write fails): the viewer is told either way, and
// so on a disk that is truly read-only. (The notice's fit in every menu language is the atlas line "change-not-kept".)

#include "support/PlaySetUpSet.h"
#include "support/Shots.h"

#include "core/store/PersistentDataStore.h"
#include "kit/system/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace TestSupport;

constexpr const char* NotKept = "The change could not be saved and was not kept.";
constexpr const char* NoRoom = "USB Disk has no enough space(less than 600MB), record function is not available.";
constexpr const char* MessageBar = "NonMenuSystem::DirectMessageBar winid 0x02000009";

// The lines of the `report` reports (each "report: N ...", then lines
// beginning with `item`) of a run, in order.
std::vector<std::vector<std::string>> Reports(const std::string& output, const std::string& report,
                                              const std::string& item)
{
    std::vector<std::vector<std::string>> reports;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(report + ": ", 0) == 0)
            reports.emplace_back();
        else if (line.rfind(item, 0) == 0 && !reports.empty())
            reports.back().push_back(line.substr(item.size()));
    }
    return reports;
}

bool Shows(const std::vector<std::string>& texts, const std::string& text)
{
    for (const std::string& shown : texts)
        if (shown == "\"" + text + "\"")
            return true;
    return false;
}

// A key of the run's settings file, as the set would read it at its next start.
std::string StoredSetting(const PlayedRun& run, const std::string& key)
{
    static std::mutex reading;
    std::lock_guard lock(reading);
    const std::string previous = Kit::RootDirectory();
    Kit::SetRootDirectory(run.Root);
    PersistentData::Store store;
    store.Initialize("/mnt/nvram/APP_NVRAM.dat");
    const std::string value = store.GetString(key);
    Kit::SetRootDirectory(previous);
    return value;
}

// The first row of the energy saving page (Automatic Power Down) moved to
// its next value, with the disk full or not; the page is read 100 ms after
// the change, then again once reopened.
std::string PowerDownScript(bool full)
{
    return std::string(StartUpSettled) + "open MenuSystem::EnergySavingSettingsMenu\nwait 500\nvalues\n" +
           (full ? "disk full\n" : "") +
           "key RIGHT\nwait 100\nvalues\nwait 900\nforms\ntexts\nkey EXIT\nkey EXIT\nwait 7000\n"
           "open MenuSystem::EnergySavingSettingsMenu\nwait 500\nvalues\ndisk free\nquit\n";
}

TEST(FullDiskScenario, ASettingTheDiskCannotTakeIsToldAndTheRowShowsTheStoredValue)
{
    constexpr const char* Key = "AutomaticPowerDown";
    const PlayedRun kept = PlayOnSetUpSet(PowerDownScript(false), "tvui-fulldisk-kept-");
    const PlayedRun full = PlayOnSetUpSet(PowerDownScript(true), "tvui-fulldisk-setting-");
    ASSERT_EQ(kept.ExitCode, 0) << kept.Output;
    ASSERT_EQ(full.ExitCode, 0) << full.Output;
    EXPECT_EQ(full.Output.find("not carried out"), std::string::npos) << full.Output;

    const auto keptValues = Reports(kept.Output, "values", "value: ");
    const auto fullValues = Reports(full.Output, "values", "value: ");
    ASSERT_EQ(keptValues.size(), 3u) << kept.Output;
    ASSERT_EQ(fullValues.size(), 3u) << full.Output;
    ASSERT_FALSE(fullValues[0].empty()) << full.Output;
    // With room the change is shown at once and stored; without, the row
    // shows again at once what the file holds, which is what it held
    // before, and so does the page opened again.
    EXPECT_NE(keptValues[1][0], keptValues[0][0]) << kept.Output;
    EXPECT_EQ(keptValues[2][0], keptValues[1][0]) << kept.Output;
    EXPECT_EQ(fullValues[1][0], fullValues[0][0]) << full.Output;
    EXPECT_EQ(fullValues[2][0], fullValues[0][0]) << full.Output;
    EXPECT_NE(StoredSetting(kept, Key), StoredSetting(full, Key));
    const PlayedRun untouched = PlayOnSetUpSet(std::string(StartUpSettled) + "quit\n", "tvui-fulldisk-untouched-");
    EXPECT_EQ(StoredSetting(full, Key), StoredSetting(untouched, Key));

    EXPECT_NE(FormsReport(full.Output, 0).find(MessageBar), std::string::npos) << full.Output;
    EXPECT_TRUE(Shows(Reports(full.Output, "texts", "text: ").at(0), NotKept)) << full.Output;
    EXPECT_EQ(FormsReport(kept.Output, 0).find(MessageBar), std::string::npos) << kept.Output;
}

// The value a row of a `values` report shows ("value: Time Zone = Eastern"
// gives "Eastern"); empty when the report has no such row.
std::string RowValue(const std::vector<std::string>& report, const std::string& caption)
{
    for (const std::string& row : report)
        if (row.rfind(caption + " = ", 0) == 0)
            return row.substr(caption.size() + 3);
    return {};
}

// A setting of each family the settings object writes through the simulated
// set's own store (sound, picture, time, the set's device settings, HDMI-CEC):
// one step is kept, the next, on a full disk, is refused there and told, the
// row shows the value the set holds 100 ms later, and so does the page opened
// again. The pages are the carousel menu's, which no key opens: they open by
// name; `Reach` are the keys from the page's first row to the setting's.
struct SetThroughTheSet {
    const char* Family;
    const char* Page;
    const char* Row;
    const char* Reach;
};

void PrintTo(const SetThroughTheSet& setting, std::ostream* out)
{
    *out << setting.Family;
}

class FullDiskSetting : public testing::TestWithParam<SetThroughTheSet> {};

TEST_P(FullDiskSetting, ARefusedSettingIsToldAndThePageShowsWhatTheSetHolds)
{
    const SetThroughTheSet& setting = GetParam();
    const std::string open = std::string("open ") + setting.Page + "\nwait 500\n";
    const PlayedRun run = PlayOnSetUpSet(std::string(StartUpSettled) + open + setting.Reach +
                                             "values\nkey RIGHT\nwait 1000\nvalues\n"
                                             "disk full\nkey RIGHT\nwait 100\nvalues\nwait 900\nforms\ntexts\n"
                                             "key EXIT\nkey EXIT\nwait 7000\n" +
                                             open + "values\ndisk free\nquit\n",
                                         std::string("tvui-fulldisk-") + setting.Family + "-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_EQ(run.Output.find("not carried out"), std::string::npos) << run.Output;
    const auto values = Reports(run.Output, "values", "value: ");
    ASSERT_EQ(values.size(), 4u) << run.Output;
    const std::string before = RowValue(values[0], setting.Row);
    const std::string kept = RowValue(values[1], setting.Row);
    ASSERT_FALSE(before.empty()) << run.Output;
    EXPECT_NE(kept, before) << run.Output;
    // The refused step is not left on the row: 100 ms later it shows what
    // the set holds, as the page opened again does.
    EXPECT_EQ(RowValue(values[2], setting.Row), kept) << run.Output;
    EXPECT_EQ(RowValue(values[3], setting.Row), kept) << run.Output;
    EXPECT_NE(FormsReport(run.Output, 0).find(MessageBar), std::string::npos) << run.Output;
    EXPECT_TRUE(Shows(Reports(run.Output, "texts", "text: ").at(0), NotKept)) << run.Output;
}

INSTANTIATE_TEST_SUITE_P(
    Families, FullDiskSetting,
    testing::Values(SetThroughTheSet {"sound", "MenuSystem::SoundMenu", "MTS", ""},
                    SetThroughTheSet {"picture", "MenuSystem::DisplaySettingsMenu", "Auto Aspect", ""},
                    SetThroughTheSet {"time", "MenuSystem::LocalTimeMenu", "Time Zone", ""},
                    SetThroughTheSet {"device", "MenuSystem::AdvancedSoundSettingsMenu", "Voice Enhancement", ""},
                    SetThroughTheSet {"cec_tv_power", "MenuSystem::CECSetupMenu", "TV Auto Power", "key DOWN\n"},
                    SetThroughTheSet {"cec_standby", "MenuSystem::CECSetupMenu", "Auto Standby",
                                      "key DOWN\nkey DOWN\n"}),
    [](const testing::TestParamInfo<SetThroughTheSet>& info) { return info.param.Family; });

// The disk fills up 100 ms after the key: the set took the change and shows
// it, but its file is written half a second after the last change and that
// write fails. The viewer is told as of a refusal, the row shows again what
// the set holds (the value before the key), and so does the page opened
// again.
class FullDiskAfterTheKey : public testing::TestWithParam<SetThroughTheSet> {};

TEST_P(FullDiskAfterTheKey, AChangeTheLaterWriteLosesIsToldAndTheRowShowsWhatTheSetHolds)
{
    const SetThroughTheSet& setting = GetParam();
    const std::string open = std::string("open ") + setting.Page + "\nwait 500\n";
    const PlayedRun run = PlayOnSetUpSet(std::string(StartUpSettled) + open + setting.Reach +
                                             "values\nkey RIGHT\nwait 100\nvalues\ndisk full\nwait 900\nvalues\n"
                                             "forms\ntexts\nkey EXIT\nkey EXIT\nwait 7000\n" +
                                             open + "values\ndisk free\nquit\n",
                                         std::string("tvui-fulldisk-after-") + setting.Family + "-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_EQ(run.Output.find("not carried out"), std::string::npos) << run.Output;
    const auto values = Reports(run.Output, "values", "value: ");
    ASSERT_EQ(values.size(), 4u) << run.Output;
    const std::string before = RowValue(values[0], setting.Row);
    ASSERT_FALSE(before.empty()) << run.Output;
    EXPECT_NE(RowValue(values[1], setting.Row), before) << "the change is shown at once\n" << run.Output;
    EXPECT_EQ(RowValue(values[2], setting.Row), before) << run.Output;
    EXPECT_EQ(RowValue(values[3], setting.Row), before) << run.Output;
    EXPECT_NE(FormsReport(run.Output, 0).find(MessageBar), std::string::npos) << run.Output;
    EXPECT_TRUE(Shows(Reports(run.Output, "texts", "text: ").at(0), NotKept)) << run.Output;
}

INSTANTIATE_TEST_SUITE_P(
    Families, FullDiskAfterTheKey,
    testing::Values(SetThroughTheSet {"sound", "MenuSystem::SoundMenu", "MTS", ""},
                    SetThroughTheSet {"cec_enable", "MenuSystem::CECSetupMenu", "Enable HDMI-CEC Control", ""},
                    SetThroughTheSet {"cec_tv_power", "MenuSystem::CECSetupMenu", "TV Auto Power", "key DOWN\n"},
                    SetThroughTheSet {"cec_standby", "MenuSystem::CECSetupMenu", "Auto Standby",
                                      "key DOWN\nkey DOWN\n"},
                    // Speaker Preference is greyed until Amplifier Control is on.
                    SetThroughTheSet {"cec_speaker", "MenuSystem::CECSetupMenu", "Speaker Preference",
                                      "key DOWN\nkey DOWN\nkey DOWN\nkey RIGHT\nwait 1000\nkey DOWN\n"},
                    SetThroughTheSet {"rgb_range", "MenuSystem::HDMISettingsMenu", "RGB Range", "key DOWN\n"},
                    SetThroughTheSet {"ip_auto_setup", "Network::IPAddressSetupMenu", "Auto Setup", ""}),
    [](const testing::TestParamInfo<SetThroughTheSet>& info) { return info.param.Family; });

TEST(FullDiskScenario, AVolumeTheDiskCannotTakeIsToldAndStaysAsStored)
{
    // One step up is written; the next, on a full disk, is not.
    const std::string step = std::string(StartUpSettled) + "key VOLUME_UP\nwait 7000\n";
    const PlayedRun once = PlayOnSetUpSet(step + "quit\n", "tvui-fulldisk-once-");
    const PlayedRun run = PlayOnSetUpSet(
        step + "disk full\nkey VOLUME_UP\nwait 1000\nforms\ntexts\ndisk free\nkey EXIT\nwait 7000\nquit\n",
        "tvui-fulldisk-volume-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_EQ(run.Output.find("not carried out"), std::string::npos) << run.Output;
    EXPECT_NE(FormsReport(run.Output, 0).find(MessageBar), std::string::npos) << run.Output;
    EXPECT_TRUE(Shows(Reports(run.Output, "texts", "text: ").at(0), NotKept)) << run.Output;
    ASSERT_FALSE(SettingLine(once, "Volume").empty()) << TvSettings(once);
    EXPECT_EQ(SettingLine(run, "Volume"), SettingLine(once, "Volume")) << TvSettings(run);
}

TEST(FullDiskScenario, AVolumeStepTheLaterWriteLosesIsToldAndStaysAsStored)
{
    // One step up is written; the next is taken, and the disk fills up
    // before the set writes it.
    const std::string step = std::string(StartUpSettled) + "key VOLUME_UP\nwait 7000\n";
    const PlayedRun once = PlayOnSetUpSet(step + "quit\n", "tvui-fulldisk-once-");
    const PlayedRun run = PlayOnSetUpSet(step +
                                             "key VOLUME_UP\nwait 100\ndisk full\nwait 900\nforms\ntexts\n"
                                             "disk free\nkey EXIT\nwait 7000\nquit\n",
                                         "tvui-fulldisk-volume-after-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_EQ(run.Output.find("not carried out"), std::string::npos) << run.Output;
    EXPECT_NE(FormsReport(run.Output, 0).find(MessageBar), std::string::npos) << run.Output;
    EXPECT_TRUE(Shows(Reports(run.Output, "texts", "text: ").at(0), NotKept)) << run.Output;
    ASSERT_FALSE(SettingLine(once, "Volume").empty()) << TvSettings(once);
    EXPECT_EQ(SettingLine(run, "Volume"), SettingLine(once, "Volume")) << TvSettings(run);
}

// A disk that truly takes no writes, not the script's `disk full`: the
// simulated set's folder is a read-only bind mount in a mount namespace of
// the run's own (made with unshare, as a user namespace lets an ordinary
// user). The set takes the step, its write fails when it comes, and the
// viewer is told as of a refusal; the row and the page opened again show
// what the set holds. Where the machine allows no such namespace the test is
// skipped, saying so.
TEST(FullDiskScenario, OnAReadOnlyDiskAChangeIsToldAndTheRowShowsWhatTheSetHolds)
{
    const std::string unshare = "/usr/bin/unshare";
    if (::access(unshare.c_str(), X_OK) != 0 ||
        std::system("/usr/bin/unshare --user --map-root-user --mount true >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no mount namespace can be made here: the read-only disk is not tried";
    PlayedRun run;
    run.Folder = std::make_shared<TempFolder>("tvui-fulldisk-readonly-");
    const std::string dir = run.Folder->Path();
    run.Root = dir + "/root";
    run.Shots = dir + "/out";
    WriteSetUpSettings(run.Root);
    const std::string velk = run.Root + "/mnt/persistent/velk";
    std::filesystem::create_directories(velk);
    const std::string open = "open MenuSystem::SoundMenu\nwait 500\n";
    const std::string script = std::string(StartUpSettled) + open +
                               "values\nkey RIGHT\nwait 100\nvalues\nwait 900\nvalues\nforms\ntexts\n"
                               "key EXIT\nkey EXIT\nwait 7000\n" +
                               open + "values\nquit\n";
    std::ofstream(dir + "/play.keys") << script;
    const ProgramResult result = RunProgram(
        unshare, {"--user", "--map-root-user", "--mount", "sh", "-c",
                  "mount --bind \"$1\" \"$1\" && mount -o remount,bind,ro \"$1\" && shift && exec \"$@\"", "sh",
                  velk, BuiltFile("app/tvui"), "--headless", "--check", "--root", run.Root, "--keys",
                  dir + "/play.keys", "--shots", run.Shots});
    ASSERT_EQ(result.ExitCode, 0) << result.Output;
    EXPECT_EQ(CheckBreaches(result.Output), "") << result.Output;
    EXPECT_EQ(result.Output.find("not carried out"), std::string::npos) << result.Output;
    const auto values = Reports(result.Output, "values", "value: ");
    ASSERT_EQ(values.size(), 4u) << result.Output;
    const std::string before = RowValue(values[0], "MTS");
    ASSERT_FALSE(before.empty()) << result.Output;
    EXPECT_NE(RowValue(values[1], "MTS"), before) << "the change is shown at once\n" << result.Output;
    EXPECT_EQ(RowValue(values[2], "MTS"), before) << result.Output;
    EXPECT_EQ(RowValue(values[3], "MTS"), before) << result.Output;
    EXPECT_NE(FormsReport(result.Output, 0).find(MessageBar), std::string::npos) << result.Output;
    EXPECT_TRUE(Shows(Reports(result.Output, "texts", "text: ").at(0), NotKept)) << result.Output;
}

TEST(FullDiskScenario, RecordNowWithNoRoomOnTheDiskShowsTheDiskFullMessage)
{
    const PlayedRun run = PlayOnSetUpSet(std::string(StartUpSettled) +
                                             "disk full\nkey RECORD\nwait 500\nkey OK\nwait 1500\nforms\ntexts\n"
                                             "disk free\nquit\n",
                                         "tvui-fulldisk-record-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_EQ(run.Output.find("not carried out"), std::string::npos) << run.Output;
    EXPECT_NE(FormsReport(run.Output, 0).find(MessageBar), std::string::npos) << run.Output;
    EXPECT_TRUE(Shows(Reports(run.Output, "texts", "text: ").at(0), NoRoom)) << run.Output;
}

// The refusal over an open menu: Settings > Home Network, On with the disk
// full, on a set set up by keys. The notice is the highest form open and is
// read whole: all its text on screen and nothing of the menu drawn over it
// (the menu's help line lies under it, in white, brighter than any pixel of
// the notice).
TEST(FullDiskScenario, TheRefusalIsReadWholeOverAnOpenMenu)
{
    std::string keys = "key MENU\nwait 1000\n";
    for (int i = 0; i < 3; ++i)
        keys += "key DOWN\nwait 400\n";
    keys += "key OK\nwait 800\n";
    for (int i = 0; i < 7; ++i)
        keys += "key DOWN\nwait 300\n";
    const PlayedRun run = PlayScript(std::string(FirstTimeSetupKeys) + StartUpSettled + keys +
                                         "key OK\nwait 800\ndisk full\nkey DOWN\nwait 300\nkey OK\nwait 1000\n"
                                         "forms\ntexts\ntextfit\nfocus\nshot refused.png\ndisk free\nquit\n",
                                     false, "tvui-fulldisk-menu-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_EQ(run.Output.find("not carried out"), std::string::npos) << run.Output;
    const std::string forms = FormsReport(run.Output, 0);
    EXPECT_NE(forms.find("MenuSystem::ClassicOptionMenu"), std::string::npos) << run.Output;
    EXPECT_TRUE(Shows(Reports(run.Output, "texts", "text: ").at(0), NotKept)) << run.Output;
    EXPECT_NE(run.Output.find("textfit: 0 clipped\n"), std::string::npos) << run.Output;
    EXPECT_NE(run.Output.find("focus: MainApp::Standby > MainApp::ActiveApp > MenuSystem::MenuSystem > "
                              "MenuSystem::ClassicOptionMenu"),
              std::string::npos)
        << run.Output;

    std::smatch bar;
    const std::regex place(R"(NonMenuSystem::DirectMessageBar .* at \((\d+), (\d+)\) size (\d+) x (\d+))");
    ASSERT_TRUE(std::regex_search(forms, bar, place)) << forms;
    // Inside its frame.
    const int left = std::stoi(bar[1]) + 4, top = std::stoi(bar[2]) + 4;
    const int right = left + std::stoi(bar[3]) - 8, bottom = top + std::stoi(bar[4]) - 8;
    Resources::PngImage shot;
    ASSERT_TRUE(Resources::ReadPng(run.Shots + "/refused.png", shot));
    int white = 0, text = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const uint32_t pixel = shot.Argb[static_cast<size_t>(y * shot.Width + x)] & 0xFFFFFF;
            white += Near(pixel, 0xFFFFFF, 0x18);
            text += Near(pixel, 0xC8C8C8, 0x20);
        }
    EXPECT_EQ(white, 0) << "something of the menu is drawn over the notice";
    EXPECT_GT(text, 100) << "the notice's text is drawn";
}

}  // namespace
