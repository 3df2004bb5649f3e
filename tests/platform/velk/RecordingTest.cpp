#include "PlatformTestFixture.h"

#include "kit/system/Paths.h"
#include "platform/db/Database.h"
#include "platform/db/Db.h"
#include "platform/velk/Velk.h"

#include <sqlite3.h>

#include <cstring>
#include <filesystem>
#include <string>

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

}  // namespace
