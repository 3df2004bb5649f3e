#include "platform/velk/VelkRecording.h"

#include "kit/system/Paths.h"
#include "kit/system/SafeFile.h"
#include "platform/db/Database.h"
#include "platform/sim/EventBus.h"
#include "platform/sim/Scheduler.h"
#include "platform/sim/VelkEvents.h"
#include "platform/sim/VideoPicture.h"
#include "platform/sim/Worker.h"
#include "platform/velk/Recorder.h"
#include "platform/velk/Settings.h"
#include "platform/velk/VelkRecorder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <thread>
#include <tuple>
#include <unistd.h>
#include <unordered_map>
#include <unordered_set>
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
// that of a full broadcast stream (19.39 Mbit/s) for as long as it recorded
// (`duration` seconds), or has recorded so far (a duration of 0: recording
// since `start`).
uint64_t StreamBytes(int64_t start, int64_t duration)
{
    constexpr uint64_t StreamBytesPerSecond = 19392658 / 8;
    const int64_t seconds = duration > 0 ? duration : Tv().LocalSeconds() - start;
    return static_cast<uint64_t>(std::max<int64_t>(seconds, 0)) * StreamBytesPerSecond;
}

// The size of a recording's file; nothing for a file that is not a
// recording.
std::optional<uint64_t> RecordingBytes(const std::string& path)
{
    // Asked for the focused row of a list of recordings at every step.
    static constexpr const char* kByPath = "SELECT start, duration FROM recorded WHERE path = ?";
    Sim::Database::Statement query(Database(), kByPath, Sim::Database::Statement::Kept {});
    if (!query.Bind(path).Next())
        return std::nullopt;
    return StreamBytes(query.Int(0), query.Int(1));
}

// The disk in the folder: a disk made anew in the same place is another.
std::string DiskIdentity(const std::string& folder)
{
    struct stat info {};
    return lstat(folder.c_str(), &info) == 0
               ? folder + "@" + std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino)
               : folder;
}

// What the disk's recordings use, in KiB. A disk holds thousands of them, so
// they are summed from the recordings' table once and the sum is kept until
// a recording starts, ends or goes or the disk changes; one still recording
// counts what it has recorded so far at each question. Whether a
// recording's file is there is read from the listing of the disk's folder,
// where the recorder writes them, not asked of the disk file by file.
class RecordingFiles {
public:
    // The files of the disk that are recordings: those of the disk's folder
    // itself by name, any other by its full path.
    struct Files {
        std::unordered_set<std::string> Names;
        std::unordered_set<std::string> Elsewhere;
    };
    using Paths = std::shared_ptr<const Files>;

    // The sum for the disk in `folder` (its identity `disk`), and the files
    // it counted into `paths`.
    uint64_t KiB(const std::string& folder, const std::string& disk, Paths& paths)
    {
        uint64_t generation = 0;
        {
            std::lock_guard lock(Lock_);
            if (Known_ && Disk_ == disk)
                return Total(Sum_, paths);
            generation = Generation_;
        }
        // Summed without the lock: a change meanwhile makes the sum one to
        // use once and not keep.
        Sum sum = Count(folder);
        std::lock_guard lock(Lock_);
        if (generation != Generation_)
            return Total(sum, paths);
        Sum_ = std::move(sum);
        Disk_ = disk;
        Known_ = true;
        return Total(Sum_, paths);
    }

    void Forget()
    {
        std::lock_guard lock(Lock_);
        ++Generation_;
        Known_ = false;
    }

private:
    struct Sum {
        uint64_t FinishedKiB = 0;
        // The starts of the recordings still going on.
        std::vector<int64_t> Going;
        Paths Counted;
    };

    struct Recording {
        int64_t Start = 0;
        int64_t Duration = 0;
    };

