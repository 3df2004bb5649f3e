/*
 * Gives the program's entry and the key script plain functions over the simulation's singletons.
 * Power and key calls go to Tv, commands to SystemManager and events to EventBus. The state kept
 * here is the data directory and the key injector, both guarded by gLock, and two atomic switches.
 */
#include "platform/sim/Simulation.h"

#include "platform/sim/Control.h"
#include "platform/sim/EventBus.h"
#include "platform/sim/Scheduler.h"
#include "platform/sim/ServicePort.h"
#include "platform/sim/SystemManager.h"
#include "platform/sim/Tv.h"
#include "platform/sim/Worker.h"

#include <atomic>
#include <cstdlib>
#include <mutex>

#ifndef TVUI_DEFAULT_DATA_DIR
#define TVUI_DEFAULT_DATA_DIR "data"
#endif

namespace Sim {

namespace {

std::mutex gLock;
std::string gDataDirectory;
std::atomic<bool> gGuiSemaphore {true};
std::atomic<int> gAutoWakeup {-1};  // -1: by mode

}  // namespace

void SetDataDirectory(const std::string& directory)
{
    std::lock_guard lock(gLock);
    gDataDirectory = directory;
}

std::string DataDirectory()
{
    std::lock_guard lock(gLock);
    // A directory set by the program wins over the environment, and the environment over the
    // built-in path. Setting an empty directory brings the other two back.
    if (!gDataDirectory.empty())
        return gDataDirectory;
    if (const char* fromEnvironment = std::getenv("TVUI_DATA_DIR"); fromEnvironment && *fromEnvironment)
        return fromEnvironment;
    return TVUI_DEFAULT_DATA_DIR;
}

void SetGuiSemaphoreEnabled(bool on)
{
    gGuiSemaphore = on;
}

bool GuiSemaphoreEnabled()
{
    return gGuiSemaphore;
}

void SetAutoWakeup(bool on)
{
    gAutoWakeup = on ? 1 : 0;
}

bool AutoWakeup()
{
    // Read once, so that the test and the answer use the same value even if another thread changes
    // the setting in between.
    const int setting = gAutoWakeup;
    return setting < 0 ? !Control::Instance().TestMode() : setting != 0;
}

void WakeUp(int32_t reason)
{
    Tv::Instance().PowerOn(reason);
}

void GoToStandby(int32_t reason)
{
    Tv::Instance().PowerOff(reason);
}

bool InStandby()
{
    return !Tv::Instance().PoweredOn();
}

void NoteRemoteKey()
{
    Tv::Instance().NoteRemoteKey();
}

int PassedKeyCode(int platformCode)
{
    constexpr int FirstPanelButton = 256;  // Vol+; 255, the panel's Power, stays
    constexpr int LastPanelButton = 261;   // Input
    constexpr int PanelLockNotice = 262;
    if (platformCode < FirstPanelButton || platformCode > LastPanelButton)
        return platformCode;
    // With the lock on, 256 to 261 all become 262; with it off, 257 stays 257.
    return Tv::Instance().Value("FrontPanelLock", 0) != 0 ? PanelLockNotice : platformCode;
}

void SendCommand(uint32_t command, std::vector<uint8_t> payload)
{
    SystemManager::Instance().PostCommand(command, std::move(payload));
}

void PostEvent(uint32_t type, std::vector<uint8_t> payload)
{
    EventBus::Instance().Post(type, std::move(payload));
}

void ChangeRegisterKey(const std::string& key, const std::string& value)
{
    SystemManager::Instance().ChangeFromOutside(key, value);
}

void Quit(int waitMs)
{
    SystemManager::Instance().Quit(waitMs);
}

namespace {
std::function<bool(int, bool)>& Injector()
{
    static std::function<bool(int, bool)> injector;
    return injector;
}
}  // namespace

void SetKeyInjector(std::function<bool(int platformCode, bool down)> injector)
{
    std::lock_guard lock(gLock);
    Injector() = std::move(injector);
}

bool InjectKey(int platformCode, bool down)
{
    std::function<bool(int, bool)> injector;
    {
        // Only the copy is made under gLock. The injector runs unlocked, so it may call
        // DataDirectory or SetKeyInjector without blocking on the same mutex.
        std::lock_guard lock(gLock);
        injector = Injector();
    }
    return injector && injector(platformCode, down);
}

void Shutdown()
{
    // A later SendCommand would start the scheduler's thread again, so nothing should be posted
    // after this.
    Scheduler::Instance().Stop();
    Worker::StopAll();
    ServicePort::Stop();
    // Whatever the run ended by, the set's settings are on its disk.
    Tv::Instance().FlushSettings();
}

}  // namespace Sim
