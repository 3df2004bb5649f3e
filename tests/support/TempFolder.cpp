/*
 * Makes a uniquely named folder on construction and removes it with its contents on destruction;
 * an empty path marks a folder that could not be made, and leaves nothing to remove.
 */
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

namespace TestSupport {

TempFolder::TempFolder(const std::string& prefix)
{
    const char* base = std::getenv("TMPDIR");
    const std::string pattern = std::string(base && *base ? base : "/tmp") + "/" + prefix + "XXXXXX";
    // mkdtemp writes the final name over the X's, so it needs a writable, null-terminated buffer.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data()))
        Path_ = name.data();
}

TempFolder::~TempFolder()
{
    if (Path_.empty())
        return;
    const char* keep = std::getenv("TVUI_KEEP_TEST_DIRS");
    if (keep && std::strcmp(keep, "1") == 0 && ::testing::Test::HasFailure()) {
        std::fprintf(stderr, "kept the failed test's folder %s\n", Path_.c_str());
        return;
    }
    std::error_code ignored;
    std::filesystem::remove_all(Path_, ignored);
}

}  // namespace TestSupport
