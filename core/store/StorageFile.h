#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <sys/types.h>

// The system calls through which the settings store changes files on disk.
// Tests replace them to make a call fail, or to cut a write short after any
// number of bytes as a power cut would.
struct StorageFileCalls {
    std::function<ssize_t(int fd, const void* data, size_t size)> Write {};
    std::function<int(int fd)> Sync {};
    std::function<int(const char* from, const char* to)> Rename {};
};

// Replaces the calls; a member left empty keeps the system's own call, so
// SetStorageFileCalls({}) restores all of them.
void SetStorageFileCalls(StorageFileCalls calls);

// Replaces a file so that a cut at any moment leaves either the old or the new
// file: the bytes go to "<path>.tmp", which is forced to the device and then
// renamed over the file, and the directory is forced last. The file on disk
// holds exactly the bytes written, readable by its owner only. Nothing is
// written through a link: one at "<path>.tmp" is removed first, one at the
// path itself is replaced.
class StorageFileWriter {
public:
    explicit StorageFileWriter(std::string path);
    ~StorageFileWriter();
    StorageFileWriter(const StorageFileWriter&) = delete;
    StorageFileWriter& operator=(const StorageFileWriter&) = delete;

    // Each step returns false on failure and keeps the reason in Error().
    // After a failure the temporary file is removed and the old file stays.
    bool Open();
    bool Write(const void* data, size_t size);
    // Without `durable`, the file and the directory are not forced to the
    // device: a cut may then leave the old file, or no complete new one.
    bool Commit(bool durable = true);
    // Gives up a write that was opened but will not be committed.
    void Abandon();

    const std::string& Error() const { return error_; }

private:
    bool Fail(const char* step);

    std::string path_;
    std::string temporaryPath_;
    std::string error_;
    int fd_ = -1;
};

// Opens a settings file for reading: a regular file only, never through a
// link, without blocking. Returns the descriptor, or -1 (with a line for a
// name that is not a regular file).
int OpenStorageFile(const std::string& path);

// Reads a whole file of at most limit bytes (opened as by OpenStorageFile). Returns 0, 2 when the file
// cannot be opened or read, or 3 when its end cannot be sought or it is larger
// than limit (bytes is then left empty).
int ReadStorageFile(const std::string& path, size_t limit, std::string& bytes);
