// Playing back the seeded recordings in a whole run: the list with its
// preview, the full-screen player and back, deleting a recording with its
// index file, and the viewer's channel again after exit.

#include "support/PlaySetUpSet.h"
#include "support/Shots.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace TestSupport;

// The file of every row of the recordings table.
std::set<std::string> RecordedFiles(const std::string& root)
{
    std::set<std::string> files;
    sqlite3* db = nullptr;
    const std::string path = root + "/mnt/persistent/velk/records.db";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT path FROM recorded", -1, &query, nullptr) == SQLITE_OK)
            while (sqlite3_step(query) == SQLITE_ROW)
                files.insert(std::filesystem::path(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)))
                                 .filename()
                                 .string());
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return files;
}

// The resume points (seconds) of the recordings that have one.
std::vector<int64_t> ResumePoints(const std::string& root)
{
    std::vector<int64_t> points;
    sqlite3* db = nullptr;
    const std::string path = root + "/mnt/persistent/velk/records.db";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT position FROM recorded WHERE position > 0", -1, &query, nullptr) ==
            SQLITE_OK)
            while (sqlite3_step(query) == SQLITE_ROW)
                points.push_back(sqlite3_column_int64(query, 0));
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return points;
}

// How many pixels of `box` differ between two shots.
int ChangedPixels(const std::string& first, const std::string& second, Kit::Rect box)
{
    Resources::PngImage a, b;
    if (!Resources::ReadPng(first, a) || !Resources::ReadPng(second, b))
        return -1;
    int changed = 0;
    for (int y = box.Top; y < box.Bottom; ++y)
        for (int x = box.Left; x < box.Right; ++x)
            changed += a.Argb[static_cast<size_t>(y * a.Width + x)] != b.Argb[static_cast<size_t>(y * b.Width + x)];
    return changed;
}

TEST(RecordPlaybackScenario, TheListPreviewsPlaysFullScreenAndDeletes)
{
    const PlayedRun run = PlayOnSetUpSet(std::string(StartUpSettled) +
                                         "open Record::RecordPlaybackDialog\nshot open.png\nwait 1500\nforms\n"
                                         "shot preview.png\nkey OK\nwait 500\nforms\nkey BACK\nwait 1000\nforms\n"
                                         "key FUNC1\nwait 500\nkey LEFT\nkey OK\nwait 1000\nforms\nkey EXIT\n"
                                         "wait 1000\nforms\nquit\n");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_EQ(run.Output.find("not carried out"), std::string::npos) << run.Output;
    EXPECT_NE(FormsReport(run.Output, 0).find("Record::RecordPlaybackDialog winid 0x1200003B layer 0x1"),
              std::string::npos)
        << run.Output;
    EXPECT_GT(ChangedPixels(run.Shots + "/open.png", run.Shots + "/preview.png", {465, 86, 865, 311}), 1000);
    EXPECT_NE(FormsReport(run.Output, 1).find("Record::RecordPlaybackFullScreenDialog winid 0x1200003C"),
              std::string::npos)
        << run.Output;
    EXPECT_NE(FormsReport(run.Output, 2).find("Record::RecordPlaybackDialog winid 0x1200003B"), std::string::npos)
        << run.Output;
    EXPECT_NE(FormsReport(run.Output, 3).find("Record::RecordPlaybackDialog"), std::string::npos) << run.Output;
    EXPECT_EQ(FormsReport(run.Output, 4).find("Record::RecordPlaybackDialog"), std::string::npos) << run.Output;

    // One recording is gone from the database and the disk, with its index
    // file; the other three stay with theirs.
    const std::set<std::string> recorded = RecordedFiles(run.Root);
    EXPECT_EQ(recorded.size(), 3u);
    std::set<std::string> recordings, indexes;
    for (const auto& entry : std::filesystem::directory_iterator(run.Root + "/mnt/removable/usba")) {
        // The disk also holds the media folders; only recordings count.
        const std::filesystem::path file = entry.path().filename();
        if (file.extension() == ".nav")
            indexes.insert(file.stem().string());
        else if (file.extension() == ".mpg")
            recordings.insert(file.stem().string());
    }
    EXPECT_EQ(recordings.size(), 3u);
    EXPECT_EQ(recordings, indexes);
    for (const std::string& file : recorded)
        EXPECT_EQ(recordings.count(std::filesystem::path(file).stem().string()), 1u) << file;
    // Exit put the viewer's channel back on the whole screen.
    EXPECT_NE(TvSettings(run).find("window 0 0 2 1 "), std::string::npos) << TvSettings(run);
}

