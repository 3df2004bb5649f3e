/*
 * Decides which UI subsystems get an event and in what order, without delivering it. EventRoute is
 * the entry point: key events go on to KeyRoute, which looks the code up in a table of ranges,
 * while other events are matched by class against a fixed list and a list filled through
 * AddNonMenuEventClass. Those classes must be added before their events arrive, since until then
 * such events get NoRoute.
 */
#include "core/subsystem/EventRoutes.h"

#include "core/events/Events.h"
#include "core/subsystem/KeyRoles.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"

#include <array>
#include <iterator>

namespace MainApp {

namespace {

// Both ends belong to the range; a single key has First equal to Last.
struct KeyRange {
    int First;
    int Last;
    Route Way;
};

// Key codes by route, sorted; codes not listed go nowhere.
constexpr KeyRange KeyRoutes[] = {
    // OK, escape, the four arrows and the two keys after them, previous,
    // next, back, exit: a menu first, then normal viewing.
    {Core::KEY_OK, Core::KEY_ESCAPE, MenuThenNonMenu},
    // The menu key: the menus, then the service menu.
    {Core::KEY_MENU, Core::KEY_MENU, MenuThenFactory},
    {Core::KEY_UP, SubSystem::KeyNavigation9, MenuThenNonMenu},
    // Digits and the keys of normal viewing.
    {Core::KEY_0, Core::KEY_9, NonMenuOnly},
    // The four function keys: normal viewing first.
    {Core::KEY_FUNC1, Core::KEY_FUNC4, NonMenuThenMenu},
    {SubSystem::KeyPipAudio, SubSystem::KeyPipSwap, NonMenuOnly},
    {Core::KEY_CHANNEL_UP, Core::KEY_PICTURE_MODE, NonMenuOnly},
    {Core::KEY_PREVIOUS, Core::KEY_BACK, MenuThenNonMenu},
    {Core::KEY_EXIT, Core::KEY_EXIT, MenuThenNonMenu},
    {Core::KEY_VOLUME_UP, Core::KEY_QUICK, NonMenuOnly},
    {Core::KEY_PLAY, Core::KEY_RETURN, NonMenuOnly},
    {Core::KEY_REWIND, Core::KEY_FAST_FORWARD, NonMenuOnly},
    {Core::KEY_TV, Core::KEY_TV, NonMenuOnly},
    {Core::KEY_GUIDE, Core::KEY_GUIDE, NonMenuOnly},
    {SubSystem::KeyPipMode, Core::KEY_MTS, NonMenuOnly},
    {Core::KEY_CLOSED_CAPTION, Core::KEY_PICTURE_SIZE, NonMenuOnly},
    {Core::KEY_INFO, Core::KEY_INFO, NonMenuOnly},
    {SubSystem::KeyFactory, SubSystem::KeyFactory, FactoryOnly},
    {Core::KEY_INPUT, Core::KEY_MUTE, NonMenuOnly},
    {SubSystem::KeyMemorize, SubSystem::KeyMemorize, NonMenuOnly},
    {Core::KEY_FREEZE, SubSystem::KeySleepTimer, NonMenuOnly},
    {SubSystem::KeyChannelBrowser, SubSystem::KeyClearAll, NonMenuOnly},
    {SubSystem::KeyChannelBrowserBySource2, SubSystem::KeyChannelBrowserBySource2, NonMenuOnly},
};

constexpr bool Sorted()
{
    // Neighbours may touch but not share a code: 10-12 followed by 13-15 passes, 10-12 followed by
    // 12-15 fails.
    for (size_t i = 0; i < std::size(KeyRoutes); ++i)
        if (KeyRoutes[i].First > KeyRoutes[i].Last || (i > 0 && KeyRoutes[i - 1].Last >= KeyRoutes[i].First))
            return false;
    return true;
}
// Checked at compile time, so an entry put in the wrong place stops the build. Without overlaps a
// code has at most one route.
static_assert(Sorted(), "the key routes are sorted and do not overlap");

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
    // Slots fill from the front and are not emptied here, so the first null slot proves the class
    // is not in the list. Once all eight are taken, a further class is not added.
    for (const Kit::Class*& slot : AddedNonMenuEvents) {
        if (slot == cls)
            return;
        if (!slot) {
            slot = cls;
            return;
        }
    }
}

const char* Route::Letters() const
{
    static constexpr struct {
        Route Way;
        const char* Letters;
    } Names[] = {{MenuThenNonMenu, "mn"}, {MenuThenFactory, "mf"}, {NonMenuThenMenu, "nm"},
                 {NonMenuOnly, "n"},      {FactoryOnly, "f"},      {Route {Subsystem::Menu}, "m"}};
    // Both subsystems and their order must match, so menu then non-menu gives "mn" and the reverse
    // "nm". NoRoute and unlisted pairs give an empty string.
    for (const auto& name : Names)
        if (name.Way == *this)
            return name.Letters;
    return "";
}

Route KeyRoute(int code)
{
    // A code in a gap between two ranges matches nothing and falls through to NoRoute.
    for (const KeyRange& range : KeyRoutes)
        if (code >= range.First && code <= range.Last)
            return range.Way;
    return NoRoute;
}

Route EventRoute(Core::Event* event)
{
    if (!event)
        return NoRoute;
    // Key events are settled here for presses and releases alike, so they don't reach the class
    // checks below.
    if (auto* key = Kit::Cast<Core::KeyEvent>(event))
        return key->Down ? KeyRoute(key->Code) : NoRoute;
    if (Kit::IsExactly<Events::VELK_EVENT_FACTORY_COMMAND>(event))
        return FactoryOnly;
    // The class must match exactly, so an event class derived from a listed one needs its own
    // entry.
    for (const Kit::Class* cls : NonMenuEvents)
        if (Kit::IsExactly(event, cls))
            return NonMenuOnly;
    // Unused slots are null and are skipped.
    for (const Kit::Class* cls : AddedNonMenuEvents)
        if (cls && Kit::IsExactly(event, cls))
            return NonMenuOnly;
    return NoRoute;
}

}  // namespace MainApp
