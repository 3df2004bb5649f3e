// libFuzzer entry for the settings file parser.

#include "fuzz/store/StorageParserCheck.h"

#include <cstdio>
#include <cstdlib>

// Aborting turns a violation into a crash, which libFuzzer reports and keeps together with the
// input that caused it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string violation = CheckStorageParser(data, size);
    if (!violation.empty()) {
        std::fprintf(stderr, "%s\n", violation.c_str());
        std::abort();
    }
    return 0;
}
