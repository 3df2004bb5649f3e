// The program's side of the media probe: one long-lived process of the
// media layer (tvui-media-probe, built beside the program) that reads what a
// medium's files say of themselves, so that a file made to exhaust a tag
// reader's stack, memory or time ends only the probe. The probe starts with
// limits on its stack, address space, CPU time and open files, cannot gain
// privileges, and dies with the thread that started it. Requests go one at a
// time; an answer that does not come within its time, a probe that ends, and
// a record that is not whole are a file the layer cannot read, and the next
// request starts a new probe. When the layer stops (or the worker thread that
// asks is stopped), the probe is ended at once and none is started after.

#include "platform/dorv/MediaFiles.h"
#include "platform/dorv/MediaProbeWire.h"
#include "platform/dorv/PictureFiles.h"
#include "platform/sim/Worker.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

extern char** environ;

namespace Dorv {

namespace {

constexpr const char* ProbeName = "tvui-media-probe";
// The wall time for a file's answer. A start may take longer on a loaded
// machine; it reads no file.
constexpr int AnswerMs = 2000;
constexpr int StartMs = 20000;
// How often a wait for the probe looks whether the layer stops.
constexpr int StopPollMs = 50;
// The probe's CPU time is counted over its life: it is replaced before the
// answers it gave can add up to its limit (MediaProbeMain.cpp).
constexpr int64_t RetireAfterMs = 60000;
// The answers kept for playback, by path.
constexpr size_t KeptTags = 4096;

int64_t NowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The probe program: named by TVUI_MEDIA_PROBE, else beside this program, in
// the build tree's app/ (a test or bench program sits a level or two below
// the tree's top), or under TVUI_BINARY_DIR.
std::string FindProbe()
{
    if (const char* named = std::getenv("TVUI_MEDIA_PROBE"); named && *named)
        return named;
    namespace fs = std::filesystem;
    std::error_code error;
    std::vector<fs::path> places;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (!error)
        for (fs::path dir = self.parent_path(); places.size() < 8 && !dir.empty(); dir = dir.parent_path()) {
            places.push_back(dir);
            places.push_back(dir / "app");
            if (dir == dir.parent_path())
                break;
        }
    if (const char* binary = std::getenv("TVUI_BINARY_DIR"); binary && *binary)
        places.push_back(fs::path(binary) / "app");
    for (const fs::path& place : places)
        if (access((place / ProbeName).c_str(), X_OK) == 0)
            return (place / ProbeName).string();
    return {};
}

class Probe {
public:
    static Probe& Instance()
    {
        // Never destroyed: a reader may still ask while the process ends.
        static Probe* probe = new Probe;
        return *probe;
    }

    // Sends one request and waits for its answer; false (after a line that
    // says what happened to `what`) when none comes.
    bool Ask(const std::vector<uint8_t>& request, const std::string& what, std::vector<uint8_t>& answer)
    {
        std::lock_guard lock(Lock_);
        if (StopAsked()) {
            End();
            return false;
        }
        if (Pid_ > 0 && (Exited() || SpentMs_ > RetireAfterMs))
            End();
        if (Pid_ <= 0 && !Start())
            return false;
        const int64_t start = NowMs();
        uint8_t head[4];
        bool ok = Send(request.data(), request.size(), start + AnswerMs) && Receive(head, 4, start + AnswerMs);
        const uint32_t length = ok ? ProbeWire::U32(head) : 0;
        ok = ok && length <= ProbeWire::MaxAnswer;
        if (ok) {
            answer.resize(length);
            ok = Receive(answer.data(), answer.size(), start + AnswerMs);
        }
        if (ok) {
            SpentMs_ += NowMs() - start;
            return true;
        }
        // Whatever it was doing, it is ended and the file counts as unreadable
        // (unread, without a word, when the layer stops).
        if (StopAsked()) {
            End();
            return false;
        }
        const bool late = NowMs() - start >= AnswerMs;
        const int status = End();
        std::string fault = late ? "gave no answer in time" : "gave a broken record";
        if (!late && WIFSIGNALED(status))
            fault = "ended by signal " + std::to_string(WTERMSIG(status));
        else if (!late && WIFEXITED(status) && WEXITSTATUS(status) != 0)
            fault = "ended with status " + std::to_string(WEXITSTATUS(status));
        std::fprintf(stderr, "dorv: the media probe %s on %s: unsupported file\n", fault.c_str(), what.c_str());
        return false;
    }

