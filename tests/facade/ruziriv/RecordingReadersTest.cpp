// The recording readers: the recorded shows, the recordings below a disk
// path and the mounted USB partitions.

#include "ReadersTestSupport.h"

#include "kit/system/Paths.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::StartsWith;

constexpr const char* UsbDisk = "/mnt/removable/usba";

class RecordingReaderTest : public ReadersTest::Fixture {
protected:
    void SetUp() override
    {
        // The base set-up must run first: it fixes the time zone and makes the Settings object
        // that the lines below use.
        ReadersTest::Fixture::SetUp();
        // The disk must be there before Record runs, since the recordings are stored below this
        // path.
        std::filesystem::create_directories(Kit::ResolvePath(UsbDisk));
        Settings->OnSetRecordedShowsList(Kit::New<RuziRiv::DB_RecordedInfo>());
        // The reader is fetched back from the property that now owns it; the raw pointer stays
        // good only while that property still holds the same object.
        Recorded = Settings->RecordedShowsList;
        Settings->OnSetRecordPlaybackList(Kit::New<RuziRiv::DB_RecordPlaybackInfo>());
        Playback = Settings->RecordPlaybackList;
    }

    // Records `count` shows of ten minutes each on 7-1, an hour apart.
    void Record(int count)
    {
        for (int i = 0; i < count; ++i) {
            ASSERT_EQ(VELK_RECORDING_START_WITH_TRY(0, 7, 1, 0, 5), 0);
            // Clock steps are in milliseconds. Ten minutes of recording and fifty of pause make
            // one hour per show, so every start time differs and the newest-first order is
            // unambiguous.
            Sim::TestMode::AdvanceClock(10 * 60 * 1000);
            ASSERT_EQ(VELK_RECORDING_STOP(0), 0);
            Sim::TestMode::AdvanceClock(50 * 60 * 1000);
        }
        // Drops the start and stop calls, so a test sees only the calls its reader makes.
        Forget();
    }

    // Kept alive by the settings object's list properties.
    RuziRiv::DB_RecordedInfo* Recorded = nullptr;
    RuziRiv::DB_RecordPlaybackInfo* Playback = nullptr;
};

TEST_F(RecordingReaderTest, RecordedShowsNewestFirstOrOnlyTheLatestThree)
{
    // Seven shows are more than the three that LatestOnly lets through, so the second load has
    // four old entries to clear.
    Record(7);
    Recorded->GetEventInfoByCount();
    ASSERT_EQ(Recorded->GetNumEvents(), 7);
    RuziRiv::RecordedShowData* newest = Recorded->Events[0];
    RuziRiv::RecordedShowData* oldest = Recorded->Events[6];
    ASSERT_TRUE(newest && oldest);
    EXPECT_GT(SecondsOf(newest->StartTime), SecondsOf(oldest->StartTime));
    EXPECT_EQ(newest->ChannelMajor, 7);
    EXPECT_EQ(newest->ShowText1, Kit::String("KABC-HD"));
    // SecondTime lies Duration seconds after StartTime, so it marks the show's end.
    EXPECT_EQ(SecondsOf(newest->SecondTime) - SecondsOf(newest->StartTime), newest->Duration);
    EXPECT_TRUE(newest->FilePath.ToAnsi().starts_with(UsbDisk));
    EXPECT_NE(newest->RecordId, oldest->RecordId);

    Recorded->LatestOnly = true;
    Recorded->GetEventInfoByCount();
    EXPECT_EQ(Recorded->GetNumEvents(), 3);
    EXPECT_EQ(Filled(Recorded->Events, 7), Pattern(3, 4)) << "the previous load's entries are dropped";
    EXPECT_EQ(Recorded->Events[0]->RecordId, newest->RecordId);
}

TEST_F(RecordingReaderTest, AShowThatCannotBeReadLeavesAnEmptyEntryThatIsCounted)
{
    Record(2);
    // Result 1 is programmed for a single call: the first show fails and the second is read
    // normally. The failed one keeps its place, so a count of 2 does not promise two filled
    // entries and users must check each for null.
    Sim::TestMode::SetResult("VELK_Get_Recorded_Show", 1, 1);
    Recorded->GetEventInfoByCount();
    EXPECT_EQ(Recorded->GetNumEvents(), 2);
    EXPECT_EQ(Filled(Recorded->Events, 2), (std::vector<bool> {false, true}));
}

