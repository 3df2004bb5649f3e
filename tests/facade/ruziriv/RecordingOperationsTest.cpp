// Recording, timeshift, playback and USB disk operations of the settings
// object: the calls and constants they use, the records they fill, the file
// names they refuse, and a show recorded, played and deleted on the
// simulated set.

#include "facade/ruziriv/SettingsTestSupport.h"

#include "kit/system/Paths.h"
#include "platform/harness/ScriptCommands.h"
#include "platform/velk/Velk.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// This is a path as the set knows it. Settings and middleware calls get it unchanged, while every
// direct touch of the host's file system goes through Kit::ResolvePath first.
constexpr const char* UsbDisk = "/mnt/removable/usba";

class RecordingOperationsTest : public SettingsTest::Fixture {
protected:
    // Making the directory is enough for the simulated set to report a mounted disk. The call
    // accepts a directory that already exists, so a test may plug the disk and then make files on
    // it.
    void PlugUsbDisk() { std::filesystem::create_directories(Kit::ResolvePath(UsbDisk)); }
    // A file of `size` bytes on the USB disk; its path.
    std::string MakeFile(const char* name, uintmax_t size)
    {
        PlugUsbDisk();
        const std::string path = std::string(UsbDisk) + "/" + name;
        // The temporary stream creates the file, or empties an old one, and is closed at the end
        // of this statement. The file must exist before resize_file, which then gives it its size
        // without writing the content. The caller gets the set's path back, not the host's.
        std::ofstream(Kit::ResolvePath(path)).flush();
        std::filesystem::resize_file(Kit::ResolvePath(path), size);
        return path;
    }
};

// Copies the object's memory as it lies, padding and native byte order included, which is the form
// SetOut hands to a caller that expects a struct or an array.
std::vector<uint8_t> Bytes(const void* data, size_t size)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    return {bytes, bytes + size};
}

