// Recording, timeshift, playback of recorded shows and the USB disk: the
// recording screens reach the middleware only through these operations.

#include "facade/ruziriv/WrapperRecordingCalls.h"

#include "core/structures/RefInt.h"
#include "facade/wrapper/AnsiText.h"
#include "facade/wrapper/MiddlewareWrites.h"
#include "kit/system/Paths.h"
#include "kit/system/Utf8.h"
#include "platform/velk/VelkCore.h"
#include "platform/velk/VelkRecording.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace RuziRiv {

namespace {

// Titles and paths of recorded shows, and file paths of the USB disk.
using ShowText = ::Wrapper::AnsiText<VELK_PATH_SIZE>;
using FilePathText = ::Wrapper::AnsiText<VELK_FILE_PATH_SIZE>;

// The platform key codes the timeshift understands, by action: play, pause,
// fast forward, rewind, next, previous and the two further keys.
constexpr int32_t TimeshiftKeyCodes[] = {102, 104, 110, 109, 108, 107, 114, 115};

// Seconds a skip covers, by step 1 to 3; any other step skips 20 s.
constexpr int32_t SkipSeconds[] = {30, 60, 120};
constexpr int32_t DefaultSkipSeconds = 20;

// The schedule status of a show the user stopped.
constexpr int32_t ShowStoppedByUser = 3;
// What a failed tuner query answers.
constexpr int32_t UnknownTuner = 2;

constexpr std::string_view UrlPrefix = "file://";
// Files the program may name: those of the USB disk.
constexpr std::string_view UsbMount = "/mnt/removable/";

// The record the playback status query fills, by byte offset.
static_assert(offsetof(VelkPlaybackStatus, PlayState) == 0);
static_assert(offsetof(VelkPlaybackStatus, PositionMs) == 8);
static_assert(offsetof(VelkPlaybackStatus, Playing) == 20);
static_assert(offsetof(VelkPlaybackStatus, LengthMs) == 24);
static_assert(offsetof(VelkPlaybackStatus, Rate) == 28);

int32_t SkipSecondsOf(int32_t step)
{
    return step >= 1 && step <= 3 ? SkipSeconds[step - 1] : DefaultSkipSeconds;
}

bool HasParentComponent(std::string_view path)
{
    while (!path.empty()) {
        const std::size_t end = path.find('/');
        if (path.substr(0, end) == "..")
            return true;
        if (end == std::string_view::npos)
            break;
        path.remove_prefix(end + 1);
    }
    return false;
}

// The file a URL from USB media or a media server names, as the middleware
// is given it: a leading "file://" is dropped and the URL's "%XX" are read
// back as the name's very bytes (a plain path is taken as it is). The name
// has to stay on the USB disk: a path outside its mount, with a ".."
// component or a zero byte is refused with a line naming `caller`. False for
// an empty URL too.
bool UsbFilePath(const Kit::String& url, FilePathText& path, const char* caller, std::string* whole = nullptr)
{
    std::string text = url.ToAnsi();
    if (text.empty())
        return false;
    if (text.starts_with(UrlPrefix)) {
        const std::optional<std::string> bytes = Kit::DecodeUriBytes(std::string_view(text).substr(UrlPrefix.size()));
        if (!bytes) {
            std::printf("%s: refused a path outside the USB disk\n", caller);
            return false;
        }
        text = *bytes;
    }
    path = FilePathText(text);
    // Checked on the very bytes the middleware receives, after the cut.
    const std::string_view sent(path.Get(), static_cast<std::size_t>(path.Length()));
    if (!sent.starts_with(UsbMount) || HasParentComponent(sent)) {
        std::printf("%s: refused a path outside the USB disk\n", caller);
        return false;
    }
    if (whole)
        *whole = text;
    return true;
}

// The size of GetFileSize: unit in bits 30 and 31, count in bits 0 to 29.
uint32_t PackFileSize(uint32_t low, uint32_t high)
{
    constexpr uint32_t KiB = 1u << 10;
    constexpr uint32_t MiB = 1u << 20;
    constexpr uint32_t GiB = 1u << 30;
    constexpr uint32_t CountMask = GiB - 1;
    if (high == 0 && low < MiB)
        return low;
    if (high == 0 && low < GiB)
        return 1u << 30 | low / KiB;
    return 2u << 30 | ((high << 12 | low >> 20) & CountMask);
}

}  // namespace

// ---- Recording --------------------------------------------------------------

int32_t WrapperRecordingCalls::StartRecord(int32_t tuner, Structures::VirtualChannel* channel)
{
    if (!channel) {
        std::printf("StartRecord: no channel\n");
        return -1;
    }
    return VELK_RECORDING_START_WITH_TRY(tuner, channel->Major, channel->Minor, 0, 5);
}

