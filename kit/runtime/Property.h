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
struct PropRefValue {
  using GetFn = V (XObject::*)();
  using SetFn = void (XObject::*)(V);

  XObject* Object = nullptr;
  GetFn Getter = nullptr;
  SetFn Setter = nullptr;

  explicit operator bool() const noexcept { return Object != nullptr; }
  // Reads through the getter; a null reference reads the default value.
  V Get() const { return Object && Getter ? (Object->*Getter)() : V{}; }
  // Writes through the setter; a null reference or a missing setter ignores it.
  void Set(V value) const {
    if (Object && Setter) (Object->*Setter)(static_cast<V&&>(value));
  }
  friend bool operator==(const PropRefValue& a, const PropRefValue& b) noexcept {
    return a.Object == b.Object && a.Getter == b.Getter && a.Setter == b.Setter;
  }
};

using Int32RefValue = PropRefValue<int32_t>;
using BoolRefValue = PropRefValue<bool>;
using StringRefValue = PropRefValue<String>;
using RectRefValue = PropRefValue<Rect>;

// Builds a property reference: `Kit::RefTo(wrapper, &Wrapper::OnGetVolume, &Wrapper::OnSetVolume)`.
template <class O, class C, class V>
PropRefValue<V> RefTo(O* object, V (C::*getter)(), void (C::*setter)(V)) noexcept {
  static_assert(std::is_base_of_v<C, O>, "the accessors must belong to the object's class");
  if (!object) return {};
  C* owner = object;
  return {owner, static_cast<typename PropRefValue<V>::GetFn>(getter),
          static_cast<typename PropRefValue<V>::SetFn>(setter)};
}
// A read-only reference (writes are ignored).
template <class O, class C, class V>
PropRefValue<V> RefTo(O* object, V (C::*getter)()) noexcept {
  static_assert(std::is_base_of_v<C, O>, "the accessor must belong to the object's class");
  if (!object) return {};
  C* owner = object;
  return {owner, static_cast<typename PropRefValue<V>::GetFn>(getter), nullptr};
}

// A property-reference field: `Kit::PropRef<int32_t> Outlet{this};` It keeps
// its object alive.
template <class V>
class PropRef : private RefBase {
 public:
  explicit PropRef(XObject* owner, PropRefValue<V> initial = {})
      : RefBase(owner, initial.Object), Get_(initial.Getter), Set_(initial.Setter) {}
  PropRef& operator=(const PropRefValue<V>& value) noexcept {
    Assign(value.Object);
    Get_ = Target_ ? value.Getter : nullptr;
    Set_ = Target_ ? value.Setter : nullptr;
    return *this;
  }
  PropRef& operator=(const PropRef& other) noexcept { return *this = other.Value(); }

  PropRefValue<V> Value() const noexcept { return {Target_, Get_, Set_}; }
  operator PropRefValue<V>() const noexcept { return Value(); }  // NOLINT
  explicit operator bool() const noexcept { return Target_ != nullptr; }
  V Get() const { return Value().Get(); }
  void Set(V value) const { Value().Set(static_cast<V&&>(value)); }

 private:
  typename PropRefValue<V>::GetFn Get_ = nullptr;
  typename PropRefValue<V>::SetFn Set_ = nullptr;
};

using Int32Ref = PropRef<int32_t>;
using BoolRef = PropRef<bool>;
using StringRef = PropRef<String>;
using RectRef = PropRef<Rect>;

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
PropertyKey KeyOf(const PropRefValue<V>& ref) noexcept {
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
void AttachRefObserver(const SlotValue& observer, const PropRefValue<V>& ref) {
  Detail::AttachPropertyObserver(observer, Detail::KeyOf(ref));
}
template <class V>
void DetachRefObserver(const SlotValue& observer, const PropRefValue<V>& ref) {
  Detail::DetachPropertyObserver(observer, Detail::KeyOf(ref));
}
template <class V>
void NotifyRefObservers(const PropRefValue<V>& ref) {
  Detail::NotifyPropertyObservers(Detail::KeyOf(ref));
}

}  // namespace Kit