    // The layer stops: the probe is ended now (or, while a request waits
    // for it, as soon as that wait notices) and no other starts until Allow.
    void Stop()
    {
        Stopped_ = true;
        if (Lock_.try_lock()) {
            End();
            Lock_.unlock();
        }
    }

    void Allow() { Stopped_ = false; }

    bool StopAsked() const { return Stopped_.load() || Sim::Worker::CurrentStopping(); }

    std::mutex KeptLock;
    std::map<std::string, MediaTags> Kept;

private:
    bool Start()
    {
        if (Program_.empty())
            Program_ = FindProbe();
        if (Program_.empty()) {
            if (!Missing_)
                std::fprintf(stderr, "dorv: no media probe (%s) found: music, videos and EXIF unread\n", ProbeName);
            Missing_ = true;
            return false;
        }
        int ends[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
            return false;
        const int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
        // The probe is started by posix_spawn, which runs the new program
        // without copying this process's address space: after a fork, every
        // page of the program would be copied or claimed again at its next
        // write, thousands of faults in the turn that draws the next screen.
        // Its standard input and output are its end of the socket, its errors
        // go nowhere, no signal is blocked or caught; it sets its own limits
        // as it starts, before it reads a file (MediaProbeMain.cpp).
        std::vector<std::string> environment;
        for (char** entry = environ; entry && *entry; ++entry)
            if (std::strncmp(*entry, "ASAN_OPTIONS=", 13) != 0)
                environment.emplace_back(*entry);
        if (ProbeWire::Sanitized) {
            // The sanitizer's shadow takes terabytes of address space, so its
            // memory bound is its own; its reports of a file that beat the
            // reader are not the program's and go nowhere.
            const char* asan = std::getenv("ASAN_OPTIONS");
            environment.push_back(std::string("ASAN_OPTIONS=") + (asan ? asan : "") +
                                  ":detect_leaks=0:symbolize=0:hard_rss_limit_mb=768");
        }
        std::vector<char*> envp;
        for (std::string& entry : environment)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
        std::string program = Program_;
        std::string parent = std::to_string(getpid());
        char* argv[] = {program.data(), parent.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawnattr_t attributes;
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
        posix_spawn_file_actions_adddup2(&actions, ends[1], 0);
        posix_spawn_file_actions_adddup2(&actions, ends[1], 1);
        if (quiet >= 0)
            posix_spawn_file_actions_adddup2(&actions, quiet, 2);
        sigset_t none;
        sigset_t all;
        sigemptyset(&none);
        sigfillset(&all);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setsigdefault(&attributes, &all);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        pid_t pid = -1;
        const int failed = posix_spawn(&pid, argv[0], &actions, &attributes, argv, envp.data());
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        if (failed != 0) {
            errno = failed;
            pid = -1;
        }
        close(ends[1]);
        if (quiet >= 0)
            close(quiet);
        if (pid < 0) {
            close(ends[0]);
            std::fprintf(stderr, "dorv: cannot start the media probe (%s)\n", std::strerror(errno));
            return false;
        }
        Pid_ = pid;
        Socket_ = ends[0];
        SpentMs_ = 0;
        uint8_t ready = 0;
        if (!Receive(&ready, 1, NowMs() + StartMs) || ready != ProbeWire::Ready) {
            End();
            if (!StopAsked())
                std::fprintf(stderr, "dorv: the media probe %s did not start\n", Program_.c_str());
            return false;
        }
        return true;
    }

    bool Exited()
    {
        int status = 0;
        if (waitpid(Pid_, &status, WNOHANG) != Pid_)
            return false;
        Pid_ = 0;
        return true;
    }

    // Ends the probe; its wait status (0 when it had gone already).
    int End()
    {
        int status = 0;
        if (Pid_ > 0) {
            kill(Pid_, SIGKILL);
            while (waitpid(Pid_, &status, 0) < 0 && errno == EINTR) {
            }
        }
        if (Socket_ >= 0)
            close(Socket_);
        Pid_ = 0;
        Socket_ = -1;
        return status;
    }

    // Waits (until `deadline`, or until the layer stops) for the socket to be
    // ready for `events`.
    bool Wait(short events, int64_t deadline)
    {
        for (;;) {
            const int64_t left = deadline - NowMs();
            if (left <= 0 || StopAsked())
                return false;
            pollfd entry {Socket_, events, 0};
            const int ready = poll(&entry, 1, static_cast<int>(std::min<int64_t>(left, StopPollMs)));
            if (ready > 0)
                return (entry.revents & events) != 0;
            if (ready < 0 && errno != EINTR)
                return false;
        }
    }

    bool Send(const uint8_t* data, size_t size, int64_t deadline)
    {
        while (size > 0) {
            if (!Wait(POLLOUT, deadline))
                return false;
            const ssize_t sent = send(Socket_, data, size, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent < 0 && (errno == EAGAIN || errno == EINTR))
                continue;
            if (sent <= 0)
                return false;
            data += sent;
            size -= static_cast<size_t>(sent);
        }
        return true;
    }

    bool Receive(uint8_t* into, size_t size, int64_t deadline)
    {
        while (size > 0) {
            if (!Wait(POLLIN, deadline))
                return false;
            const ssize_t got = recv(Socket_, into, size, MSG_DONTWAIT);
            if (got < 0 && (errno == EAGAIN || errno == EINTR))
                continue;
            if (got <= 0)
                return false;
            into += got;
            size -= static_cast<size_t>(got);
        }
        return true;
    }

    std::mutex Lock_;
    std::atomic<bool> Stopped_ {false};
    std::string Program_;
    bool Missing_ = false;
    pid_t Pid_ = 0;
    int Socket_ = -1;
    int64_t SpentMs_ = 0;  // wall time of the answers the probe gave
};

}  // namespace

MediaTags ReadMediaTags(const std::string& path)
{
    MediaTags tags;
    std::vector<uint8_t> answer;
    Probe& probe = Probe::Instance();
    if (path.empty() || path.size() > 4096 ||
        !probe.Ask(ProbeWire::Request(ProbeWire::TagsOf, reinterpret_cast<const uint8_t*>(path.data()), path.size()),
                   path, answer) ||
        !ProbeWire::ReadTagsAnswer(answer.data(), answer.size(), tags))
        tags = {};
    // A request cut short by a stop says nothing of the file.
    if (probe.StopAsked())
        return tags;
    std::lock_guard lock(probe.KeptLock);
    if (probe.Kept.size() >= KeptTags)
        probe.Kept.clear();
    probe.Kept[path] = tags;
    return tags;
}

bool KnownMediaTags(const std::string& path, MediaTags& tags)
{
    Probe& probe = Probe::Instance();
    std::lock_guard lock(probe.KeptLock);
    auto found = probe.Kept.find(path);
    if (found == probe.Kept.end())
        return false;
    tags = found->second;
    return true;
}

PictureTags ReadExif(const uint8_t* data, size_t size)
{
    PictureTags tags;
    std::vector<uint8_t> answer;
    if (!data || size < 6 || size > ProbeWire::MaxRequest ||
        !Probe::Instance().Ask(ProbeWire::Request(ProbeWire::ExifOf, data, size), "an EXIF block", answer) ||
        !ProbeWire::ReadExifAnswer(answer.data(), answer.size(), tags))
        tags = {};
    return tags;
}

void StopMediaProbe()
{
    Probe::Instance().Stop();
}

void AllowMediaProbe()
{
    Probe::Instance().Allow();
}

}  // namespace Dorv
