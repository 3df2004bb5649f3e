#pragma once

// Links between the parts of the runtime, not for use outside kit/runtime.

#include "kit/runtime/Object.h"

namespace Kit::Detail {

// Roots held by the other parts of the runtime.
void MarkAutoObjects(Marker& marker);
void MarkSignalRoots(Marker& marker);
void MarkTimerRoots(Marker& marker);

// Unlocks every object and collects once (ResetRuntime).
void ReclaimAll();

// Disables every enabled timer without running its hooks (ResetRuntime).
void ForgetTimers() noexcept;

// Drops observer entries that name an object being reclaimed.
void ForgetDyingObservers();

// Sets or reads the "has observers" hint of an object.
void SetObserved(XObject* object) noexcept;
bool IsObserved(const XObject* object) noexcept;

// Reads `text` as a decimal count: digits only, nothing before or after; a
// count too large for the type reads as its largest value. False, with
// `count` unchanged, for anything else.
bool ParseCount(const char* text, unsigned long long& count);

// Panics (Debug builds) when the program's thread rule says the calling
// thread may not call the kit; `call` names the call in the message.
void CheckThreadRule(const char* call) noexcept;

}  // namespace Kit::Detail
