// The simulated set's recorder and picture in a whole run, played on the
// program's virtual time: what ends up on the disk and on the screen.

#include "support/PlaySetUpSet.h"

#include "kit/resources/PngReader.h"
#include "kit/system/Paths.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

using namespace TestSupport;

// Plays `script` on a set in normal viewing with an empty USB disk.
PlayedRun PlayOnEmptyDisk(const std::string& script)
{
    // No key empties the stick a new set comes with: an empty one is plugged in instead.
    PlayedRun run = PlayScript(script, true, "tvui-recording-", {}, {},
                               [](const std::string& root) { Kit::MakeDirectories(root + "/mnt/removable/usba"); });
    EXPECT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_EQ(run.Output.find("not carried out"), std::string::npos) << run.Output;
    return run;
}

// Rows of the recordings table of a run's records.db: (channel, status).
std::vector<std::pair<std::string, int>> Recordings(const std::string& root)
{
    std::vector<std::pair<std::string, int>> rows;
    sqlite3* db = nullptr;
    const std::string file = root + "/mnt/persistent/velk/records.db";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        ADD_FAILURE() << "cannot open " << file;
        return rows;
    }
    sqlite3_stmt* query = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT major || '-' || minor, status FROM recorded ORDER BY id", -1, &query, nullptr) ==
        SQLITE_OK)
        while (sqlite3_step(query) == SQLITE_ROW)
            rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)),
                              sqlite3_column_int(query, 1));
    sqlite3_finalize(query);
    sqlite3_close(db);
    return rows;
}

TEST(RecordingScenario, ATimerRecordsItsShowOnce)
{
    // 7-1 tuned by its number, then RECORD and OK: a Once timer of half an
    // hour that records at once; the run goes on well past its end.
    const PlayedRun run = PlayOnEmptyDisk("wait 1000\nkey 7\nkey DOT\nkey 1\nkey OK\nwait 4000\nkey RECORD\n"
                                          "wait 500\nkey OK\nwait 2400000\nquit\n");
    EXPECT_EQ(Recordings(run.Root), (std::vector<std::pair<std::string, int>> {{"7-1", 19}})) << run.Output;
    EXPECT_TRUE(std::filesystem::exists(run.Root + "/mnt/removable/usba/rec0001.mpg"));
    EXPECT_TRUE(std::filesystem::exists(run.Root + "/mnt/removable/usba/rec0001.nav"));
}

TEST(RecordingScenario, ThePictureFollowsTheVideoWindow)
{
    // No key puts the main window at these bounds: the middleware's window is set by the script.
    const PlayedRun run =
        PlayOnEmptyDisk("wait 2000\nshot full.png\nvideowindow 10 324 366 206\nwait 500\nshot window.png\nquit\n");
    Resources::PngImage full, window;
    ASSERT_TRUE(Resources::ReadPng(run.Shots + "/full.png", full));
    ASSERT_TRUE(Resources::ReadPng(run.Shots + "/window.png", window));
    auto at = [](const Resources::PngImage& image, int x, int y) { return image.Argb[y * image.Width + x] & 0xFFFFFF; };
    // Full screen: the picture reaches the corners; in the window: only the
    // window shows it, black around.
    const int inside[][2] = {{20, 334}, {193, 427}, {365, 519}};
    const int outside[][2] = {{600, 100}, {900, 500}, {400, 400}, {193, 300}};
    for (const auto& p : inside) {
        EXPECT_NE(at(full, p[0], p[1]), 0u) << p[0] << "," << p[1];
        EXPECT_NE(at(window, p[0], p[1]), 0u) << p[0] << "," << p[1];
    }
    for (const auto& p : outside) {
        EXPECT_NE(at(full, p[0], p[1]), 0u) << p[0] << "," << p[1];
        EXPECT_EQ(at(window, p[0], p[1]), 0u) << p[0] << "," << p[1];
    }
}

// The recording history's panes on the disk a new set comes with: the Last 3
// Recordings pane over Upcoming Recordings lets nothing under it read through,
// and Recording History, its four shows deleted one by one, keeps no details
// of the last.
TEST(RecordingScenario, TheHistoryPanesHideWhatTheyCoverAndForgetADeletedShow)
{
    std::string keys = "key MENU\nwait 1000\n";
    for (int i = 0; i < 6; ++i)
        keys += "key DOWN\nwait 400\n";
    keys += "key OK\nwait 800\n";  // the Record menu
    // Back from Upcoming Recordings to the menu, one row down.
    std::string history = "key FUNC3\nwait 500\nkey BACK\nwait 1000\nkey DOWN\nwait 300\nkey OK\nwait 1500\n";
    for (int i = 0; i < 4; ++i)
        history += "key FUNC1\nwait 800\nkey LEFT\nkey OK\nwait 1500\n";
    const PlayedRun run = PlayScript(std::string(FirstTimeSetupKeys) + StartUpSettled + keys +
                                         "key DOWN\nwait 300\nkey DOWN\nwait 300\nkey OK\nwait 1500\n"
                                         "key FUNC3\nwait 1000\nforms\ntextfit\n" +
                                         history + "forms\ntexts\nquit\n",
                                     false, "tvui-recording-panes-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 0), "Record::ScheduledRecordDialog")) << run.Output;
    EXPECT_TRUE(Contains(run.Output, "textfit: 0 clipped\n")) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 1), "Record::RecordedShowsDialog")) << run.Output;
    const std::vector<std::string> texts = TextsReports(run.Output);
    ASSERT_EQ(texts.size(), 1u) << run.Output;
    // The disk's recordings are of these two channels; none is left to show.
    EXPECT_FALSE(Contains(texts[0], "text: \"KNBC-HD\"")) << texts[0];
    EXPECT_FALSE(Contains(texts[0], "text: \"TV-MA-L-S-V\"")) << texts[0];
    EXPECT_FALSE(Contains(texts[0], "A drama for mature audiences.")) << texts[0];
}

}  // namespace
