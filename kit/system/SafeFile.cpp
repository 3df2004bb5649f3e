#include "kit/system/SafeFile.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace Kit {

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
    if (!ok)
        ::unlink(temporary);
    return ok;
}

bool ReplaceFile(const std::string& path, std::string_view contents, const std::string& suffix)
{
    const std::string temporary = path + suffix;
    return ReplaceFile(path.c_str(), temporary.c_str(), contents.data(), contents.size());
}

}  // namespace Kit
