#pragma once

#include <cstdint>

// The crash path's side of the recording database. A crashing process may not
// use SQLite or allocate, so the crash handler writes its power-down status
// and system-log code into a small file next to the database with plain
// open/write; the database takes the file into its tables the next time it is
// opened (normally at the next start) and removes it.

namespace Sim {

// Fixes the record file's path while the process is still healthy.
void PrepareCrashRecord();
// Async-signal-safe: records a power-down status and a system-log code.
// False when the file cannot be written.
bool WriteCrashRecord(int32_t powerDownStatus, int32_t logCode);
// The record file's path.
const char* CrashRecordPath();

}  // namespace Sim
