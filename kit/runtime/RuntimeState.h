#pragma once

// Everything the runtime keeps for the whole process, in one place: the
// object list of the collector, the autoobjects, the enabled timers, the
// signal queues and observers, the registered classes and the settings (trace
// sink, language, clock, thread rule). Internal to kit/runtime; programs and
// tests return it to its start-up state with Kit::ResetRuntime().
//
// Two flags stay outside: the "constructing" flag of Kit::New and the GUI
// thread's generation number are per thread, and the teardown flag is read by
// inline code in the headers on every reference assignment.

#include <atomic>
#include <cstdint>
#include <vector>

#include "kit/runtime/AutoObject.h"
#include "kit/runtime/Class.h"
#include "kit/runtime/Object.h"
#include "kit/runtime/Property.h"
#include "kit/runtime/Runtime.h"
#include "kit/runtime/SignalQueue.h"

namespace Core {
class Timer;
}

namespace Kit {
class Clock;
}

namespace Kit::Detail {

// An observer entry: weak on both sides.
struct Observer {
    XObject* Object;
    Method Handler;
    XObject* Subject;
    bool IsProperty;
    PropertyKey Property;
};

struct RuntimeState {
    // The collector: every live object, the objects of the current
    // collection's teardown, and how often it may not run.
    std::vector<XObject*> Objects;
    std::vector<XObject*> Dead;
    int CollectionInhibit = 0;
    GcStats Stats;
    // Objects made since the last collection; the loop's reclaim entry
    // collects once this reaches the threshold.
    std::size_t AllocatedSinceCollection = 0;
    // When the loop's reclaim entry last asked whether memory is low (kit
    // clock), and what asks.
    int64_t LastLowMemoryCheckMs = INT64_MIN;
    bool (*LowMemoryProbe)() = nullptr;  // null: the system's available memory
    unsigned GuiGeneration = 0;

    // Autoobjects created so far: roots for the life of the process.
    std::vector<KitAutoObject*> AutoObjects;

    // Enabled timers, the order stamp of the latest arming and the pass count.
    std::vector<Core::Timer*> EnabledTimers;
    uint64_t NextTimerOrder = 0;
    uint64_t TimerPass = 1;
    bool InTimerPass = false;
    Clock* CurrentClock = nullptr;  // null: the system clock

    // Posted and idle signals, and the observers of objects and properties.
    SignalQueue Posted;
    SignalQueue Idle;
    std::vector<Observer> Observers;

    // Classes that code of a lower layer may look up by name.
    std::vector<const Class*> RegisteredClasses;

    TraceSink Sink;
    int Language = LanguageEnglish;
    int Animations = 0;
    // Those of them that turn an image's frames in place.
    int InPlaceAnimations = 0;
    std::atomic<ThreadRule> Rule {nullptr};
};

// Built on first use, so kit calls made while other files' statics are
// constructed find it ready. Inline, so that the collector's marking, Kit::New
// and the signal and timer calls pay a test of the guard, not a call.
inline RuntimeState& State()
{
    static RuntimeState state;
    return state;
}

}  // namespace Kit::Detail
