#pragma once

#include "kit/runtime/Kit.h"

namespace Core {

// The base of everything that is dispatched through the view tree: keys,
// middleware reports and the program's own requests. Receivers tell events
// apart by class.
class Event : public Kit::XObject {
    KIT_CLASS(Core, Event, Kit::XObject)
};

// A key of the remote or the front panel, in the kit's key-code numbering.
class KeyEvent : public Event {
    KIT_CLASS(Core, KeyEvent, Event)
public:
    // Stores the (16-bit) key code and whether the key went down; returns the event.
    KeyEvent* Initialize(int code, bool down);

    int Code = 0;
    bool Down = false;
};

}  // namespace Core
