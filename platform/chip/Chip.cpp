#include "platform/chip/Chip.h"
#include "platform/chip/BNrm.h"
#include "platform/chip/Bkni.h"
#include "platform/chip/OsSem.h"

#include "kit/system/TimeLine.h"

#include "platform/sim/Call.h"
#include "platform/sim/Control.h"
#include "platform/sim/RemoteKeys.h"
#include "platform/sim/Simulation.h"
#include "platform/sim/Tv.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

struct BkniEventObject {
    std::mutex Lock;
    std::condition_variable Raised;
    bool Set = false;
};

struct BkniMutexObject {
    std::mutex Lock;
};

// A counting semaphore whose free tokens are taken and given without a lock
// (the GUI loop takes and gives the GUI semaphore four times a turn): the
// lock and the condition are only for takers that wait on wall time. A giver
// counts its token before it looks for waiters, and a waiter counts itself
// before it looks for tokens, so one of the two always sees the other.
struct OsSemaphoreObject {
    std::mutex Lock;
    std::condition_variable Given;
    std::atomic<int32_t> Count {0};
    std::atomic<int32_t> Waiting {0};      // takers waiting on the virtual time line
    std::atomic<int32_t> WallWaiting {0};  // takers waiting on wall time, for Given

    // Takes a free token, if there is one.
    bool TryTake()
    {
        int32_t count = Count.load();
        while (count > 0)
            if (Count.compare_exchange_weak(count, count - 1))
                return true;
        return false;
    }
};

