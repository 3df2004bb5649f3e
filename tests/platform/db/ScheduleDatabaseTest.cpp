/*
 * Checks the schedule and guide calls of the database layer by writing through them and reading
 * back through others. Record builds the entry that most schedule tests insert, and the timer id
 * given to it is the handle for later updates. The calls share one Database instance, and closing
 * it makes the next call open the file again. Each test has a fresh root folder, but tests that
 * loop over cases must empty the schedule themselves.
 */
#include "PlatformTestFixture.h"

#include "platform/db/Database.h"
#include "platform/db/Db.h"
#include "platform/velk/VelkRecording.h"

#include <cstddef>
#include <cstring>
#include <filesystem>

namespace {

using namespace PlatformTest;

// Stops the build if the record's layout shifts. StartTm holds 11 four-byte words, so it runs from
// 12 to 12 + 44 = 56, where Duration begins.
static_assert(sizeof(DbScheduleRecord) == 104);
static_assert(offsetof(DbScheduleRecord, StartTm) == 12 && offsetof(DbScheduleRecord, Duration) == 56);
static_assert(offsetof(DbScheduleRecord, ChannelMajor) == 68 && offsetof(DbScheduleRecord, MapId) == 92);

class PlatformScheduleDatabaseTest : public Fixture {
protected:
    // A recording of 7-1 on Sunday 2 June 2013 at 20:00, one hour.
    static DbScheduleRecord Record(int32_t timerId)
    {
        DbScheduleRecord record {};
        record.TimerId = timerId;
        record.Enabled = 1;
        // The order is that of struct tm: 20:00:00 on day 2, month 5 counted from 0 for June, year
        // 113 for 2013 - 1900, weekday 0 for Sunday, day 152 of the year counted from 0, summer
        // time on.
        const int32_t start[11] = {0, 0, 20, 2, 5, 113, 0, 152, 1, 0, 0};
        std::memcpy(record.StartTm, start, sizeof start);
        record.Duration = 3600;
        record.ChannelMajor = 7;
        record.ChannelMinor = 1;
        record.TimesType = 4;
        record.SourceType = 2;
        return record;
    }
};

TEST_F(PlatformScheduleDatabaseTest, ScheduleAndPowerDownStatusSurviveAReopen)
{
    ASSERT_EQ(DB_Insert_Scheduled_Data(Record(5), 0, 0, "KABC-HD", "Sunday Movie", "An action film."), DB_OK);
    ASSERT_EQ(DB_Update_PowerDown_Status(1), DB_OK);
    ASSERT_EQ(DB_CheckOut_Timer(6), DB_OK);
    // Forces the reads below to reopen the file, so they can return only what was really stored.
    Sim::Database::Instance().Close();

    DbScheduledShow show;
    // Filled with a pattern so that a field the call leaves unwritten cannot pass for a zero or an
    // empty text.
    std::memset(&show, 0xAA, sizeof show);
    ASSERT_EQ(DB_Get_First_Scheduled_Show(0, &show), DB_OK);
    EXPECT_EQ(show.ChannelMajor, 7);
    EXPECT_EQ(show.ChannelMinor, 1);
    EXPECT_EQ(show.TimerId, 5);
    // The wall-clock time is counted as if it were UTC, with no zone or summer time shift: 15858
    // days * 86400 + 20 * 3600.
    EXPECT_EQ(show.Start, 1370203200);  // 2 June 2013 20:00 as calendar seconds
    EXPECT_EQ(show.Duration, 3600);
    EXPECT_EQ(show.RecordType, 4);
    EXPECT_EQ(show.Status, 18);  // will record
    EXPECT_EQ(show.ScheduleFlag, 1);
    EXPECT_STREQ(show.Title, "Sunday Movie");
    EXPECT_STREQ(show.Station, "KABC-HD");
    EXPECT_EQ(DB_Get_Scheduled_Show_Next(show.Start, show.ScheduleKey, &show), DB_NOT_FOUND);

    int32_t status = 0;
    ASSERT_EQ(DB_Get_PowerDown_Status(&status), DB_OK);
    EXPECT_EQ(status, 1);
    int32_t freeId = 0;
    ASSERT_EQ(DB_Get_TimerId(&freeId), DB_OK);
    EXPECT_EQ(freeId, 1);  // 5 is scheduled and 6 checked out, 1 is free
}

TEST_F(PlatformScheduleDatabaseTest, PastOneOffEntriesArePurgedByTheirRepeatType)
{
    struct Case {
        const char* Name;
        int32_t TimesType;  // after the update
        bool Kept;
    };
    const Case cases[] = {
        {"still Once", 4, false},
        {"none", 0, false},
        {"changed to every day", 1, true},
        {"changed to weekly", 5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        DbScheduleRecord record = Record(5);
        record.DaysOfWeek = 1;  // the Sunday it was made for
        ASSERT_EQ(DB_Insert_Scheduled_Data(record, 0, 0, "KABC-HD", "Sunday Movie", ""), DB_OK);
        ASSERT_EQ(DB_Update_Scheduled_Show_Dayofweek(5, c.TimesType), DB_OK);
        // The limit is 20:01, one minute after the start, while the hour's show would still be
        // running: the purge goes by start time, not by end.
        ASSERT_EQ(DB_Delete_Scheduled_Event_Via_Starttime(1370203200 + 60), DB_OK);
        DbScheduledShow show {};
        EXPECT_EQ(DB_Get_First_Scheduled_Show(0, &show) == DB_OK, c.Kept);
        ASSERT_EQ(DB_Delete_Scheduled_Event_Via_Starttime(2000000000), DB_OK);
        int32_t key = 0;
        // A repeating entry survives even the late purge above, so it is deleted by its key to let
        // the next case insert timer 5 again. For a purged entry there is no key to find.
        if (DB_Get_ScheduledID(5, &key) == DB_OK) {
            ASSERT_EQ(VELK_Delete_Scheduled_Show(key), 0);
        }
    }
}

TEST_F(PlatformScheduleDatabaseTest, FieldUpdatesChangeOnlyTheirField)
{
    ASSERT_EQ(DB_Insert_Scheduled_Data(Record(3), 0, 0, "KABC-HD", "Old", ""), DB_OK);
    ASSERT_EQ(DB_Update_Scheduled_Show_Title(3, "New title"), DB_OK);
    ASSERT_EQ(DB_Update_Scheduled_Show_Channel(3, 4, 1), DB_OK);
    // A missing entry and an unacceptable argument are told apart by their codes, and neither call
    // may disturb timer 3.
    EXPECT_EQ(DB_Update_Scheduled_Show_Active(9, 0), DB_NOT_FOUND);
    EXPECT_EQ(DB_Update_Scheduled_Show_Duration(40, 10), DB_ARGUMENT);
    char title[8];
    ASSERT_EQ(DB_Get_Title_By_TimerID(3, title, sizeof title), DB_OK);
    // The 8 bytes hold 7 characters and the closing zero.
    EXPECT_STREQ(title, "New tit");  // cut to the buffer
    DbScheduledShow show {};
    ASSERT_EQ(DB_Get_First_Scheduled_Show(0, &show), DB_OK);
    EXPECT_EQ(show.ChannelMajor, 4);
    EXPECT_EQ(show.Duration, 3600);
}

TEST_F(PlatformScheduleDatabaseTest, TextFromOutsideIsStoredAsTextNotAsSql)
{
    // Pasted into an SQL statement, the quote and bracket would end the value and the rest would
    // run as a command. Getting the title back unchanged shows that it was handled as plain data.
    const char* hostile = "x'); DROP TABLE scheduled; --";
    ASSERT_EQ(DB_Insert_Scheduled_Data(Record(2), 0, 0, hostile, hostile, hostile), DB_OK);
    DbScheduledShow show {};
    ASSERT_EQ(DB_Get_First_Scheduled_Show(0, &show), DB_OK);
    EXPECT_STREQ(show.Title, hostile);
}

TEST_F(PlatformScheduleDatabaseTest, DatabaseThatCannotBeOpenedFailsEveryCall)
{
    // An open database would go on working, so it is closed first. The folder at its path then
    // makes each new attempt to open it fail.
    Sim::Database::Instance().Close();
    std::filesystem::create_directories(Sim::Database::Path());  // a folder where the file should be
    int32_t status = 0;
    EXPECT_EQ(DB_Get_PowerDown_Status(&status), DB_ERROR);
    EXPECT_EQ(DB_Update_System_Log(3), DB_ERROR);
    EXPECT_EQ(DB_Insert_Scheduled_Data(Record(2), 0, 0, "", "", ""), DB_ERROR);
    DbScheduledShow show {};
    EXPECT_EQ(DB_Get_First_Scheduled_Show(0, &show), DB_ERROR);
    int32_t valid = 0, id = 0;
    char text[VELK_DB_TIME_TEXT_SIZE];
    EXPECT_NE(velk_get_db_status(&valid, &id, text), 0);
}

TEST_F(PlatformScheduleDatabaseTest, GuideGivesTheShowOnAirAndPagesForward)
{
    // 1 June 2013, 12:10 local time: "Midday News" runs on 2-1 from 12:00.
    const int32_t at = 1370088600;
    DbProgramInfo info {};
    ASSERT_EQ(DB_Get_Program_Info(2, 1, at, 0, 0, &info), DB_OK);
    EXPECT_STREQ(info.Title, "Midday News");
    EXPECT_EQ(info.Start, 1370088000);
    // Minutes here, unlike the seconds in a scheduled show's Duration.
    EXPECT_EQ(info.Duration, 30);
    // The start of the programme just read is the position to go on from, so repeating this call
    // walks through the guide.
    ASSERT_EQ(DB_Get_Program_Info_Next(2, 1, info.Start, 0, 0, &info), DB_OK);
    EXPECT_STREQ(info.Title, "Afternoon Stories");
    EXPECT_EQ(DB_Get_Program_Info(99, 1, at, 0, 0, &info), DB_NOT_FOUND);

    int32_t count = 0;
    std::vector<int32_t> ids(DB_MAX_THEME_PROGRAMS);
    ASSERT_EQ(DB_Get_All_Theme_Counts("Movie", 0, 0, at, &count, ids.data(), 0), DB_OK);
    // Must hold before ids[0] is used, since an empty result leaves no valid id there.
    ASSERT_GT(count, 0);
    DbThemeProgram program {};
    ASSERT_EQ(DB_Get_Theme_Program_Info(ids[0], "Movie", &program), DB_OK);
    EXPECT_STREQ(program.Theme, "Movie");
}

TEST_F(PlatformScheduleDatabaseTest, ATransactionInsideAnotherIsUndoneAloneOrKeptWithIt)
{
    auto& database = Sim::Database::Instance();
    // TimersKept follows from which level is undone. An inner failure removes only timer 2 and
    // leaves 1 entry, while an outer failure also takes back the inner entry that had already
    // succeeded, leaving 0.
    const struct {
        const char* Name;
        bool InnerSucceeds;
        bool OuterSucceeds;
        int TimersKept;
    } cases[] = {
        {"both succeed", true, true, 2},
        {"the inner one fails", false, true, 1},
        {"the outer one fails after the inner one", true, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Empties the table so that the count at the end covers this case alone and timers 1 and 2
        // can be inserted again.
        ASSERT_TRUE(database.Transaction(
            [] { return Sim::Database::Statement(Sim::Database::Instance(), "DELETE FROM scheduled").Execute(); }));
        const bool outer = database.Transaction([&] {
            EXPECT_EQ(DB_Insert_Scheduled_Data(Record(1), 0, 0, "KABC-HD", "Outer", ""), DB_OK);
            // The value the function returns decides whether its work is kept, and Transaction
            // passes it on to the caller.
            const bool inner = database.Transaction([&] {
                EXPECT_EQ(DB_Insert_Scheduled_Data(Record(2), 0, 0, "KABC-HD", "Inner", ""), DB_OK);
                return c.InnerSucceeds;
            });
            EXPECT_EQ(inner, c.InnerSucceeds);
            return c.OuterSucceeds;
        });
        EXPECT_EQ(outer, c.OuterSucceeds);
        Sim::Database::Statement count(database, "SELECT COUNT(*) FROM scheduled");
        ASSERT_TRUE(count.Next());
        EXPECT_EQ(count.Int(0), c.TimersKept);
    }
}

}  // namespace
