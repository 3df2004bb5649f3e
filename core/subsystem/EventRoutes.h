#pragma once

#include "kit/runtime/Class.h"

#include <cstdint>

namespace Core {
class Event;
}

namespace MainApp {

// The UI subsystems of the normal-TV group.
enum class Subsystem : uint8_t { None, Menu, NonMenu, Factory };

// Which UI subsystems an event goes to, tried in order until one takes it;
// a route of none sends the event to no subsystem.
struct Route {
    Subsystem First = Subsystem::None;
    Subsystem Second = Subsystem::None;

    bool Has(Subsystem system) const { return system != Subsystem::None && (First == system || Second == system); }
    bool Empty() const { return First == Subsystem::None; }
    // The route as the letters of its subsystems ("m" the menu system, "n"
    // the non-menu system, "f" the factory system), for traces and tests.
    const char* Letters() const;
    bool operator==(const Route&) const = default;
};

// The routes of the table, by the subsystems they try.
inline constexpr Route NoRoute {};
inline constexpr Route MenuThenNonMenu {Subsystem::Menu, Subsystem::NonMenu};
inline constexpr Route MenuThenFactory {Subsystem::Menu, Subsystem::Factory};
inline constexpr Route NonMenuThenMenu {Subsystem::NonMenu, Subsystem::Menu};
inline constexpr Route NonMenuOnly {Subsystem::NonMenu};
inline constexpr Route FactoryOnly {Subsystem::Factory};

// The route of a key press of that code.
Route KeyRoute(int code);
// The route of an event: by key code for key presses, by class for the
// factory commands and the status events of the non-menu system; none for
// key releases and every other event.
Route EventRoute(Core::Event* event);
// Adds an event class that goes to the non-menu system, for the classes of
// subsystems this layer cannot name (the composition root hands them over at
// start-up); a class added twice counts once.
void AddNonMenuEventClass(const Kit::Class* cls);

}  // namespace MainApp
