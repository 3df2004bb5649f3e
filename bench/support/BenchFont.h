#pragma once

// The UI font a bench draws its texts with: fonts/tt7268m_803.ttf under the
// working directory (the build directory places it there). Without it a bench
// that draws text has nothing to measure, so it ends at once with one line
// saying where it looked.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace Bench {

inline void RequireFont(const char* program)
{
    char cwd[4096] = {};
    const std::string folder = getcwd(cwd, sizeof(cwd)) ? cwd : ".";
    const std::string path = folder + "/fonts/tt7268m_803.ttf";
    if (access(path.c_str(), R_OK) != 0) {
        std::fprintf(stderr, "%s: cannot read the font %s: run it from the build directory\n", program, path.c_str());
        std::exit(1);
    }
}

}  // namespace Bench
