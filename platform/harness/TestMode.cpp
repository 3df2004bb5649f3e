#include "platform/harness/TestMode.h"

#include "kit/system/Paths.h"
#include "platform/db/Database.h"
#include "platform/dorv/DorvMedia.h"
#include "platform/sim/Control.h"
#include "platform/sim/EventBus.h"
#include "platform/sim/Scheduler.h"
#include "platform/sim/SystemManager.h"
#include "platform/sim/Tv.h"
#include "platform/sim/VideoPicture.h"
#include "platform/sim/Worker.h"
#include "platform/velk/Recorder.h"
#include "platform/velk/VelkState.h"

#include <filesystem>

namespace Sim::TestMode {

namespace {

// Forgets what the stand-ins keep outside the simulated TV.
void ResetStandIns()
{
    // The database follows the root directory; it is opened again on demand.
    Database::Instance().Close();
    Velk::ResetState();
    Velk::ResetRecorder();
    Velk::SetRealDiskFreeKiB(std::nullopt);
    Dorv::ResetMedia();
    VideoPicture::Instance().SetWindow(0, 0, 960, 540);
}

}  // namespace

void Enable(bool on)
{
    Control::Instance().SetTestMode(on);
    Reset();
}

bool Enabled()
{
    return Control::Instance().TestMode();
}

void Reset(const std::string& root)
{
    // A worker left from the last run (the disk's count, a decode) would go
    // on reading the files of the root this reset replaces; so would one the
    // reset itself starts (a forgotten disk is counted again), once the next
    // test sets its own root.
    Worker::StopAll();
    // The set starts again: what it held is written first, to the root it
    // ran under (while that is still there).
    if (std::filesystem::exists(Kit::RootDirectory()))
        Tv::Instance().FlushSettings();
    if (!root.empty()) {
        Kit::MakeDirectories(root);
        Kit::SetRootDirectory(root);
    }
    auto& control = Control::Instance();
    Scheduler::Instance().SetManual(control.TestMode());
    control.ClearLog();
    control.ClearProgram({});
    control.SetHoldThreads(false);
    control.ClearHeldThreads();
    EventBus::Instance().Clear();
    SystemManager::Instance().Reset();
    Tv::Instance().LimitSettingsWrites(-1);
    Tv::Instance().Reset();
    ResetStandIns();
    Worker::StopAll();
}

void SetRealDiskFree(int64_t kib)
{
    Velk::SetRealDiskFreeKiB(kib >= 0 ? std::optional<uint64_t>(static_cast<uint64_t>(kib)) : std::nullopt);
}

std::vector<std::string> CallLog(std::string_view prefix)
{
    return Control::Instance().Log(prefix);
}

void ClearCallLog()
{
    Control::Instance().ClearLog();
}

void LogKernelCalls(bool on)
{
    Control::Instance().SetLogKernelCalls(on);
}

size_t CallCount(std::string_view prefix)
{
    return Control::Instance().Log(prefix).size();
}

void SetResult(std::string_view call, int32_t result, int times)
{
    Control::Instance().SetResult(call, result, times);
}

void SetOut(std::string_view call, size_t index, std::vector<uint8_t> bytes, int times)
{
    Control::Instance().SetOut(call, index, std::move(bytes), times);
}

void SetOutInt(std::string_view call, size_t index, int32_t value, int times)
{
    std::vector<uint8_t> bytes(4);
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
    Control::Instance().SetOut(call, index, std::move(bytes), times);
}

void ClearProgram(std::string_view call)
{
    Control::Instance().ClearProgram(call);
}

void InjectEvent(uint32_t type, const std::vector<uint8_t>& payload, int64_t cookie, int64_t size)
{
    EventBus::Instance().Deliver(type, payload, size, cookie);
}

void InjectCommand(uint32_t command, const std::vector<uint8_t>& payload)
{
    SystemManager::Instance().DeliverCommand(command, payload);
}

void CutPowerAfterWrites(int writes)
{
    Tv::Instance().LimitSettingsWrites(writes);
}

void AdvanceClock(int64_t ms)
{
    Scheduler::Instance().Advance(ms);
}

void RunDue()
{
    Scheduler::Instance().Advance(0);
}

void HoldThreads(bool on)
{
    Control::Instance().SetHoldThreads(on);
}

bool RunHeldThread(std::string_view name)
{
    return Control::Instance().RunHeldThread(name);
}

std::vector<std::string> HeldThreads()
{
    return Control::Instance().HeldThreadNames();
}

}  // namespace Sim::TestMode
