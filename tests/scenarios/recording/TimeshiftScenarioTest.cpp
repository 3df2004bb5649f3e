// The timeshift banner and formatting the USB disk in whole runs.

#include "support/PlaySetUpSet.h"
#include "support/Shots.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace {

using namespace TestSupport;

int RecordedRows(const std::string& root)
{
    // Stays -1 if the open, the prepare or the step fails, so an unreadable database can't pass
    // for an empty table, which gives 0.
    int rows = -1;
    sqlite3* db = nullptr;
    const std::string path = root + "/mnt/persistent/velk/records.db";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM recorded", -1, &query, nullptr) == SQLITE_OK &&
            sqlite3_step(query) == SQLITE_ROW)
            rows = sqlite3_column_int(query, 0);
        // Finalizing comes before closing, since SQLite refuses to close a connection with a live
        // statement; a null statement is harmless here.
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return rows;
}

TEST(TimeshiftScenario, TheBannerShowsWhileTimeshiftingAndComesBackWithTheTrickKeys)
{
    // The three `forms` reports catch the banner one second after OK, six seconds later when it
    // has gone by itself, and after PAUSE has brought it back.
    const PlayedRun run =
        PlayOnSetUpSet(std::string(StartUpSettled) + "shot a.png\nkey FUNC1\nkey OK\nwait 1000\nforms\nshot b.png\n"
                                                     "wait 6000\nforms\nkey PAUSE\nwait 500\nforms\nquit\n");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_NE(FormsReport(run.Output, 0).find("Record::TimeshiftStatusDialog winid 0x02000035 layer 0x20"),
              std::string::npos)
        << run.Output;
    const Kit::Rect changed = Changed(run.Shots + "/a.png", run.Shots + "/b.png");
    // These four bounds ask for overlap, not containment: a change spanning 0 to 100 across would
    // fail, as 100 is not beyond 119.
    EXPECT_LT(changed.Left, 841);
    EXPECT_GT(changed.Right, 119);
    EXPECT_LT(changed.Top, 520);
    EXPECT_GT(changed.Bottom, 360);
    EXPECT_EQ(FormsReport(run.Output, 1).find("Record::TimeshiftStatusDialog"), std::string::npos) << run.Output;
    EXPECT_NE(FormsReport(run.Output, 2).find("Record::TimeshiftStatusDialog"), std::string::npos) << run.Output;
}

TEST(DiskToolsScenario, FormattingEmptiesTheDiskWhileEveryKeyWaits)
{
    // EXIT is pressed while the format is under way; the status dialog still being there four
    // seconds later shows that the key did not close it.
    const PlayedRun run = PlayOnSetUpSet(std::string(StartUpSettled) +
                                         "open Record::USBDiskFormatDialog\nwait 300\nkey LEFT\nkey OK\nwait 300\n"
                                         "shot busy.png\nkey EXIT\nwait 4000\nforms\nshot done.png\nquit\n");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_NE(FormsReport(run.Output, 0).find("Record::USBDiskFormatStatusDialog"), std::string::npos) << run.Output;
    const std::string disk = run.Root + "/mnt/removable/usba";
    // Asserted first because `is_empty` throws on a missing path.
    ASSERT_TRUE(std::filesystem::is_directory(disk));
    EXPECT_TRUE(std::filesystem::is_empty(disk));
    EXPECT_EQ(RecordedRows(run.Root), 0);
    // Above the help bar, only the notice changed: the result replaced the
    // progress line and the OK button appeared under it.
    const Kit::Rect changed = Changed(run.Shots + "/busy.png", run.Shots + "/done.png", {0, 0, 960, 500});
    // Two identical shots would mean that the result never replaced the progress line.
    EXPECT_FALSE(changed.IsEmpty());
    // Here the change must lie wholly between 289 and 671, unlike the overlap asked of the banner.
    EXPECT_GE(changed.Left, 289);
    EXPECT_LE(changed.Right, 671);
}

}  // namespace
