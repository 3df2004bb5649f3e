#pragma once

#include "platform/rilocore/RiloCore.h"

#include <cstdint>

// The threads the process starts, counted from their start to the return of
// their entry, so that the process can stop them all before it ends: nothing
// of theirs may run while static objects are destroyed.
namespace MainApp {

// Called by every counted thread when its entry returns.
void ProcessThreadEnded();
void ProcessThreadStarting();

// Starts a thread of the process through RiloCore_ThreadCreateNamed (stack
// size 0) and counts it until Entry returns.
template <RiloCoreThreadEntry Entry>
int32_t StartProcessThread(const char* name, int32_t priority)
{
    ProcessThreadStarting();
    const int32_t result = RiloCore_ThreadCreateNamed(
        name,
        [](void* argument) {
            Entry(argument);
            ProcessThreadEnded();
        },
        0, priority);
    if (result != RILOCORE_OK)
        ProcessThreadEnded();
    return result;
}

// True once the process stops.
bool ProcessStopping();
// Waits ms milliseconds, or less when the process stops meanwhile; false when
// it stops.
bool WaitUnlessStopping(uint32_t ms);
// Tells every counted thread to end (the loops of the GUI and the command
// thread end as after a terminate command) and waits at most waitMs until
// they all have. False, with a line, when some did not end.
bool StopProcessThreads(int waitMs);
// Back to a process that has not started stopping (tests).
void ResetProcessThreads();

}  // namespace MainApp
