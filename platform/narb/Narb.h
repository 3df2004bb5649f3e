#pragma once

// The TV system manager: it runs the UI process, hands it commands, keeps the
// register table shared by the set's processes and takes status reports.

#include <cstdint>

extern "C" {

enum {
    NARB_OK = 0,
    NARB_ERROR = 1,
};

// Commands delivered through the process command callback.
enum {
    NARB_COMMAND_TERMINATE = 2,
    NARB_COMMAND_DISABLE_STREAMING = 3,
    NARB_COMMAND_ENABLE_STREAMING = 4,
    NARB_COMMAND_CAPTIONS = 7,
    NARB_COMMAND_WIDGET_ENGINE_STATE = 12,
    NARB_COMMAND_REGISTER_TABLE_CHANGED = 20,
    NARB_COMMAND_EXTERNAL_APP_STATUS = 21,
};

typedef void (*NarbCommandCallback)(void* context, uint32_t command, void* data, uint32_t size);
typedef void (*NarbKeyReceivedCallback)(void);
typedef void (*NarbOsdStateCallback)(void* context, int32_t state);

// Registration of the process's callbacks. `context` is handed back with each
// call; `enable` 0 removes the callback. NARB_OK on success.
int32_t NARB_RegisterProcessCommandCallback(void* context, int32_t enable, NarbCommandCallback callback);
int32_t NARB_RegisterKeyReceivedCallback(void* context, int32_t enable, NarbKeyReceivedCallback callback);
int32_t NARB_RegisterOsdStateCallback(void* context, int32_t enable, NarbOsdStateCallback callback);

// 1 while the process should run a pass (start its threads), 0 when it
// should end.
int32_t NARB_Standby(void);
// Blocks until the system manager ends the current pass.
int32_t NARB_WaitForStandby(void);

// Registers the window of `application` (1: the TV user interface).
int32_t NARB_RegisterWindowID(int32_t application, uint32_t windowId);

// Sends status event `event` of `application` with an optional payload.
// Returns 1 when the report was taken, 0 when it failed.
int32_t NARB_ReportAsyncEvent(int32_t application, int32_t event, const void* payload, uint32_t size);

// The application launched last. NARB_OK and the id, or NARB_ERROR when none runs.
int32_t NARB_GetLaunchedAppId(int32_t* appId);

// Status of the applications running beside the UI, in a 4164-byte block:
// int32 count, then 8 entries of 520 bytes {int32 app type, 512-byte
// terminated name, int32 flags}. Flag 0x20: not in front.
enum { NARB_ACTIVE_APPS_BLOCK_SIZE = 4164, NARB_ACTIVE_APP_ENTRY_SIZE = 520, NARB_ACTIVE_APPS_MAX = 8 };
int32_t NARB_GetActiveAppsStatus(void* block);
// Ends the connected applications of `kind`.
int32_t NARB_ResetConnectedApps(int32_t kind);

// The register table: 8-bit keys and texts of at most 127 characters.
// GetString writes at most `size` bytes including the terminator; NARB_ERROR
// (and an untouched buffer) for an unknown key.
int32_t NARB_RegisterTableGetString(const char* key, char* value, uint32_t size);
int32_t NARB_RegisterTablePutString(const char* key, const char* value, uint32_t length);
int32_t NARB_RegisterTableGetFloat(const char* key, float* value);
int32_t NARB_RegisterTablePutFloat(const char* key, float value);
// Asks for (or stops) command 20 whenever another process changes `key`.
int32_t NARB_RegisterTableRegisterValueChangeNotice(const char* key, int32_t application);
int32_t NARB_RegisterTableUnregisterValueChangeNotice(const char* key, int32_t application);
}
