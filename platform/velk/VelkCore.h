#pragma once

// The TV middleware: start-up, event subscription, on-screen display and
// caption rendering state, watchdog, power and the factory-mode setting.
// Every call returns VELK_OK (0) on success; out-values are written only on
// success unless a call says otherwise.

#include <cstdint>

extern "C" {

enum {
    VELK_OK = 0,
    VELK_ERROR = 1,
    VELK_ERROR_ARGUMENT = 2,
    VELK_ERROR_STATE = 3,      // not possible now (no subscriber, set in standby, ...)
    VELK_ERROR_NOT_FOUND = 4,  // no such channel, source, record or device
    VELK_ERROR_TIMEOUT = 5,
    VELK_ERROR_NO_MEDIA = 6,  // no USB storage
};

// The subscriber callback, called on the middleware's threads. `payload`
// points to `size` bytes that stay valid only during the call (null and 0 for
// events without payload). Event types and payloads: VelkEvents.h.
typedef void (*VelkEventCallback)(uint32_t cookie, uint32_t type, void* payload, uint32_t size);

int32_t VELK_Init(void);
int32_t VELK_Term(void);
// `cookie` is handed back as the first argument of every event.
int32_t VELK_SubscribeEventClient(VelkEventCallback callback, uint32_t cookie);
int32_t VELK_UnsubscribeEventClient(VelkEventCallback callback, uint32_t cookie);

// Whether the UI shows something (1) or nothing (0).
int32_t VELK_GetOsdState(int32_t* state);
int32_t VELK_SetOsdState(int32_t state);

// Closed-caption rendering under the UI, per window.
int32_t VELK_GetCaptionRenderState(int32_t window, int32_t* state);
int32_t VELK_SetCaptionRenderState(int32_t window, int32_t state);
int32_t VELK_EnableCaptionRender(int32_t enable);

// The UI tells the video compositor about its surface: 2 first frame shown,
// 1 a region was updated.
int32_t VELK_RenderClient(int32_t window, int32_t mode);

// Hardware watchdog (time-out in seconds) and the middleware's liveness:
// CheckAliveStatus answers VELK_OK when the middleware answered within
// `timeoutMs`.
int32_t VELK_StopWatchdog(void);
int32_t VELK_SetWatchdogTimeout(int32_t seconds);
int32_t VELK_ResetWatchdog(void);
int32_t VELK_CheckAliveStatus(int32_t timeoutMs);

// Factory-mode setting `item` (0: the mode itself, 0 off).
int32_t VELK_GetFactoryModeSetting(int32_t item, int32_t* mode);

// Power: StandbyMode asks the set to go to standby (it reports the standby
// event); SetWakeState arms a wake-up source; PowerKeyCtrl enables the power
// key; EnablePowerOff allows powering off while recording.
int32_t VELK_StandbyMode(int32_t mode, int32_t flags);
int32_t VELK_SetWakeState(int32_t source, int8_t enable);
int32_t VELK_PowerKeyCtrl(int8_t enable);
int32_t VELK_EnablePowerOff(void);

// The pop-up the middleware shows when USB storage is plugged in; the
// query answers 1 while it is enabled.
int32_t VELK_EnableUSBPopupMsg(void);
int32_t VELK_GetUSBPopupMsgEnabled(void);

// Whether the middleware relays a remote key to an HDMI-CEC device instead of
// the UI: non-zero when it does.
int32_t velk_relayhdmicecrcu(int32_t window, uint32_t keyCode);
}
