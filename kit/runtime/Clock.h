#pragma once

#include <cstdint>

// All kit time comes from one clock: the monotonic system clock in the
// program, a virtual clock in tests, so that nothing ever has to sleep.

namespace Kit {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary fixed start; never goes backwards.
    virtual int64_t NowMs() = 0;
};

// Installs a clock (null restores the system clock). The caller keeps it alive
// while it is installed.
void SetClock(Clock* clock);
int64_t NowMs();

// A clock that moves only when told to. Advancing fires the timers that fall
// due on the way, in due order, each at its own due time (NowMs() reads that
// time inside a handler); periodic timers fire as often as they fall due. A
// timer that a handler arms with Begin 0 fires at the next distinct time step,
// or at the end of the advance.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(int64_t start = 0) : Now_(start) {}
    int64_t NowMs() override { return Now_; }
    // Moves the clock forward by `ms` and fires the timers due on the way.
    // Requires this clock to be installed with SetClock.
    void Advance(int64_t ms);

private:
    int64_t Now_;
};

// Installs a virtual clock for the lifetime of the scope (tests).
class ScopedVirtualClock : public VirtualClock {
public:
    explicit ScopedVirtualClock(int64_t start = 0) : VirtualClock(start) { SetClock(this); }
    ~ScopedVirtualClock() override { SetClock(nullptr); }
    ScopedVirtualClock(const ScopedVirtualClock&) = delete;
    ScopedVirtualClock& operator=(const ScopedVirtualClock&) = delete;
};

}  // namespace Kit
