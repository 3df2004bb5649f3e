#pragma once

#include <cstdint>

#include <directfb.h>

// The record in which a middleware event or a command of the system manager
// travels into the GUI thread, as the data of a DirectFB user event.
struct GuiEventRecord {
    uint32_t Cookie;  // the middleware's cookie, or 0 for records made here
    uint32_t Type;    // the event type
    uint32_t Size;    // payload size in bytes, 0 without payload
    void* Payload;    // private copy of the payload, or null
};

namespace MainApp {

// GUI event types made inside this program (the middleware's own types come
// with its events).
enum GuiEventType : uint32_t {
    GuiEventFlushMarker = 86,           // drops what was queued before it
    GuiEventCommand8 = 87,              // system-manager command 8 (no handler)
    GuiEventWidgetEngineOn = 88,        // command 12 with state 1
    GuiEventWidgetEngineOff = 89,       // command 12 with another state
    GuiEventLaunchRequest = 90,         // command 15 (no handler)
    GuiEventCommand16 = 91,             // (no handler)
    GuiEventCommand17 = 92,             // (no handler)
    GuiEventRegisterTableChange = 108,  // a register-table key changed
    GuiEventStreamingState = 109,       // streaming on (1) or off (0)
    GuiEventExternalAppStatus = 110,    // an external application's status changed
};

enum class PostResult { Posted, OutOfMemory, PostFailed };

// The event buffer the GUI thread waits on; set by the GUI thread at its start.
void SetGuiEventBuffer(IDirectFBEventBuffer* buffer);
IDirectFBEventBuffer* GuiEventBuffer();

// Makes a record of `type` with a private copy of `size` bytes of `payload`
// (none when either is 0) and posts it. When memory runs out or the post
// fails the record is freed again. Never throws.
PostResult PostGuiEvent(uint32_t cookie, uint32_t type, const void* payload, uint32_t size);

// Frees a record and its payload.
void FreeGuiEventRecord(GuiEventRecord* record);

}  // namespace MainApp

extern "C" {
// Posts a record into the GUI event buffer. 0 on success; non-zero when the
// post failed or no buffer exists (the caller then frees the record).
int post_velk_event(GuiEventRecord* record);
}
