#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "kit/runtime/Class.h"

// The object model: every screen element and most data are objects derived
// from Kit::XObject, created with Kit::New and reclaimed by a tracing garbage
// collector between loop turns. An object keeps another alive only through a
// field that registered itself with it (Kit::Ref, Kit::RefList, Kit::Slot,
// Kit::PropLink, Kit::ValueList), so what the collector marks is always exactly
// what the fields hold.

namespace Kit {

class RefBase;
class TracedBase;
class Marker;

namespace Detail {
class Heap;
void BeginNew() noexcept;
void Register(XObject* object);
// True while the teardown hooks of reclaimed objects run; see XObject::Done.
inline bool Teardown = false;
// During teardown: answers `target`, or null (with a trace) when `target` is
// itself being reclaimed, so that no field can keep a reclaimed object.
XObject* Admit(XObject* target) noexcept;
}  // namespace Detail

class XObject {
public:
    using KitSelf = XObject;

    XObject();
    virtual ~XObject();
    XObject(const XObject&) = delete;
    XObject& operator=(const XObject&) = delete;

    static const Class& ClassOf() noexcept;
    virtual const Class& GetClass() const noexcept;

    // Runs after the language changes, for every live object (re-read texts).
    virtual void ReInit() {}

    // The teardown hook of a reclaimed object: release platform resources here.
    // When a collection finds objects unreachable, it first runs Done() on all
    // of them, while every object - reclaimed or not - is still intact, and only
    // then destroys and frees them. So Done() may read other reclaimed objects
    // and call platform functions; C++ destructors must touch only their own
    // members. An object being reclaimed cannot be kept: storing it in a field,
    // locking it, posting to it or observing it during teardown is refused.
    virtual void Done() {}

    // True from the moment the collector decided to reclaim this object.
    bool IsDying() const noexcept { return (Flags_ & FlagDying) != 0; }
    // Number of outstanding Kit::Lock calls.
    int LockCount() const noexcept { return Locks_; }
    // True for an object the collector does not manage (see Unmanaged).
    bool IsUnmanaged() const noexcept { return (Flags_ & FlagUnmanaged) != 0; }

protected:
    // For classes whose objects may also live outside the collector: a static
    // resource, a member of a plain class, a stack object (the kit's bitmaps
    // and canvases). Made through Kit::New such an object is collected like any
    // other; made any other way it is a plain C++ object that the collector
    // never sees, never marks through and never reclaims, and that is destroyed
    // as C++ destroys it.
    struct Unmanaged {};
    explicit XObject(Unmanaged) noexcept;

private:
    friend class Detail::Heap;
    friend class RefBase;
    friend class TracedBase;
    friend class Marker;

    static constexpr uint16_t FlagMarked = 1;
    static constexpr uint16_t FlagDying = 2;
    static constexpr uint16_t FlagObserved = 4;
    static constexpr uint16_t FlagUnmanaged = 8;

    RefBase* Refs_ = nullptr;
    TracedBase* Traced_ = nullptr;
    uint16_t Locks_ = 0;
    uint16_t Flags_ = 0;
};

// Creates an object. The only way to make one: the collector must know every
// object, and an object outside its list could not be traced.
template <class T, class... Args>
T* New(Args&&... args)
{
    static_assert(std::is_base_of_v<XObject, T>, "kit objects derive from Kit::XObject");
    static_assert(std::is_same_v<typename T::KitSelf, T>, "declare the class with KIT_CLASS");
    Detail::BeginNew();
    T* object = new T(std::forward<Args>(args)...);
    Detail::Register(object);
    return object;
}

namespace Detail {
template <class T>
XObject* Factory()
{
    if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>)
        return nullptr;
    else
        return New<T>();
}
}  // namespace Detail

// Checked cast: the object when it is a T or derives from T, else null.
template <class T>
T* Cast(XObject* object) noexcept
{
    return object && object->GetClass().IsA(T::ClassOf()) ? static_cast<T*>(object) : nullptr;
}

// Is-a test against a class value (null class: false).
inline bool IsA(const XObject* object, const Class* cls) noexcept
{
    return object && cls && object->GetClass().IsA(*cls);
}

// Exact-class test: a subclass does not match.
inline bool IsExactly(const XObject* object, const Class* cls) noexcept
{
    return object && cls && &object->GetClass() == cls;
}
template <class T>
bool IsExactly(const XObject* object) noexcept
{
    return IsExactly(object, &T::ClassOf());
}

// Counted pins for objects held by code outside the object graph (the root,
// foreign libraries). A locked object is a root of the collection.
void Lock(XObject* object);
void Unlock(XObject* object);

// A C++ handle that keeps its object locked while it holds it.
template <class T>
class Pin {
public:
    Pin() noexcept = default;
    Pin(T* object) : Object_(object) { Lock(Object_); }  // NOLINT: implicit by design
    Pin(const Pin& other) : Pin(other.Object_) {}
    Pin(Pin&& other) noexcept : Object_(std::exchange(other.Object_, nullptr)) {}
    Pin& operator=(Pin other) noexcept
    {
        std::swap(Object_, other.Object_);
        return *this;
    }
    ~Pin() { Unlock(Object_); }