    // Names looked up by a view of a listing's entry.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view> {}(name); }
    };

    static uint64_t Total(const Sum& sum, Paths& paths)
    {
        uint64_t kib = sum.FinishedKiB;
        for (const int64_t start : sum.Going)
            kib += (StreamBytes(start, 0) + 1023) >> 10;
        paths = sum.Counted;
        return kib;
    }

    static void Add(Sum& sum, const Recording& recording)
    {
        if (recording.Duration > 0)
            sum.FinishedKiB += (StreamBytes(recording.Start, recording.Duration) + 1023) >> 10;
        else
            sum.Going.push_back(recording.Start);
    }

    static Sum Count(const std::string& folder)
    {
        // The recordings as the recorder names them, files of the disk's
        // folder (the first of a name counts), and any other.
        const std::string prefix = std::string(kUsbMount) + "/";
        std::unordered_map<std::string, Recording, NameHash, std::equal_to<>> named;
        std::vector<std::pair<std::string, Recording>> elsewhere;
        {
            Sim::Database::Statement query(Database(), "SELECT path, start, duration FROM recorded WHERE path != ''");
            while (query.Next()) {
                std::string path = query.Text(0);
                const Recording recording {query.Int(1), query.Int(2)};
                if (path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0 &&
                    path.find('/', prefix.size()) == std::string::npos)
                    named.try_emplace(path.substr(prefix.size()), recording);
                else
                    elsewhere.emplace_back(std::move(path), recording);
            }
        }
        Sum sum;
        auto counted = std::make_shared<Files>();
        // Those of the folder are there when its listing holds a plain file
        // of the name (a link is none).
        if (DIR* listing = opendir(folder.c_str())) {
            while (const dirent* entry = readdir(listing)) {
                const auto found = named.find(std::string_view(entry->d_name));
                struct stat info {};
                if (found == named.end() || !(entry->d_type == DT_REG || (entry->d_type == DT_UNKNOWN &&
                                                                          fstatat(dirfd(listing), entry->d_name, &info,
                                                                                  AT_SYMLINK_NOFOLLOW) == 0 &&
                                                                          S_ISREG(info.st_mode))))
                    continue;
                Add(sum, found->second);
                counted->Names.insert(found->first);
            }
            closedir(listing);
        }
        // Any other is looked at alone; one that comes out in the folder
        // itself counts by its name there.
        for (const auto& [path, recording] : elsewhere) {
            std::string resolved;
            struct stat info {};
            if (!OnUsb(path, resolved) || lstat(resolved.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
                continue;
            const bool inFolder = resolved.size() > folder.size() + 1 &&
                                  resolved.compare(0, folder.size() + 1, folder + "/") == 0 &&
                                  resolved.find('/', folder.size() + 1) == std::string::npos;
            if (inFolder ? counted->Names.insert(resolved.substr(folder.size() + 1)).second
                         : counted->Elsewhere.insert(resolved).second)
                Add(sum, recording);
        }
        sum.Counted = std::move(counted);
        return sum;
    }

    std::mutex Lock_;
    std::string Disk_;
    uint64_t Generation_ = 0;
    bool Known_ = false;
    Sum Sum_;
};

RecordingFiles& RecordingFilesOfDisk()
{
    // Never destroyed: the disk's thread may count while the process ends.
    static RecordingFiles* files = new RecordingFiles;
    return *files;
}

// What the stick's files other than recordings use, in KiB. Counting them
// means walking the whole stick, which a stick of many thousands of folders
// makes take seconds, so the walk runs on a thread of its own and the figure
// is kept until the disk changes; until the first walk ends, those files
// count nothing. Recordings are counted apart (RecordingFiles).
class OtherFiles {
public:
    ~OtherFiles()
    {
        std::unique_lock lock(Lock_);
        if (Walker_.joinable()) {
            Walker_.request_stop();
            lock.unlock();
            Walker_.join();
        }
    }

    // The figure of the last finished walk of this disk; starts a walk when
    // none is kept and none runs. `recordings` are the disk's files that are
    // recordings (counted apart).
    uint64_t KiB(const std::string& folder, const std::string& disk, const RecordingFiles::Paths& recordings)
    {
        std::unique_lock lock(Lock_);
        // Another thread may ask meanwhile while an old walk is joined with
        // the lock let go: the state is looked at again after each join, so
        // that a new walk is never put in place of a running one (that
        // would join it under the lock its end needs).
        for (;;) {
            if (Known_ && Disk_ == disk)
                return KiB_;
            if (Walking_ && Disk_ == disk)
                return 0;
            if (!Walker_.joinable())
                break;
            Walker_.request_stop();
            std::jthread done = std::move(Walker_);
            lock.unlock();
            done.join();
            lock.lock();
        }
        Disk_ = disk;
        Known_ = false;
        Walking_ = true;
        const uint64_t generation = ++Generation_;
        Walker_ = std::jthread([this, folder, generation, recordings](std::stop_token stop) {
            const uint64_t kib = Walk(folder, recordings, stop);
            std::lock_guard done(Lock_);
            if (generation != Generation_ || stop.stop_requested())
                return;
            KiB_ = kib;
            Known_ = true;
            Walking_ = false;
        });
        return 0;
    }

    // The disk changed: the next question walks it again.
    void Forget()
    {
        std::lock_guard lock(Lock_);
        ++Generation_;
        Known_ = false;
        Walking_ = false;
    }

private:
    static uint64_t Walk(const std::string& folder, const RecordingFiles::Paths& recordings,
                         const std::stop_token& stop)
    {
        uint64_t used = 0;
        std::error_code error;
        // The folder the disk stands in may be anywhere: a link inside it is
        // not followed, and a file that goes while it is counted counts
        // nothing.
        for (std::filesystem::recursive_directory_iterator it(folder, error), end;
             !error && it != end && !stop.stop_requested(); it.increment(error)) {
            std::error_code kind;
            if (!it->is_regular_file(kind) || it->is_symlink(kind) ||
                (recordings && ((it.depth() == 0 && recordings->Names.contains(it->path().filename().string())) ||
                                recordings->Elsewhere.contains(it->path().string()))))
                continue;
            std::error_code size;
            const uint64_t bytes = it->file_size(size);
            used += size ? 0 : (bytes + 1023) >> 10;
        }
        return used;
    }

    std::mutex Lock_;
    // The disk walked: its folder and its identity.
    std::string Disk_;
    uint64_t KiB_ = 0;
    uint64_t Generation_ = 0;
    bool Known_ = false;
    bool Walking_ = false;
    // Last, so that it is joined before the rest goes.
    std::jthread Walker_;
};

OtherFiles& OtherFilesOfDisk()
{
    static OtherFiles files;
    return files;
}

// What a test chose as the real disk's free space (see SetRealDiskFreeKiB).
std::mutex realDiskLock;
std::optional<uint64_t> realDiskFreeKiB;

// The room the real disk holding `folder` has left, in KiB, for the user
// the program runs as; nothing when it cannot be asked.
std::optional<uint64_t> RealDiskFreeKiB(const std::string& folder)
{
    {
        std::lock_guard lock(realDiskLock);
        if (realDiskFreeKiB)
            return realDiskFreeKiB;
    }
    struct statvfs real {};
    if (statvfs(folder.c_str(), &real) != 0)
        return std::nullopt;
    return static_cast<uint64_t>(real.f_bavail) * real.f_frsize / 1024;
}

}  // namespace

