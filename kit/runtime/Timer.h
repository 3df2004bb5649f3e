#pragma once

#include <cstdint>
#include <optional>

#include "kit/runtime/Object.h"
#include "kit/runtime/Slot.h"

namespace Core {

// A timer signals OnTrigger (sender: the timer) `Begin` ms after it was
// enabled or restarted, then every `Period` ms; with Period 0 it fires once and
// disables itself. Enabling a disabled timer starts the countdown from Begin;
// setting Begin or Period of a running timer keeps its current countdown (the
// new values apply from the next restart or the next period). An enabled timer
// is a root of the collection, and so is the object its slot names; a
// disabled timer is not.
class Timer : public Kit::XObject {
    KIT_CLASS(Core, Timer, Kit::XObject)
public:
    Timer() = default;
    ~Timer() override;

    Kit::Slot OnTrigger {this};

    int32_t OnGetBegin() { return Begin_; }
    void OnSetBegin(int32_t ms) { Begin_ = ms < 0 ? 0 : ms; }
    int32_t OnGetPeriod() { return Period_; }
    void OnSetPeriod(int32_t ms) { Period_ = ms < 0 ? 0 : ms; }
    bool OnGetEnabled() { return Index_ >= 0; }
    void OnSetEnabled(bool enabled);

    // Enables the timer with a fresh countdown from Begin, whether it ran or not.
    void Restart();

    // Called when the timer fires; signals OnTrigger. Subclasses (effects) may
    // override it.
    virtual void Trigger();

protected:
    // Hooks for subclasses (effects count running animations): Armed runs after
    // the timer was enabled or restarted (wasEnabled: it was already running),
    // Disarmed after a running timer stopped, however that happened.
    virtual void Armed(bool wasEnabled) { (void)wasEnabled; }
    virtual void Disarmed() {}

private:
    friend class TimerScheduler;
    void Arm();
    void Disarm();

    int32_t Begin_ = 0;
    int32_t Period_ = 1000;
    int32_t Index_ = -1;  // position in the scheduler's list while enabled
    int64_t Due_ = 0;
    uint64_t Order_ = 0;  // ties between equal due times go by arming order
    uint64_t ArmedPass_ = 0;
};

}  // namespace Core

namespace Kit {

// Fires every enabled timer whose time has come, in due order; a periodic
// timer fires as often as it fell due. Timers armed by a handler with a due
// time already reached wait for the next call.
void ProcessTimers();
// True when any timer is enabled.
bool IsTimerEnabled();
// The earliest due time of an enabled timer, optionally only those due after
// `after` (used by the virtual clock).
std::optional<int64_t> NextTimerDue(std::optional<int64_t> after = std::nullopt);

}  // namespace Kit
