#include "platform/velk/VelkRecording.h"

#include "kit/system/Paths.h"
#include "platform/db/Database.h"
#include "platform/sim/EventBus.h"
#include "platform/sim/Scheduler.h"
#include "platform/sim/VelkEvents.h"
#include "platform/sim/VideoPicture.h"
#include "platform/velk/Recorder.h"
#include "platform/velk/Settings.h"
#include "platform/velk/VelkRecorder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#include <vector>

// The USB disk: mount points, space, files, formatting and the speed test.

using namespace Velk;

namespace {

// Removes everything in the disk's folder; a link goes itself, never what it
// points to. The folder stays.
bool EmptyUsbDisk()
{
    std::error_code error;
    bool ok = true;
    for (const auto& entry : std::filesystem::directory_iterator(Kit::ResolvePath(kUsbMount), error)) {
        std::error_code removed;
        std::filesystem::remove_all(entry.path(), removed);
        ok = ok && !removed;
    }
    return ok && !error;
}

// Every removable medium, the recording disk and the sticks beside it, is
// mounted under this folder: the size of a file can be asked of any of them,
// as the media screens do for the photos, songs and films they list.
constexpr const char* kRemovableMedia = "/mnt/removable";

bool OnRemovableMedium(const std::string& path, std::string& resolved)
{
    if (path.empty() || path[0] != '/')
        return false;
    resolved = Kit::ResolvePath(path);
    return Kit::IsWithin(Kit::ResolvePath(kRemovableMedia), resolved);
}

// A recording's file here holds a line in place of its stream: its size is
// that of a full broadcast stream (19.39 Mbit/s) for as long as it recorded,
// or has recorded so far. Nothing for a file that is not a recording.
std::optional<uint64_t> RecordingBytes(const std::string& path)
{
    constexpr uint64_t StreamBytesPerSecond = 19392658 / 8;
    Sim::Database::Statement query(Database(), "SELECT start, duration FROM recorded WHERE path = ?");
    if (!query.Bind(path).Next())
        return std::nullopt;
    const int64_t seconds = query.Int(1) > 0 ? query.Int(1) : Tv().LocalSeconds() - query.Int(0);
    return static_cast<uint64_t>(std::max<int64_t>(seconds, 0)) * StreamBytesPerSecond;
}

}  // namespace

namespace Velk {

// The stick the simulated set records to.
constexpr uint64_t UsbDiskKiB = 128ull * 1024 * 1024;

std::optional<UsbSpace> UsbDiskSpace()
{
    if (!UsbMounted())
        return std::nullopt;
    const std::filesystem::path folder = Kit::ResolvePath(kUsbMount);
    uint64_t used = 0;
    std::error_code error;
    // The folder the disk stands in may be anywhere: a link inside it is not
    // followed, and a file that goes while it is counted counts nothing.
    for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code kind;
        if (!it->is_regular_file(kind) || it->is_symlink(kind))
            continue;
        const std::string onDisk =
            std::string(kUsbMount) + "/" + std::filesystem::relative(it->path(), folder, kind).generic_string();
        std::error_code size;
        const uint64_t bytes = RecordingBytes(onDisk).value_or(it->file_size(size));
        used += size ? 0 : (bytes + 1023) >> 10;
    }
    return UsbSpace {UsbDiskKiB, used < UsbDiskKiB ? UsbDiskKiB - used : 0};
}

}  // namespace Velk

