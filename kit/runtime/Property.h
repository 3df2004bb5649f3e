#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "kit/runtime/Geometry.h"
#include "kit/runtime/Object.h"
#include "kit/runtime/Slot.h"
#include "kit/runtime/String.h"

// Properties are plain methods named OnGet<Name> and OnSet<Name>:
//
//   int32_t OnGetVolume();            // getters are non-const methods
//   void OnSetVolume(int32_t value);  // setters take the value by value
//
// A property reference {object, getter, setter} lets code read and write a
// property of an object it does not know (an option bound to a setting, an
// effect's outlet). It is null when its object is null.

namespace Kit {

template <class V>
struct PropLinkValue {
    using GetFn = V (XObject::*)();
    using SetFn = void (XObject::*)(V);

    XObject* Object = nullptr;
    GetFn Getter = nullptr;
    SetFn Setter = nullptr;

    explicit operator bool() const noexcept { return Object != nullptr; }
    // Reads through the getter; a null reference reads the default value.
    V Get() const { return Object && Getter ? (Object->*Getter)() : V {}; }
    // Writes through the setter; a null reference or a missing setter ignores it.
    void Set(V value) const
    {
        if (Object && Setter)
            (Object->*Setter)(static_cast<V&&>(value));
    }
    friend bool operator==(const PropLinkValue& a, const PropLinkValue& b) noexcept
    {
        return a.Object == b.Object && a.Getter == b.Getter && a.Setter == b.Setter;
    }
};

using Int32LinkValue = PropLinkValue<int32_t>;
using BoolLinkValue = PropLinkValue<bool>;
using StringLinkValue = PropLinkValue<String>;
using RectLinkValue = PropLinkValue<Rect>;

// Builds a property reference: `Kit::LinkTo(wrapper, &Wrapper::OnGetVolume, &Wrapper::OnSetVolume)`.
template <class O, class C, class V>
PropLinkValue<V> LinkTo(O* object, V (C::*getter)(), void (C::*setter)(V)) noexcept
{
    static_assert(std::is_base_of_v<C, O>, "the accessors must belong to the object's class");
    if (!object)
        return {};
    C* owner = object;
    return {owner, static_cast<typename PropLinkValue<V>::GetFn>(getter),
            static_cast<typename PropLinkValue<V>::SetFn>(setter)};
}
// A read-only reference (writes are ignored).
template <class O, class C, class V>
PropLinkValue<V> LinkTo(O* object, V (C::*getter)()) noexcept
{
    static_assert(std::is_base_of_v<C, O>, "the accessor must belong to the object's class");
    if (!object)
        return {};
    C* owner = object;
    return {owner, static_cast<typename PropLinkValue<V>::GetFn>(getter), nullptr};
}

// A property-reference field: `Kit::PropLink<int32_t> Outlet{this};` It keeps
// its object alive.
template <class V>
class PropLink : private RefBase {
public:
    explicit PropLink(XObject* owner, PropLinkValue<V> initial = {})
        : RefBase(owner, initial.Object), Get_(initial.Getter), Set_(initial.Setter)
    {}
    PropLink& operator=(const PropLinkValue<V>& value) noexcept
    {
        Assign(value.Object);
        Get_ = Target_ ? value.Getter : nullptr;
        Set_ = Target_ ? value.Setter : nullptr;
        return *this;
    }
    PropLink& operator=(const PropLink& other) noexcept { return *this = other.Value(); }

    PropLinkValue<V> Value() const noexcept { return {Target_, Get_, Set_}; }
    operator PropLinkValue<V>() const noexcept { return Value(); }  // NOLINT
    explicit operator bool() const noexcept { return Target_ != nullptr; }
    V Get() const { return Value().Get(); }
    void Set(V value) const { Value().Set(static_cast<V&&>(value)); }

private:
    typename PropLinkValue<V>::GetFn Get_ = nullptr;
    typename PropLinkValue<V>::SetFn Set_ = nullptr;
};

using Int32Link = PropLink<int32_t>;
using BoolLink = PropLink<bool>;
using StringLink = PropLink<String>;
using RectLink = PropLink<Rect>;

// Observers. An observer is a slot attached to an object, or to a property
// reference; NotifyObservers queues every matching observer to run when the
// signals are next processed (after the current event), with the observed
// object as sender. An observer is notified once per processing even when it
// was notified several times. Attaching neither keeps the observer nor the
// observed object alive: an entry disappears when either side is reclaimed.
void AttachObserver(const SlotValue& observer, XObject* subject);
void DetachObserver(const SlotValue& observer, XObject* subject);
void NotifyObservers(XObject* subject);

namespace Detail {
// A property reference reduced to an identity, for the observer table.
struct PropertyKey {
    XObject* Object = nullptr;
    unsigned char Accessors[2 * sizeof(Method)] = {};
    const void* Type = nullptr;
};
template <class V>
PropertyKey KeyOf(const PropLinkValue<V>& ref) noexcept
{
    static_assert(sizeof(ref.Getter) <= sizeof(Method) && sizeof(ref.Setter) <= sizeof(Method));
    static const char typeTag = 0;
    PropertyKey key;
    key.Object = ref.Object;
    std::memcpy(key.Accessors, &ref.Getter, sizeof(ref.Getter));
    std::memcpy(key.Accessors + sizeof(Method), &ref.Setter, sizeof(ref.Setter));
    key.Type = &typeTag;
    return key;
}
void AttachPropertyObserver(const SlotValue& observer, const PropertyKey& key);
void DetachPropertyObserver(const SlotValue& observer, const PropertyKey& key);
void NotifyPropertyObservers(const PropertyKey& key);
}  // namespace Detail

// Observers of a property reference: notified by NotifyRefObservers with the
// same reference (same object, getter and setter).
template <class V>
void AttachRefObserver(const SlotValue& observer, const PropLinkValue<V>& ref)
{
    Detail::AttachPropertyObserver(observer, Detail::KeyOf(ref));
}
template <class V>
void DetachRefObserver(const SlotValue& observer, const PropLinkValue<V>& ref)
{
    Detail::DetachPropertyObserver(observer, Detail::KeyOf(ref));
}
template <class V>
void NotifyRefObservers(const PropLinkValue<V>& ref)
{
    Detail::NotifyPropertyObservers(Detail::KeyOf(ref));
}

}  // namespace Kit
