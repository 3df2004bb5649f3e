#include "PlatformTestFixture.h"

#include "kit/system/Paths.h"
#include "platform/db/Db.h"
#include "platform/velk/Velk.h"

#include <cstring>
#include <filesystem>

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

    ASSERT_EQ(VELK_Delete_Recorded_Show(ids[0]), 0);
    EXPECT_FALSE(std::filesystem::exists(Kit::ResolvePath(show.FilePath)));
    // A path that leaves the disk is refused.
    EXPECT_EQ(VELK_Delete_File("/mnt/removable/usba/../../persistent/velk/records.db"), VELK_ERROR_ARGUMENT);
}

}  // namespace
