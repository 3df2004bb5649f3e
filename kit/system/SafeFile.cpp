#include "kit/system/SafeFile.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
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
        ok = written > 0;
        if (ok) {
            bytes += written;
            size -= static_cast<size_t>(written);
        }
    }
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary, path) == 0;
    if (!ok) {
        ::unlink(temporary);
        return false;
    }
    return SyncFolderOf(path);
}

bool ReplaceFile(const std::string& path, std::string_view contents, const std::string& suffix)
{
    const std::string temporary = path + suffix;
    return ReplaceFile(path.c_str(), temporary.c_str(), contents.data(), contents.size());
}

}  // namespace Kit
