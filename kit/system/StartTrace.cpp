/*
 * Prints start-up times and the cost of GUI turns to standard error, each behind its own
 * environment switch. TurnBegins stores the calling thread's fault counts and CPU time in
 * thread-local variables, and TurnEnds subtracts them from fresh readings, so both must run on the
 * same thread, in that order. StartPhaseDone keeps no readings between calls.
 */
#include "kit/system/StartTrace.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sys/resource.h>

namespace Kit {

namespace {

bool Set(const char* name)
{
    const char* value = std::getenv(name);
    return value && std::strcmp(value, "1") == 0;
}

bool Enabled()
{
    // Read on the first call and kept for the life of the process, so setting the variable later
    // changes nothing.
    static const bool enabled = Set("TVUI_TRACE_START");
    return enabled;
}

bool TurnsTraced()
{
    static const bool enabled = Set("TVUI_TRACE_TURNS");
    return enabled;
}

double ThreadMilliseconds()
{
    // CPU time of this thread: a turn that spends its time blocked adds nothing for the wait.
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

thread_local double t_turnStart = 0;
thread_local long t_minorFaults = 0;
thread_local long t_majorFaults = 0;

// The page faults of this thread so far: minor ones (a fresh page of memory
// mapped, or one found in the page cache) and major ones (read from disk).
void ThreadFaults(long& minor, long& major)
{
    rusage usage {};
    if (getrusage(RUSAGE_THREAD, &usage) != 0)
        usage = {};
    minor = usage.ru_minflt;
    major = usage.ru_majflt;
}

// Stays 0 when the file cannot be opened or holds no VmHWM line.
long HighWaterKb()
{
    long kb = 0;
    if (FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::sscanf(line, "VmHWM: %ld", &kb) == 1)
                break;
        std::fclose(status);
    }
    return kb;
}

}  // namespace

void StartPhaseDone(const char* phase)
{
    if (!Enabled())
        return;
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    std::fprintf(stderr, "start: %s %lld %ld\n", phase, static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                 HighWaterKb());
}

void TurnBegins()
{
    if (!TurnsTraced())
        return;
    ThreadFaults(t_minorFaults, t_majorFaults);
    // Read after the faults, so that the cost of getrusage stays out of the turn's time.
    t_turnStart = ThreadMilliseconds();
}

void TurnEnds()
{
    if (!TurnsTraced())
        return;
    const double used = ThreadMilliseconds() - t_turnStart;
    if (used < 1.0)
        return;
    long minor = 0;
    long major = 0;
    ThreadFaults(minor, major);
    std::fprintf(stderr, "turn: %.1f ms, page faults %ld minor, %ld major\n", used, minor - t_minorFaults,
                 major - t_majorFaults);
}

}  // namespace Kit
