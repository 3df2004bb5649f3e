#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

// Opening a file of a medium. A stick's "file" may be a FIFO that no one
// writes, a device, or a file whose reads hang in the kernel on a failing
// stick: none of them may hold a thread of the media layer for good.
namespace Dorv {

// Opens `path` for reading when it is a regular file, without ever waiting
// (the open does not block on a FIFO, which is then refused); the descriptor
// blocks again for reading. -1 (errno set) for anything else.
inline int OpenRegularFile(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        errno = EINVAL;
        return -1;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// A thread that makes one caller's blocking calls for it, one at a time, so
// that a call that never comes back holds only this thread: the caller waits
// for each call at most `stallMs`, or until its `abort` is set, and then goes
// on without it. A thread left behind so ends on its own once its call
// returns; what a call touches must be owned by the call (shared), never by
// the caller's frame.
class CallThread {
public:
    explicit CallThread(int stallMs);
    ~CallThread();
    CallThread(const CallThread&) = delete;
    CallThread& operator=(const CallThread&) = delete;

    // Runs `call` on the thread and waits for it. False when it was given up
    // (no return within the stall time, or `abort` set meanwhile) and from
    // then on for every call: the thread is left with the call.
    bool Run(std::function<void()> call, const std::atomic<bool>* abort);

    // Threads left behind with a call that has not returned yet.
    static int LeftBehind();

private:
    struct Shared;
    std::shared_ptr<Shared> Shared_;
    int StallMs_;
};

// How long a medium's read may take before the file counts as unreadable.
inline constexpr int MediumStallMs = 3000;
// While this many threads are left behind with calls of a medium that hang,
// no further file is opened: the stick is not answering.
inline constexpr int MaxLeftBehind = 4;

// Opens a regular file of a medium (OpenRegularFile) as a stream whose reads
// cannot hold the caller: what the page cache holds is read at once, and a
// read that has to wait for the medium runs on a CallThread of the stream's
// own. Such a read that hangs, or one cut short by `abort`, fails as a read
// error, so the decode of that file ends and its caller goes on. Null for a
// file that cannot be opened so (with a line while the medium hangs). Close
// it with fclose.
FILE* OpenMediumFile(const std::string& path, const std::atomic<bool>* abort = nullptr, int stallMs = MediumStallMs);

}  // namespace Dorv
