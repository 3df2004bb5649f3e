// The recording disk as a viewer meets it on a set taken through first-time
// setup by keys: a stick pulled out is no disk to the quick menu, the system
// information and the record key until it is plugged in again; and deleting
// an entry of the Recording History leaves the recording in the recordings
// list and its files on the stick, also after a restart.

#include "support/PlaySetUpSet.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

using namespace TestSupport;

// The recordings the set's database lists, by id.
std::set<int64_t> RecordingIds(const PlayedRun& run)
{
    std::set<int64_t> ids;
    sqlite3* db = nullptr;
    const std::string path = run.Root + "/mnt/persistent/velk/records.db";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT id FROM recorded", -1, &query, nullptr) == SQLITE_OK)
            while (sqlite3_step(query) == SQLITE_ROW)
                ids.insert(sqlite3_column_int64(query, 0));
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return ids;
}

// The recordings' files on the stick (recNNNN.mpg and .nav).
std::set<std::string> StickRecordingFiles(const PlayedRun& run)
{
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(run.Root + "/mnt/removable/usba")) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("rec", 0) == 0)
            files.insert(name);
    }
    return files;
}

// The files of the four recordings a new set's stick holds.
const std::set<std::string> SeededFiles = {"rec0001.mpg", "rec0001.nav", "rec0002.mpg", "rec0002.nav",
                                           "rec0003.mpg", "rec0003.nav", "rec0004.mpg", "rec0004.nav"};

// The report of one kind number `which` (0 the first), as ReportItems gives it.
std::string Rows(const PlayedRun& run, int which)
{
    return ReportItems(run.Output, "rows", "row: ", which);
}

std::string Texts(const PlayedRun& run, int which)
{
    return ReportItems(run.Output, "texts", "text: ", which);
}

// The quick menu opened and its rows listed, the System Info row opened
// (`downs` rows down from where the menu opens: its first row on a new set,
// the row chosen last afterwards), then paged to its last page, where the
// USB disk's lines are.
std::string SystemInfoFromQuick(int downs)
{
    std::string keys = "key QUICK\nwait 800\nrows\n";
    for (int i = 0; i < downs; ++i)
        keys += "key DOWN\nwait 300\n";
    keys += "focus\nkey OK\nwait 1500\n";
    for (int page = 0; page < 6; ++page)
        keys += "key NEXT\nwait 200\n";
    return keys + "wait 300\ntexts\nkey EXIT\nwait 800\n";
}

TEST(StickAndHistoryScenario, APulledStickIsNoDiskUntilItIsPluggedInAgain)
{
    const PlayedRun run =
        PlayScript(std::string(FirstTimeSetupKeys) + StartUpSettled +
                       // The stick in: its row in the quick menu.
                       "key QUICK\nwait 800\nrows\nkey EXIT\nwait 800\n"
                       // Pulled: the quick menu, the system information, RECORD and Record now.
                       "media remove usba\nwait 1000\n" +
                       SystemInfoFromQuick(4) +
                       "key RECORD\nwait 800\nforms\nkey OK\nwait 1500\nforms\ntexts\nkey EXIT\nwait 800\n"
                       // Plugged in again: the row and the disk's figures are back.
                       "media insert usba\nwait 1000\n" +
                       SystemInfoFromQuick(0) + "quit\n",
                   false, "tvui-pulled-stick-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_FALSE(Contains(run.Output, "not carried out")) << run.Output;

    constexpr const char* DiskRow = "QuickMenu::QuickMenuItem \"USB Disk Status\"";
    EXPECT_TRUE(Contains(Rows(run, 0), DiskRow)) << run.Output;
    EXPECT_FALSE(Contains(Rows(run, 1), DiskRow)) << Rows(run, 1);
    EXPECT_TRUE(Contains(Rows(run, 1), "\"System Info\"")) << Rows(run, 1);
    EXPECT_TRUE(Contains(Rows(run, 2), DiskRow)) << Rows(run, 2);
    const std::string systemInfo = "focus: MainApp::Standby > MainApp::ActiveApp > NonMenuSystem::NonMenuSystem > "
                                   "QuickMenu::QuickMenu > QuickMenu::QuickMenuItem \"System Info\"\n";
    const size_t first = run.Output.find(systemInfo);
    ASSERT_NE(first, std::string::npos) << run.Output;
    EXPECT_NE(run.Output.find(systemInfo, first + 1), std::string::npos) << run.Output;

    // The system information of the pulled stick, then of the stick again.
    const std::string pulled = Texts(run, 0);
    EXPECT_TRUE(Contains(pulled, "\"  File System: Unknown\"")) << pulled;
    EXPECT_TRUE(Contains(pulled, "\"  Total Space: 0MB\"")) << pulled;
    const std::string back = Texts(run, 2);
    EXPECT_TRUE(Contains(back, "\"  File System: vfat\"")) << back;
    EXPECT_TRUE(Contains(back, "\"  Total Space: 131072MB\"")) << back;

    // RECORD opens the record options; Record now gets the no-disk message
    // and records nothing.
    EXPECT_TRUE(Contains(FormsReport(run.Output, 0), "Record::RecordOptionsDialog")) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 1), "NonMenuSystem::DirectMessageBar")) << run.Output;
    EXPECT_TRUE(Contains(Texts(run, 1), "\"No USB Disk is detected, this function is not available.\""))
        << Texts(run, 1);
    EXPECT_EQ(RecordingIds(run), (std::set<int64_t> {1, 2, 3, 4}));
    EXPECT_EQ(StickRecordingFiles(run), SeededFiles);
}