TEST_F(RecordingReaderTest, CountsAreKeptWithinTheIdList)
{
    Record(1);
    // Claimed is the count the middleware reports and Held what the reader may keep: 1500 is cut
    // to the 1000 ids the list holds, -2 becomes 0, and a failing query gives 0 although it claims
    // 5.
    struct Case {
        const char* Name;
        int32_t Claimed;
        int32_t Result;
        int32_t Held;
    };
    for (const Case& c : {Case {"more than the list holds", 1500, 0, 1000}, Case {"a negative count", -2, 0, 0},
                          Case {"a failing list", 5, 1, 0}}) {
        SCOPED_TRACE(c.Name);
        // The count is programmed for one call, so it is used up by this case's load and can't
        // leak into the next.
        Sim::TestMode::SetOutInt("VELK_Get_All_Recorded_Show_Counts", 0, c.Claimed, 1);
        if (c.Result != 0)
            Sim::TestMode::SetResult("VELK_Get_All_Recorded_Show_Counts", c.Result, 1);
        Recorded->GetEventInfoByCount();
        EXPECT_EQ(Recorded->GetNumEvents(), c.Held);
    }
}

TEST_F(RecordingReaderTest, PlaybackListsTheRecordingsBelowItsPath)
{
    Record(2);
    Playback->Path = UsbDisk;
    // The sort type is passed on as the last argument of the query, the 1 in the call text below.
    Playback->SortType = 1;
    Playback->GetEventInfoByCount();
    ASSERT_EQ(Playback->GetNumEvents(), 2);
    EXPECT_THAT(Calls("VELK_Get_All"),
                ElementsAre(std::string("VELK_Get_All_Recorded_Show_Counts_with_Path(\"") + UsbDisk + "\", &, &, 1)"));
    ASSERT_NE(Playback->Events[0], nullptr);
    EXPECT_EQ(Playback->Events[0]->ChannelMajor, 7);
    EXPECT_TRUE(Playback->Events[0]->FilePath.ToAnsi().starts_with(UsbDisk));

    // Another path has nothing; a path longer than the buffer is cut.
    Playback->Path = Kit::String(("/mnt/other/" + std::string(80, 'p')).c_str());
    // Without this the first load's query would still be listed and the single expected call would
    // not match.
    Forget();
    Playback->GetEventInfoByCount();
    EXPECT_EQ(Playback->GetNumEvents(), 0);
    EXPECT_EQ(Playback->Events[0], nullptr);
    // The prefix "/mnt/other/" has 11 characters, so 63 - 11 = 52 of the 80 p's remain and the
    // path sent is 63 characters long.
    EXPECT_THAT(Calls("VELK_Get_All"),
                ElementsAre(StartsWith("VELK_Get_All_Recorded_Show_Counts_with_Path(\"/mnt/other/" +
                                       std::string(63 - 11, 'p') + "\", ")));
}

class MountedUsbReaderTest : public ReadersTest::Fixture {
protected:
    void SetUp() override
    {
        ReadersTest::Fixture::SetUp();
        Settings->OnSetMountedUSBList(Kit::New<RuziRiv::USBMountedInfo>());
        Reader = Settings->MountedUSBList;
    }

    RuziRiv::USBMountedInfo* Reader = nullptr;
};

TEST_F(MountedUsbReaderTest, MountPointsAsTheMiddlewareNamesThem)
{
    // No disk directory has been made yet, so the first load must give no mount points.
    Reader->GetUSBMountedPoints();
    EXPECT_EQ(Reader->GetMountedNum(), 0);
    EXPECT_TRUE(Reader->MountPoints[0].IsEmpty());

    std::filesystem::create_directories(Kit::ResolvePath(UsbDisk));
    Reader->GetUSBMountedPoints();
    EXPECT_EQ(Reader->GetMountedNum(), 1);
    EXPECT_EQ(Reader->MountPoints[0], Kit::String(UsbDisk));
    EXPECT_TRUE(Reader->MountPoints[1].IsEmpty());

    // Only two paths come back, whatever the count says.
    Sim::TestMode::SetOutInt("VELK_Get_USB_MountPoint_Count", 1, 3, 1);
    Reader->GetUSBMountedPoints();
    // Output 1 of the query is the count. It claims 3 for this one call, but there are only two
    // paths to fill, so the reader limits it to 2.
    EXPECT_EQ(Reader->GetMountedNum(), 2);
    EXPECT_EQ(Reader->MountPoints[0], Kit::String(UsbDisk));

    Sim::TestMode::SetOutInt("VELK_Get_USB_MountPoint_Count", 1, -1, 1);
    // The load before this left a path in entry 0. A negative count must read as 0 and also clear
    // that entry, or users would see a stale mount point.
    Reader->GetUSBMountedPoints();
    EXPECT_EQ(Reader->GetMountedNum(), 0);
    EXPECT_TRUE(Reader->MountPoints[0].IsEmpty());
}

}  // namespace
