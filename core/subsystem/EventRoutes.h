#pragma once

#include "kit/runtime/Class.h"

namespace Core {
class Event;
}

namespace MainApp {

// Which UI subsystems an event goes to, as a string of subsystem letters
// tried in order: "m" the menu system, "n" the non-menu system, "f" the
// factory system. An empty string sends the event to none of them.

// The route of a key press of that code.
const char* KeyRoute(int code);
// The route of an event: by key code for key presses, by class for the
// factory commands and the status events of the non-menu system; empty for
// key releases and every other event.
const char* EventRoute(Core::Event* event);
// Adds an event class that goes to the non-menu system, for the classes of
// subsystems this layer cannot name (the composition root hands them over at
// start-up); a class added twice counts once.
void AddNonMenuEventClass(const Kit::Class* cls);
// True when the route names the subsystem letter.
bool RouteContains(const char* route, char letter);

}  // namespace MainApp
