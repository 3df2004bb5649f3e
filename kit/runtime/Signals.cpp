// Posted signals, idle signals and observers.

#include <cstring>
#include <functional>
#include <vector>

#include "kit/runtime/Internal.h"
#include "kit/runtime/Property.h"
#include "kit/runtime/Runtime.h"
#include "kit/runtime/RuntimeState.h"
#include "kit/runtime/Slot.h"

namespace Kit {
namespace {

using Detail::Observer;
using Detail::SignalKey;
using Detail::SignalQueue;

SignalQueue& Posted()
{
    return Detail::State().Posted;
}

SignalQueue& Idle()
{
    return Detail::State().Idle;
}

// During teardown a reclaimed receiver is refused and a reclaimed sender
// becomes null, so that no queue entry can outlive its objects.
bool AdmitSignal(const SlotValue& slot, XObject*& sender)
{
    if (!slot)
        return false;
    if (Detail::Teardown) {
        if (!Detail::Admit(slot.Object))
            return false;
        if (sender)
            sender = Detail::Admit(sender);
    }
    return true;
}

std::vector<Observer>& Observers()
{
    return Detail::State().Observers;
}

bool SameProperty(const Detail::PropertyKey& a, const Detail::PropertyKey& b) noexcept
{
    // The accessors are compared byte by byte, so two keys match only when the stored bytes are
    // identical.
    return a.Object == b.Object && a.Type == b.Type && std::memcmp(a.Accessors, b.Accessors, sizeof(a.Accessors)) == 0;
}

bool Matches(const Observer& entry, const SlotValue& observer, XObject* subject, const Detail::PropertyKey* property)
{
    if (entry.Object != observer.Object || entry.Handler != observer.Handler || entry.Subject != subject)
        return false;
    // An observer of the object and an observer of one of its properties are separate entries,
    // even with the same slot.
    if (entry.IsProperty != (property != nullptr))
        return false;
    return !property || SameProperty(entry.Property, *property);
}

void Attach(const SlotValue& observer, XObject* subject, const Detail::PropertyKey* property)
{
    if (!observer || !subject)
        return;
    if (Detail::Teardown && (!Detail::Admit(observer.Object) || !Detail::Admit(subject)))
        return;
    // A second attach of the same observer is ignored, so one detach is enough to end it.
    for (const Observer& entry : Observers())
        if (Matches(entry, observer, subject, property))
            return;
    Observers().push_back({observer.Object, observer.Handler, subject, property != nullptr,
                           property ? *property : Detail::PropertyKey {}});
    // Notify tests this mark first to skip subjects that were never observed; Detach leaves it
    // set.
    Detail::SetObserved(subject);
}

void Detach(const SlotValue& observer, XObject* subject, const Detail::PropertyKey* property)
{
    auto& list = Observers();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (Matches(*it, observer, subject, property)) {
            list.erase(it);
            return;
        }
    }
}

void Notify(XObject* subject, const Detail::PropertyKey* property)
{
    if (!subject || !Detail::IsObserved(subject))
        return;
    // Handlers are queued here and run later by ProcessSignals, so none of them can change the
    // list during this loop.
    for (const Observer& entry : Observers()) {
        if (entry.Subject != subject || entry.IsProperty != (property != nullptr))
            continue;
        if (property && !SameProperty(entry.Property, *property))
            continue;
        // A fresh copy for each entry, because AdmitSignal may set it to null.
        XObject* sender = subject;
        SlotValue slot {entry.Object, entry.Handler};
        // The key names the subject but not the property, so changes to two properties of one
        // object that are still waiting reach the same slot as a single call.
        if (AdmitSignal(slot, sender))
            Posted().Add({entry.Object, entry.Handler, subject}, sender, SignalQueue::Repeat::MoveToEnd);
    }
}

}  // namespace

void PostSignal(const SlotValue& slot, XObject* sender)
{
    Detail::CheckThreadRule("Kit::PostSignal");
    // The null subject keeps a posted signal apart from an observer notification for the same
    // slot.
    if (AdmitSignal(slot, sender))
        Posted().Add({slot.Object, slot.Handler, nullptr}, sender, SignalQueue::Repeat::MoveToEnd);
}

void IdleSignal(const SlotValue& slot, XObject* sender)
{
    // A waiting slot keeps its place here: requests for A, B, A run as A, B, where PostSignal
    // would run them as B, A.
    if (AdmitSignal(slot, sender))
        Idle().Add({slot.Object, slot.Handler, nullptr}, sender, SignalQueue::Repeat::Collapse);
}

void ProcessSignals()
{
    Posted().Run();
}
void ProcessIdleSignals()
{
    Idle().Run();
}
bool IsSignalPending()
{
    return !Posted().IsEmpty() || !Idle().IsEmpty();
}

void AttachObserver(const SlotValue& observer, XObject* subject)
{
    Detail::CheckThreadRule("Kit::AttachObserver");
    Attach(observer, subject, nullptr);
}
void DetachObserver(const SlotValue& observer, XObject* subject)
{
    Detach(observer, subject, nullptr);
}
void NotifyObservers(XObject* subject)
{
    Notify(subject, nullptr);
}

namespace Detail {

void AttachPropertyObserver(const SlotValue& observer, const PropertyKey& key)
{
    // Attach copies the key into the entry, so the caller's key may be a temporary.
    Attach(observer, key.Object, &key);
}
void DetachPropertyObserver(const SlotValue& observer, const PropertyKey& key)
{
    Detach(observer, key.Object, &key);
}
void NotifyPropertyObservers(const PropertyKey& key)
{
    Notify(key.Object, &key);
}

void MarkSignalRoots(Marker& marker)
{
    // Marks the receivers, subjects and senders of waiting signals, so that a collection keeps
    // them. Observers are not marked, as their entries are weak.
    Posted().Mark(marker);
    Idle().Mark(marker);
}

void ForgetDyingObservers()
{
    auto& list = Observers();
    // Reads both objects, so it must run while the dying ones still exist; a remaining entry would
    // later hold a dangling pointer.
    std::erase_if(list, [](const Observer& entry) { return entry.Object->IsDying() || entry.Subject->IsDying(); });
}

}  // namespace Detail
}  // namespace Kit
