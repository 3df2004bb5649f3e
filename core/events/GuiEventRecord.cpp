/*
 * Carries records into the GUI thread through a DirectFB event buffer. PostGuiEvent copies the
 * payload to the heap, and post_velk_event sends only the record's pointer as a user event's data.
 * Posting fails until SetGuiEventBuffer has stored a buffer. Once posted, the record belongs to
 * the receiver, which must free it.
 */
#include "core/events/GuiEventRecord.h"

#include "kit/system/TimeLine.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace MainApp {

namespace {
std::atomic<IDirectFBEventBuffer*> g_eventBuffer {nullptr};
}

void SetGuiEventBuffer(IDirectFBEventBuffer* buffer)
{
    g_eventBuffer = buffer;
}

IDirectFBEventBuffer* GuiEventBuffer()
{
    return g_eventBuffer.load();
}

void FreeGuiEventRecord(GuiEventRecord* record)
{
    if (!record)
        return;
    std::free(record->Payload);
    std::free(record);
}

PostResult PostGuiEvent(uint32_t cookie, uint32_t type, const void* payload, uint32_t size)
{
    // The zeroed memory leaves Payload null and Size 0, so a record without payload is complete as
    // it stands and FreeGuiEventRecord can take it.
    auto* record = static_cast<GuiEventRecord*>(std::calloc(1, sizeof(GuiEventRecord)));
    if (!record)
        return PostResult::OutOfMemory;
    record->Cookie = cookie;
    record->Type = type;
    if (payload && size) {
        record->Payload = std::malloc(size);
        if (!record->Payload) {
            std::free(record);
            return PostResult::OutOfMemory;
        }
        std::memcpy(record->Payload, payload, size);
        record->Size = size;
    }
    if (post_velk_event(record) != 0) {
        // post_velk_event does not free a record it could not post, so it is still owned here.
        FreeGuiEventRecord(record);
        return PostResult::PostFailed;
    }
    return PostResult::Posted;
}

}  // namespace MainApp

extern "C" int post_velk_event(GuiEventRecord* record)
{
    IDirectFBEventBuffer* buffer = MainApp::GuiEventBuffer();
    if (!buffer || !record)
        return 1;
    DFBEvent event;
    std::memset(&event, 0, sizeof(event));
    event.clazz = DFEC_USER;
    event.user.type = 0;
    event.user.data = record;
    const bool posted = buffer->PostEvent(buffer, &event) == DFB_OK;
    Kit::TimeLine::Instance().Notify();  // the GUI thread may wait on virtual time
    return posted ? 0 : 1;
}