// A recording played 20 s full screen and stopped keeps its resume point:
// the list's preview, EXIT, BACK, or DOWN and UP in the list leave it, and
// the recording offers the play options each time it is chosen again, also
// after a restart. The set is a new one taken through first-time setup.
TEST(RecordPlaybackScenario, AResumePointSurvivesThePreviewLeavingTheListAndARestart)
{
    const std::string chooseFirst = "key FUNC4\nwait 2000\nkey OK\nwait 1000\nforms\n";
    const PlayedRun run =
        PlayScript(std::string(FirstTimeSetupKeys) + StartUpSettled +
                       "key FUNC4\nwait 2000\nkey OK\nwait 20000\nkey STOP\nwait 1000\n"
                       "key EXIT\nwait 1000\n" +
                       chooseFirst + "texts\nkey BACK\nwait 1000\nkey BACK\nwait 1000\n" + chooseFirst +
                       "key BACK\nwait 1000\nkey DOWN\nwait 1000\nkey UP\nwait 1000\nkey OK\n"
                       "wait 1000\nforms\nquit\n",
                   false, "tvui-resume-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    constexpr const char* PlayOptions = "Record::PlayOptionsDialog";
    for (int which = 0; which < 3; ++which)
        EXPECT_TRUE(Contains(FormsReport(run.Output, which), PlayOptions)) << which << "\n" << run.Output;
    EXPECT_TRUE(Contains(run.Output, "text: \"Resume from last position\"\n")) << run.Output;
    EXPECT_EQ(ResumePoints(run.Root), std::vector<int64_t> {20});

    const PlayedRun restarted = PlayAgain(run, std::string(StartUpSettled) + chooseFirst + "quit\n");
    ASSERT_EQ(restarted.ExitCode, 0) << restarted.Output;
    EXPECT_TRUE(Contains(FormsReport(restarted.Output, 0), PlayOptions)) << restarted.Output;
}

// The "picture:" lines of a run, in order.
std::vector<std::string> Pictures(const std::string& output)
{
    std::vector<std::string> pictures;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("picture: ", 0) == 0)
            pictures.push_back(line);
    return pictures;
}

TEST(RecordPlaybackScenario, TheYellowKeyAndAPulledDiskEndTheRecordingsOnTheViewersChannel)
{
    // The yellow key opens the recordings of the one disk and, in the list,
    // clears everything; then the disk is pulled while a recording plays full
    // screen.
    const PlayedRun run = PlayOnSetUpSet(std::string(StartUpSettled) +
                                         "picture\nkey FUNC4\nwait 2000\nforms\npicture\nkey FUNC4\nwait 1000\n"
                                         "forms\npicture\nkey FUNC4\nwait 2000\nkey OK\nwait 1000\nforms\n"
                                         "media remove usba\nwait 1000\nforms\npicture\nquit\n");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_EQ(run.Output.find("not carried out"), std::string::npos) << run.Output;
    const std::vector<std::string> pictures = Pictures(run.Output);
    ASSERT_EQ(pictures.size(), 4u) << run.Output;
    EXPECT_NE(FormsReport(run.Output, 0).find("Record::RecordPlaybackDialog"), std::string::npos) << run.Output;
    EXPECT_NE(pictures[1], pictures[0]) << "the list previews a recording";
    EXPECT_EQ(FormsReport(run.Output, 1).find("Record::"), std::string::npos) << run.Output;
    EXPECT_EQ(pictures[2], pictures[0]);
    EXPECT_NE(FormsReport(run.Output, 2).find("Record::RecordPlaybackFullScreenDialog"), std::string::npos)
        << run.Output;
    const std::string pulled = FormsReport(run.Output, 3);
    EXPECT_EQ(pulled.find("Record::"), std::string::npos) << pulled;
    EXPECT_NE(pulled.find("NonMenuSystem::DirectMessageBar"), std::string::npos) << pulled;
    EXPECT_EQ(pictures[3], pictures[0]);
}

}  // namespace