// Record menu, Recording History, red key, Yes: the entry leaves the
// history; the recordings list (the yellow key) still has all four
// recordings and the stick all their files. After a restart the history
// still lacks the entry and the recordings are all there.
TEST(StickAndHistoryScenario, DeletingAHistoryEntryKeepsTheRecordingAndItsFiles)
{
    // The main menu opens on its first item; up goes round to Record.
    const std::string history = "key MENU\nwait 1000\nkey UP\nwait 400\nfocus\nkey OK\nwait 600\nkey DOWN\nwait 400\n"
                                "key DOWN\nwait 400\nkey DOWN\nwait 400\nkey OK\nwait 1000\nforms\nrows\n";
    const PlayedRun run = PlayScript(std::string(FirstTimeSetupKeys) + StartUpSettled + history +
                                         "key FUNC1\nwait 500\nkey LEFT\nwait 300\nfocus\nkey OK\nwait 1000\nrows\n"
                                         "key EXIT\nwait 1000\nkey FUNC4\nwait 2000\nforms\nrows\nquit\n",
                                     false, "tvui-history-");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_FALSE(Contains(run.Output, "not carried out")) << run.Output;
    EXPECT_TRUE(Contains(run.Output, "MenuSystem::ClassicMainMenuItem \"Record\"\n")) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 0), "Record::RecordedShowsDialog")) << run.Output;
    EXPECT_TRUE(Contains(run.Output, "rows: 4 in ListForm::RecordedShowsList\n")) << run.Output;
    EXPECT_TRUE(Contains(run.Output, "NonMenuSystem::ConfirmMultiOptionDialog > RuziRiv::Button \"Yes\"\n"))
        << run.Output;
    EXPECT_TRUE(Contains(run.Output, "rows: 3 in ListForm::RecordedShowsList\n")) << run.Output;
    EXPECT_TRUE(Contains(FormsReport(run.Output, 1), "Record::RecordPlaybackDialog")) << run.Output;
    EXPECT_TRUE(Contains(run.Output, "rows: 4 in ListForm::RecordPlaybackList\n")) << run.Output;
    EXPECT_EQ(RecordingIds(run), (std::set<int64_t> {1, 2, 3, 4}));
    EXPECT_EQ(StickRecordingFiles(run), SeededFiles);

    // The main menu opens where it was left, on Record; the record menu on
    // its second row, two above Recording History.
    const PlayedRun again = PlayAgain(run, std::string(StartUpSettled) +
                                               "key MENU\nwait 1000\nfocus\nkey OK\nwait 600\nkey DOWN\nwait 400\n"
                                               "key DOWN\nwait 400\nfocus\nkey OK\nwait 1000\nrows\nkey EXIT\n"
                                               "wait 1000\nkey FUNC4\nwait 2000\nrows\nquit\n");
    ASSERT_EQ(again.ExitCode, 0) << again.Output;
    EXPECT_TRUE(Contains(again.Output, "MenuSystem::ClassicMainMenuItem \"Record\"\n")) << again.Output;
    EXPECT_TRUE(Contains(again.Output, "MenuSystem::ClassicSubMenuItem \"Recording History\"\n")) << again.Output;
    EXPECT_TRUE(Contains(again.Output, "rows: 3 in ListForm::RecordedShowsList\n")) << again.Output;
    EXPECT_TRUE(Contains(again.Output, "rows: 4 in ListForm::RecordPlaybackList\n")) << again.Output;
    EXPECT_EQ(StickRecordingFiles(again), SeededFiles);
}

}  // namespace
