#pragma once

#include "kit/runtime/Kit.h"

#include <cstdio>

namespace Events {

// The object behind a C handle from the media library when it is of class T;
// a foreign object is refused with a line on the console rather than written
// over. `entry` names the exported function for that line.
template <class T>
T* ExpectObject(KitObject object, const char* entry)
{
    if (!object)
        return nullptr;
    T* typed = Kit::Cast<T>(Kit::FromC(object));
    if (!typed)
        std::printf("%s: the object is a %s, not a %s; left unchanged\n", entry, Kit::FromC(object)->GetClass().Name,
                    T::ClassOf().Name);
    return typed;
}

}  // namespace Events
