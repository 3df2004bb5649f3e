#include "kit/system/StartTrace.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace Kit {

namespace {

bool Enabled()
{
    static const bool enabled = [] {
        const char* value = std::getenv("TVUI_TRACE_START");
        return value && std::strcmp(value, "1") == 0;
    }();
    return enabled;
}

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

}  // namespace Kit
