/*
 * Fills in event objects that the media library has created from the class tables exported here.
 * Each C entry point checks the object's class through ExpectObject, hands its arguments to the
 * matching C++ initialiser and returns the handle it was given, even when the object was refused.
 */
#include "core/events/MediaEvents.h"

#include "core/events/ForeignObject.h"

#include <cstring>

namespace Events {

StatusEvent* StatusEvent::Initialize(int32_t code, int32_t subCode0, int32_t subCode1, int32_t subCode2,
                                     int32_t subCode3)
{
    // Only the low 16 bits are kept: 65541 (0x10005) is stored as 5, which Status() then reads as
    // Stopped.
    Code = static_cast<uint16_t>(code);
    SubCode0 = subCode0;
    SubCode1 = subCode1;
    SubCode2 = subCode2;
    SubCode3 = subCode3;
    return this;
}

DMRStatusEvent* DMRStatusEvent::Initialize(int32_t code1, int32_t code2, const Kit::String& text, const char* ansiText)
{
    Code1 = static_cast<uint16_t>(code1);
    Code2 = static_cast<uint16_t>(code2);
    String0 = text;
    // std::strlen must not be given null, hence the test; a non-null text has to be
    // NUL-terminated. DataItem is left as it was.
    String1 = ansiText ? Kit::String::FromAnsi(std::string_view(ansiText, std::strlen(ansiText))) : Kit::String();
    return this;
}

}  // namespace Events

namespace MainApp {

ExtKeyEvent* ExtKeyEvent::Initialize3(int code, bool down, int32_t a, int32_t b, int32_t c)
{
    Kit::Trace(">>>>>ExtKeyEvent.Initialize()<<<<");
    // The values go in reversed: a = 1, b = 2, c = 3 gives Value1 = 3, Value2 = 2 and Value3 = 1.
    Value1 = c;
    Value2 = b;
    Value3 = a;
    Initialize(code, down);
    return this;
}

}  // namespace MainApp

// The class tables the media library creates these events from.
KIT_EXPORT_CLASS(Events, StatusEvent)
KIT_EXPORT_CLASS(Events, DMRStatusEvent)
KIT_EXPORT_CLASS(MainApp, ExtKeyEvent)

extern "C" {

KitObject EventsStatusEvent__Initialize(KitObject event, int32_t code, int32_t subCode0, int32_t subCode1,
                                        int32_t subCode2, int32_t subCode3)
{
    if (auto* status = Events::ExpectObject<Events::StatusEvent>(event, "EventsStatusEvent__Initialize"))
        status->Initialize(code, subCode0, subCode1, subCode2, subCode3);
    return event;
}

KitObject EventsDMRStatusEvent__Initialize(KitObject event, int32_t code1, int32_t code2, KitString text,
                                           const char* ansiText)
{
    if (auto* status = Events::ExpectObject<Events::DMRStatusEvent>(event, "EventsDMRStatusEvent__Initialize"))
        status->Initialize(code1, code2, Kit::String::FromC(text), ansiText);
    return event;
}

KitObject MainAppExtKeyEvent__Initialize3(KitObject event, int32_t code, int32_t down, int32_t a, int32_t b, int32_t c)
{
    // Any non-zero `down` counts as pressed, so 2 has the same effect as 1.
    if (auto* key = Events::ExpectObject<MainApp::ExtKeyEvent>(event, "MainAppExtKeyEvent__Initialize3"))
        key->Initialize3(code, down != 0, a, b, c);
    return event;
}

}  // extern "C"