TEST_F(RecordingOperationsTest, TimeshiftActionsSendTheirKeyCodes)
{
    // The codes don't follow the action numbers: actions 2 to 5 run downwards from 110 to 107.
    // Values outside 0 to 7, here 8, 9 and -1, still send a call, with key code 0.
    const struct {
        int32_t Action;
        const char* Sent;
    } cases[] = {
        {0, "Timeshift_KeyProc(102)"}, {1, "Timeshift_KeyProc(104)"}, {2, "Timeshift_KeyProc(110)"},
        {3, "Timeshift_KeyProc(109)"}, {4, "Timeshift_KeyProc(108)"}, {5, "Timeshift_KeyProc(107)"},
        {6, "Timeshift_KeyProc(114)"}, {7, "Timeshift_KeyProc(115)"}, {8, "Timeshift_KeyProc(0)"},
        {9, "Timeshift_KeyProc(0)"},   {-1, "Timeshift_KeyProc(0)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Action);
        // Drops the calls noted so far; without it the second case would find two calls where
        // ElementsAre allows one.
        Forget();
        Settings->TimeshiftKeyProc(c.Action);
        EXPECT_THAT(Calls("Timeshift_"), ElementsAre(c.Sent));
    }
}

TEST_F(RecordingOperationsTest, StopRecordMarksTheShowGivesBackTheTimerThenStops)
{
    // The first two steps fail with codes of their own and the last answers 7. Getting 7 with all
    // three calls noted shows that neither failure ends the sequence and that only the result of
    // the stop is handed back.
    Sim::TestMode::SetResult("VELK_Update_Scheduled_Show_Status", -5);
    Sim::TestMode::SetResult("VELK_CheckIn_TimerId", -6);
    Sim::TestMode::SetResult("VELK_RECORDING_STOP", 7);
    EXPECT_EQ(Settings->StopRecord(1), 7);
    EXPECT_THAT(Calls(), ElementsAre("VELK_Update_Scheduled_Show_Status(1, 3)", "VELK_CheckIn_TimerId(1)",
                                     "VELK_RECORDING_STOP(1)"));
}

TEST_F(RecordingOperationsTest, CallsAndConstantsOfTheThinOperations)
{
    Kit::Pin<Structures::VirtualChannel> channel = Kit::New<Structures::VirtualChannel>(7, 1);
    Sim::TestMode::SetResult("VELK_RECORDING_START_WITH_TRY", 0);
    Settings->StartRecord(1, channel);
    Settings->SetSourceRecord(9);
    // The skip arguments are choices, not seconds. Forward, 1 gives 30 and 2 gives 60; backward, 3
    // gives 120 and 4 gives 20.
    Settings->RecordPlaybackSkipForward(1);
    Settings->RecordPlaybackSkipForward(2);
    Settings->RecordPlaybackSkipBackward(3);
    Settings->RecordPlaybackSkipBackward(4);
    // Only the low byte reaches the middleware: 0x101 is 257 and arrives as 1.
    Settings->RecordPlaybackStop(0x101);
    // 0x11E is 286 and its low byte 0x1E is 30. The property keeps the whole 286 while the
    // middleware is sent 30, so the two differ on purpose in the checks below.
    Settings->OnSetTimeshiftDuration(0x11E);
    EXPECT_EQ(Settings->TimeshiftDuration, 0x11E);
    EXPECT_THAT(Calls(""),
                ElementsAre("VELK_RECORDING_START_WITH_TRY(1, 7, 1, 0, 5)", "velk_setsource_record(0)",
                            "VELK_Record_Playback_Skip_Forward(30)", "VELK_Record_Playback_Skip_Forward(60)",
                            "VELK_Record_Playback_Skip_Backward(120)", "VELK_Record_Playback_Skip_Backward(20)",
                            "VELK_Record_Playback_Stop(1)", "VELK_Set_Timeshift_Interval(30)"));
    // The getter answers the 30 that was sent, not the 286 still held in the TimeshiftDuration
    // property.
    EXPECT_EQ(Settings->OnGetTimeshiftDuration(), 30);

    // A record-all byte other than 0 reads as 1.
    Sim::TestMode::SetOut("VELK_Get_Record_All", 0, {0x80}, 1);
    // The programmed byte serves one call only, so the order matters: the tuner 2 query, which
    // asks for index 1, uses it up, and the tuner 1 query after it, index 0, reads 0.
    EXPECT_EQ(Settings->OnGetTuner2RecordAll(), 1);
    EXPECT_EQ(Settings->OnGetTuner1RecordAll(), 0);
    EXPECT_THAT(Calls("VELK_Get_Record_All"), ElementsAre("VELK_Get_Record_All(1, &)", "VELK_Get_Record_All(0, &)"));

    // The pop-up flag is the middleware's answer as a signed byte.
    Sim::TestMode::SetResult("VELK_GetUSBPopupMsgEnabled", 0x1FF);
    // 0x1FF is 511; its low byte 0xFF, taken as signed, is -1.
    EXPECT_EQ(Settings->GetUSBPopupMsgEnabled(), -1);
}

TEST_F(RecordingOperationsTest, FailedTunerQueriesAnswerTheirPresets)
{
    // With both queries failing, the answers must come from the settings object itself: 2 for the
    // tuner and Live for the state. ClearProgram then lets the simulated set answer again, which
    // gives 0.
    Sim::TestMode::SetResult("VELK_GetCurrent_TunerId", -1);
    Sim::TestMode::SetResult("VELK_Get_TV_State", -1);
    EXPECT_EQ(Settings->GetCurrentTunerId(), 2);
    EXPECT_EQ(Settings->GetLiveTVState(0), RuziRiv::LiveTVState::Live);
    Sim::TestMode::ClearProgram();
    // The simulated set shows the antenna tuner at start.
    EXPECT_EQ(Settings->GetCurrentTunerId(), 0);
}

TEST_F(RecordingOperationsTest, TimeshiftStatusTakesTheOutputsInItsOwnOrder)
{
    // This makes tuner 1 the current one. The status query takes its first argument from here, as
    // the call text checked further down shows.
    Sim::TestMode::SetOutInt("VELK_GetCurrent_TunerId", 0, 1);
    Sim::TestMode::SetResult("VELK_GetCurrent_TunerId", 0);
    Sim::TestMode::SetResult("VELK_TimeShifting_Status_Check", 0);
    // Outputs 1 to 9: running, position, buffered, unused, buffering, two
    // words, play state, play rate.
    Sim::TestMode::SetOut("VELK_TimeShifting_Status_Check", 0, {1});
    // SetOut counts outputs from 0, so index 0 is output 1 of the list above. These words go to
    // indexes 1 to 3: position 40, buffered 300, and 99 for the unused output, which must turn up
    // in no field.
    const int32_t words[] = {40, 300, 99};
    for (size_t i = 0; i < 3; ++i)
        Sim::TestMode::SetOutInt("VELK_TimeShifting_Status_Check", i + 1, words[i]);
    Sim::TestMode::SetOut("VELK_TimeShifting_Status_Check", 4, {5});
    // Indexes 5 to 8 receive 6 to 9. As each output has a value of its own, two fields filled from
    // swapped outputs would fail the checks.
    for (size_t i = 5; i < 9; ++i)
        Sim::TestMode::SetOutInt("VELK_TimeShifting_Status_Check", i, static_cast<int32_t>(i + 1));

    Kit::Pin<RuziRiv::TimeshiftStatus> status = Settings->GetTimeshiftStatus();
    // The flags are crossed: StatusFlag1 comes from index 4, which holds 5, and StatusFlag2 from
    // index 0, which holds 1.
    EXPECT_EQ(status->StatusFlag1, 5);
    EXPECT_EQ(status->StatusFlag2, 1);
    EXPECT_EQ(status->BufferedTime, 300);
    EXPECT_EQ(status->Position, 40);
    EXPECT_EQ(status->PlayRate, 9);
    EXPECT_EQ(status->TimeshiftWord1, 6);
    EXPECT_EQ(status->TimeshiftWord2, 7);
    EXPECT_EQ(status->PlayState, 8);
    EXPECT_THAT(Calls("VELK_TimeShifting"),
                ElementsAre("VELK_TimeShifting_Status_Check(1, &, &, &, &, &, &, &, &, &)"));

    // A failed query leaves the record as constructed.
    Sim::TestMode::SetResult("VELK_TimeShifting_Status_Check", -1);
    // No ClearProgram came before this, so only the result has changed. The zeros show that a
    // failed query's outputs are not taken over.
    status = Settings->GetTimeshiftStatus();
    EXPECT_EQ(status->StatusFlag1, 0);
    EXPECT_EQ(status->BufferedTime, 0);
    EXPECT_EQ(status->PlayState, 0);
}

TEST_F(RecordingOperationsTest, PlaybackStatusReadsTheRecordInSeconds)
{
    VelkPlaybackStatus record {};
    record.PlayState = 2;
    // Milliseconds are cut to whole seconds, not rounded: 65432 becomes 65, and the length 1800999
    // becomes 1800 where rounding would give 1801. The negative rate checks that its sign
    // survives.
    record.PositionMs = 65432;
    record.Playing = 1;
    record.LengthMs = 1800999;
    record.Rate = -4;
    Sim::TestMode::SetResult("VELK_Record_Playback_GetStatus", 0);
    Sim::TestMode::SetOut("VELK_Record_Playback_GetStatus", 0, Bytes(&record, sizeof record));
    Kit::Pin<RuziRiv::RecordPlaybackStatus> status = Settings->GetRecordPlaybackStatus();
    EXPECT_EQ(status->StatusFlag, 1);
    EXPECT_EQ(status->Length, 1800);
    EXPECT_EQ(status->Position, 65);
    EXPECT_EQ(status->PlayRate, -4);
    EXPECT_EQ(status->PlayState, 2);

    Sim::TestMode::SetResult("VELK_Record_Playback_GetStatus", -1);
    status = Settings->GetRecordPlaybackStatus();
    EXPECT_EQ(status->StatusFlag, 0);
    EXPECT_EQ(status->Length, 0);
    EXPECT_EQ(status->PlayState, 0);
}

TEST_F(RecordingOperationsTest, UsbDiskStatusWithAndWithoutADisk)
{
    // The stick with its files, pulled out as a hand does: no disk.
    MakeFile("clip.mpg", 1024);
    ASSERT_TRUE(Sim::PlugMediumByHand("usba", false));
    EXPECT_FALSE(Settings->IsUSBDiskMounted());
    Kit::Pin<RuziRiv::USBDiskStatus> status = Settings->GetUSBDiskStatus();
    EXPECT_FALSE(status->Mounted);
    EXPECT_EQ(status->MountPoint, Kit::String("---"));
    EXPECT_EQ(status->FileSystem, Kit::String("---"));
    // Without a disk the space query must not be made at all; the record keeps the "---" texts it
    // was constructed with.
    EXPECT_THAT(Calls("VELK_CheckUSB_Space"), IsEmpty());

    // Plugged in again.
    ASSERT_TRUE(Sim::PlugMediumByHand("usba", true));
    // Both sizes are divided by 1024 and cut. 2048 * 1024 + 1023 is one short of 2049 units and
    // gives 2048; 1023 is one short of a single unit and gives 0.
    Sim::TestMode::SetOutInt("VELK_CheckUSB_Space", 0, 2048 * 1024 + 1023);
    Sim::TestMode::SetOutInt("VELK_CheckUSB_Space", 1, 1023);
    EXPECT_TRUE(Settings->IsUSBDiskMounted());
    status = Settings->GetUSBDiskStatus();
    EXPECT_TRUE(status->Mounted);
    EXPECT_EQ(status->MountPoint, Kit::String(UsbDisk));
    EXPECT_EQ(status->FileSystem, Kit::String("vfat"));
    EXPECT_EQ(status->TotalSpace, 2048);
    EXPECT_EQ(status->FreeSpace, 0);
}

TEST_F(RecordingOperationsTest, FileSizeIsPackedByUnit)
{
    // The top two bits of the packed value name the unit and the low 30 bits hold the count: 0 for
    // bytes, 0x40000000 for KiB, 0x80000000 for MiB. With High 1 and Low 0x40000000 the size is 4
    // GiB + 1 GiB, so 5120 MiB. 2^50 bytes are 2^30 MiB, one more than 30 bits can hold, and only
    // the unit remains.
    const struct {
        int32_t Result;
        uint32_t Low;
        uint32_t High;
        uint32_t Packed;
    } cases[] = {
        {0, 512, 0, 512},
        {0, 0xFFFFF, 0, 0xFFFFF},             // just below 1 MiB: bytes
        {0, 0x100000, 0, 0x40000000 + 1024},  // 1 MiB: KiB
        {0, 3 << 20, 0, 0x40000000 + 3072},
        {0, 0x40000000, 0, 0x80000000 + 1024},  // 1 GiB: MiB
        {0, 0x40000000, 1, 0x80000000 + 5120},  // 5 GiB
        {0, 0, 0x40000, 0x80000000},            // 2^50 bytes: the count is cut to 30 bits
        {-1, 512, 0, 0},
        {2, 512, 0, 0},  // a failure has no size, whatever its code
        {4, 512, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Result << " " << c.Low << " " << c.High);
        // The middleware's size is two 32-bit words, the low one first; swapping them would turn
        // 512 bytes into 2 TiB.
        const uint32_t size[2] = {c.Low, c.High};
        Sim::TestMode::SetResult("VELK_Get_File_Size", c.Result);
        Sim::TestMode::SetOut("VELK_Get_File_Size", 0, Bytes(size, sizeof size));
        EXPECT_EQ(Settings->GetFileSize("/mnt/removable/usba/a.ts"), c.Packed);
    }
}

TEST_F(RecordingOperationsTest, FileSizeOfARealFileWithAndWithoutTheUrlPrefix)
{
    const std::string path = MakeFile("photo.jpg", 512);
    EXPECT_EQ(Settings->GetFileSize(Kit::String::FromAnsi(path)), 512u);
    EXPECT_EQ(Settings->GetFileSize(Kit::String::FromAnsi("file://" + path)), 512u);
    const auto calls = Calls();
    ASSERT_EQ(calls.size(), 2u);
    // Equal call texts mean the prefix is gone before the middleware sees the name. The size 512
    // is below 1 MiB, so its packed form is the plain byte count.
    EXPECT_EQ(calls[0], calls[1]);
    EXPECT_THAT(calls[0], HasSubstr("\"" + path + "\""));
}

TEST_F(RecordingOperationsTest, FileNamesOffTheUsbDiskAreRefused)
{
    // With the disk present, a refusal can only come from the name itself and not from a missing
    // mount.
    PlugUsbDisk();
    // Whole, its last component is "..x"; cut to the 255 characters the
    // middleware gets, it ends in "/..".
    const std::string longName = std::string(UsbDisk) + "/" + std::string(255 - 20 - 3, 'a') + "/..x";
    // longName has 19 + 1 + 232 + 4 = 256 characters, so the cut to 255 takes just the final x and
    // leaves a parent component. The name must therefore be judged as the middleware would get it,
    // after the cut. Diagnosed tells whether a message is required; for the empty name the output
    // is not checked.
    const struct {
        const char* Why;
        std::string Url;
        bool Diagnosed;
    } cases[] = {
        {"empty", "", false},
        {"the prefix alone", "file://", true},
        {"outside the mount", "/mnt/nvram/APP_NVRAM.dat", true},
        {"the mount's neighbour", "/mnt/removable2/a", true},
        {"a parent component", "/mnt/removable/usba/../../nvram/APP_NVRAM.dat", true},
        {"a parent component after the prefix", "file:///mnt/removable/..", true},
        {"the prefix not at the start", "/tmp/a/file:///mnt/removable/usba/x", true},
        {"a parent component left by the cut", longName, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        Forget();
        testing::internal::CaptureStdout();
        EXPECT_EQ(Settings->DeleteFile(Kit::String::FromAnsi(c.Url)), -1);
        EXPECT_EQ(Settings->GetFileSize(Kit::String::FromAnsi(c.Url)), 0u);
        const std::string out = testing::internal::GetCapturedStdout();
        // Both functions must refuse before any middleware call; a call that merely failed there
        // would also answer -1 or 0 and hide the difference.
        EXPECT_THAT(Calls(), IsEmpty());
        if (c.Diagnosed) {
            EXPECT_THAT(out, HasSubstr("DeleteFile: refused a path outside the USB disk\n"));
            EXPECT_THAT(out, HasSubstr("GetFileSize: refused a path outside the USB disk\n"));
        }
    }
}

TEST_F(RecordingOperationsTest, DeleteFileRemovesOnlyALeadingPrefix)
{
    const std::string path = MakeFile("clip.ts", 0);
    Sim::TestMode::SetResult("VELK_Delete_File", 0);
    Settings->DeleteFile("/mnt/removable/usba/a/file://b");
    Settings->DeleteFile(Kit::String::FromAnsi("file://" + path));
    EXPECT_THAT(Calls(), ElementsAre("VELK_Delete_File(\"/mnt/removable/usba/a/file://b\")",
                                     "VELK_Delete_File(\"" + path + "\")"));
    // From here the simulated middleware does the deleting itself, so the result and the vanished
    // file are real effects and not programmed answers.
    Sim::TestMode::ClearProgram();
    EXPECT_EQ(Settings->DeleteFile(Kit::String::FromAnsi("file://" + path)), 0);
    EXPECT_FALSE(std::filesystem::exists(Kit::ResolvePath(path)));
}

TEST_F(RecordingOperationsTest, AShowIsRecordedPlayedBackAndDeleted)
{
    PlugUsbDisk();
    Kit::Pin<Structures::VirtualChannel> channel = Kit::New<Structures::VirtualChannel>(7, 1);
    const int32_t tuner = Settings->GetCurrentTunerId();
    ASSERT_EQ(Settings->StartRecord(tuner, channel), 0);
    EXPECT_EQ(Settings->GetLiveTVState(tuner), RuziRiv::LiveTVState::Recording);
    // The clock is advanced in milliseconds: two minutes of recording, which come back below as a
    // length of 120 seconds.
    Sim::TestMode::AdvanceClock(120 * 1000);
    EXPECT_EQ(Settings->StopRecord(tuner), 0);
    EXPECT_EQ(Settings->GetLiveTVState(tuner), RuziRiv::LiveTVState::Live);

    int32_t count = 0;
    // The middleware gets a bare pointer with no size, so the list must have room for the largest
    // number of shows it can return.
    std::vector<int32_t> ids(VELK_MAX_RECORDED_SHOWS);
    ASSERT_EQ(VELK_Get_All_Recorded_Show_Counts(&count, ids.data()), 0);
    ASSERT_EQ(count, 1);
    VelkRecordedShow show {};
    ASSERT_EQ(VELK_Get_Recorded_Show(ids[0], &show), 0);

    ASSERT_EQ(Settings->RecordPlaybackPlay(Kit::String::FromAnsi(show.FilePath), ids[0], 0, 0), 0);
    Sim::TestMode::AdvanceClock(30 * 1000);
    Kit::Pin<RuziRiv::RecordPlaybackStatus> status = Settings->GetRecordPlaybackStatus();
    EXPECT_EQ(status->StatusFlag, 1);
    EXPECT_EQ(status->PlayState, 2);  // playing
    EXPECT_EQ(status->Position, 30);
    EXPECT_EQ(status->Length, 120);
    // Choice 1 skips 30 seconds, taking the position from 30 to 60, well inside the 120 recorded.
    Settings->RecordPlaybackSkipForward(1);
    EXPECT_EQ(Settings->GetRecordPlaybackStatus()->Position, 60);
    Settings->RecordPlaybackStop(0);

    // Deleted from the recording history, the show leaves the history only;
    // deleted from the disk's recordings, it goes with its file.
    EXPECT_EQ(Settings->DB_DeleteRecordedShow(ids[0]), 0);
    ASSERT_EQ(VELK_Get_All_Recorded_Show_Counts(&count, ids.data()), 0);
    EXPECT_EQ(count, 0);
    // The file has to outlive the history entry, because the query by path and the second deletion
    // below still depend on it.
    EXPECT_TRUE(std::filesystem::exists(Kit::ResolvePath(show.FilePath)));
    ASSERT_EQ(VELK_Get_All_Recorded_Show_Counts_with_Path(UsbDisk, &count, ids.data(), 0), 0);
    ASSERT_EQ(count, 1);
    // The id comes from the local copy in show, filled before the history entry was deleted, so it
    // can still be used here.
    EXPECT_EQ(Settings->DB_DeleteRecordPlayback(Kit::String(UsbDisk), show.RecordId), 0);
    ASSERT_EQ(VELK_Get_All_Recorded_Show_Counts_with_Path(UsbDisk, &count, ids.data(), 0), 0);
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(std::filesystem::exists(Kit::ResolvePath(show.FilePath)));
}

}  // namespace
