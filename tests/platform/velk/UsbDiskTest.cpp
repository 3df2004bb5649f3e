#include "PlatformTestFixture.h"

#include "kit/system/Paths.h"
#include "platform/harness/ScriptCommands.h"
#include "platform/sim/Scheduler.h"
#include "platform/sim/Worker.h"
#include "platform/velk/Velk.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/statvfs.h>
#include <thread>

namespace {

using namespace PlatformTest;
namespace fs = std::filesystem;

class PlatformUsbDiskTest : public AwakeFixture {
protected:
    void SetUp() override
    {
        AwakeFixture::SetUp();
        Disk = Kit::ResolvePath("/mnt/removable/usba");
        Outside = Root / "outside";
        fs::create_directories(Outside / "folder");
        std::ofstream(Outside / "file.txt") << "keep me\n";
        std::ofstream(Outside / "folder" / "inner.txt") << "keep me too\n";
        ReceivedEvents().clear();
    }

    // The free space once it reads `expected`, or the last figure after a
    // minute of asking: the files other than recordings are counted on a
    // thread of their own.
    static uint32_t FreeOnceItIs(uint32_t expected)
    {
        uint32_t total = 0;
        uint32_t free = 0;
        for (int tries = 0; tries < 60000; ++tries) {
            if (VELK_CheckUSB_Space("/mnt/removable/usba", &total, &free) != 0 || free == expected)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(total, Total);
        return free;
    }

    static constexpr uint32_t Total = 128u * 1024 * 1024;

    // The USB-format event's result word, or -1 when none came.
    int32_t FormatResult() const
    {
        for (const auto& event : ReceivedEvents())
            if (event.Type == VelkEvent::UsbFormat)
                return WordAt(event.Payload, 0);
        return -1;
    }

    bool OutsideIntact() const
    {
        return fs::exists(Outside / "file.txt") && fs::exists(Outside / "folder" / "inner.txt");
    }

    fs::path Disk;
    fs::path Outside;
};

TEST_F(PlatformUsbDiskTest, TheDiskIsTheUsbaFolderAndARecordingLeavesItsFilesThere)
{
    fs::create_directories(Disk);
    int8_t mounted = 0;
    char mountPoint[VELK_PATH_SIZE];
    std::memset(mountPoint, 'x', sizeof mountPoint);
    ASSERT_EQ(VELK_Get_USB_MountPoint(&mounted, mountPoint), 0);
    EXPECT_EQ(mounted, 1);
    EXPECT_STREQ(mountPoint, "/mnt/removable/usba");

    ASSERT_EQ(VELK_RECORDING_START_WITH_TRY(0, 7, 1, 0, 5), 0);
    Sim::TestMode::AdvanceClock(60 * 1000);
    ASSERT_EQ(VELK_RECORDING_STOP(0), 0);
    EXPECT_TRUE(fs::exists(Disk / "rec0001.mpg"));
    EXPECT_TRUE(fs::exists(Disk / "rec0001.nav"));
}

// A stick pulled out is no disk to any part of the set, though its folder
// and files stay: not mounted, no space, no partition, no recording and no
// timeshift; a recording running on it ends with the no-disk status. Plugged
// in again, it is the disk it was.
TEST_F(PlatformUsbDiskTest, APulledStickIsNoDiskUntilItIsPluggedInAgain)
{
    fs::create_directories(Disk);
    ASSERT_EQ(VELK_RECORDING_START_WITH_TRY(0, 7, 1, 0, 5), 0);
    Sim::TestMode::AdvanceClock(60 * 1000);
    ReceivedEvents().clear();
    ASSERT_TRUE(Sim::PlugMediumByHand("usba", false));
    Sim::TestMode::RunDue();
    std::vector<std::vector<uint8_t>> statuses;
    for (const auto& event : ReceivedEvents())
        if (event.Type == VelkEvent::RecordStatus)
            statuses.push_back(event.Payload);
    EXPECT_EQ(statuses, std::vector<std::vector<uint8_t>> {Words({0, 0, 4})});
    int32_t state = 0;
    ASSERT_EQ(VELK_Get_TV_State(0, &state), 0);
    EXPECT_EQ(state, 1);
    EXPECT_TRUE(fs::exists(Disk / "rec0001.mpg"));

    int8_t mounted = 1;
    char mountPoint[VELK_PATH_SIZE];
    char fileSystem[VELK_PATH_SIZE];
    ASSERT_EQ(VELK_Get_USB_MountPoint(&mounted, mountPoint), 0);
    EXPECT_EQ(mounted, 0);
    ASSERT_EQ(VELK_Get_USB_MountPoint_File(&mounted, mountPoint, fileSystem), 0);
    EXPECT_EQ(mounted, 0);
    EXPECT_STREQ(fileSystem, "");
    int32_t status = -1;
    int32_t count = -1;
    char second[VELK_PATH_SIZE];
    ASSERT_EQ(VELK_Get_USB_MountPoint_Count(&status, &count, mountPoint, second), 0);
    EXPECT_EQ(count, 0);
    uint32_t total = 0;
    uint32_t free = 0;
    EXPECT_EQ(VELK_CheckUSB_Space("/mnt/removable/usba", &total, &free), VELK_ERROR_NO_MEDIA);
    ReceivedEvents().clear();
    EXPECT_NE(VELK_RECORDING_START_WITH_TRY(0, 7, 1, 0, 5), 0);
    EXPECT_NE(VELK_TIMESHIFT_START_USER(), 0);
    Sim::TestMode::RunDue();
    ASSERT_EQ(VELK_Get_TV_State(0, &state), 0);
    EXPECT_EQ(state, 1);
    EXPECT_FALSE(fs::exists(Disk / "rec0002.mpg"));
    EXPECT_EQ(VELK_USB_Format_Start(), VELK_ERROR_NO_MEDIA);

    ASSERT_TRUE(Sim::PlugMediumByHand("usba", true));
    ASSERT_EQ(VELK_Get_USB_MountPoint_File(&mounted, mountPoint, fileSystem), 0);
    EXPECT_EQ(mounted, 1);
    EXPECT_STREQ(fileSystem, "vfat");
    EXPECT_EQ(VELK_CheckUSB_Space("/mnt/removable/usba", &total, &free), 0);
    EXPECT_EQ(total, Total);
    EXPECT_EQ(VELK_RECORDING_START_WITH_TRY(0, 7, 1, 0, 5), 0);
    EXPECT_FALSE(Sim::PlugMediumByHand("usbz", false));
}

// A disk a recording or the timeshift buffer writes to cannot be unmounted:
// the format is refused and the disk keeps its files; once the disk is free
// again it is formatted.
TEST_F(PlatformUsbDiskTest, ADiskInUseIsNotFormatted)
{
    const struct {
        const char* Name;
        int32_t (*Start)();
        int32_t (*Stop)();
    } uses[] = {
        {"a recording", [] { return VELK_RECORDING_START_WITH_TRY(0, 7, 1, 0, 5); },
         [] { return VELK_RECORDING_STOP(0); }},
        {"the timeshift buffer", [] { return VELK_TIMESHIFT_START_USER(); }, [] { return VELK_TIMESHIFT_STOP_USER(); }},
    };
    for (const auto& use : uses) {
        SCOPED_TRACE(use.Name);
        SetUp();  // a fresh set for each case
        fs::create_directories(Disk);
        std::ofstream(Disk / "kept.mpg") << "an older recording\n";
        ASSERT_EQ(use.Start(), 0);
        Sim::TestMode::AdvanceClock(1000);
        ReceivedEvents().clear();
        EXPECT_EQ(VELK_USB_Format_Start(), VELK_ERROR_STATE);
        Sim::TestMode::AdvanceClock(5000);
        EXPECT_EQ(FormatResult(), -1);
        EXPECT_TRUE(fs::exists(Disk / "kept.mpg"));
        ASSERT_EQ(use.Stop(), 0);
        Sim::TestMode::RunDue();
        EXPECT_EQ(VELK_USB_Format_Start(), VELK_OK);
        Sim::TestMode::AdvanceClock(5000);
        EXPECT_EQ(FormatResult(), 0);
        EXPECT_FALSE(fs::exists(Disk / "kept.mpg"));
    }
}

// A recording's file stands for its stream: its size is that of a broadcast
// stream for as long as it recorded; any other file has its own size.
TEST_F(PlatformUsbDiskTest, ARecordingIsAsLargeAsItsStream)
{
    fs::create_directories(Disk);
    std::ofstream(Disk / "note.txt") << "27 bytes of a plain file.\n";
    ASSERT_EQ(VELK_RECORDING_START_WITH_TRY(0, 7, 1, 0, 5), 0);
    Sim::TestMode::AdvanceClock(60 * 1000);
    ASSERT_EQ(VELK_RECORDING_STOP(0), 0);
    const struct {
        const char* Path;
        uint64_t Bytes;
    } cases[] = {{"/mnt/removable/usba/rec0001.mpg", 60ull * (19392658 / 8)}, {"/mnt/removable/usba/note.txt", 26}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path);
        uint32_t size[2] = {};
        ASSERT_EQ(VELK_Get_File_Size(c.Path, size), 0);
        EXPECT_EQ(size[0] | uint64_t {size[1]} << 32, c.Bytes);
    }
}

// The disk is free of what its files use: a recording what its stream
// would, any other file its size. The other files are counted on a thread of
// their own (a stick of many folders takes long to walk), so the figure is
// awaited; removing a file through the platform has the disk counted again.
TEST_F(PlatformUsbDiskTest, TheFreeSpaceIsTheDiskLessItsRecordingsAndFiles)
{
    // A real disk with room for the whole stick.
    Sim::TestMode::SetRealDiskFree(int64_t {1} << 40);
    fs::create_directories(Disk / "Films");
    std::ofstream(Disk / "Films" / "film.bin", std::ios::binary) << std::string(3 * 1024 * 1024, 'x');
    ASSERT_EQ(VELK_RECORDING_START_WITH_TRY(0, 7, 1, 0, 5), 0);
    Sim::TestMode::AdvanceClock(60 * 1000);
    ASSERT_EQ(VELK_RECORDING_STOP(0), 0);

    const uint32_t recording = static_cast<uint32_t>((60ull * (19392658 / 8) + 1023) / 1024);
    const uint32_t film = 3 * 1024;
    // The recording's index is a small file of its own.
    const uint32_t index = 1;
    EXPECT_EQ(FreeOnceItIs(Total - recording - index - film), Total - recording - index - film);
    ASSERT_EQ(VELK_Delete_File("/mnt/removable/usba/Films/film.bin"), 0);
    EXPECT_EQ(FreeOnceItIs(Total - recording - index), Total - recording - index);
}

// The recordings are summed once and kept: one going on counts what it has
// recorded at each question, an ended one its whole length, and one whose
// file the set deleted nothing.
TEST_F(PlatformUsbDiskTest, ARecordingCountsWhatItHasRecordedUntilItsFileGoes)
{
    Sim::TestMode::SetRealDiskFree(int64_t {1} << 40);
    fs::create_directories(Disk);
    auto stream = [](uint64_t seconds) { return static_cast<uint32_t>((seconds * (19392658 / 8) + 1023) / 1024); };
    const uint32_t index = 1;
    ASSERT_EQ(VELK_RECORDING_START_WITH_TRY(0, 7, 1, 0, 5), 0);
    Sim::TestMode::AdvanceClock(30 * 1000);
    EXPECT_EQ(FreeOnceItIs(Total - stream(30) - index), Total - stream(30) - index);
    Sim::TestMode::AdvanceClock(30 * 1000);
    EXPECT_EQ(FreeOnceItIs(Total - stream(60) - index), Total - stream(60) - index);
    ASSERT_EQ(VELK_RECORDING_STOP(0), 0);
    Sim::TestMode::AdvanceClock(60 * 1000);
    EXPECT_EQ(FreeOnceItIs(Total - stream(60) - index), Total - stream(60) - index);
    ASSERT_EQ(VELK_Delete_File("/mnt/removable/usba/rec0001.mpg"), 0);
    EXPECT_EQ(FreeOnceItIs(Total - index), Total - index);
}

// When the set runs on its own, each change has the disk counted again on
// the disk's own thread, and the figures it keeps are those of the disk as it
// is now: a recording deleted while a count may run is gone from them.
TEST_F(PlatformUsbDiskTest, FiguresCountedOnTheDisksOwnThreadFollowTheRecordings)
{
    Sim::TestMode::SetRealDiskFree(int64_t {1} << 40);
    fs::create_directories(Disk);
    for (int n = 0; n < 2; ++n) {
        ASSERT_EQ(VELK_RECORDING_START_WITH_TRY(0, 7, 1, 0, 5), 0);
        Sim::TestMode::AdvanceClock(60 * 1000);
        ASSERT_EQ(VELK_RECORDING_STOP(0), 0);
    }
    const uint32_t recording = static_cast<uint32_t>((60ull * (19392658 / 8) + 1023) / 1024);
    const uint32_t index = 1;
    // The set's threads run from here (no key can make a test's set do so).
    Sim::Scheduler::Instance().SetManual(false);
    EXPECT_EQ(FreeOnceItIs(Total - 2 * (recording + index)), Total - 2 * (recording + index));
    for (int id = 1; id <= 2; ++id) {
        ASSERT_EQ(VELK_Delete_Recorded_Show_with_Path("/mnt/removable/usba", id), 0);
        const uint32_t left = Total - static_cast<uint32_t>(2 - id) * (recording + index);
        EXPECT_EQ(FreeOnceItIs(left), left);
    }
    Sim::Worker::Disk().Stop();
    Sim::Scheduler::Instance().SetManual(true);
}

// The stick's files lie on the real disk under the set's root: the stick
// never has more room than that disk has left.
TEST_F(PlatformUsbDiskTest, TheFreeSpaceNeverExceedsWhatTheRealDiskHasLeft)
{
    fs::create_directories(Disk);
    uint32_t total = 0;
    uint32_t free = 0;
    ASSERT_EQ(VELK_CheckUSB_Space("/mnt/removable/usba", &total, &free), VELK_OK);
    struct statvfs real {};
    ASSERT_EQ(statvfs(Disk.c_str(), &real), 0);
    // Other programs may write to the real disk between the two questions,
    // but not a gigabyte.
    EXPECT_LE(free, std::min<uint64_t>(Total, uint64_t {real.f_bavail} * real.f_frsize / 1024 + 1024 * 1024));
}

TEST_F(PlatformUsbDiskTest, FormattingEmptiesOnlyTheDiskFolderAndNeverFollowsALink)
{
    struct Case {
        const char* Name;
        bool DiskIsALink;
        int32_t Answer;
        int32_t Reported;
    };
    const Case cases[] = {
        {"a folder holding links to the outside", false, VELK_OK, 0},
        {"the disk folder itself a link to the outside", true, VELK_ERROR_NO_MEDIA, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();  // a fresh set for each case
        if (c.DiskIsALink) {
            fs::create_directories(Disk.parent_path());
            fs::create_directory_symlink(Outside, Disk);
        } else {
            fs::create_directories(Disk / "recordings");
            std::ofstream(Disk / "rec0001.mpg") << "a recording\n";
            std::ofstream(Disk / "recordings" / "old.mpg") << "an old one\n";
            fs::create_symlink(Outside / "file.txt", Disk / "link-to-file");
            fs::create_directory_symlink(Outside / "folder", Disk / "link-to-folder");
        }
        EXPECT_EQ(VELK_USB_Format_Start(), c.Answer);
        Sim::TestMode::AdvanceClock(5000);
        EXPECT_EQ(FormatResult(), c.Reported);
        EXPECT_TRUE(OutsideIntact());
        if (!c.DiskIsALink) {
            EXPECT_TRUE(fs::is_directory(fs::symlink_status(Disk)));
            EXPECT_TRUE(fs::is_empty(Disk));
        }
        // The speed test reads the folder's space only.
        ReceivedEvents().clear();
        EXPECT_EQ(VELK_USB_Test(), c.Answer);
        Sim::TestMode::AdvanceClock(5000);
        EXPECT_TRUE(OutsideIntact());
    }
}

TEST_F(PlatformUsbDiskTest, FileSizesAreAnsweredOnEveryRemovableMediumAndNowhereElse)
{
    const fs::path stick = Kit::ResolvePath("/mnt/removable/usbb");
    fs::create_directories(stick / "Photos");
    std::ofstream(stick / "Photos" / "big.jpg") << std::string(3 * 1024 * 1024 + 5, 'x');
    fs::create_directories(Disk);
    std::ofstream(Disk / "rec0001.mpg") << std::string(512, 'x');
    const struct {
        const char* Path;
        int32_t Result;
        uint32_t Low;
    } cases[] = {
        {"/mnt/removable/usbb/Photos/big.jpg", VELK_OK, 3 * 1024 * 1024 + 5},
        {"/mnt/removable/usba/rec0001.mpg", VELK_OK, 512},
        {"/mnt/removable/usbb/Photos/none.jpg", VELK_ERROR_NOT_FOUND, 0},
        {"/mnt/removable/../outside/file.txt", VELK_ERROR_ARGUMENT, 0},
        {"/mnt/nvram/APP_NVRAM.dat", VELK_ERROR_ARGUMENT, 0},
        {"mnt/removable/usbb/Photos/big.jpg", VELK_ERROR_ARGUMENT, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path);
        uint32_t size[2] = {0, 0};
        EXPECT_EQ(VELK_Get_File_Size(c.Path, size), c.Result);
        EXPECT_EQ(size[0], c.Low);
        EXPECT_EQ(size[1], 0u);
    }
}

}  // namespace
