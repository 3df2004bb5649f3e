#include "kit/runtime/Timer.h"

#include <chrono>
#include <vector>

#include "kit/runtime/Clock.h"
#include "kit/runtime/Internal.h"
#include "kit/runtime/Runtime.h"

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
Clock* CurrentClock = &TheSystemClock;

}  // namespace

void SetClock(Clock* clock)
{
    CurrentClock = clock ? clock : &TheSystemClock;
}
int64_t NowMs()
{
    return CurrentClock->NowMs();
}

}  // namespace Kit

namespace Core {

// The enabled timers. A handful run at a time, so a linear search for the
// earliest one is cheaper than keeping a heap in order.
class TimerScheduler {
public:
    static void Add(Timer* timer)
    {
        timer->Index_ = static_cast<int32_t>(Enabled.size());
        Enabled.push_back(timer);
    }
    static void Remove(Timer* timer)
    {
        Timer* last = Enabled.back();
        Enabled[static_cast<std::size_t>(timer->Index_)] = last;
        last->Index_ = timer->Index_;
        Enabled.pop_back();
        timer->Index_ = -1;
    }
    // The enabled timer that fires first, or null when none is due by `now`.
    static Timer* NextDue(int64_t now)
    {
        Timer* best = nullptr;
        for (Timer* timer : Enabled) {
            if (timer->Due_ > now || timer->ArmedPass_ == Pass)
                continue;
            if (!best || timer->Due_ < best->Due_ || (timer->Due_ == best->Due_ && timer->Order_ < best->Order_))
                best = timer;
        }
        return best;
    }
    static void Process()
    {
        if (InPass)
            return;
        Kit::NoCollection turn;
        InPass = true;
        ++Pass;
        const int64_t now = Kit::NowMs();
        while (Timer* timer = NextDue(now)) {
            if (timer->Period_ > 0) {
                timer->Due_ += timer->Period_;
                timer->Order_ = ++NextOrder;
            } else {
                timer->Disarm();
            }
            timer->Trigger();
        }
        InPass = false;
    }

    static int64_t DueOf(const Timer* timer) { return timer->Due_; }

    static inline std::vector<Timer*> Enabled;
    static inline uint64_t NextOrder = 0;
    static inline uint64_t Pass = 1;
    static inline bool InPass = false;
};

Timer::~Timer()
{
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
    const bool wasEnabled = Index_ >= 0;
    Due_ = Kit::NowMs() + Begin_;
    Order_ = ++TimerScheduler::NextOrder;
    // Armed inside a pass: it may be due at once, but it waits for the next pass
    // so that a handler that re-arms its own timer cannot loop for ever.
    ArmedPass_ = TimerScheduler::InPass ? TimerScheduler::Pass : 0;
    if (Index_ < 0)
        TimerScheduler::Add(this);
    Armed(wasEnabled);
}

void Timer::Disarm()
{
    if (Index_ < 0)
        return;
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
    return !Core::TimerScheduler::Enabled.empty();
}

std::optional<int64_t> NextTimerDue(std::optional<int64_t> after)
{
    std::optional<int64_t> due;
    for (Core::Timer* timer : Core::TimerScheduler::Enabled) {
        int64_t at = Core::TimerScheduler::DueOf(timer);
        if (after && at <= *after)
            continue;
        if (!due || at < *due)
            due = at;
    }
    return due;
}

void Detail::MarkTimerRoots(Marker& marker)
{
    for (Core::Timer* timer : Core::TimerScheduler::Enabled)
        marker.Mark(timer);
}

void VirtualClock::Advance(int64_t ms)
{
    const int64_t target = Now_ + (ms > 0 ? ms : 0);
    bool passedNow = false;
    for (;;) {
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
        std::optional<int64_t> due = NextTimerDue();
        if (due && *due <= Now_)
            ProcessTimers();
    }
}

}  // namespace Kit