extern "C" {

int32_t BKNI_CreateEvent(BKNI_EventHandle* event)
{
    Sim::Call call("BKNI_CreateEvent", event);
    if (!call.Run())
        return call.Return(BKNI_OK);
    if (!event)
        return call.Return(BKNI_ERROR);
    *event = new BkniEventObject;
    return call.Return(BKNI_OK);
}

void BKNI_DestroyEvent(BKNI_EventHandle event)
{
    Sim::Call call("BKNI_DestroyEvent", event);
    delete event;
}

void BKNI_SetEvent(BKNI_EventHandle event)
{
    Sim::Call call("BKNI_SetEvent", event);
    if (!event)
        return;
    {
        std::lock_guard lock(event->Lock);
        event->Set = true;
    }
    event->Raised.notify_all();
    Kit::TimeLine::Instance().Notify();
}

void BKNI_ResetEvent(BKNI_EventHandle event)
{
    Sim::Call call("BKNI_ResetEvent", event);
    if (!event)
        return;
    std::lock_guard lock(event->Lock);
    event->Set = false;
}

int32_t BKNI_WaitForEvent(BKNI_EventHandle event, int32_t timeoutMs)
{
    Sim::Call call("BKNI_WaitForEvent", event, timeoutMs);
    if (!call.Run())
        return call.Return(BKNI_OK);
    if (!event)
        return call.Return(BKNI_ERROR);
    auto& timeLine = Kit::TimeLine::Instance();
    if (timeLine.Virtual()) {
        const bool raised = timeLine.Wait(timeoutMs < 0 ? -1 : timeLine.NowMs() + timeoutMs, [event] {
            std::lock_guard lock(event->Lock);
            return std::exchange(event->Set, false);
        });
        return call.Return(raised ? BKNI_OK : BKNI_TIMEOUT);
    }
    std::unique_lock lock(event->Lock);
    auto raised = [event] { return event->Set; };
    if (timeoutMs < 0)
        event->Raised.wait(lock, raised);
    else if (!event->Raised.wait_for(lock, std::chrono::milliseconds(timeoutMs), raised))
        return call.Return(BKNI_TIMEOUT);
    event->Set = false;
    return call.Return(BKNI_OK);
}

int32_t BKNI_CreateMutex(BKNI_MutexHandle* mutex)
{
    Sim::Call call("BKNI_CreateMutex", mutex);
    if (!call.Run())
        return call.Return(BKNI_OK);
    if (!mutex)
        return call.Return(BKNI_ERROR);
    *mutex = new BkniMutexObject;
    return call.Return(BKNI_OK);
}

void BKNI_DestroyMutex(BKNI_MutexHandle mutex)
{
    Sim::Call call("BKNI_DestroyMutex", mutex);
    delete mutex;
}

int32_t BKNI_AcquireMutex(BKNI_MutexHandle mutex)
{
    Sim::Call call("BKNI_AcquireMutex", mutex);
    if (!call.Run())
        return call.Return(BKNI_OK);
    if (!mutex)
        return call.Return(BKNI_ERROR);
    mutex->Lock.lock();
    return call.Return(BKNI_OK);
}

void BKNI_ReleaseMutex(BKNI_MutexHandle mutex)
{
    Sim::Call call("BKNI_ReleaseMutex", mutex);
    if (mutex)
        mutex->Lock.unlock();
}

void BKNI_Sleep(uint32_t ms)
{
    Sim::Call call("BKNI_Sleep", ms);
    // On the time line, so that the sleep ends when the process stops.
    Kit::TimeLine::Instance().Sleep(ms);
}

void* BKNI_Malloc(size_t size)
{
    Sim::Call call("BKNI_Malloc", size);
    if (!call.Run())
        return nullptr;  // a programmed result means "out of memory"
    return std::malloc(size);
}

void BKNI_Free(void* memory)
{
    Sim::Call call("BKNI_Free", memory);
    std::free(memory);
}

OS_SemHandle OS_SemCreate(int32_t count)
{
    Sim::Call call("OS_SemCreate", count);
    if (!call.Run() || count < 0)
        return nullptr;
    auto* semaphore = new OsSemaphoreObject;
    semaphore->Count = count;
    return semaphore;
}

void OS_SemDelete(OS_SemHandle semaphore)
{
    Sim::Call call("OS_SemDelete", semaphore);
    delete semaphore;
}

int32_t OS_SemTakeTrack(OS_SemHandle semaphore, int32_t timeoutMs, const char* file, int32_t line)
{
    Sim::Call call("OS_SemTakeTrack", semaphore, timeoutMs, file, line);
    if (!call.Run())
        return call.Return(OS_SEM_OK);
    if (!semaphore)
        return call.Return(OS_SEM_ERROR);
    // A free semaphore is taken at once, as the time line's wait would take
    // it.
    if (semaphore->TryTake())
        return call.Return(OS_SEM_OK);
    auto& timeLine = Kit::TimeLine::Instance();
    if (timeLine.Virtual()) {
        // Only a taker that has to wait goes through the time line, counted
        // so that a give knows whether anyone must hear of it.
        ++semaphore->Waiting;
        const bool taken = timeLine.Wait(timeoutMs < 0 ? -1 : timeLine.NowMs() + timeoutMs,
                                         [semaphore] { return semaphore->TryTake(); });
        --semaphore->Waiting;
        return call.Return(taken ? OS_SEM_OK : OS_SEM_TIMEOUT);
    }
    std::unique_lock lock(semaphore->Lock);
    auto available = [semaphore] { return semaphore->TryTake(); };
    ++semaphore->WallWaiting;
    bool taken = true;
    if (timeoutMs < 0)
        semaphore->Given.wait(lock, available);
    else
        taken = semaphore->Given.wait_for(lock, std::chrono::milliseconds(timeoutMs), available);
    --semaphore->WallWaiting;
    return call.Return(taken ? OS_SEM_OK : OS_SEM_TIMEOUT);
}

int32_t OS_SemGive(OS_SemHandle semaphore)
{
    Sim::Call call("OS_SemGive", semaphore);
    if (!call.Run())
        return call.Return(OS_SEM_OK);
    if (!semaphore)
        return call.Return(OS_SEM_ERROR);
    ++semaphore->Count;
    // Only a taker waiting on wall time waits on the condition; the lock
    // keeps a notice from coming between its look at the count and its wait.
    if (semaphore->WallWaiting.load() > 0) {
        {
            std::lock_guard lock(semaphore->Lock);
        }
        semaphore->Given.notify_one();
    }
    // On virtual time only a taker waiting on the time line needs to hear it.
    if (semaphore->Waiting.load() > 0)
        Kit::TimeLine::Instance().Notify();
    return call.Return(OS_SEM_OK);
}

int32_t B_NRM_LockExclusiveResource(int32_t resource, int32_t timeoutMs, int32_t wait)
{
    Sim::Call call("B_NRM_LockExclusiveResource", resource, timeoutMs, wait);
    if (!call.Run())
        return call.Return(B_NRM_OK);
    if (resource != 1)
        return call.Return(B_NRM_ERROR);
    auto& tv = Sim::Tv::Instance();
    std::lock_guard lock(tv.Lock());
    if (tv.ExclusiveLocked)
        return call.Return(B_NRM_BUSY);
    tv.ExclusiveLocked = true;
    return call.Return(B_NRM_OK);
}

int32_t B_NRM_UnlockExclusiveResource(int32_t resource)
{
    Sim::Call call("B_NRM_UnlockExclusiveResource", resource);
    if (!call.Run())
        return call.Return(B_NRM_OK);
    if (resource != 1)
        return call.Return(B_NRM_ERROR);
    auto& tv = Sim::Tv::Instance();
    std::lock_guard lock(tv.Lock());
    tv.ExclusiveLocked = false;
    return call.Return(B_NRM_OK);
}

void chip_xmc_ResetHost(void)
{
    Sim::Call call("chip_xmc_ResetHost");
    if (!call.Run() || Sim::Control::Instance().TestMode())
        return;  // tests keep the process alive; the caller's exit follows
    std::fprintf(stderr, "chip: host reset requested, the simulated set switches off\n");
    std::fflush(nullptr);
    std::_Exit(0);
}
}