int32_t WrapperRecordingCalls::StopRecord(int32_t tuner)
{
    VELK_Update_Scheduled_Show_Status(tuner, ShowStoppedByUser);
    VELK_CheckIn_TimerId(tuner);
    return VELK_RECORDING_STOP(tuner);
}

int32_t WrapperRecordingCalls::SetSourceRecord(int32_t /*source*/)
{
    // The middleware records from the tuner whatever source the timer
    // dialog chose; it is always given 0.
    return velk_setsource_record(0);
}

LiveTVState WrapperRecordingCalls::GetLiveTVState(int32_t tuner)
{
    auto state = static_cast<int32_t>(LiveTVState::Live);
    VELK_Get_TV_State(tuner, &state);
    return static_cast<LiveTVState>(state);
}

int32_t WrapperRecordingCalls::GetCurrentTunerId()
{
    int32_t tuner = UnknownTuner;
    return VELK_GetCurrent_TunerId(&tuner) == 0 ? tuner : UnknownTuner;
}

// ---- Timeshift --------------------------------------------------------------

int32_t WrapperRecordingCalls::StartTimeshift()
{
    return VELK_TIMESHIFT_START_USER();
}

int32_t WrapperRecordingCalls::StopTimeshift()
{
    return VELK_TIMESHIFT_STOP_USER();
}

int32_t WrapperRecordingCalls::TimeshiftKeyProc(int32_t action)
{
    const bool known = action >= 0 && action < static_cast<int32_t>(std::size(TimeshiftKeyCodes));
    return Timeshift_KeyProc(known ? TimeshiftKeyCodes[action] : 0);
}

TimeshiftStatus* WrapperRecordingCalls::GetTimeshiftStatus()
{
    auto* status = Kit::New<TimeshiftStatus>();
    uint8_t running = 0;
    int32_t position = 0;
    int32_t buffered = 0;
    int32_t unused = 0;
    uint8_t buffering = 0;
    int32_t word1 = 0;
    int32_t word2 = 0;
    int32_t state = 0;
    int32_t rate = 0;
    if (VELK_TimeShifting_Status_Check(GetCurrentTunerId(), &running, &position, &buffered, &unused, &buffering, &word1,
                                       &word2, &state, &rate) == 0) {
        status->StatusFlag1 = buffering;
        status->StatusFlag2 = running;
        status->BufferedTime = buffered;
        status->Position = position;
        status->PlayRate = rate;
        status->TimeshiftWord1 = word1;
        status->TimeshiftWord2 = word2;
        status->PlayState = state;
    }
    return status;
}

// ---- Playback of recorded shows -------------------------------------------------

int32_t WrapperRecordingCalls::RecordPlaybackPlay(const Kit::String& path, int32_t recordId, int32_t mode,
                                                  int32_t startMs)
{
    return VELK_Record_Playback_Play(ShowText(path).Get(), recordId, mode, static_cast<uint32_t>(std::max(startMs, 0)));
}

void WrapperRecordingCalls::RecordPlaybackPause()
{
    VELK_Record_Playback_Pause();
}

void WrapperRecordingCalls::RecordPlaybackStop(int32_t flag)
{
    VELK_Record_Playback_Stop(static_cast<int8_t>(flag));
}

void WrapperRecordingCalls::RecordPlaybackFastForward()
{
    VELK_Record_Playback_Fast_Forward();
}

void WrapperRecordingCalls::RecordPlaybackFastBackward()
{
    VELK_Record_Playback_Fast_Backward();
}

void WrapperRecordingCalls::RecordPlaybackSkipForward(int32_t step)
{
    VELK_Record_Playback_Skip_Forward(SkipSecondsOf(step));
}

void WrapperRecordingCalls::RecordPlaybackSkipBackward(int32_t step)
{
    VELK_Record_Playback_Skip_Backward(SkipSecondsOf(step));
}

RecordPlaybackStatus* WrapperRecordingCalls::GetRecordPlaybackStatus()
{
    auto* status = Kit::New<RecordPlaybackStatus>();
    VelkPlaybackStatus record {};
    if (VELK_Record_Playback_GetStatus(&record) == 0) {
        status->StatusFlag = record.Playing;
        status->Length = static_cast<int32_t>(record.LengthMs / 1000);
        status->Position = static_cast<int32_t>(record.PositionMs / 1000);
        status->PlayRate = record.Rate;
        status->PlayState = record.PlayState;
    }
    return status;
}

void WrapperRecordingCalls::ChangeProgramTitle(const Kit::String& path, int32_t index, const Kit::String& title)
{
    VELK_Record_Playback_Update_TitleName(ShowText(path).Get(), index, ShowText(title).Get());
}

// ---- Deleting shows and files ------------------------------------------------------

