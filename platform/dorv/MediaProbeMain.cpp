// tvui-media-probe: the media layer's reader of a medium's music, video and
// EXIF tags, run by the program (MediaProbe.cpp) as a process of its own
// under limits it sets itself as it starts, before it reads a file: it
// cannot gain privileges, dies with the thread that started it (the
// program's process id is its argument), and is bounded in stack, address
// space, CPU time, open files and files written. It says it is ready, then
// answers requests read from standard input on standard output, one at a
// time, until its input ends. A request it cannot take ends it with status
// 2; a file that beats its readers ends it by whatever the fault is, and the
// program starts another.

#include "platform/dorv/MediaParsers.h"
#include "platform/dorv/MediaProbeWire.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// What one file may take: the probe's address space (the probe itself maps
// about 7 MB; the rest is the readers' heap), its stack, and its CPU time
// over its life (the program replaces it well before that adds up).
constexpr rlim_t AddressSpace = rlim_t {96} << 20;
constexpr rlim_t Stack = rlim_t {8} << 20;
constexpr rlim_t CpuSeconds = 120;

// Sets the probe's bounds; false when the program that started it (`parent`,
// a process id, or null when run by hand) has ended already.
bool Confine(const char* parent)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (parent && std::strtol(parent, nullptr, 10) != getppid())
        return false;
    prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
    const struct {
        int Resource;
        rlim_t Value;
    } limits[] = {{RLIMIT_STACK, Stack}, {RLIMIT_CPU, CpuSeconds}, {RLIMIT_CORE, 0},         {RLIMIT_FSIZE, 0},
                  {RLIMIT_NOFILE, 32},   {RLIMIT_NPROC, 0},        {RLIMIT_AS, AddressSpace}};
    for (const auto& limit : limits) {
        if (limit.Resource == RLIMIT_AS && Dorv::ProbeWire::Sanitized)
            continue;
        // The process count limit would also refuse the sanitizer's own
        // helper thread; without a sanitizer nothing needs one.
        if (limit.Resource == RLIMIT_NPROC && Dorv::ProbeWire::Sanitized)
            continue;
        // The thread sanitizer may write its file as the probe runs: a file
        // size limit of 0 would end the probe before it reads anything.
        if (limit.Resource == RLIMIT_FSIZE && Dorv::ProbeWire::ThreadSanitized)
            continue;
        const rlimit value {limit.Value, limit.Resource == RLIMIT_CPU ? limit.Value + 1 : limit.Value};
        setrlimit(limit.Resource, &value);
    }
    return true;
}

bool ReadAll(uint8_t* into, size_t size)
{
    while (size > 0) {
        const ssize_t got = read(0, into, size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        into += got;
        size -= static_cast<size_t>(got);
    }
    return true;
}

bool WriteAll(const std::vector<uint8_t>& bytes)
{
    const uint8_t* data = bytes.data();
    size_t size = bytes.size();
    while (size > 0) {
        const ssize_t put = write(1, data, size);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        data += put;
        size -= static_cast<size_t>(put);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace Dorv;
    if (!Confine(argc > 1 ? argv[1] : nullptr))
        return 127;
    if (!WriteAll({static_cast<uint8_t>(ProbeWire::Ready)}))
        return 1;
    std::vector<uint8_t> request;
    for (;;) {
        uint8_t head[5];
        if (!ReadAll(head, 5))
            return 0;
        const uint32_t size = ProbeWire::U32(head + 1);
        if (size > ProbeWire::MaxRequest)
            return 2;
        request.resize(size);
        if (!ReadAll(request.data(), size))
            return 2;
        std::vector<uint8_t> answer;
        if (head[0] == ProbeWire::TagsOf)
            answer = ProbeWire::TagsAnswer(Probe::Tags(std::string(request.begin(), request.end())));
        else if (head[0] == ProbeWire::ExifOf)
            answer = ProbeWire::ExifAnswer(Probe::Exif(request.data(), request.size()));
        else
            return 2;
        if (!WriteAll(answer))
            return 0;
    }
}
