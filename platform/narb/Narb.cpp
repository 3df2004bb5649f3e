/*
 * Puts a C interface over the one simulated system manager, which holds the callbacks, reports and
 * register table that these calls share. Each entry point first builds a call record from its
 * arguments, does its work only if the record says to run, and returns its result through the
 * record. Out-parameters are handed to the record after the work, so a test can program them as
 * well as the result.
 */
#include "platform/narb/Narb.h"

#include "platform/sim/Call.h"
#include "platform/sim/SystemManager.h"

#include <cstring>
#include <string>

namespace {

Sim::SystemManager& Manager()
{
    return Sim::SystemManager::Instance();
}

// Keys and values are at most 127 characters; longer input is cut there.
std::string BoundedText(const char* text, size_t limit = 127)
{
    // A null text becomes an empty string. The length scan stops at the limit, so a text that long
    // needs no terminator within reach.
    return text ? std::string(text, strnlen(text, limit)) : std::string();
}

}  // namespace

extern "C" {

int32_t NARB_RegisterProcessCommandCallback(void* context, int32_t enable, NarbCommandCallback callback)
{
    Sim::Call call("NARB_RegisterProcessCommandCallback", context, enable, callback);
    // With `enable` 0 a null callback is stored, which removes the earlier one whatever `callback`
    // holds.
    if (call.Run())
        Manager().SetCommandCallback(enable ? callback : nullptr, context);
    return call.Return(NARB_OK);
}

int32_t NARB_RegisterKeyReceivedCallback(void* context, int32_t enable, NarbKeyReceivedCallback callback)
{
    Sim::Call call("NARB_RegisterKeyReceivedCallback", context, enable, callback);
    // The context is only recorded: this callback type takes no arguments, so there is nothing to
    // hand it back to.
    if (call.Run())
        Manager().SetKeyCallback(enable ? callback : nullptr);
    return call.Return(NARB_OK);
}

int32_t NARB_RegisterOsdStateCallback(void* context, int32_t enable, NarbOsdStateCallback callback)
{
    Sim::Call call("NARB_RegisterOsdStateCallback", context, enable, callback);
    if (call.Run())
        Manager().SetOsdStateCallback(enable ? callback : nullptr, context);
    return call.Return(NARB_OK);
}

int32_t NARB_Standby(void)
{
    Sim::Call call("NARB_Standby");
    if (!call.Run())
        return call.Return(0);
    return call.Return(Manager().Standby());
}

int32_t NARB_WaitForStandby(void)
{
    Sim::Call call("NARB_WaitForStandby");
    if (call.Run())
        Manager().WaitForStandby();
    return call.Return(NARB_OK);
}

int32_t NARB_RegisterWindowID(int32_t application, uint32_t windowId)
{
    Sim::Call call("NARB_RegisterWindowID", application, windowId);
    if (call.Run())
        Manager().SetWindowId(application, windowId);
    return call.Return(NARB_OK);
}

int32_t NARB_ReportAsyncEvent(int32_t application, int32_t event, const void* payload, uint32_t size)
{
    // A null payload is recorded as zero bytes, so the record never reads through it; `size` is
    // still recorded as passed.
    Sim::Call call("NARB_ReportAsyncEvent", application, event, Sim::Bytes {payload, payload ? size : 0}, size);
    if (!call.Run())
        return call.Return(1);
    Manager().AddReport(application, event, payload, size);
    Manager().HandleReport(application, event, payload, size);
    return call.Return(1);
}

int32_t NARB_GetLaunchedAppId(int32_t* appId)
{
    Sim::Call call("NARB_GetLaunchedAppId", appId);
    int32_t result = NARB_OK;
    if (call.Run()) {
        // A negative id means that no application runs; `appId` then keeps its value. A null
        // `appId` still gives success when one does.
        const int32_t id = Manager().LaunchedAppId();
        if (id < 0)
            result = NARB_ERROR;
        else if (appId)
            *appId = id;
    }
    call.Out(appId);
    return call.Return(result);
}

int32_t NARB_GetActiveAppsStatus(void* block)
{
    Sim::Call call("NARB_GetActiveAppsStatus", block);
    if (call.Run() && block)
        Manager().FillActiveApps(static_cast<uint8_t*>(block));
    call.OutBytes(block, NARB_ACTIVE_APPS_BLOCK_SIZE);
    return call.Return(NARB_OK);
}

int32_t NARB_ResetConnectedApps(int32_t kind)
{
    Sim::Call call("NARB_ResetConnectedApps", kind);
    if (call.Run())
        Manager().ResetConnectedApps(kind);
    return call.Return(NARB_OK);
}

int32_t NARB_RegisterTableGetString(const char* key, char* value, uint32_t size)
{
    Sim::Call call("NARB_RegisterTableGetString", key, value, size);
    int32_t result = NARB_OK;
    if (call.Run()) {
        std::string text;
        // A zero size must be refused here, because `size - 1` below would wrap to a huge length.
        if (!key || !value || size == 0 || !Manager().GetString(BoundedText(key), text)) {
            result = NARB_ERROR;
        } else {
            // Leaves room for the terminator: a 10-character text with size 8 gives 7 characters
            // and the terminator in the eighth byte.
            const size_t length = std::min<size_t>(text.size(), size - 1);
            std::memcpy(value, text.data(), length);
            value[length] = '\0';
        }
    }
    call.OutBytes(value, size);
    return call.Return(result);
}

int32_t NARB_RegisterTablePutString(const char* key, const char* value, uint32_t length)
{
    Sim::Call call("NARB_RegisterTablePutString", key, value, length);
    if (!call.Run())
        return call.Return(NARB_OK);
    if (!key || !value)
        return call.Return(NARB_ERROR);
    // `length` bounds the value, so it needs no terminator: "hello" with length 3 is stored as
    // "hel", and a length of 200 is cut to 127.
    Manager().PutString(BoundedText(key), BoundedText(value, std::min<size_t>(length, 127)));
    return call.Return(NARB_OK);
}

int32_t NARB_RegisterTableGetFloat(const char* key, float* value)
{
    Sim::Call call("NARB_RegisterTableGetFloat", key, value);
    int32_t result = NARB_OK;
    if (call.Run()) {
        float stored = 0;
        // Read into a local first, so an unknown key leaves the caller's value untouched.
        if (!key || !value || !Manager().GetFloat(BoundedText(key), stored))
            result = NARB_ERROR;
        else
            *value = stored;
    }
    call.Out(value);
    return call.Return(result);
}

int32_t NARB_RegisterTablePutFloat(const char* key, float value)
{
    Sim::Call call("NARB_RegisterTablePutFloat", key, value);
    if (!call.Run())
        return call.Return(NARB_OK);
    if (!key)
        return call.Return(NARB_ERROR);
    Manager().PutFloat(BoundedText(key), value);
    return call.Return(NARB_OK);
}

int32_t NARB_RegisterTableRegisterValueChangeNotice(const char* key, int32_t application)
{
    Sim::Call call("NARB_RegisterTableRegisterValueChangeNotice", key, application);
    // The notice is set by key alone; `application` is only recorded. The key is cut as in the get
    // and put calls, so a long one still names the same entry.
    if (call.Run() && key)
        Manager().SetNotice(BoundedText(key), true);
    return call.Return(NARB_OK);
}

int32_t NARB_RegisterTableUnregisterValueChangeNotice(const char* key, int32_t application)
{
    Sim::Call call("NARB_RegisterTableUnregisterValueChangeNotice", key, application);
    if (call.Run() && key)
        Manager().SetNotice(BoundedText(key), false);
    return call.Return(NARB_OK);
}
}
