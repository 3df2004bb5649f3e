/*
 * Holds what a test sets up and observes: the call log, programmed results and out-values, and
 * threads kept back from starting. Sim::Call asks it whether to log, then takes results and
 * out-values by call name. Lock_ guards the containers, while two atomic flags let a call in a
 * normal run skip the lock altogether. After a change to the programmed entries the flag must be
 * refreshed under the same lock.
 */
#include "platform/sim/Control.h"

#include "platform/sim/Call.h"

#include <algorithm>
#include <cstring>

namespace Sim {

namespace {

// Calls whose number and order depend on how threads are scheduled.
bool IsKernelCall(std::string_view name)
{
    return name.starts_with("BKNI_") || name.starts_with("OS_Sem") || name.starts_with("RiloCore_Queue");
}

}  // namespace

Control& Control::Instance()
{
    // Never destroyed: platform threads may still run while the process exits.
    static Control* control = new Control;
    return *control;
}

// The switch is kept twice: TestMode_ for ShouldLog and the atomic copy for the Call constructor,
// which reads it first.
void Control::SetTestMode(bool on)
{
    TestMode_ = on;
    Detail::TestModeOn.store(on, std::memory_order_relaxed);
}

// The caller must hold Lock_. If this were left out after an insertion, calls would go on skipping
// the lookup and the new entry would have no effect.
void Control::UpdateProgrammedLocked()
{
    Detail::AnythingProgrammed.store(!Results_.empty() || !Outs_.empty(), std::memory_order_release);
}

bool Control::ShouldLog(const char* name) const
{
    if (!TestMode_)
        return false;
    return LogKernel_ || !IsKernelCall(name);
}

void Control::AddLogLine(std::string line)
{
    std::lock_guard lock(Lock_);
    Log_.push_back(std::move(line));
}

// Returns copies, so the lines stay valid after ClearLog; an empty prefix matches every line.
std::vector<std::string> Control::Log(std::string_view prefix) const
{
    std::lock_guard lock(Lock_);
    std::vector<std::string> lines;
    for (const auto& line : Log_)
        if (std::string_view(line).starts_with(prefix))
            lines.push_back(line);
    return lines;
}

void Control::ClearLog()
{
    std::lock_guard lock(Lock_);
    Log_.clear();
}

// Replaces an earlier result for the same call. A positive `times` is the number of calls it
// serves; 0 or less keeps it until it is cleared.
void Control::SetResult(std::string_view call, int32_t result, int times)
{
    std::lock_guard lock(Lock_);
    Results_[std::string(call)] = {result, times};
    UpdateProgrammedLocked();
}

void Control::SetOut(std::string_view call, size_t index, std::vector<uint8_t> bytes, int times)
{
    std::lock_guard lock(Lock_);
    Outs_[{std::string(call), index}] = {std::move(bytes), times};
    UpdateProgrammedLocked();
}

void Control::ClearProgram(std::string_view call)
{
    std::lock_guard lock(Lock_);
    if (call.empty()) {
        Results_.clear();
        Outs_.clear();
        UpdateProgrammedLocked();
        return;
    }
    Results_.erase(std::string(call));
    // Out-values are keyed by call and index, so this removes all the indexes of the call.
    std::erase_if(Outs_, [&](const auto& entry) { return entry.first.first == call; });
    UpdateProgrammedLocked();
}

bool Control::TakeResult(const char* call, int32_t& result)
{
    if (!Detail::AnythingProgrammed.load(std::memory_order_acquire))
        return false;
    std::lock_guard lock(Lock_);
    if (Results_.empty())
        return false;
    auto found = Results_.find(std::string_view(call));
    if (found == Results_.end())
        return false;
    result = found->second.Result;
    // With `times` 2 the first take leaves 1, and the second reaches 0 and removes the entry. An
    // entry that started at 0 or below is not counted down.
    if (found->second.Times > 0 && --found->second.Times == 0)
        Results_.erase(found);
    UpdateProgrammedLocked();
    return true;
}

void Control::ApplyOut(const char* call, size_t index, void* target, size_t capacity)
{
    if (!Detail::AnythingProgrammed.load(std::memory_order_acquire))
        return;
    std::lock_guard lock(Lock_);
    if (Outs_.empty())
        return;
    auto found = Outs_.find(std::pair<std::string, size_t>(call, index));
    if (found == Outs_.end())
        return;
    // An empty out-value writes nothing (its data may be a null pointer).
    const size_t size = std::min(capacity, found->second.Bytes.size());
    if (target && size)
        std::memcpy(target, found->second.Bytes.data(), size);
    if (found->second.Times > 0 && --found->second.Times == 0)
        Outs_.erase(found);
    UpdateProgrammedLocked();
}

void Control::AddHeldThread(std::string name, std::function<void()> entry)
{
    std::lock_guard lock(Lock_);
    Held_.emplace_back(std::move(name), std::move(entry));
}

// Runs the oldest held thread of that name on the caller's thread and returns when its body ends;
// false when none is held.
bool Control::RunHeldThread(std::string_view name)
{
    std::function<void()> entry;
    {
        std::lock_guard lock(Lock_);
        auto found = std::find_if(Held_.begin(), Held_.end(), [&](const auto& held) { return held.first == name; });
        if (found == Held_.end())
            return false;
        entry = std::move(found->second);
        // The entry is removed before it runs, so it cannot be started twice. The lock is released
        // too, because the body may make platform calls that need it.
        Held_.erase(found);
    }
    entry();
    return true;
}

// Drops the held threads without running them.
void Control::ClearHeldThreads()
{
    std::lock_guard lock(Lock_);
    Held_.clear();
}

std::vector<std::string> Control::HeldThreadNames() const
{
    std::lock_guard lock(Lock_);
    std::vector<std::string> names;
    for (const auto& held : Held_)
        names.push_back(held.first);
    return names;
}

}  // namespace Sim
