#include "core/store/StorageFile.h"

#include "kit/system/SafeFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

StorageFileCalls& Calls()
{
    static StorageFileCalls calls;
    return calls;
}

ssize_t CallWrite(int fd, const void* data, size_t size)
{
    if (const int fault = Kit::WriteFault()) {
        errno = fault;
        return -1;
    }
    return Calls().Write ? Calls().Write(fd, data, size) : ::write(fd, data, size);
}

int CallSync(int fd)
{
    return Calls().Sync ? Calls().Sync(fd) : ::fsync(fd);
}

int CallRename(const char* from, const char* to)
{
    return Calls().Rename ? Calls().Rename(from, to) : ::rename(from, to);
}

std::string DirectoryOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

void SetStorageFileCalls(StorageFileCalls calls)
{
    Calls() = std::move(calls);
}

StorageFileWriter::StorageFileWriter(std::string path) : path_(std::move(path)), temporaryPath_(path_ + ".tmp") {}

StorageFileWriter::~StorageFileWriter()
{
    // Only the descriptor is released here: when a write is abandoned by an
    // exception nothing else is touched, just as after a power cut.
    if (fd_ >= 0)
        ::close(fd_);
}

bool StorageFileWriter::Fail(const char* step)
{
    error_ = std::string(step) + " " + temporaryPath_ + ": " + std::strerror(errno);
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    ::unlink(temporaryPath_.c_str());
    return false;
}

bool StorageFileWriter::Open()
{
    // Whatever stands at the temporary name (a file left by a cut, or a link
    // leading out of the folder) goes first; the new file is made afresh and
    // never through a link. It holds the PIN hashes: only the owner reads it.
    if (::unlink(temporaryPath_.c_str()) != 0 && errno != ENOENT)
        return Fail("cannot remove");
    fd_ = ::open(temporaryPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd_ < 0)
        return Fail("cannot create");
    return true;
}

bool StorageFileWriter::Write(const void* data, size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    while (size > 0) {
        const ssize_t written = CallWrite(fd_, bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            return Fail("cannot write");
        }
        bytes += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

void StorageFileWriter::Abandon()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
        ::unlink(temporaryPath_.c_str());
    }
}

bool StorageFileWriter::Commit(bool durable)
{
    if (durable && CallSync(fd_) != 0)
        return Fail("cannot sync");
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0)
        return Fail("cannot close");
    if (CallRename(temporaryPath_.c_str(), path_.c_str()) != 0)
        return Fail("cannot rename");
    if (!durable)
        return true;

    // The new name must reach the device too, or a cut could bring back the
    // old directory entry. Some file systems cannot sync a directory at all.
    const int directory = ::open(DirectoryOf(path_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0) {
        error_ = "cannot open the directory of " + path_ + ": " + std::strerror(errno);
        return false;
    }
    const int synced = CallSync(directory);
    const int syncError = errno;
    ::close(directory);
    if (synced != 0 && syncError != EINVAL) {
        error_ = "cannot sync the directory of " + path_ + ": " + std::strerror(syncError);
        return false;
    }
    return true;
}

int OpenStorageFile(const std::string& path)
{
    // Neither a link nor a FIFO or device that would block the GUI thread in
    // open() or read() is taken: only a regular file found at the name itself.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        std::printf("APP Library: %s is not a regular file\n", path.c_str());
        std::fflush(stdout);
        ::close(fd);
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

int ReadStorageFile(const std::string& path, size_t limit, std::string& bytes)
{
    bytes.clear();
    const int fd = OpenStorageFile(path);
    if (fd < 0)
        return 2;
    const off_t end = ::lseek(fd, 0, SEEK_END);
    if (end < 0 || static_cast<unsigned long long>(end) > limit || ::lseek(fd, 0, SEEK_SET) != 0) {
        ::close(fd);
        return 3;
    }
    bytes.resize(static_cast<size_t>(end));
    size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            ::close(fd);
            bytes.clear();
            return 2;
        }
        if (got == 0)
            break;
        filled += static_cast<size_t>(got);
    }
    bytes.resize(filled);
    ::close(fd);
    return 0;
}
