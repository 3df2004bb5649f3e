/*
 * Replaces files through a temporary one renamed into place, and reads files only after checking
 * what the opened descriptor refers to. OpenPrivateFile and ReadRegularFile both build on
 * OpenRegularFile, and its errno tells their callers or themselves why an open failed. The
 * simulated write error and the lost-write callback are process-wide atomics, so one thread can
 * set them while another reads them.
 */
#include "kit/system/SafeFile.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Kit {

namespace {

std::atomic<int> writeFault {0};

// Forces the folder of `path` to the device, so that a new name given in it
// survives a cut. Some file systems cannot sync a folder at all (EINVAL):
// that counts as done. Allocates nothing.
bool SyncFolderOf(const char* path)
{
    char folder[PATH_MAX];
    const char* slash = std::strrchr(path, '/');
    size_t length = 0;
    if (!slash) {
        folder[length++] = '.';
    } else {
        // "/a/b" gives "/a", and "/a" gives "/", whose slash has to stay. The length check leaves
        // room for the closing zero.
        length = slash == path ? 1 : static_cast<size_t>(slash - path);
        if (length >= sizeof folder)
            return false;
        std::memcpy(folder, path, length);
    }
    folder[length] = '\0';
    const int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const int synced = ::fsync(fd);
    // Saved at once, since close() may change errno.
    const int error = errno;
    ::close(fd);
    return synced == 0 || error == EINVAL;
}

}  // namespace

void SetWriteFault(int error)
{
    writeFault.store(error);
}

int WriteFault()
{
    return writeFault.load();
}

namespace {
std::atomic<LostWriteTeller> lostWriteTeller {nullptr};
}  // namespace

void SetLostWriteTeller(LostWriteTeller teller)
{
    lostWriteTeller.store(teller);
}

void TellLostWrite()
{
    // Loaded once, so that a change between the test and the call cannot lead to calling null.
    if (const LostWriteTeller teller = lostWriteTeller.load())
        teller();
}

bool ReplaceFile(const char* path, const char* temporary, const void* data, size_t size)
{
    if (::unlink(temporary) != 0 && errno != ENOENT)
        return false;
    const int fd = ::open(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const auto* bytes = static_cast<const unsigned char*>(data);
    bool ok = true;
    while (ok && size > 0) {
        if (const int fault = WriteFault()) {
            errno = fault;
            ok = false;
            break;
        }
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        // A write may take only part: 4096 of 10000 bytes leaves 5904 for the next round. A result
        // of 0 counts as failure, so the loop cannot spin.
        ok = written > 0;
        if (ok) {
            bytes += written;
            size -= static_cast<size_t>(written);
        }
    }
    // Synced before the rename; otherwise, after a cut, the new name could stand for contents that
    // never reached the device.
    ok = ok && ::fsync(fd) == 0;
    // close() stands first in the condition so that it runs even after an earlier failure.
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary, path) == 0;
    if (!ok) {
        ::unlink(temporary);
        return false;
    }
    // The new file is already in place here, so false means only that its name may not survive a
    // cut, not that the old contents remain.
    return SyncFolderOf(path);
}

bool ReplaceFile(const std::string& path, std::string_view contents, const std::string& suffix)
{
    const std::string temporary = path + suffix;
    return ReplaceFile(path.c_str(), temporary.c_str(), contents.data(), contents.size());
}

int OpenRegularFile(const std::string& path, int flags)
{
    const int fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    struct stat status {};
    // Checks the descriptor rather than the name, so the file examined is the one that was opened
    // even if the name has since changed hands.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    const int mode = ::fcntl(fd, F_GETFL);
    if (mode >= 0)
        ::fcntl(fd, F_SETFL, mode & ~O_NONBLOCK);
    return fd;
}

int OpenPrivateFile(const std::string& path, bool& madePrivate)
{
    madePrivate = false;
    const int fd = OpenRegularFile(path, O_RDONLY);
    if (fd < 0)
        return -1;
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        ::close(fd);
        return -1;
    }
    // Mode 0400 passes unchanged; 0640 has a group bit set and goes on to become 0600.
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) == 0)
        return fd;
    if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
        ::close(fd);
        errno = EPERM;
        return -1;
    }
    madePrivate = true;
    return fd;
}

FileRead ReadRegularFile(const std::string& path, size_t limit, std::string& contents)
{
    contents.clear();
    const int fd = OpenRegularFile(path, O_RDONLY);
    // OpenRegularFile reports a link as ELOOP and other irregular files as EINVAL; errno is read
    // before any other call can change it.
    if (fd < 0)
        return errno == ENOENT                     ? FileRead::Missing
               : errno == ELOOP || errno == EINVAL ? FileRead::NotRegular
                                                   : FileRead::Failed;
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        ::close(fd);
        return FileRead::Failed;
    }
    // Refuses a large file before reading any of it; the loop below checks again by the bytes that
    // really arrive.
    if (static_cast<unsigned long long>(status.st_size) > limit) {
        ::close(fd);
        return FileRead::TooLarge;
    }
    // Read to the end, as far as the limit: the file may grow meanwhile.
    FileRead result = FileRead::Read;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            result = FileRead::Failed;
            break;
        }
        if (got == 0)
            break;
        // Tested before appending, so `contents` never exceeds the limit: with a limit of 100, a
        // file of 100 bytes is read and one of 101 is TooLarge.
        if (contents.size() + static_cast<size_t>(got) > limit) {
            result = FileRead::TooLarge;
            break;
        }
        contents.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    // Drops what was read before a failure, so that no caller takes part of a file for the whole.
    if (result != FileRead::Read)
        contents.clear();
    return result;
}

}  // namespace Kit