extern "C" {

int32_t CHIP_DisplayChannelNumber(int32_t mode, int32_t major, int32_t minor)
{
    Sim::Call call("CHIP_DisplayChannelNumber", mode, major, minor);
    if (call.Run()) {
        auto& tv = Sim::Tv::Instance();
        tv.SetRuntimeValue("FrontDisplay.Mode", mode);
        tv.SetRuntimeValue("FrontDisplay.Major", major);
        tv.SetRuntimeValue("FrontDisplay.Minor", minor);
    }
    return call.Return(0);
}

int32_t CHIP_ControlPrintf(int32_t on)
{
    Sim::Call call("CHIP_ControlPrintf", on);
    if (call.Run())
        Sim::Tv::Instance().SetRuntimeValue("Chip.Printf", on);
    return call.Return(0);
}

int32_t CHIP_SetModel(int32_t group)
{
    Sim::Call call("CHIP_SetModel", group);
    if (call.Run())
        Sim::Tv::Instance().SetValue("Chip.ModelGroup", group);
    return call.Return(0);
}

int32_t chip_hostlink_parser_kb_Decoder(const char* name, int32_t down)
{
    Sim::Call call("chip_hostlink_parser_kb_Decoder", name, down);
    if (!call.Run())
        return call.Return(0);
    if (!name)
        return call.Return(1);
    static const std::pair<const char*, const char*> aliases[] = {
        {"ok", "OK"},      {"u", "UP"},      {"d", "DOWN"},      {"l", "LEFT"},       {"r", "RIGHT"},
        {"blue", "FUNC4"}, {"red", "FUNC1"}, {"green", "FUNC2"}, {"yellow", "FUNC3"}, {"menu", "MENU"},
    };
    std::string button(name, strnlen(name, 32));
    for (const auto& [alias, real] : aliases)
        if (button == alias)
            button = real;
    const int code = Sim::PlatformCodeForName(button);
    if (code < 0)
        return call.Return(1);
    return call.Return(Sim::InjectKey(code, down != 0) ? 0 : 1);
}

FILE* CHIP_syscall_popen(const char* command, const char* mode)
{
    Sim::Call call("CHIP_syscall_popen", command, mode);
    if (!call.Run() && call.Return(0) != 0)
        return nullptr;
    if (!command || !mode || std::strcmp(mode, "r") != 0)
        return nullptr;
    // The simulated wireless module's answers; a test may replace them.
    std::string output;
    if (std::strcmp(command, "wl revinfo") == 0)
        output = Sim::Tv::Instance().Text("Wl.revinfo", "vendorid 0x14e4\ndeviceid 0x4346\nradiorev 0x2057\n");
    else if (std::strcmp(command, "wl phy_rssi_ant") == 0)
        output = Sim::Tv::Instance().Text("Wl.phy_rssi_ant", "rssi[0] -42 rssi[1] -47\n");
    else
        return nullptr;
    FILE* stream = std::tmpfile();
    if (!stream)
        return nullptr;
    std::fwrite(output.data(), 1, output.size(), stream);
    std::rewind(stream);
    return stream;
}

int32_t CHIP_Set_http_timeout(int32_t seconds)
{
    Sim::Call call("CHIP_Set_http_timeout", seconds);
    if (call.Run())
        Sim::Tv::Instance().SetRuntimeValue("Http.Timeout", seconds);
    return call.Return(0);
}

int32_t CHIP_HTTP_Speed(const char* server, const char* path, int32_t size)
{
    Sim::Call call("CHIP_HTTP_Speed", server, path, size);
    // No traffic: the simulated LAN answers with its configured speed, none
    // without a wired link.
    const bool linked = Sim::Tv::Instance().Value("Net.Wired", 1) != 0;
    return call.Return(server && path && linked ? Sim::Tv::Instance().Value("Lan.SpeedKBs", 30000) : 0);
}

int32_t SI_EraseNVRAM(void)
{
    Sim::Call call("SI_EraseNVRAM");
    if (call.Run())
        Sim::Tv::Instance().SetRuntimeValue("HdmiReceiver.Erased", 1);
    return call.Return(0);
}
}
