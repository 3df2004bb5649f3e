// The object list and the collector: mark from the roots through the fields
// every object registered, then tear down and free what was not reached.

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "kit/runtime/AutoObject.h"
#include "kit/runtime/Clock.h"
#include "kit/runtime/Internal.h"
#include "kit/runtime/Object.h"
#include "kit/runtime/Runtime.h"
#include "kit/runtime/RuntimeState.h"

namespace Kit {
namespace {

// Set by Kit::New just before it constructs, cleared by the XObject
// constructor: an object constructed any other way (on the stack, embedded in
// another) is refused, since the collector could never see it.
thread_local bool NewPending = false;

// The GUI thread is the one whose generation matches the runtime's.
thread_local unsigned ThreadGeneration = 0;

}  // namespace

namespace Detail {

class Heap {
public:
    static void Register(XObject* object)
    {
        RuntimeState& state = State();
        state.Objects.push_back(object);
        ++state.AllocatedSinceCollection;
    }
    static void Collect();
    static void ReInitAll();
    static void ReclaimAll();
    static void Mark(XObject* object)
    {
        if (object && !(object->Flags_ & (XObject::FlagMarked | XObject::FlagUnmanaged))) {
            object->Flags_ |= XObject::FlagMarked;
            Stack.push_back(object);
        }
    }
    static void Lock(XObject* object);
    static void Unlock(XObject* object);
    static void SetObserved(XObject* object) noexcept { object->Flags_ |= XObject::FlagObserved; }
    static bool IsObserved(const XObject* object) noexcept { return (object->Flags_ & XObject::FlagObserved) != 0; }
    static void Link(XObject* owner, RefBase* ref)
    {
        if (!owner)
            Panic("A reference field needs the object that owns it");
        ref->NextRef_ = owner->Refs_;
        owner->Refs_ = ref;
    }
    static void Link(XObject* owner, TracedBase* list)
    {
        if (!owner)
            Panic("A list field needs the object that owns it");
        list->NextTraced_ = owner->Traced_;
        owner->Traced_ = list;
    }

private:
    static void Drain(Marker& marker);
    // The marking stack: scratch of one collection, empty between them. It is
    // kept here rather than in the runtime state so that marking an object
    // costs no more than the push.
    static inline std::vector<XObject*> Stack;
};

void Heap::Drain(Marker& marker)
{
    while (!Stack.empty()) {
        XObject* object = Stack.back();
        Stack.pop_back();
        for (RefBase* ref = object->Refs_; ref; ref = ref->NextRef_)
            Mark(ref->Target_);
        for (TracedBase* list = object->Traced_; list; list = list->NextTraced_)
            list->Trace(marker);
    }
}

void Heap::Collect()
{
    RuntimeState& state = State();
    std::vector<XObject*>& objects = state.Objects;
    std::vector<XObject*>& dead = state.Dead;
    if (state.CollectionInhibit > 0)
        return;
    if (state.GuiGeneration == 0)
        AttachGuiThread();
    if (!IsGuiThread())
        return;
    ++state.CollectionInhibit;

    Marker marker;
    for (XObject* object : objects)
        if (object->Locks_)
            Mark(object);
    MarkAutoObjects(marker);
    MarkSignalRoots(marker);
    MarkTimerRoots(marker);
    Drain(marker);

    std::size_t kept = 0;
    for (XObject* object : objects) {
        if (object->Flags_ & XObject::FlagMarked) {
            object->Flags_ &= ~XObject::FlagMarked;
            objects[kept++] = object;
        } else {
            object->Flags_ |= XObject::FlagDying;
            dead.push_back(object);
        }
    }
    objects.resize(kept);

    ++state.Stats.Collections;
    state.AllocatedSinceCollection = 0;
    state.Stats.LastReclaimed = static_cast<uint32_t>(dead.size());
    state.Stats.Reclaimed += dead.size();
    if (!dead.empty()) {
        ForgetDyingObservers();
        // Every teardown hook runs before any object is destroyed, so a hook may
        // still read the other reclaimed objects.
        Teardown = true;
        for (XObject* object : dead)
            object->Done();
        Teardown = false;
        for (XObject* object : dead)
            delete object;
        dead.clear();
    }
    --state.CollectionInhibit;
}

void Heap::ReclaimAll()
{
    for (XObject* object : State().Objects)
        object->Locks_ = 0;
    Collect();
}

void Heap::ReInitAll()
{
    NoCollection turn;
    std::vector<XObject*> live = State().Objects;
    for (XObject* object : live)
        object->ReInit();
}

void Heap::Lock(XObject* object)
{
    CheckThreadRule("Kit::Lock");
    if (!object)
        return;
    if (object->IsDying()) {
        Trace("Kit: a reclaimed", &object->GetClass(), "object cannot be locked");
        return;
    }
    if (object->Locks_ == 0xFFFF)
        Panic("Too many locks on one object");
    ++object->Locks_;
}

void Heap::Unlock(XObject* object)
{
    if (!object)
        return;
    if (object->Locks_ == 0)
        Panic("Unlock of an object that is not locked");
    --object->Locks_;
}

void BeginNew() noexcept
{
    CheckThreadRule("Kit::New");
    NewPending = true;
}

void Register(XObject* object)
{
    Heap::Register(object);
}

XObject* Admit(XObject* target) noexcept
{
    if (!target->IsDying())
        return target;
    Trace("Kit: a reclaimed", &target->GetClass(), "object cannot be kept; the reference stays null");
    return nullptr;
}

void SetObserved(XObject* object) noexcept
{
    Heap::SetObserved(object);
}
bool IsObserved(const XObject* object) noexcept
{
    return Heap::IsObserved(object);
}

}  // namespace Detail

XObject::XObject()
{
    if (!NewPending)
        Panic("Objects must be created with Kit::New");
    NewPending = false;
}

XObject::XObject(Unmanaged) noexcept
{
    if (NewPending)
        NewPending = false;
    else
        Flags_ = FlagUnmanaged;
}

XObject::~XObject()
{
    if (!IsDying() && !IsUnmanaged())
        Panic("Objects are reclaimed by the collector and never deleted by hand");
}

const Class& XObject::ClassOf() noexcept
{
    static constinit const Class descriptor {"Kit::XObject", nullptr, &Detail::Factory<XObject>};
    return descriptor;
}

const Class& XObject::GetClass() const noexcept
{
    return ClassOf();
}

void Marker::Mark(XObject* object)
{
    Detail::Heap::Mark(object);
}

RefBase::RefBase(XObject* owner, XObject* target)
{
    Detail::Heap::Link(owner, this);
    Assign(target);
}

TracedBase::TracedBase(XObject* owner)
{
    Detail::Heap::Link(owner, this);
}

void Lock(XObject* object)
{
    Detail::Heap::Lock(object);
}
void Unlock(XObject* object)
{
    Detail::Heap::Unlock(object);
}

void ReclaimMemory()
{
    Detail::Heap::Collect();
}

bool Detail::ParseCount(const char* text, unsigned long long& count)
{
    // Digits only: strtoull would also take leading blanks and a minus sign,
    // which wraps to a huge count.
    if (!text || !std::isdigit(static_cast<unsigned char>(text[0])))
        return false;
    char* end = nullptr;
    const unsigned long long parsed = std::strtoull(text, &end, 10);
    if (*end != '\0')
        return false;
    count = parsed;  // ULLONG_MAX when too large
    return true;
}

namespace {

// The count the environment variable `name` holds, or `fallback` when it is
// unset or holds no count (then `complaint` is traced).
template <class Count>
Count CountFromEnvironment(const char* name, Count fallback, const char* complaint)
{
    const char* value = std::getenv(name);
    if (!value || !*value)
        return fallback;
    unsigned long long parsed = 0;
    if (!Detail::ParseCount(value, parsed)) {
        Trace(complaint);
        return fallback;
    }
    // A count too large for `Count` is taken as the largest.
    return static_cast<Count>(std::min(parsed, static_cast<unsigned long long>(std::numeric_limits<Count>::max())));
}

// The collection threshold: TVUI_GC_THRESHOLD when it holds a count, the
// default otherwise. Set once, on the first question.
std::size_t& Threshold()
{
    static std::size_t threshold =
        CountFromEnvironment("TVUI_GC_THRESHOLD", DefaultCollectionThreshold,
                             "Kit: TVUI_GC_THRESHOLD is not a count of objects; the default threshold applies");
    return threshold;
}

// The limit below which the system's available memory counts as low:
// TVUI_GC_LOW_MEMORY_KB when it holds a count of kilobytes, the default
// otherwise.
long LowMemoryKb()
{
    static const long limit =
        CountFromEnvironment("TVUI_GC_LOW_MEMORY_KB", DefaultLowMemoryKb,
                             "Kit: TVUI_GC_LOW_MEMORY_KB is not a count of kilobytes; the default limit applies");
    return limit;
}

// The default probe: MemAvailable of /proc/meminfo below the limit. A system
// that does not tell never counts as low.
bool SystemMemoryIsLow()
{
    std::FILE* file = std::fopen("/proc/meminfo", "r");
    if (!file)
        return false;
    char line[128];
    long available = -1;
    while (available < 0 && std::fgets(line, sizeof line, file))
        if (std::sscanf(line, "MemAvailable: %ld kB", &available) != 1)
            available = -1;
    std::fclose(file);
    return available >= 0 && available < LowMemoryKb();
}

// Whether memory is low, asked at most once per check interval.
bool MemoryIsLow(Detail::RuntimeState& state)
{
    const int64_t now = NowMs();
    if (state.LastLowMemoryCheckMs != INT64_MIN && now - state.LastLowMemoryCheckMs < LowMemoryCheckIntervalMs)
        return false;
    state.LastLowMemoryCheckMs = now;
    return state.LowMemoryProbe ? state.LowMemoryProbe() : SystemMemoryIsLow();
}

}  // namespace

bool ReclaimMemoryWhenDue()
{
    Detail::RuntimeState& state = Detail::State();
    if (!GcStressEnabled() && state.AllocatedSinceCollection < Threshold() && !MemoryIsLow(state))
        return false;
    const std::uint64_t before = state.Stats.Collections;
    Detail::Heap::Collect();
    return state.Stats.Collections != before;
}

std::size_t CollectionThreshold()
{
    return Threshold();
}

void SetCollectionThreshold(std::size_t objects)
{
    Threshold() = objects;
}

void SetLowMemoryProbe(LowMemoryProbe probe)
{
    Detail::RuntimeState& state = Detail::State();
    state.LowMemoryProbe = probe;
    state.LastLowMemoryCheckMs = INT64_MIN;
}

std::size_t LiveObjectCount()
{
    return Detail::State().Objects.size();
}
const GcStats& GetGcStats()
{
    return Detail::State().Stats;
}

bool GcStressEnabled()
{
    static const bool enabled = [] {
        const char* value = std::getenv("TVUI_GC_STRESS");
        return value && std::strcmp(value, "1") == 0;
    }();
    return enabled;
}

void AttachGuiThread()
{
    ThreadGeneration = ++Detail::State().GuiGeneration;
}
bool IsGuiThread()
{
    const unsigned generation = Detail::State().GuiGeneration;
    return generation == 0 || ThreadGeneration == generation;
}

NoCollection::NoCollection() noexcept
{
    ++Detail::State().CollectionInhibit;
}
NoCollection::~NoCollection()
{
    --Detail::State().CollectionInhibit;
}

void ReInitAll()
{
    Detail::Heap::ReInitAll();
}

void Detail::ReclaimAll()
{
    Heap::ReclaimAll();
}

// Autoobjects: created on first use, roots for ever after.

XObject* GetAutoObject(KitAutoObject& descriptor)
{
    if (!descriptor.Instance) {
        XObject* instance = descriptor.Create ? descriptor.Create() : nullptr;
        if (!instance)
            Panic(std::string("Autoobject cannot be created: ") + descriptor.Name);
        descriptor.Instance = instance;
        Detail::State().AutoObjects.push_back(&descriptor);
    }
    return descriptor.Instance;
}

void Detail::MarkAutoObjects(Marker& marker)
{
    for (KitAutoObject* descriptor : State().AutoObjects)
        marker.Mark(descriptor->Instance);
}

}  // namespace Kit
