/*
 * Reads a file with one fread into a heap buffer and copies the text out.
 */
#include "core/store/SimpleFileReader.h"

#include "kit/system/Paths.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {
constexpr size_t MaxTextSize = 0x40000;
}

std::string LoadStringFromFile(std::string_view path)
{
    std::FILE* file = std::fopen(Kit::ResolvePath(path).c_str(), "r");
    if (!file)
        return {};
    // One byte beyond the limit keeps buffer[got] in range when got reaches 262144.
    std::vector<char> buffer(MaxTextSize + 1, '\0');
    const size_t got = std::fread(buffer.data(), 1, MaxTextSize, file);
    std::fclose(file);
    buffer[got] = '\0';
    return std::string(buffer.data(), ::strnlen(buffer.data(), got));
}