    T* Get() const noexcept { return Object_; }
    T* operator->() const noexcept { return Object_; }
    operator T*() const noexcept { return Object_; }  // NOLINT

private:
    T* Object_ = nullptr;
};

// Marks objects during a collection; also used by field types to mark what
// they hold.
class Marker {
public:
    void Mark(XObject* object);
};

// The base of single-object fields. A field registers with its owner when it
// is constructed and lives exactly as long as the owner, so it never has to
// unregister.
class RefBase {
public:
    RefBase(const RefBase&) = delete;
    RefBase& operator=(const RefBase&) = delete;

protected:
    RefBase(XObject* owner, XObject* target);
    ~RefBase() = default;
    void Assign(XObject* target) noexcept { Target_ = (Detail::Teardown && target) ? Detail::Admit(target) : target; }
    XObject* Target_ = nullptr;

private:
    friend class Detail::Heap;
    RefBase* NextRef_ = nullptr;
};

// A field that holds one object: `Kit::Ref<Views::Text> Caption{this};`
template <class T>
class Ref : private RefBase {
public:
    explicit Ref(XObject* owner, T* initial = nullptr) : RefBase(owner, initial) {}
    Ref& operator=(T* object) noexcept
    {
        Assign(object);
        return *this;
    }
    Ref& operator=(const Ref& other) noexcept
    {
        Assign(other.Target_);
        return *this;
    }

    T* Get() const noexcept { return static_cast<T*>(Target_); }
    T* operator->() const noexcept { return Get(); }
    operator T*() const noexcept { return Get(); }  // NOLINT: reads like a pointer
};

// The base of container fields; they mark their content through Trace.
class TracedBase {
public:
    TracedBase(const TracedBase&) = delete;
    TracedBase& operator=(const TracedBase&) = delete;

protected:
    explicit TracedBase(XObject* owner);
    ~TracedBase() = default;
    virtual void Trace(Marker& marker) const = 0;

private:
    friend class Detail::Heap;
    TracedBase* NextTraced_ = nullptr;
};

// Collection statistics and switches.
struct GcStats {
    std::uint64_t Collections = 0;    // collections that ran
    std::uint64_t Reclaimed = 0;      // objects reclaimed in all
    std::uint32_t LastReclaimed = 0;  // objects reclaimed by the last collection
};

// Reclaims every object that nothing reaches from the roots (locked objects,
// autoobjects, pending signals with their senders, enabled timers). Does
// nothing while a turn is in progress (inside event dispatch, signal or timer
// processing, teardown) or when called on a thread other than the GUI thread.
void ReclaimMemory();
std::size_t LiveObjectCount();
const GcStats& GetGcStats();

// The loop's reclaim entry, called at the end of every turn: collects (as
// ReclaimMemory) only when at least CollectionThreshold() objects were made
// since the last collection, or the stress switch is on, so a turn that made
// little costs little however many objects live. Answers whether it collected.
bool ReclaimMemoryWhenDue();
// Objects made between two collections of the loop's entry. 0 collects every
// turn; TVUI_GC_THRESHOLD=<count> sets it for a run.
inline constexpr std::size_t DefaultCollectionThreshold = 2000;
std::size_t CollectionThreshold();
void SetCollectionThreshold(std::size_t objects);

// Low memory makes the loop's reclaim entry collect too, however little was
// made: `probe` answers whether memory is low, and is asked at most once per
// LowMemoryCheckIntervalMs of the kit clock. Null restores the default probe:
// the system's available memory (MemAvailable of /proc/meminfo) below
// TVUI_GC_LOW_MEMORY_KB kilobytes (default DefaultLowMemoryKb).
using LowMemoryProbe = bool (*)();
void SetLowMemoryProbe(LowMemoryProbe probe);
inline constexpr int64_t LowMemoryCheckIntervalMs = 1000;
inline constexpr long DefaultLowMemoryKb = 16384;

// True when TVUI_GC_STRESS=1: the loop then collects after every dispatched event.
bool GcStressEnabled();

// Makes the calling thread the GUI thread: the only one whose ReclaimMemory
// collects. Without a call, the first thread that asks to reclaim becomes it.
void AttachGuiThread();
bool IsGuiThread();

// The threading rule (README.md): every kit call except string copies runs on
// the GUI thread or on another thread that holds the GUI semaphore. The
// program says how to tell (the kit does not know the semaphore); Debug builds
// then check the rule at Kit::New, Kit::Lock, Kit::PostSignal and
// Kit::AttachObserver and panic where it is broken. Null: no check.
using ThreadRule = bool (*)();
void SetThreadRule(ThreadRule mayCallKit);

// Marks a turn (or any stretch in which raw object pointers are held on the
// stack) during which no collection may run.
class NoCollection {
public:
    NoCollection() noexcept;
    ~NoCollection();
    NoCollection(const NoCollection&) = delete;
    NoCollection& operator=(const NoCollection&) = delete;
};

// Runs ReInit() on every live object (after a language change).
void ReInitAll();

}  // namespace Kit
