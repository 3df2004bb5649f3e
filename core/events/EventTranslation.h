#pragma once

#include "core/events/EventPayload.h"
#include "kit/runtime/Class.h"

#include <cstdint>

struct FactoryCommandRecord;
struct FactoryCommandResult;

namespace Core {
class Event;
}

namespace Events {

// What a payload shorter than a type's record gets.
enum class ShortPayload : uint8_t {
    ReadAsZero,  // the missing bytes read as zero (a status or a value)
    Drop,        // the event is dropped (it names a window, source or channel)
};

struct Translation;

// One posted middleware event as the translator sees it.
struct TranslationInput {
    uint32_t Cookie;
    uint32_t Type;
    Payload Data;
    const Translation& Entry;
};

// How the GUI thread translates one middleware event type: the debug name
// printed first, the class of the object made (null when the payload
// decides), the payload bytes the translation reads and what a shorter
// payload gets, and the translation itself.
struct Translation {
    uint32_t Type;
    const char* DebugName;  // null: no debug line, or one with values that Translate prints
    const Kit::Class* Makes;
    uint32_t Needs;
    ShortPayload IfShort;
    void (*Translate)(const TranslationInput& input);
};

// The translation of a type, or null for a type the GUI does not handle.
const Translation* FindTranslation(uint32_t type);

// The cookie bits that mark an event the GUI must not see.
constexpr uint32_t IgnoredCookieMask = 0xABCDEF00;

// The factory command decoder the translator calls. The composition root
// connects the factory subsystem's own at the start of the GUI thread; tests
// replace it. Without one, every command answers "nothing to show".
using FactoryCommandProcessor = int32_t (*)(const FactoryCommandRecord* command, FactoryCommandResult* result);
void SetFactoryCommandProcessor(FactoryCommandProcessor processor);

// Where translated events go: the composition root connects the root's
// dispatcher (DispatchEvent) at the start of the GUI thread. Without one,
// events are dropped, as they are while there is no root.
using EventSink = void (*)(Core::Event* event);
void SetEventSink(EventSink sink);

}  // namespace Events
