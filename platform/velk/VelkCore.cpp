#include "platform/velk/VelkCore.h"

#include "kit/system/Paths.h"
#include "platform/chip/OsSem.h"
#include "platform/sim/Call.h"
#include "platform/sim/Control.h"
#include "platform/sim/EventBus.h"
#include "platform/sim/Internal.h"
#include "platform/sim/Licences.h"
#include "platform/sim/Scheduler.h"
#include "platform/sim/Tv.h"
#include "platform/velk/Recorder.h"
#include "platform/velk/Settings.h"
#include "platform/velk/VelkState.h"

#include <cstdio>

// The process defines the GUI semaphore handle; a program without it (a test
// of the platform alone) simply has none to set.
#pragma weak g_gui_mutex

namespace Velk {

State& TheState()
{
    static State* state = new State;
    return *state;
}

void ResetState()
{
    {
        std::lock_guard lock(TheState().Lock);
        TheState().Initialized = false;
        TheState().UsbDiskPending = false;
    }
    ResetScans();
    ResetNetwork();
}

}  // namespace Velk

extern "C" {

int32_t VELK_Init(void)
{
    Sim::Call call("VELK_Init");
    if (!call.Run())
        return call.Return(VELK_OK);
    auto& state = Velk::TheState();
    {
        std::lock_guard lock(state.Lock);
        if (state.Initialized)
            return call.Return(VELK_OK);
        state.Initialized = true;
    }
    if (Sim::GuiSemaphoreEnabled() && &g_gui_mutex != nullptr && !g_gui_mutex) {
        static OS_SemHandle semaphore = OS_SemCreate(1);
        g_gui_mutex = semaphore;
    }
    // Outside tests a USB stick is plugged in, so that recordings work, and
    // the application partition holds the software licences. Both are made once the GUI has drawn its first frame
    // (VELK_RenderClient), on the middleware's own thread: a new set's stick,
    // its sample media, its database and the licence texts take longer to
    // make than the first screen needs.
    if (!Sim::Control::Instance().TestMode()) {
        std::lock_guard lock(state.Lock);
        state.UsbDiskPending = true;
    }
    Velk::RejoinNetwork();
    // A set switched on at the mains reports its wake-up once the
    // middleware is up.
    if (Sim::AutoWakeup())
        Sim::Scheduler::Instance().After(200, [] {
            if (!Velk::Tv().PoweredOn())
                Velk::Tv().PowerOn(1);
        });
    return call.Return(VELK_OK);
}

int32_t VELK_Term(void)
{
    Sim::Call call("VELK_Term");
    if (!call.Run())
        return call.Return(VELK_OK);
    {
        std::lock_guard lock(Velk::TheState().Lock);
        Velk::TheState().Initialized = false;
    }
    // The middleware ends with its settings written.
    Velk::Tv().FlushSettings();
    return call.Return(VELK_OK);
}

int32_t VELK_SubscribeEventClient(VelkEventCallback callback, uint32_t cookie)
{
    Sim::Call call("VELK_SubscribeEventClient", callback, cookie);
    if (!call.Run())
        return call.Return(VELK_OK);
    if (!callback)
        return call.Return(VELK_ERROR_ARGUMENT);
    Sim::EventBus::Instance().Subscribe(callback, cookie);
    return call.Return(VELK_OK);
}

int32_t VELK_UnsubscribeEventClient(VelkEventCallback callback, uint32_t cookie)
{
    Sim::Call call("VELK_UnsubscribeEventClient", callback, cookie);
    if (!call.Run())
        return call.Return(VELK_OK);
    return call.Return(Sim::EventBus::Instance().Unsubscribe(callback, cookie) ? VELK_OK : VELK_ERROR_NOT_FOUND);
}

int32_t VELK_GetOsdState(int32_t* state)
{
    Sim::Call call("VELK_GetOsdState", state);
    if (call.Run() && state) {
        std::lock_guard lock(Velk::Tv().Lock());
        *state = Velk::Tv().OsdState;
    }
    call.Out(state);
    return call.Return(state ? VELK_OK : VELK_ERROR_ARGUMENT);
}

int32_t VELK_SetOsdState(int32_t state)
{
    Sim::Call call("VELK_SetOsdState", state);
    if (call.Run()) {
        std::lock_guard lock(Velk::Tv().Lock());
        Velk::Tv().OsdState = state;
    }
    return call.Return(VELK_OK);
}

// The viewer's caption choice of a window (2 off, 1 on), kept with the set's
// other settings; whether captions are drawn at this moment also depends on
// VELK_EnableCaptionRender.
VELK_KEYED_SETTING(CaptionRenderState, 1, int32_t, window, Velk::ValidWindow(window),
                   Velk::WindowKey("CaptionRender", window))

int32_t VELK_EnableCaptionRender(int32_t enable)
{
    Sim::Call call("VELK_EnableCaptionRender", enable);
    if (call.Run()) {
        std::lock_guard lock(Velk::Tv().Lock());
        Velk::Tv().CaptionRenderEnabled = enable != 0;
    }
    return call.Return(VELK_OK);
}

int32_t VELK_RenderClient(int32_t window, int32_t mode)
{
    Sim::Call call("VELK_RenderClient", window, mode);
    if (mode == 2) {
        auto& state = Velk::TheState();
        std::lock_guard lock(state.Lock);
        if (state.UsbDiskPending) {
            state.UsbDiskPending = false;
            Sim::Scheduler::Instance().After(
                0,
                [] {
                    Velk::PlugInUsbDisk();
                    const std::string licences = Kit::ResolvePath("/QAVE/eula-QX902T.txt");
                    if (!Sim::InstallLicenceNotice(licences))
                        std::fprintf(stderr, "sim: the licence notice could not be written to %s\n", licences.c_str());
                },
                "usb-disk");
        }
    }
    return call.Return(mode == 1 || mode == 2 ? VELK_OK : VELK_ERROR_ARGUMENT);
}

int32_t VELK_StopWatchdog(void)
{
    Sim::Call call("VELK_StopWatchdog");
    if (call.Run()) {
        std::lock_guard lock(Velk::Tv().Lock());
        Velk::Tv().WatchdogRunning = false;
    }
    return call.Return(VELK_OK);
}

int32_t VELK_SetWatchdogTimeout(int32_t seconds)
{
    Sim::Call call("VELK_SetWatchdogTimeout", seconds);
    if (!call.Run())
        return call.Return(VELK_OK);
    if (seconds <= 0)
        return call.Return(VELK_ERROR_ARGUMENT);
    std::lock_guard lock(Velk::Tv().Lock());
    Velk::Tv().WatchdogTimeout = seconds;
    Velk::Tv().WatchdogRunning = true;
    return call.Return(VELK_OK);
}

int32_t VELK_ResetWatchdog(void)
{
    Sim::Call call("VELK_ResetWatchdog");
    if (call.Run()) {
        std::lock_guard lock(Velk::Tv().Lock());
        ++Velk::Tv().WatchdogKicks;
    }
    return call.Return(VELK_OK);
}

int32_t VELK_CheckAliveStatus(int32_t timeoutMs)
{
    Sim::Call call("VELK_CheckAliveStatus", timeoutMs);
    std::lock_guard lock(Velk::Tv().Lock());
    return call.Return(Velk::Tv().Responding ? VELK_OK : VELK_ERROR_TIMEOUT);
}

int32_t VELK_GetFactoryModeSetting(int32_t item, int32_t* mode)
{
    Sim::Call call("VELK_GetFactoryModeSetting", item, mode);
    if (call.Run() && mode)
        *mode = Velk::Tv().Value("FactoryMode." + std::to_string(item), 0);
    call.Out(mode);
    return call.Return(mode ? VELK_OK : VELK_ERROR_ARGUMENT);
}

int32_t VELK_StandbyMode(int32_t mode, int32_t flags)
{
    Sim::Call call("VELK_StandbyMode", mode, flags);
    if (call.Run())
        Velk::Tv().PowerOff(1);
    return call.Return(VELK_OK);
}

int32_t VELK_SetWakeState(int32_t source, int8_t enable)
{
    Sim::Call call("VELK_SetWakeState", source, enable);
    if (call.Run())
        Velk::Tv().SetValue("WakeState." + std::to_string(source), enable);
    return call.Return(VELK_OK);
}

int32_t VELK_PowerKeyCtrl(int8_t enable)
{
    Sim::Call call("VELK_PowerKeyCtrl", enable);
    if (call.Run())
        Velk::Tv().SetValue("PowerKeyEnabled", enable);
    return call.Return(VELK_OK);
}

int32_t VELK_EnablePowerOff(void)
{
    Sim::Call call("VELK_EnablePowerOff");
    if (call.Run() && !Velk::Tv().SetValue("PowerOffInRecording", 1))
        return call.Return(VELK_ERROR);
    return call.Return(VELK_OK);
}

int32_t VELK_EnableUSBPopupMsg(void)
{
    Sim::Call call("VELK_EnableUSBPopupMsg");
    if (call.Run())
        Velk::Tv().SetValue("UsbPopup", 1);
    return call.Return(VELK_OK);
}

int32_t VELK_GetUSBPopupMsgEnabled(void)
{
    Sim::Call call("VELK_GetUSBPopupMsgEnabled");
    return call.Return(call.Run() ? Velk::Tv().Value("UsbPopup", 1) : 0);
}

int32_t velk_relayhdmicecrcu(int32_t window, uint32_t keyCode)
{
    Sim::Call call("velk_relayhdmicecrcu", window, keyCode);
    // Keys go to an HDMI-CEC device only while the main window shows an
    // input with a device and the device control option is on.
    int32_t relay = 0;
    if (call.Run()) {
        std::lock_guard lock(Velk::Tv().Lock());
        const auto* source = Velk::Tv().FindSource(Velk::Tv().WindowState(0).Source);
        relay = source && !source->Device.empty() && Velk::Tv().Value("CecDeviceControl", 0) ? 1 : 0;
    }
    return call.Return(relay);
}
}
