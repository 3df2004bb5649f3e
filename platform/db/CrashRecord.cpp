#include "platform/db/CrashRecord.h"

#include "kit/system/Paths.h"
#include "kit/system/SafeFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace Sim {

namespace {

char g_path[512];
char g_temporary[512];

}  // namespace

void PrepareCrashRecord()
{
    const std::string dir = Kit::ResolvePath("/mnt/persistent/velk");
    Kit::MakeDirectories(dir);
    const std::string path = dir + "/crash.record";
    const std::string temporary = path + ".tmp";
    if (temporary.size() < sizeof(g_temporary)) {
        std::memcpy(g_path, path.c_str(), path.size() + 1);
        std::memcpy(g_temporary, temporary.c_str(), temporary.size() + 1);
    }
}

const char* CrashRecordPath()
{
    return g_path;
}

bool WriteCrashRecord(int32_t powerDownStatus, int32_t logCode)
{
    if (!g_path[0])
        return false;
    // Two decimal numbers, each of one or two digits is all a crash records.
    char line[32];
    size_t n = 0;
    for (int32_t value : {powerDownStatus, logCode}) {
        char digits[12];
        size_t count = 0;
        uint32_t v = value < 0 ? 0u : static_cast<uint32_t>(value);
        do {
            digits[count++] = static_cast<char>('0' + v % 10);
            v /= 10;
        } while (v && count < sizeof(digits));
        while (count)
            line[n++] = digits[--count];
        line[n++] = ' ';
    }
    line[n - 1] = '\n';
    // Written as the settings store writes: never through a link at either
    // name, and readable by the owner only.
    return Kit::ReplaceFile(g_path, g_temporary, line, n);
}

}  // namespace Sim
