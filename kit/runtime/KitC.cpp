/*
 * Carries C calls over to the C++ runtime. Object handles are plain casts of object addresses:
 * they hold no reference, so code outside the object graph must lock an object it keeps past a
 * collection. String handles do count as references, which temporary Kit::String values take or
 * give up here.
 */
#include "kit/runtime/KitC.h"

#include <cstring>
#include <string>

#include "kit/runtime/AutoObject.h"
#include "kit/runtime/Object.h"
#include "kit/runtime/Runtime.h"
#include "kit/runtime/Slot.h"
#include "kit/runtime/String.h"
#include "kit/runtime/Timer.h"

using Kit::FromC;
using Kit::ToC;

extern "C" {

KitObject KitNewObjectIndirect(const KitClass* cls)
{
    if (!cls)
        return nullptr;
    Kit::XObject* object = cls->New();
    if (!object)
        Kit::Trace("KitNewObjectIndirect: class", cls, "cannot be created");
    return ToC(object);
}

void KitLockObject(KitObject object)
{
    Kit::Lock(FromC(object));
}

void KitUnlockObject(KitObject object)
{
    Kit::Unlock(FromC(object));
}

KitObject KitCastObject(KitObject object, const KitClass* cls)
{
    // The same handle comes back, not a converted one; a null object or class fails the test and
    // gives null.
    return Kit::IsA(FromC(object), cls) ? object : nullptr;
}

const KitClass* KitGetClass(KitObject object)
{
    return object ? &FromC(object)->GetClass() : nullptr;
}

const char* KitGetClassName(const KitClass* cls)
{
    return cls ? cls->Name : "null";
}

KitObject KitGetAutoObject(KitAutoObject* descriptor)
{
    return descriptor ? ToC(Kit::GetAutoObject(*descriptor)) : nullptr;
}

KitString KitNewString(const uint16_t* text)
{
    if (!text)
        return nullptr;
    static_assert(sizeof(uint16_t) == sizeof(char16_t));
    std::u16string copy;
    // Stops at the first zero unit; surrogate halves are copied as they are, unchecked.
    for (const uint16_t* c = text; *c; ++c)
        copy.push_back(static_cast<char16_t>(*c));
    return Kit::String(copy).ToC();
}

KitString KitNewStringAnsi(const char* text)
{
    return text ? Kit::String::FromAnsi(text).ToC() : nullptr;
}

KitString KitRetainString(KitString string)
{
    return Kit::String::FromC(string).ToC();
}

void KitReleaseString(KitString string)
{
    // The temporary takes over the caller's reference and drops it when destroyed at the end of
    // this statement.
    Kit::String::AdoptC(string);
}

int32_t KitGetStringLength(KitString string)
{
    return Kit::String::FromC(string).Length();
}

int32_t KitStringToAnsi(KitString string, char* buffer, int32_t size)
{
    if (!buffer || size <= 0)
        return 0;
    std::string text = Kit::String::FromC(string).ToAnsi();
    // Leaves room for the terminator: "hello" with size 4 copies 3 characters and answers 3, while
    // size 1 writes only the zero.
    int32_t count = static_cast<int32_t>(text.size()) < size - 1 ? static_cast<int32_t>(text.size()) : size - 1;
    std::memcpy(buffer, text.data(), static_cast<std::size_t>(count));
    buffer[count] = 0;
    return count;
}

void KitProcessTimers(void)
{
    Kit::ProcessTimers();
}
void KitProcessSignals(void)
{
    Kit::ProcessSignals();
}
void KitProcessIdleSignals(void)
{
    Kit::ProcessIdleSignals();
}
void KitReclaimMemory(void)
{
    Kit::ReclaimMemoryWhenDue();
}
int KitIsSignalPending(void)
{
    // Gives C callers exactly 1 or 0.
    return Kit::IsSignalPending() ? 1 : 0;
}
int KitIsTimerEnabled(void)
{
    return Kit::IsTimerEnabled() ? 1 : 0;
}
int KitIsAnimationActive(void)
{
    return Kit::IsAnimationActive() ? 1 : 0;
}

}  // extern "C"
