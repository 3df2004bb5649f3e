#include "core/subsystem/EventRoutes.h"

#include "core/events/Events.h"
#include "kit/core/Event.h"

#include <array>
#include <cstring>

namespace MainApp {

namespace {

struct KeyRange {
    int First;
    int Last;
    const char* Route;
};

// Key codes by route; codes not listed go nowhere.
constexpr KeyRange KeyRoutes[] = {
    // OK, escape, the four arrows, 8, 9, previous, next, back, exit: a menu
    // first, then normal viewing.
    {1, 2, "mn"},
    {4, 9, "mn"},
    {39, 41, "mn"},
    {45, 45, "mn"},
    // The menu key: the menus, then the service menu.
    {3, 3, "mf"},
    // The four function keys: normal viewing first.
    {20, 23, "nm"},
    {81, 81, "f"},
    // Digits and the keys of normal viewing.
    {10, 19, "n"},
    {29, 30, "n"},
    {36, 38, "n"},
    {46, 48, "n"},
    {50, 54, "n"},
    {58, 59, "n"},
    {63, 63, "n"},
    {66, 66, "n"},
    {69, 70, "n"},
    {76, 77, "n"},
    {79, 79, "n"},
    {83, 84, "n"},
    {86, 86, "n"},
    {89, 97, "n"},
    {99, 104, "n"},
    {110, 110, "n"},
};

// Status events that the non-menu system shows.
const std::array<const Kit::Class*, 10> NonMenuEvents = {
    &Events::StatusEvent::ClassOf(),
    &Events::DMRStatusEvent::ClassOf(),
    &Events::CEC_EVENT_SOURCE_DETECTED::ClassOf(),
    &Events::VELK_EVENT_FAN_ERROR::ClassOf(),
    &Events::VELK_EVENT_USB_OVERCURRENT::ClassOf(),
    &Events::PVRRecordStatusEvent::ClassOf(),
    &Events::TimerStandbyEvent::ClassOf(),
    &Events::TimerRecordWarningEvent::ClassOf(),
    &Events::RecordPlaybackStatusEvent::ClassOf(),
    &Events::VELK_EVENT_REPORT_3DMODE::ClassOf(),
};

// Added at start-up by the composition root.
std::array<const Kit::Class*, 8> AddedNonMenuEvents {};

}  // namespace

void AddNonMenuEventClass(const Kit::Class* cls)
{
    for (const Kit::Class*& slot : AddedNonMenuEvents) {
        if (slot == cls)
            return;
        if (!slot) {
            slot = cls;
            return;
        }
    }
}

const char* KeyRoute(int code)
{
    for (const KeyRange& range : KeyRoutes)
        if (code >= range.First && code <= range.Last)
            return range.Route;
    return "";
}

const char* EventRoute(Core::Event* event)
{
    if (!event)
        return "";
    if (auto* key = Kit::Cast<Core::KeyEvent>(event))
        return key->Down ? KeyRoute(key->Code) : "";
    if (Kit::IsExactly<Events::VELK_EVENT_FACTORY_COMMAND>(event))
        return "f";
    for (const Kit::Class* cls : NonMenuEvents)
        if (Kit::IsExactly(event, cls))
            return "n";
    for (const Kit::Class* cls : AddedNonMenuEvents)
        if (cls && Kit::IsExactly(event, cls))
            return "n";
    return "";
}

bool RouteContains(const char* route, char letter)
{
    return route && letter != '\0' && std::strchr(route, letter) != nullptr;
}

}  // namespace MainApp
