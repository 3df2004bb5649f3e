#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Kit {

// Replaces the file at `path` with `size` bytes the way the settings store
// writes its file: whatever stands at `temporary` (a file left by a cut, or a
// link leading out of the folder) is removed, the temporary file is made
// afresh (O_CREAT|O_EXCL|O_NOFOLLOW, readable by the owner only), written,
// synced and renamed over `path`, and the folder is synced last so that the
// new name survives a cut too. A link at `path` is replaced, never
// followed. False when a step fails; the temporary file is then removed.
// Async-signal-safe: it allocates nothing (the crash handler uses it).
bool ReplaceFile(const char* path, const char* temporary, const void* data, size_t size);

// The same with the temporary file at `path` + `suffix`.
bool ReplaceFile(const std::string& path, std::string_view contents, const std::string& suffix = ".tmp");

// Tests: from now on every write of a file the program replaces (the
// settings files, the simulated set's own, pictures it stores) fails with
// `error`, as a full disk (ENOSPC) fails it; 0 ends that. Async-signal-safe.
void SetWriteFault(int error);
int WriteFault();

}  // namespace Kit
