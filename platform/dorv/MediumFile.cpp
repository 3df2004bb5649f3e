#include "platform/dorv/MediumFile.h"

#include <pthread.h>
#include <sys/uio.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace Dorv {

namespace {

std::atomic<int> gLeftBehind {0};

// How often a waiting caller looks at its abort flag.
constexpr auto AbortPoll = std::chrono::milliseconds(10);

}  // namespace

struct CallThread::Shared {
    std::mutex Lock;
    std::condition_variable Changed;
    std::function<void()> Call;  // handed over, not yet taken
    bool Done = false;           // the last call handed over has returned
    bool GivenUp = false;        // the caller went on without a call
    bool Ending = false;         // the owner has gone
    bool Broken = false;         // no thread could be started
};

CallThread::CallThread(int stallMs) : Shared_(std::make_shared<Shared>()), StallMs_(stallMs)
{
    try {
        std::thread([shared = Shared_] {
            pthread_setname_np(pthread_self(), "dorv_file");
            std::unique_lock lock(shared->Lock);
            for (;;) {
                shared->Changed.wait(lock, [&] { return shared->Call || shared->Ending; });
                if (!shared->Call)
                    return;
                std::function<void()> call = std::move(shared->Call);
                shared->Call = nullptr;
                const bool givenUp = shared->GivenUp;
                lock.unlock();
                if (!givenUp)
                    call();
                call = nullptr;
                lock.lock();
                shared->Done = true;
                if (shared->GivenUp) {
                    --gLeftBehind;
                    return;
                }
                shared->Changed.notify_all();
            }
        }).detach();
    } catch (const std::system_error&) {
        Shared_->Broken = true;
    }
}

CallThread::~CallThread()
{
    std::lock_guard lock(Shared_->Lock);
    Shared_->Ending = true;
    Shared_->Changed.notify_all();
}

bool CallThread::Run(std::function<void()> call, const std::atomic<bool>* abort)
{
    Shared& shared = *Shared_;
    std::unique_lock lock(shared.Lock);
    if (shared.GivenUp || shared.Broken)
        return false;
    shared.Call = std::move(call);
    shared.Done = false;
    shared.Changed.notify_all();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(StallMs_);
    while (!shared.Done) {
        const auto now = std::chrono::steady_clock::now();
        if ((abort && abort->load(std::memory_order_relaxed)) || now >= deadline) {
            shared.GivenUp = true;
            ++gLeftBehind;
            return false;
        }
        shared.Changed.wait_until(lock, std::min(deadline, now + AbortPoll));
    }
    return true;
}

int CallThread::LeftBehind()
{
    return gLeftBehind.load();
}

namespace {

// How much one read takes: the stream's buffer, filled a read at a time.
constexpr size_t ReadSize = 64 * 1024;

// What a read left to the file's thread touches: its own, so that a read left
// behind finds it still there when it returns. The file is closed when the
// last of its holders goes.
struct FileState {
    int Fd = -1;
    std::vector<char> Buffer;
    ssize_t Got = 0;
    int Error = 0;
    ~FileState()
    {
        if (Fd >= 0)
            close(Fd);
    }
};

struct Stream {
    Stream(std::string path, const std::atomic<bool>* abort, int stallMs)
        : Path(std::move(path)), Abort(abort), StallMs(stallMs)
    {}
    std::string Path;
    const std::atomic<bool>* Abort;
    int StallMs;
    std::shared_ptr<FileState> File = std::make_shared<FileState>();
    std::unique_ptr<CallThread> Calls;  // started by the first read that has to wait
    std::vector<char> StdioBuffer = std::vector<char>(ReadSize);
    bool Told = false;

    // A read given up for its time (not for the caller's abort) is said once.
    void TellStalled()
    {
        if (Told || (Abort && Abort->load()))
            return;
        Told = true;
        std::fprintf(stderr, "dorv: a read of %s does not come back: the file is left unread\n", Path.c_str());
    }
};

// A read takes what the page cache holds at once, on the caller's thread;
// only a read that has to wait for the medium goes to the file's thread,
// which the caller gives up on when it does not come back.
ssize_t ReadStream(void* cookie, char* into, size_t size)
{
    Stream& stream = *static_cast<Stream*>(cookie);
    std::shared_ptr<FileState> file = stream.File;
    if (!stream.Calls) {
        iovec part {into, size};
        ssize_t got = 0;
        do
            got = preadv2(file->Fd, &part, 1, -1, RWF_NOWAIT);
        while (got < 0 && errno == EINTR);
        // A file system that cannot say (EOPNOTSUPP) is read on the thread.
        if (got >= 0 || (errno != EAGAIN && errno != EOPNOTSUPP))
            return got;
    }
    if (!stream.Calls) {
        stream.Calls = std::make_unique<CallThread>(stream.StallMs);
        file->Buffer.resize(ReadSize);
    }
    const size_t wanted = std::min(size, file->Buffer.size());
    const bool returned = stream.Calls->Run(
        [file, wanted] {
            ssize_t got = 0;
            do
                got = read(file->Fd, file->Buffer.data(), wanted);
            while (got < 0 && errno == EINTR);
            file->Got = got;
            file->Error = errno;
        },
        stream.Abort);
    if (!returned) {
        stream.TellStalled();
        errno = EIO;
        return -1;
    }
    if (file->Got < 0) {
        errno = file->Error;
        return -1;
    }
    std::memcpy(into, file->Buffer.data(), static_cast<size_t>(file->Got));
    return file->Got;
}

int SeekStream(void* cookie, off64_t* offset, int whence)
{
    // A regular file's seek moves its offset only: it never waits.
    Stream& stream = *static_cast<Stream*>(cookie);
    const off64_t at = lseek64(stream.File->Fd, *offset, whence);
    if (at < 0)
        return -1;
    *offset = at;
    return 0;
}

int CloseStream(void* cookie)
{
    delete static_cast<Stream*>(cookie);
    return 0;
}

}  // namespace

FILE* OpenMediumFile(const std::string& path, const std::atomic<bool>* abort, int stallMs)
{
    if (CallThread::LeftBehind() >= MaxLeftBehind) {
        std::fprintf(stderr, "dorv: the medium does not answer: %s is left unread\n", path.c_str());
        return nullptr;
    }
    auto stream = std::make_unique<Stream>(path, abort, stallMs);
    stream->File->Fd = OpenRegularFile(path);
    if (stream->File->Fd < 0)
        return nullptr;
    const cookie_io_functions_t calls {ReadStream, nullptr, SeekStream, CloseStream};
    FILE* opened = fopencookie(stream.get(), "r", calls);
    if (!opened)
        return nullptr;
    Stream* owned = stream.release();
    setvbuf(opened, owned->StdioBuffer.data(), _IOFBF, owned->StdioBuffer.size());
    return opened;
}

}  // namespace Dorv