extern "C" {

int32_t VELK_Delete_File(const char* path)
{
    Sim::Call call("VELK_Delete_File", Sim::Text {path, VELK_FILE_PATH_SIZE});
    if (!call.Run())
        return call.Return(VELK_OK);
    std::string resolved;
    // Only files of the USB disk can be deleted; ".." cannot leave it.
    if (!path || !OnUsb(Bounded(path, VELK_FILE_PATH_SIZE - 1), resolved))
        return call.Return(VELK_ERROR_ARGUMENT);
    return call.Return(unlink(resolved.c_str()) == 0 ? VELK_OK : VELK_ERROR_NOT_FOUND);
}

int32_t VELK_Get_File_Size(const char* path, uint32_t* size)
{
    Sim::Call call("VELK_Get_File_Size", Sim::Text {path, VELK_FILE_PATH_SIZE}, size);
    int32_t result = VELK_OK;
    if (call.Run()) {
        std::string resolved;
        struct stat info {};
        if (!path || !size || !OnRemovableMedium(Bounded(path, VELK_FILE_PATH_SIZE - 1), resolved))
            result = VELK_ERROR_ARGUMENT;
        else if (stat(resolved.c_str(), &info) != 0)
            result = VELK_ERROR_NOT_FOUND;
        else {
            const uint64_t bytes =
                RecordingBytes(Bounded(path, VELK_FILE_PATH_SIZE - 1)).value_or(static_cast<uint64_t>(info.st_size));
            size[0] = static_cast<uint32_t>(bytes);
            size[1] = static_cast<uint32_t>(bytes >> 32);
        }
    }
    if (size)
        call.OutBytes(size, 2 * sizeof(uint32_t));
    return call.Return(result);
}

int32_t VELK_Get_USB_MountPoint(int8_t* mounted, char* mountPoint)
{
    Sim::Call call("VELK_Get_USB_MountPoint", mounted, mountPoint);
    if (call.Run() && mounted && mountPoint) {
        *mounted = UsbMounted();
        CopyText(mountPoint, VELK_PATH_SIZE, *mounted ? kUsbMount : "");
    }
    call.Out(mounted);
    call.OutBytes(mountPoint, VELK_PATH_SIZE);
    return call.Return(mounted && mountPoint ? VELK_OK : VELK_ERROR_ARGUMENT);
}

int32_t VELK_Get_USB_MountPoint_File(int8_t* mounted, char* mountPoint, char* fileSystem)
{
    Sim::Call call("VELK_Get_USB_MountPoint_File", mounted, mountPoint, fileSystem);
    if (call.Run() && mounted && mountPoint && fileSystem) {
        *mounted = UsbMounted();
        CopyText(mountPoint, VELK_PATH_SIZE, *mounted ? kUsbMount : "");
        CopyText(fileSystem, VELK_PATH_SIZE, *mounted ? "vfat" : "");
    }
    call.Out(mounted);
    call.OutBytes(mountPoint, VELK_PATH_SIZE);
    call.OutBytes(fileSystem, VELK_PATH_SIZE);
    return call.Return(mounted && mountPoint && fileSystem ? VELK_OK : VELK_ERROR_ARGUMENT);
}

int32_t VELK_CheckUSB_Space(const char* mountPoint, uint32_t* totalKiB, uint32_t* freeKiB)
{
    Sim::Call call("VELK_CheckUSB_Space", Sim::Text {mountPoint, VELK_PATH_SIZE}, totalKiB, freeKiB);
    int32_t result = VELK_OK;
    if (call.Run()) {
        std::string resolved;
        std::optional<UsbSpace> space;
        if (!mountPoint || !totalKiB || !freeKiB || !OnUsb(Bounded(mountPoint, VELK_PATH_SIZE - 1), resolved))
            result = VELK_ERROR_ARGUMENT;
        else if (!(space = UsbDiskSpace()))
            result = VELK_ERROR_NO_MEDIA;
        else {
            *totalKiB = static_cast<uint32_t>(space->TotalKiB);
            *freeKiB = static_cast<uint32_t>(space->FreeKiB);
        }
    }
    call.Out(totalKiB);
    call.Out(freeKiB);
    return call.Return(result);
}

int32_t VELK_Get_USB_MountPoint_Count(int32_t* status, int32_t* count, char* first, char* second)
{
    Sim::Call call("VELK_Get_USB_MountPoint_Count", status, count, first, second);
    if (call.Run() && status && count && first && second) {
        const bool mounted = UsbMounted();
        *status = mounted ? 1 : 0;
        *count = mounted ? 1 : 0;
        CopyText(first, VELK_PATH_SIZE, mounted ? kUsbMount : "");
        CopyText(second, VELK_PATH_SIZE, "");
    }
    call.Out(status);
    call.Out(count);
    call.OutBytes(first, VELK_PATH_SIZE);
    call.OutBytes(second, VELK_PATH_SIZE);
    return call.Return(status && count && first && second ? VELK_OK : VELK_ERROR_ARGUMENT);
}

int32_t VELK_USB_Format_Start(void)
{
    Sim::Call call("VELK_USB_Format_Start");
    if (!call.Run())
        return call.Return(VELK_OK);
    if (!UsbMounted())
        return call.Return(VELK_ERROR_NO_MEDIA);
    // Formatting empties the disk after a few seconds.
    Sim::Scheduler::Instance().After(3000, [] {
        Sim::Database::Statement clear(Database(), "DELETE FROM recorded");
        const bool ok = UsbMounted() && EmptyUsbDisk() && clear.Execute();
        Sim::PayloadWriter writer;
        writer.Word(ok ? 0 : 1);
        Sim::EventBus::Instance().Deliver(VelkEvent::UsbFormat, writer.Take());
    });
    return call.Return(VELK_OK);
}

int32_t VELK_USB_Test(void)
{
    Sim::Call call("VELK_USB_Test");
    if (!call.Run())
        return call.Return(VELK_OK);
    if (!UsbMounted())
        return call.Return(VELK_ERROR_NO_MEDIA);
    Sim::Scheduler::Instance().After(
        2000,
        [] {
            const UsbSpace space = UsbDiskSpace().value_or(UsbSpace {});
            const auto total = static_cast<uint32_t>(space.TotalKiB);
            const auto free = static_cast<uint32_t>(space.FreeKiB);
            Sim::PayloadWriter writer;
            writer.Word(1).Word(0).UWord(total).UWord(free).Double(12.5).TextField("vfat", 32);
            Sim::EventBus::Instance().Deliver(VelkEvent::PvrPerfStatus, writer.Take());
        },
        "usb-test");
    return call.Return(VELK_OK);
}

int32_t VELK_USB_Test_Abort(void)
{
    Sim::Call call("VELK_USB_Test_Abort");
    if (call.Run())
        Sim::Scheduler::Instance().Cancel("usb-test");
    return call.Return(VELK_OK);
}
}
