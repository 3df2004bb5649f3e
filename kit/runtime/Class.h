#pragma once

// Class descriptors: every kit class has exactly one descriptor, and its
// address is the class value that code passes around (a form class to open, a
// receiver class of a message, the class table a foreign library creates
// objects from). Two class values are equal only when they are the same
// descriptor, so an exact-class test never matches a subclass.

namespace Kit {
class XObject;
namespace Detail {
template <class T>
XObject* Factory();
}  // namespace Detail
}  // namespace Kit

// The descriptor carries a C name so that the C interface can hand class
// values around as opaque pointers (see KitC.h).
struct KitClass {
    constexpr KitClass(const char* name, const KitClass& (*baseOf)() noexcept, Kit::XObject* (*create)()) noexcept
        : Name(name), BaseOf(baseOf), Create(create)
    {}
    KitClass(const KitClass&) = delete;
    KitClass& operator=(const KitClass&) = delete;

    // "Unit::Class", for traces and diagnostics.
    const char* const Name;
    // The base class's descriptor; null only for Kit::XObject.
    const KitClass& (*const BaseOf)() noexcept;
    // Creates a fresh object of this class; answers null for a class without a
    // public default constructor (an abstract class, for instance).
    Kit::XObject* (*const Create)();

    const KitClass* Base() const noexcept { return BaseOf ? &BaseOf() : nullptr; }

    // True when this class is `other` or derives from it.
    bool IsA(const KitClass& other) const noexcept
    {
        for (const KitClass* c = this; c; c = c->Base())
            if (c == &other)
                return true;
        return false;
    }

    // Creates an object of this class (null when the class cannot be created).
    Kit::XObject* New() const { return Create ? Create() : nullptr; }

    friend bool operator==(const KitClass& a, const KitClass& b) noexcept { return &a == &b; }
};

namespace Kit {
using Class = ::KitClass;
}  // namespace Kit

// Declares a kit class inside its body: its descriptor (reachable as
// T::ClassOf()), the override that reports it, and `Super` for the base.
//
//   class Button : public Core::Group {
//     KIT_CLASS(Button, Button, Core::Group)
//    public:
//     ...
//   };
//
// The descriptor is constant-initialised, so class values are valid before any
// static constructor runs. Leaves the access at `public`.
#define KIT_CLASS(UnitName, ClassName, BaseClass)                                                         \
public:                                                                                                   \
    using Super = BaseClass;                                                                              \
    using KitSelf = ClassName;                                                                            \
    static const ::Kit::Class& ClassOf() noexcept                                                         \
    {                                                                                                     \
        return KitClass_;                                                                                 \
    }                                                                                                     \
    const ::Kit::Class& GetClass() const noexcept override                                                \
    {                                                                                                     \
        return KitClass_;                                                                                 \
    }                                                                                                     \
    static constinit inline const ::Kit::Class KitClass_ {#UnitName "::" #ClassName, &BaseClass::ClassOf, \
                                                          &::Kit::Detail::Factory<ClassName>};            \
                                                                                                          \
public:

// Exports a class descriptor under the C name `__vmt_<Unit><Class>`, for the
// closed libraries that create objects of that class or test against it. Use
// once, in one .cpp file, at global scope. The symbol is a constant pointer to
// the descriptor; C code passes its value (`KitNewObjectIndirect(__vmt_MediaDataItem)`).
#define KIT_EXPORT_CLASS(UnitName, ClassName)                                            \
    extern "C" {                                                                         \
    extern const KitClass* const __vmt_##UnitName##ClassName;                            \
    const KitClass* const __vmt_##UnitName##ClassName = &UnitName::ClassName::KitClass_; \
    }
