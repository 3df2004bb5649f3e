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

// Opens the file at `path` with `flags` (O_RDONLY, or O_WRONLY with
// O_APPEND and O_CREAT for a log) so that nothing can hold the caller: only a
// regular file is taken, never a FIFO, socket or device whose open() or
// read() could wait for good, and never through a link at the name itself.
// The file is opened without waiting (O_NONBLOCK) and set back to ordinary
// reads once it is known to be a regular file. Returns the descriptor, or -1
// with errno (ELOOP for a link, EINVAL for a name that is not a regular file).
int OpenRegularFile(const std::string& path, int flags);

// Opens for reading, as OpenRegularFile does, a regular file that holds a
// secret (a key), and sees that only its owner can read it: a file that
// others could read as well is made private (mode 0600) and `madePrivate`
// set, so that the caller can say so; one that cannot be made private is
// refused (-1, errno EPERM).
int OpenPrivateFile(const std::string& path, bool& madePrivate);

// What ReadRegularFile found at a name.
enum class FileRead {
    Read,        // the whole file is in `contents`
    Missing,     // no file of that name
    NotRegular,  // a link, FIFO, socket, device or folder: not read
    TooLarge,    // more than the limit: not read
    Failed,      // it could not be opened or read
};

// Reads the whole regular file at `path` (opened as OpenRegularFile opens it)
// into `contents`, at most `limit` bytes; `contents` is empty unless the
// answer is Read.
FileRead ReadRegularFile(const std::string& path, size_t limit, std::string& contents);

// Tests: from now on every write of a file the program replaces (the
// settings files, the simulated set's own, pictures it stores) fails with
// `error`, as a full disk (ENOSPC) fails it; 0 ends that. Async-signal-safe.
void SetWriteFault(int error);
int WriteFault();

// A write that keeps changes already made (one made a moment after the
// changes, once a burst of them settles) failed, and the changes were taken
// back. The program tells the viewer through the teller its composition root
// installs; it is called on whatever thread found the failure, so it must
// only hand the news over. Without a teller nothing is told.
using LostWriteTeller = void (*)();
void SetLostWriteTeller(LostWriteTeller teller);
void TellLostWrite();

}  // namespace Kit
