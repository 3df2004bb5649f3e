#pragma once

#include <cstdint>
#include <mutex>

// What the middleware keeps about its own life, apart from the simulated TV.
namespace Velk {

struct State {
    std::mutex Lock;
    bool Initialized = false;
    bool UsbDiskPending = false;  // the USB disk is mounted after the GUI's first frame
};

State& TheState();
void ResetState();
void ResetScans();
// The network devices back to a set just switched on, and the join of the
// wireless network kept, which the middleware starts when it comes up.
void ResetNetwork();
void RejoinNetwork();
// The physical channel a running channel scan is on, or -1 when none runs.
// Called with the simulated TV's lock held.
int32_t ScanningPhysical();

}  // namespace Velk
