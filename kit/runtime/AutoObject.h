#pragma once

#include "kit/runtime/Object.h"

// Autoobjects are the shared singletons of the system: each is named by a
// descriptor, created on first use and kept for the life of the process.
// A descriptor's class may differ from its name (`MainApp::Wrapper` is an
// instance of `RuziRiv::Wrapper`):
//
//   namespace MainApp { inline constinit Kit::AutoObject<RuziRiv::Wrapper> Wrapper{"MainApp::Wrapper"}; }
//   RuziRiv::Wrapper* settings = MainApp::Wrapper.Get();

struct KitAutoObject {
    constexpr KitAutoObject(const char* name, Kit::XObject* (*create)()) noexcept : Name(name), Create(create) {}
    KitAutoObject(const KitAutoObject&) = delete;
    KitAutoObject& operator=(const KitAutoObject&) = delete;

    const char* const Name;
    Kit::XObject* (*const Create)();
    Kit::XObject* Instance = nullptr;
};

namespace Kit {

// The instance of an autoobject, created on first use.
XObject* GetAutoObject(KitAutoObject& descriptor);

namespace Detail {
template <class T>
XObject* CreateAuto()
{
    return New<T>();
}
}  // namespace Detail

template <class T>
class AutoObject : public KitAutoObject {
public:
    constexpr explicit AutoObject(const char* name) noexcept : KitAutoObject(name, &Detail::CreateAuto<T>) {}
    T* Get() { return static_cast<T*>(GetAutoObject(*this)); }
    T* operator->() { return Get(); }
};

// The autoobject of class T, named after the class.
template <class T>
T* GetAutoObject()
{
    static AutoObject<T> descriptor {T::ClassOf().Name};
    return descriptor.Get();
}

}  // namespace Kit
