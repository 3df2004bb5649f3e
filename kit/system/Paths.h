#pragma once

#include <string>
#include <string_view>

namespace Kit {

// Every absolute path the system uses ("/mnt/nvram/...", "/mnt/removable", ...)
// lives under one root directory, so the program runs unprivileged and each
// test can start from an empty directory. The default root is "." (paths
// resolve below the working directory).
void SetRootDirectory(std::string directory);
const std::string& RootDirectory();

// The folder the program's own files (its font) are read from; the program
// sets it from where its executable lies. The default is ".".
void SetResourceDirectory(std::string directory);
const std::string& ResourceDirectory();

// Maps an absolute system path onto the root directory. Relative paths are
// returned unchanged. ".." components are not resolved here; callers that take
// paths from outside confine them with IsWithin().
std::string ResolvePath(std::string_view absolutePath);

// Creates a directory and its missing parents (like "mkdir -p"), without a shell.
// Returns true when the directory exists afterwards.
bool MakeDirectories(const std::string& path);

// True when `path`, after lexical normalisation, lies inside `base`.
bool IsWithin(std::string_view base, std::string_view path);

}  // namespace Kit
