/*
 * Keeps the enabled timers in one unordered list in the runtime state and fires the due ones by a
 * replaceable clock. Arming a timer stamps it with a due time and an order number and puts it in
 * the list; a pass then picks the earliest due timer again and again, reschedules or disarms it,
 * and triggers it. A timer counts as enabled exactly while its Index_ is its position in that
 * list. The virtual clock drives the same passes by stepping from one due time to the next.
 */
#include "kit/runtime/Timer.h"

#include <chrono>
#include <vector>

#include "kit/runtime/Clock.h"
#include "kit/runtime/Internal.h"
#include "kit/runtime/Runtime.h"
#include "kit/runtime/RuntimeState.h"

namespace Kit {
namespace {

class SystemClock : public Clock {
public:
    int64_t NowMs() override
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
};

SystemClock TheSystemClock;

}  // namespace

void SetClock(Clock* clock)
{
    Detail::State().CurrentClock = clock;
}
int64_t NowMs()
{
    Clock* clock = Detail::State().CurrentClock;
    // With no clock set the steady clock answers; it never jumps when the wall time is changed,
    // but only differences between its values mean anything.
    return clock ? clock->NowMs() : TheSystemClock.NowMs();
}

}  // namespace Kit

namespace Core {

// The enabled timers. A handful run at a time, so a linear search for the
// earliest one is cheaper than keeping a heap in order.
class TimerScheduler {
public:
    static std::vector<Timer*>& Enabled() { return Kit::Detail::State().EnabledTimers; }

    static void Add(Timer* timer)
    {
        std::vector<Timer*>& enabled = Enabled();
        timer->Index_ = static_cast<int32_t>(enabled.size());
        enabled.push_back(timer);
    }
    static void Remove(Timer* timer)
    {
        std::vector<Timer*>& enabled = Enabled();
        Timer* last = enabled.back();
        // The last timer fills the gap: removing A from [A, B, C] leaves [C, B]. Index_ becomes -1
        // last, because `timer` may itself be the last one.
        enabled[static_cast<std::size_t>(timer->Index_)] = last;
        last->Index_ = timer->Index_;
        enabled.pop_back();
        timer->Index_ = -1;
    }
    // The enabled timer that fires first, or null when none is due by `now`.
    static Timer* NextDue(int64_t now)
    {
        Timer* best = nullptr;
        const uint64_t pass = Kit::Detail::State().TimerPass;
        for (Timer* timer : Enabled()) {
            if (timer->Due_ > now || timer->ArmedPass_ == pass)
                continue;
            if (!best || timer->Due_ < best->Due_ || (timer->Due_ == best->Due_ && timer->Order_ < best->Order_))
                best = timer;
        }
        return best;
    }
    static void Process()
    {
        Kit::Detail::RuntimeState& state = Kit::Detail::State();
        if (state.InTimerPass)
            return;
        Kit::NoCollection turn;
        state.InTimerPass = true;
        ++state.TimerPass;
        // Read once, so time spent in handlers cannot prolong the pass.
        const int64_t now = Kit::NowMs();
        while (Timer* timer = NextDue(now)) {
            if (timer->Period_ > 0) {
                // Rescheduled before Trigger, so that a handler's own restart or disable is not
                // overwritten. Counting from the old due time avoids drift and catches up: due
                // 100, period 50, now 230 fires for 100, 150 and 200, then waits for 250.
                timer->Due_ += timer->Period_;
                timer->Order_ = ++state.NextTimerOrder;
            } else {
                timer->Disarm();
            }
            timer->Trigger();
        }
        state.InTimerPass = false;
    }

    static int64_t DueOf(const Timer* timer) { return timer->Due_; }
};

Timer::~Timer()
{
    // Disarmed is not called here: the derived part is already gone, so a subclass's override
    // could not run.
    if (Index_ >= 0)
        TimerScheduler::Remove(this);
}

void Timer::OnSetEnabled(bool enabled)
{
    if (enabled == (Index_ >= 0))
        return;
    if (enabled)
        Arm();
    else
        Disarm();
}

void Timer::Restart()
{
    Arm();
}

void Timer::Trigger()
{
    Kit::Signal(OnTrigger, this);
}

void Timer::Arm()
{
    if (Kit::Detail::Teardown && !Kit::Detail::Admit(this))
        return;
    Kit::Detail::RuntimeState& state = Kit::Detail::State();
    const bool wasEnabled = Index_ >= 0;
    Due_ = Kit::NowMs() + Begin_;
    Order_ = ++state.NextTimerOrder;
    // Armed inside a pass: it may be due at once, but it waits for the next pass
    // so that a handler that re-arms its own timer cannot loop for ever.
    ArmedPass_ = state.InTimerPass ? state.TimerPass : 0;
    // A restarted timer keeps its place; a second entry would break the match between Index_ and
    // the list.
    if (Index_ < 0)
        TimerScheduler::Add(this);
    Armed(wasEnabled);
}

void Timer::Disarm()
{
    if (Index_ < 0)
        return;
    // Index_ is already -1 when the hook runs, so the hook sees a disabled timer.
    TimerScheduler::Remove(this);
    Disarmed();
}

}  // namespace Core

namespace Kit {

void ProcessTimers()
{
    Core::TimerScheduler::Process();
}
bool IsTimerEnabled()
{
    return !Core::TimerScheduler::Enabled().empty();
}

std::optional<int64_t> NextTimerDue(std::optional<int64_t> after)
{
    std::optional<int64_t> due;
    for (Core::Timer* timer : Core::TimerScheduler::Enabled()) {
        int64_t at = Core::TimerScheduler::DueOf(timer);
        if (after && at <= *after)
            continue;
        if (!due || at < *due)
            due = at;
    }
    return due;
}

void Detail::ForgetTimers() noexcept
{
    std::vector<Core::Timer*>& enabled = Core::TimerScheduler::Enabled();
    // Taken from the back, so no other timer moves. Each one ends with Index_ -1, and its
    // destructor then leaves the list alone.
    while (!enabled.empty())
        Core::TimerScheduler::Remove(enabled.back());
}

void Detail::MarkTimerRoots(Marker& marker)
{
    for (Core::Timer* timer : Core::TimerScheduler::Enabled())
        marker.Mark(timer);
}

void VirtualClock::Advance(int64_t ms)
{
    const int64_t target = Now_ + (ms > 0 ? ms : 0);
    bool passedNow = false;
    for (;;) {
        // After a pass only later due times count, so a timer re-armed for the present moment
        // cannot hold the loop.
        std::optional<int64_t> due = passedNow ? NextTimerDue(Now_) : NextTimerDue();
        if (!due || *due > target)
            break;
        if (*due > Now_)
            Now_ = *due;
        ProcessTimers();
        passedNow = true;
    }
    if (Now_ < target) {
        Now_ = target;
        // Catches timers re-armed at the last stop: one armed at 200 with Begin 0 fires here once
        // the clock reaches a target of 250.
        std::optional<int64_t> due = NextTimerDue();
        if (due && *due <= Now_)
            ProcessTimers();
    }
}

}  // namespace Kit
