// libFuzzer entry for the factory command processor's service frames, over
// the simulated platform in test mode under a temporary root.

#include "fuzz/factory/FactoryFrameCheck.h"

#include "factory/command/AccessCode.h"
#include "kit/system/TimeLine.h"
#include "platform/harness/TestMode.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

// The fuzzer has no settings file: the code in force is always the default.
uint32_t FactoryCommand::AccessCode(const char*, uint32_t fallback)
{
    return fallback;
}

namespace {

std::string g_root;

void RemoveRoot()
{
    std::error_code ignored;
    std::filesystem::remove_all(g_root, ignored);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    char pattern[] = "/tmp/tvui-factory-fuzz-XXXXXX";
    if (!mkdtemp(pattern))
        std::abort();
    g_root = pattern;
    std::atexit(RemoveRoot);
    // The processor's waits (tuning retries, the LED steps) end at once.
    Kit::TimeLine::Instance().StopSleeps();
    Sim::TestMode::Enable(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string violation = CheckFactoryFrames(data, size, g_root);
    if (!violation.empty()) {
        std::fprintf(stderr, "%s\n", violation.c_str());
        std::abort();
    }
    return 0;
}
