#include "kit/system/StartTrace.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace Kit {

namespace {

bool Set(const char* name)
{
    const char* value = std::getenv(name);
    return value && std::strcmp(value, "1") == 0;
}

bool Enabled()
{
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
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

thread_local double t_turnStart = 0;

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
    if (TurnsTraced())
        t_turnStart = ThreadMilliseconds();
}

void TurnEnds()
{
    if (!TurnsTraced())
        return;
    const double used = ThreadMilliseconds() - t_turnStart;
    if (used >= 1.0)
        std::fprintf(stderr, "turn: %.1f\n", used);
}

}  // namespace Kit
