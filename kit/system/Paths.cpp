/*
 * Maps absolute paths onto a configurable root, creates directory trees and compares paths by
 * their text. The root and resource folders are function-local strings, made on first use and read
 * through references, so a later call to a setter changes what an earlier caller sees.
 */
#include "kit/system/Paths.h"

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>

namespace Kit {

namespace {
std::string& Root()
{
    static std::string root = ".";
    return root;
}
std::string& Resources()
{
    static std::string resources = ".";
    return resources;
}
}  // namespace

void SetResourceDirectory(std::string directory)
{
    Resources() = directory.empty() ? std::string(".") : std::move(directory);
}

const std::string& ResourceDirectory()
{
    return Resources();
}

void SetRootDirectory(std::string directory)
{
    // Trailing slashes go because ResolvePath simply appends: "/tmp/t/" and "/mnt" give
    // "/tmp/t/mnt".
    while (directory.size() > 1 && directory.back() == '/')
        directory.pop_back();
    Root() = directory.empty() ? std::string(".") : std::move(directory);
}

const std::string& RootDirectory()
{
    return Root();
}

std::string ResolvePath(std::string_view absolutePath)
{
    if (absolutePath.empty() || absolutePath.front() != '/')
        return std::string(absolutePath);
    return Root() + std::string(absolutePath);
}

bool MakeDirectories(const std::string& path)
{
    std::error_code error;
    std::filesystem::create_directories(path, error);
    struct stat info {};
    // The answer comes from stat, not from `error`, so a directory that already existed counts as
    // success.
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool IsWithin(std::string_view base, std::string_view path)
{
    const auto normalBase = std::filesystem::path(base).lexically_normal();
    const auto normalPath = std::filesystem::path(path).lexically_normal();
    auto b = normalBase.begin();
    auto p = normalPath.begin();
    for (; b != normalBase.end(); ++b, ++p) {
        if (b->empty())  // a trailing separator of the base
            continue;
        // Whole components are compared, so "/ab" is not within "/a", while "/a" is within itself.
        // Links on disk are not followed.
        if (p == normalPath.end() || *b != *p)
            return false;
    }
    return true;
}

}  // namespace Kit
