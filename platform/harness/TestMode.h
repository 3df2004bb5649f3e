#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Control of the simulated platform from tests.
//
// In test mode the simulation starts no threads of its own: its clock stands
// still until the test advances it, work the simulated TV would do later
// (acquiring a channel, the steps of a scan) runs inside AdvanceClock() on the
// test's thread, and every call into the platform is written to a call log.
// The same inputs therefore always give the same call log.
//
// Whatever the mode, any call's result and out-values can be programmed, so
// that failure paths (a failing call, a short record, a count larger than the
// caller's buffer) are easy to produce.
namespace Sim::TestMode {

// Switches test mode on or off. Switching it on also resets the simulated TV
// to its initial state (see Reset()).
void Enable(bool on);
bool Enabled();

// Back to a fresh simulated TV: a new root directory (when `root` is not
// empty), the line-up reloaded, the clock at its test epoch, an empty call
// log, nothing programmed, no callbacks registered.
void Reset(const std::string& root = {});

// The call log: one line per call, "NAME(arg, arg, ...)". Numbers are printed
// in decimal, texts quoted, input records as hex bytes in square brackets and
// out-parameters as "&". With a prefix only the calls whose name starts with
// it are returned.
std::vector<std::string> CallLog(std::string_view prefix = {});
void ClearCallLog();
// Mutexes, semaphores, events, sleeps, memory and queue traffic are left out
// of the log unless this is switched on; they depend on thread timing.
void LogKernelCalls(bool on);
// Counts how many logged calls start with `prefix`.
size_t CallCount(std::string_view prefix);

// Makes the next `times` calls of `call` (or all of them when `times` is -1)
// return `result` without doing their work. Out-values stay untouched unless
// they are programmed as well.
void SetResult(std::string_view call, int32_t result, int times = -1);
// Makes the next `times` calls of `call` write `bytes` into their out-parameter
// number `index` (0 is the first out-parameter), after the call's own work.
// At most the size of the parameter is written.
void SetOut(std::string_view call, size_t index, std::vector<uint8_t> bytes, int times = -1);
// The same for a 32-bit out-value.
void SetOutInt(std::string_view call, size_t index, int32_t value, int times = -1);
// Removes everything programmed for `call` (or for every call when empty).
void ClearProgram(std::string_view call = {});

// Delivers a middleware event to the subscribed event callback at once, on
// the calling thread, with exactly these payload bytes and this size (an empty
// payload is delivered as a null pointer and size 0). `size` overrides the
// size handed to the callback when it is not -1 (bytes beyond the payload
// read as zero; a short payload is simply one with fewer bytes);
// `cookie` overrides the subscriber's cookie when it is not -1.
void InjectEvent(uint32_t type, const std::vector<uint8_t>& payload, int64_t cookie = -1, int64_t size = -1);
// Delivers a system-manager command to the registered command callback at once.
void InjectCommand(uint32_t command, const std::vector<uint8_t>& payload = {});

// The simulated TV's settings file takes `writes` more writes and then none,
// as if the power were cut after them (-1: the power stays on). Reset()
// switches the power on again and reads the file as a restarted set does.
void CutPowerAfterWrites(int writes);
// The real disk under the root directory has `kib` KiB free as the
// simulated USB disk sees it, whose free space it bounds (-1: asked of the
// real disk, as after Reset()).
void SetRealDiskFree(int64_t kib);

// Advances the simulated clock by `ms` milliseconds and runs, in time order,
// everything the simulated TV had scheduled up to then.
void AdvanceClock(int64_t ms);
// Runs what is due now without moving the clock.
void RunDue();

// Threads the program asks for (RiloCore_ThreadCreateNamed) are created as
// real threads unless held: held threads are recorded but not started, and
// RunHeldThread runs one of them on the calling thread.
void HoldThreads(bool on);
bool RunHeldThread(std::string_view name);
std::vector<std::string> HeldThreads();

}  // namespace Sim::TestMode
