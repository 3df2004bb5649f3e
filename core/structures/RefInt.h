#pragma once

#include "kit/runtime/Object.h"
#include "kit/runtime/String.h"

#include <cstdint>
#include <utility>

// The value boxes: small objects that carry one value as a message payload, a
// form's parameter or a search criterion.

namespace Structures {

class RefInt : public Kit::XObject {
    KIT_CLASS(Structures, RefInt, Kit::XObject)
public:
    explicit RefInt(int32_t value = 0) : Value(value) {}
    int32_t Value;
};

class RefBool : public Kit::XObject {
    KIT_CLASS(Structures, RefBool, Kit::XObject)
public:
    explicit RefBool(bool value = false) : Value(value) {}
    bool Value;
};

class RefString : public Kit::XObject {
    KIT_CLASS(Structures, RefString, Kit::XObject)
public:
    explicit RefString(Kit::String value = {}) : Value(std::move(value)) {}
    Kit::String Value;
};

// An integer with a class: the event agent looks kept events up by class and
// window with it.
class RefClass : public Kit::XObject {
    KIT_CLASS(Structures, RefClass, Kit::XObject)
public:
    explicit RefClass(int32_t value = 0, const Kit::Class* cls = nullptr) : Value(value), Class(cls) {}
    int32_t Value;
    const Kit::Class* Class;
};

// Up to ten integers and the number of them that are valid.
class ArrayInt : public Kit::XObject {
    KIT_CLASS(Structures, ArrayInt, Kit::XObject)
public:
    static constexpr int32_t Capacity = 10;

    int32_t Items[Capacity] = {};
    int32_t Count = 0;

    // Count bounded by the capacity, for readers that walk the items.
    int32_t ValidCount() const { return Count < 0 ? 0 : (Count > Capacity ? Capacity : Count); }
};

// A channel number: major and minor.
class VirtualChannel : public Kit::XObject {
    KIT_CLASS(Structures, VirtualChannel, Kit::XObject)
public:
    explicit VirtualChannel(int32_t major = 0, int32_t minor = 0) : Major(major), Minor(minor) {}
    int32_t Major;
    int32_t Minor;
};

// An hour of the 12-hour clock: IsAM and Hour from 1 to 12.
class AMPMHour : public Kit::XObject {
    KIT_CLASS(Structures, AMPMHour, Kit::XObject)
public:
    bool IsAM = false;
    int32_t Hour = 0;
};

}  // namespace Structures
