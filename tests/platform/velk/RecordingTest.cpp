#include "PlatformTestFixture.h"

#include "kit/system/Paths.h"
#include "platform/db/Database.h"
#include "platform/db/Db.h"
#include "platform/velk/Velk.h"

#include <sqlite3.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace PlatformTest;

class PlatformRecordingTest : public AwakeFixture {
protected:
    std::vector<std::vector<uint8_t>> RecordStatuses() const
    {
        std::vector<std::vector<uint8_t>> found;
        for (const auto& event : ReceivedEvents())
            if (event.Type == VelkEvent::RecordStatus)
                found.push_back(event.Payload);
        return found;
    }
};

TEST_F(PlatformRecordingTest, WithoutAUsbDiskARecordingIsRefused)
{
    EXPECT_NE(VELK_RECORDING_START_WITH_TRY(0, 7, 1, 0, 5), 0);
    Sim::TestMode::RunDue();
    ASSERT_EQ(RecordStatuses().size(), 1u);
    EXPECT_EQ(RecordStatuses()[0], Words({0, 0, 4}));
}

TEST_F(PlatformRecordingTest, TimerRecordsItsShowAndTheRecordingIsListedAfterwards)
{
    std::filesystem::create_directories(Kit::ResolvePath("/mnt/removable/usba"));
    // A set in standby records its timers unasked (a set that is on leaves a
    // warned showing to the program's answer).
    Sim::GoToStandby(1);
    // A one-off timer on 7-1 starting two minutes from now, for five minutes.
    VelkTime now {};
    ASSERT_EQ(VELK_GetLocalTime(&now), 0);
    VelkTimerRecord timer {};
    timer.Enabled = 1;
    timer.Start = now;
    timer.Start.Minute += 2;
    timer.Duration = 300;
    timer.Major = 7;
    timer.Minor = 1;
    timer.TimesType = 0;  // 4 would be the on-timer
    ASSERT_EQ(VELK_SetTimer(3, timer), 0);

    Sim::TestMode::AdvanceClock(3 * 60 * 1000);
    int32_t state = 0;
    ASSERT_EQ(VELK_Get_TV_State(0, &state), 0);
    EXPECT_EQ(state, 3);  // recording
    // The tuner's active timer names the timer it records for.
    int32_t active = -1;
    ASSERT_EQ(VELK_GetActiveTimer(0, &active), 0);
    EXPECT_EQ(active, 3);
    Sim::TestMode::AdvanceClock(6 * 60 * 1000);
    ASSERT_EQ(VELK_Get_TV_State(0, &state), 0);
    EXPECT_EQ(state, 1);
    ASSERT_EQ(VELK_GetActiveTimer(0, &active), 0);
    EXPECT_EQ(active, -1);

    const auto statuses = RecordStatuses();
    ASSERT_EQ(statuses.size(), 2u);
    EXPECT_EQ(statuses[0], Words({0, 0, 2}));
    EXPECT_EQ(statuses[1], Words({0, 0, 3}));

    int32_t count = 0;
    std::vector<int32_t> ids(VELK_MAX_RECORDED_SHOWS);
    ASSERT_EQ(VELK_Get_All_Recorded_Show_Counts(&count, ids.data()), 0);
    ASSERT_EQ(count, 1);
    VelkRecordedShow show {};
    ASSERT_EQ(VELK_Get_Recorded_Show(ids[0], &show), 0);
    EXPECT_EQ(show.ChannelMajor, 7);
    EXPECT_EQ(show.Status, 19);
    EXPECT_STREQ(show.Station, "KABC-HD");
    EXPECT_GE(show.Duration, 240);
    EXPECT_TRUE(std::filesystem::exists(Kit::ResolvePath(show.FilePath)));

    // Deleting the show from the recording history takes its entry from
    // the history only: the recording stays on the disk with its files.
    ASSERT_EQ(VELK_Delete_Recorded_Show(ids[0]), 0);
    ASSERT_EQ(VELK_Get_All_Recorded_Show_Counts(&count, ids.data()), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(VELK_Delete_Recorded_Show(show.RecordId), VELK_ERROR_NOT_FOUND);
    EXPECT_TRUE(std::filesystem::exists(Kit::ResolvePath(show.FilePath)));
    const std::string index = std::string(show.FilePath).substr(0, std::strlen(show.FilePath) - 3) + "nav";
    EXPECT_TRUE(std::filesystem::exists(Kit::ResolvePath(index)));
    ASSERT_EQ(VELK_Get_All_Recorded_Show_Counts_with_Path("/mnt/removable/usba", &count, ids.data(), 0), 0);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(ids[0], show.RecordId);
    // Deleted from the disk's recordings, it goes with its files.
    ASSERT_EQ(VELK_Delete_Recorded_Show_with_Path("/mnt/removable/usba", show.RecordId), 0);
    EXPECT_FALSE(std::filesystem::exists(Kit::ResolvePath(show.FilePath)));
    EXPECT_FALSE(std::filesystem::exists(Kit::ResolvePath(index)));
    ASSERT_EQ(VELK_Get_All_Recorded_Show_Counts_with_Path("/mnt/removable/usba", &count, ids.data(), 0), 0);
    EXPECT_EQ(count, 0);
    // A path that leaves the disk is refused.
    EXPECT_EQ(VELK_Delete_File("/mnt/removable/usba/../../persistent/velk/records.db"), VELK_ERROR_ARGUMENT);
}

// A recording keeps what the guide said of its show: the rating word and
// whether it carries captions (7-1 has captions, 7-2 shows "Healthy Living",
// TV-G, all day without). A database written before recordings kept the
// captions gains the column when it is opened, its recordings without them.
TEST_F(PlatformRecordingTest, ARecordingKeepsTheGuidesRatingAndCaptionsAlsoInAnOlderDatabase)
{
    std::filesystem::create_directories(Kit::ResolvePath("/mnt/removable/usba"));
    Sim::Database::Instance().Close();
    const std::string path = Sim::Database::Path();
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    sqlite3* old = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &old), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(old,
                           "CREATE TABLE recorded (id INTEGER PRIMARY KEY AUTOINCREMENT, major INTEGER NOT NULL, "
                           "minor INTEGER NOT NULL, tuner INTEGER NOT NULL, start INTEGER NOT NULL, stop INTEGER NOT "
                           "NULL, duration INTEGER NOT NULL, station TEXT NOT NULL, title TEXT NOT NULL, description "
                           "TEXT NOT NULL, rating TEXT NOT NULL, path TEXT NOT NULL, status INTEGER NOT NULL, position "
                           "INTEGER NOT NULL DEFAULT 0);"
                           "INSERT INTO recorded (major, minor, tuner, start, stop, duration, station, title, "
                           "description, rating, path, status) VALUES (2, 1, 0, 0, 60, 60, 'KCBS-HD', 'Before', '', "
                           "'', '', 19);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(old);

    for (int32_t minor : {2, 1}) {
        ASSERT_EQ(VELK_RECORDING_START_WITH_TRY(0, 7, minor, 0, 5), 0);
        Sim::TestMode::AdvanceClock(60 * 1000);
        ASSERT_EQ(VELK_RECORDING_STOP(0), 0);
    }
    int32_t count = 0;
    std::vector<int32_t> ids(VELK_MAX_RECORDED_SHOWS);
    ASSERT_EQ(VELK_Get_All_Recorded_Show_Counts(&count, ids.data()), 0);
    ASSERT_EQ(count, 3);
    bool before = false, withCaptions = false, withoutCaptions = false;
    for (int32_t i = 0; i < count; ++i) {
        VelkRecordedShow show {};
        ASSERT_EQ(VELK_Get_Recorded_Show(ids[i], &show), 0);
        if (show.ChannelMajor == 2) {
            before = true;
            EXPECT_EQ(show.Captions, 0);
            EXPECT_EQ(show.RatingCode, 0);
        } else if (show.ChannelMinor == 2) {
            withoutCaptions = true;
            EXPECT_EQ(show.Captions, 0);
            EXPECT_EQ(show.RatingCode, 0x20000000);  // TV-G
            EXPECT_STREQ(show.Description, "Cooking, fitness and travel.");
        } else {
            withCaptions = true;
            EXPECT_EQ(show.Captions, 1);
            EXPECT_NE(show.RatingCode, 0);
        }
    }
    EXPECT_TRUE(before && withCaptions && withoutCaptions);
}

// A disk of more recordings than the id list holds answers the list's first
// ones in the list's order, the count saying how many were written: the
// whole history and a disk's own list newest first, a disk's list by title.
// The rows are written straight into the database: no key records a
// thousand shows in a test's time.
TEST_F(PlatformRecordingTest, MoreRecordingsThanTheListHoldsAnswerTheListsFirst)
{
    constexpr int32_t kOnA = VELK_MAX_RECORDED_SHOWS + 10;
    constexpr int32_t kOnB = 3;
    Sim::Database& db = Sim::Database::Instance();
    ASSERT_TRUE(db.Transaction([&] {
        for (int32_t i = 0; i < kOnA + kOnB; ++i) {
            // usba's start times are a shuffle of 0..1009, its titles run
            // against the order of writing; usbb's are the newest.
            const bool onB = i >= kOnA;
            const int64_t start = onB ? 100000 + i : (i * 7919) % kOnA;
            const std::string title = "Show " + std::to_string(105000 - i);
            const std::string path =
                std::string("/mnt/removable/") + (onB ? "usbb" : "usba") + "/r" + std::to_string(i) + ".ts";
            Sim::Database::Statement insert(db,
                                            "INSERT INTO recorded (major, minor, tuner, start, stop, duration, "
                                            "station, title, description, rating, path, status) VALUES (7, 1, 0, ?, "
                                            "?, 60, 'KABC-HD', ?, '', '', ?, 19)");
            if (!insert.Bind(start).Bind(start + 60).Bind(title).Bind(path).Execute())
                return false;
        }
        return true;
    }));

    struct Case {
        const char* Path;  // null: the whole history
        int32_t Sort;
        int32_t Count;
        // The first and the last answered: the start time by date, the
        // title by title.
        std::string First, Last;
    };
    const Case cases[] = {
        {nullptr, 0, VELK_MAX_RECORDED_SHOWS, "101012", "13"},
        {"/mnt/removable/usba", 0, VELK_MAX_RECORDED_SHOWS, "1009", "10"},
        {"/mnt/removable/usba", 1, VELK_MAX_RECORDED_SHOWS, "Show 103991", "Show 104990"},
        {"/mnt/removable/usbb", 0, kOnB, "101012", "101010"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Path ? c.Path : "history") + " sort " + std::to_string(c.Sort));
        int32_t count = -1;
        std::vector<int32_t> ids(VELK_MAX_RECORDED_SHOWS, 0);
        ASSERT_EQ(c.Path ? VELK_Get_All_Recorded_Show_Counts_with_Path(c.Path, &count, ids.data(), c.Sort)
                         : VELK_Get_All_Recorded_Show_Counts(&count, ids.data()),
                  0);
        ASSERT_EQ(count, c.Count);
        std::vector<std::string> keys;
        for (int32_t i = 0; i < count; ++i) {
            VelkRecordedShow show {};
            ASSERT_EQ(VELK_Get_Recorded_Show(ids[i], &show), 0) << i;
            if (c.Path) {
                EXPECT_EQ(std::string(show.FilePath).rfind(c.Path, 0), 0u) << show.FilePath;
            }
            keys.push_back(c.Sort == 1 ? std::string(show.Title) : std::to_string(show.Start));
        }
        EXPECT_EQ(keys.front(), c.First);
        EXPECT_EQ(keys.back(), c.Last);
        for (int32_t i = 1; i < count; ++i) {
            if (c.Sort == 1) {
                EXPECT_LT(keys[i - 1], keys[i]) << i;
            } else {
                EXPECT_GT(std::stoll(keys[i - 1]), std::stoll(keys[i])) << i;
            }
        }
    }
}

}  // namespace