int32_t WrapperRecordingCalls::DB_DeleteRecordPlayback(const Kit::String& path, int32_t index)
{
    return VELK_Delete_Recorded_Show_with_Path(ShowText(path).Get(), index);
}

int32_t WrapperRecordingCalls::DB_DeleteRecordedShow(int32_t id)
{
    return VELK_Delete_Recorded_Show(id);
}

int32_t WrapperRecordingCalls::DB_DeleteScheduledRecord(int32_t id)
{
    return VELK_Delete_Scheduled_Show(id);
}

int32_t WrapperRecordingCalls::DeleteFile(const Kit::String& url)
{
    FilePathText path;
    if (!UsbFilePath(url, path, "DeleteFile"))
        return -1;
    return VELK_Delete_File(path.Get());
}

uint32_t WrapperRecordingCalls::GetFileSize(const Kit::String& url)
{
    FilePathText path;
    std::string whole;
    if (!UsbFilePath(url, path, "GetFileSize", &whole))
        return 0;
    // A name as long as a stick allows (255 bytes) makes a path longer than
    // the middleware's text holds: the file's size is read where it lies,
    // by its whole name (on the USB disk, as checked, never through a link
    // at the name), rather than asked for a cut name that names nothing.
    if (whole.size() >= VELK_FILE_PATH_SIZE) {
        if (whole.find('\0') != std::string::npos || HasParentComponent(whole))
            return 0;
        struct stat found {};
        if (::lstat(Kit::ResolvePath(whole).c_str(), &found) != 0 || !S_ISREG(found.st_mode))
            return 0;
        const auto bytes = static_cast<uint64_t>(found.st_size);
        return PackFileSize(static_cast<uint32_t>(bytes), static_cast<uint32_t>(bytes >> 32));
    }
    uint32_t size[2] = {0, 0};  // low word, high word
    const int32_t result = VELK_Get_File_Size(path.Get(), size);
    // A failed call has no size: its code moved into the unit bits would read
    // as "0MB" (argument) or "0Byte" (not found) of a file that holds
    // megabytes.
    if (result != 0)
        return 0;
    return PackFileSize(size[0], size[1]);
}

// ---- The USB disk ------------------------------------------------------------------

bool WrapperRecordingCalls::IsUSBDiskMounted()
{
    int8_t mounted = 0;
    ShowText mountPoint;
    VELK_Get_USB_MountPoint(&mounted, mountPoint.Data());
    return mounted != 0;
}

USBDiskStatus* WrapperRecordingCalls::GetUSBDiskStatus()
{
    auto* status = Kit::New<USBDiskStatus>();
    int8_t mounted = 0;
    ShowText mountPoint;
    ShowText fileSystem;
    VELK_Get_USB_MountPoint_File(&mounted, mountPoint.Data(), fileSystem.Data());
    status->Mounted = mounted != 0;
    if (!status->Mounted)
        return status;
    status->MountPoint = mountPoint.ToString();
    status->FileSystem = fileSystem.ToString();
    uint32_t totalKiB = 0;
    uint32_t freeKiB = 0;
    VELK_CheckUSB_Space(mountPoint.Get(), &totalKiB, &freeKiB);
    status->TotalSpace = static_cast<int32_t>(totalKiB >> 10);
    status->FreeSpace = static_cast<int32_t>(freeKiB >> 10);
    return status;
}

int32_t WrapperRecordingCalls::USBDiskFormat()
{
    return VELK_USB_Format_Start();
}

int32_t WrapperRecordingCalls::USBSpeedCheck()
{
    return VELK_USB_Test();
}

int32_t WrapperRecordingCalls::AbortUSBSpeedCheck()
{
    return VELK_USB_Test_Abort();
}

int32_t WrapperRecordingCalls::EnablePowerOffInRecording()
{
    return VELK_EnablePowerOff();
}

int32_t WrapperRecordingCalls::GetUSBPopupMsgEnabled()
{
    return static_cast<int8_t>(VELK_GetUSBPopupMsgEnabled());
}

Kit::String WrapperRecordingCalls::FileSizeText(uint32_t word)
{
    // Unit 3 never comes for a real size; it reads as the next unit up.
    static constexpr std::array<const char*, 4> Units {"Byte", "KB", "MB", "GB"};
    const Kit::String digits = Kit::String::FromInt(static_cast<int32_t>(word & 0x3FFFFFFFu));
    Kit::String grouped;
    for (int32_t i = 0; i < digits.Length(); ++i) {
        if (i > 0 && (digits.Length() - i) % 3 == 0)
            grouped += ",";
        grouped = grouped + digits.CharAt(i);
    }
    return Kit::String("File Size: ") + grouped + Units[word >> 30];
}

}  // namespace RuziRiv
