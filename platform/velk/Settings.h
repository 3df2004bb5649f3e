/*
 * Generates pairs of exported set and get functions from macros, with the simulated TV's named
 * values as their store. A setter writes a value under a key and the matching getter reads it back
 * from the same key, or gives the default while nothing is stored. The plain form has one fixed
 * key; the keyed form checks an argument and builds the key from it, and the window, preset and
 * index forms are built on that one.
 */
#pragma once

// Shared machinery of the middleware's simple settings: each is a named
// integer of the simulated TV, read and written through a get and a set call.

#include "platform/sim/Call.h"
#include "platform/sim/Tv.h"
#include "platform/velk/VelkCore.h"

#include <string>

namespace Velk {

inline Sim::Tv& Tv()
{
    return Sim::Tv::Instance();
}

inline bool ValidWindow(int32_t window)
{
    return window == 0 || window == 1;
}

// The middleware's picture preset of a window (its own numbering, 0 to 8).
int32_t PresetOf(int32_t window);

inline std::string WindowKey(const char* key, int32_t window)
{
    return std::string(key) + "." + std::to_string(window);
}

// With preset 3 active on window 0, the key "Contrast" becomes "Picture.Contrast.0.3". The preset
// is looked up on each call, so after a change of preset the same setting reads and writes another
// value.
inline std::string PresetKey(const char* key, int32_t window)
{
    return "Picture." + std::string(key) + "." + std::to_string(window) + "." + std::to_string(PresetOf(window));
}

}  // namespace Velk

// There is no range check: the setter stores what it is given. A null pointer gives the getter
// VELK_ERROR_ARGUMENT even when Run is false. The macro defines functions, so it belongs at
// namespace scope.
#define VELK_PLAIN_SETTING(Name, Key, Default, T)                    \
    extern "C" int32_t VELK_Set##Name(T value)                       \
    {                                                                \
        Sim::Call call("VELK_Set" #Name, value);                     \
        if (call.Run() && !Velk::Tv().SetValue(Key, value))          \
            return call.Return(VELK_ERROR);                          \
        return call.Return(VELK_OK);                                 \
    }                                                                \
    extern "C" int32_t VELK_Get##Name(T* value)                      \
    {                                                                \
        Sim::Call call("VELK_Get" #Name, value);                     \
        if (call.Run() && value)                                     \
            *value = static_cast<T>(Velk::Tv().Value(Key, Default)); \
        call.Out(value);                                             \
        return call.Return(value ? VELK_OK : VELK_ERROR_ARGUMENT);   \
    }

// Argument is the parameter's name, while Valid, KeyOf and Default are expressions pasted into the
// bodies, where they can use that name. KeyOf is evaluated only once Valid holds, so a key is
// never built from a rejected argument. When Run is false neither function checks its arguments,
// and both hand VELK_OK to Return.
#define VELK_KEYED_SETTING(Name, Default, T, Argument, Valid, KeyOf)       \
    extern "C" int32_t VELK_Set##Name(int32_t Argument, T value)           \
    {                                                                      \
        Sim::Call call("VELK_Set" #Name, Argument, value);                 \
        if (!call.Run())                                                   \
            return call.Return(VELK_OK);                                   \
        if (!(Valid))                                                      \
            return call.Return(VELK_ERROR_ARGUMENT);                       \
        if (!Velk::Tv().SetValue(KeyOf, value))                            \
            return call.Return(VELK_ERROR);                                \
        return call.Return(VELK_OK);                                       \
    }                                                                      \
    extern "C" int32_t VELK_Get##Name(int32_t Argument, T* value)          \
    {                                                                      \
        Sim::Call call("VELK_Get" #Name, Argument, value);                 \
        int32_t result = VELK_OK;                                          \
        if (call.Run()) {                                                  \
            if (!value || !(Valid))                                        \
                result = VELK_ERROR_ARGUMENT;                              \
            else                                                           \
                *value = static_cast<T>(Velk::Tv().Value(KeyOf, Default)); \
        }                                                                  \
        call.Out(value);                                                   \
        return call.Return(result);                                        \
    }

#define VELK_WINDOW_SETTING(Name, Key, Default, T) \
    VELK_KEYED_SETTING(Name, Default, T, window, Velk::ValidWindow(window), Velk::WindowKey(Key, window))
#define VELK_PRESET_SETTING(Name, Key, Default, T) \
    VELK_KEYED_SETTING(Name, Default, T, window, Velk::ValidWindow(window), Velk::PresetKey(Key, window))
// Borrows the window key format for an index of 0 to 15: index 7 of "CaptionBasic" is kept as
// "CaptionBasic.7".
#define VELK_INDEX_SETTING(Name, Key, Default, T) \
    VELK_KEYED_SETTING(Name, Default, T, index, index >= 0 && index < 16, Velk::WindowKey(Key, index))