namespace Velk {

// The stick the simulated set records to.
constexpr uint64_t UsbDiskKiB = 128ull * 1024 * 1024;

std::optional<UsbSpace> UsbDiskSpace()
{
    if (!UsbMounted())
        return std::nullopt;
    // A disk that takes no more writes has no room left.
    if (Kit::WriteFault() != 0)
        return UsbSpace {UsbDiskKiB, 0};
    const std::string folder = Kit::ResolvePath(kUsbMount);
    const std::string disk = DiskIdentity(folder);
    // Each recording whose file is on the disk uses what its stream would.
    RecordingFiles::Paths recordings;
    uint64_t used = RecordingFilesOfDisk().KiB(folder, disk, recordings);
    used += OtherFilesOfDisk().KiB(folder, disk, recordings);
    // The stick's files are files of the real disk under the set's root: the
    // stick has no more room than that disk has left.
    uint64_t free = used < UsbDiskKiB ? UsbDiskKiB - used : 0;
    if (const std::optional<uint64_t> real = RealDiskFreeKiB(folder))
        free = std::min(free, *real);
    return UsbSpace {UsbDiskKiB, free};
}

namespace {

// Counts the disk's figures again on the disk's own thread, so that the next
// question (the recorded shows list as it opens, a recording as it starts)
// finds them kept instead of summing ten thousand recordings in the GUI's
// turn. Changes in a row ask for a count each; those after the first find
// its figure kept and cost nothing. A question that comes before the count
// ends counts for itself. Tests that run the simulated set by hand count when
// they ask, as before.
void CountSoon()
{
    if (!Sim::Scheduler::Instance().Manual())
        Sim::Worker::Disk().Run([] { UsbDiskSpace(); });
}

}  // namespace

void UsbDiskChanged()
{
    RecordingFilesOfDisk().Forget();
    OtherFilesOfDisk().Forget();
    CountSoon();
}

void RecordingsChanged()
{
    RecordingFilesOfDisk().Forget();
    CountSoon();
}

void SetRealDiskFreeKiB(std::optional<uint64_t> kib)
{
    std::lock_guard lock(realDiskLock);
    realDiskFreeKiB = kib;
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
    if (unlink(resolved.c_str()) != 0)
        return call.Return(VELK_ERROR_NOT_FOUND);
    UsbDiskChanged();
    return call.Return(VELK_OK);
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
    {
        // A disk a recording or the timeshift buffer writes to is busy: it
        // cannot be unmounted, so it is not formatted.
        std::lock_guard lock(Recorder().Lock);
        for (const TunerState& tuner : Recorder().Tuners)
            if (tuner.Recording || tuner.Timeshift)
                return call.Return(VELK_ERROR_STATE);
    }
    // Formatting empties the disk after a few seconds.
    Sim::Scheduler::Instance().After(3000, [] {
        Sim::Database::Statement clear(Database(), "DELETE FROM recorded");
        const bool ok = UsbMounted() && EmptyUsbDisk() && clear.Execute();
        UsbDiskChanged();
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
