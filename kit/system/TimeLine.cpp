#include "kit/system/TimeLine.h"

#include <chrono>
#include <utility>

namespace Kit {

namespace {

int64_t SteadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

thread_local uint64_t t_participant = 0;

}  // namespace

TimeLine& TimeLine::Instance()
{
    // Never destroyed: threads of the program may still wait in it at exit.
    static TimeLine* timeLine = new TimeLine;
    return *timeLine;
}

void TimeLine::StartVirtual(int64_t epochSeconds)
{
    std::lock_guard lock(Lock_);
    EpochSeconds_ = epochSeconds;
    VirtualNow_ = 0;
    Virtual_.store(true, std::memory_order_release);
}

int64_t TimeLine::NowMs() const
{
    return Virtual() ? VirtualNow_.load() : SteadyMs();
}

timeval TimeLine::WallNow() const
{
    timeval now {};
    if (!Virtual()) {
        gettimeofday(&now, nullptr);
        return now;
    }
    const int64_t ms = VirtualNow_.load();
    now.tv_sec = static_cast<time_t>(EpochSeconds_ + ms / 1000);
    now.tv_usec = static_cast<suseconds_t>((ms % 1000) * 1000);
    return now;
}

void TimeLine::Join(const char* name)
{
    Adopt(Enlist(name));
}

uint64_t TimeLine::Enlist(const char* name)
{
    if (!Virtual())
        return 0;
    std::lock_guard lock(Lock_);
    const uint64_t id = NextId_++;
    Participants_[id].Name = name;
    PassTurnLocked();
    return id;
}

void TimeLine::Adopt(uint64_t participant)
{
    t_participant = participant;
    if (!participant)
        return;
    std::unique_lock lock(Lock_);
    Participants_[participant].Wake.wait(lock, [this, participant] { return Turn_ == participant || SleepsStopped(); });
}

void TimeLine::Leave()
{
    if (!t_participant)
        return;
    Forget(t_participant);
    t_participant = 0;
}

void TimeLine::Forget(uint64_t participant)
{
    std::lock_guard lock(Lock_);
    Participants_.erase(participant);
    if (Turn_ == participant)
        Turn_ = 0;
    PassTurnLocked();
}

TimeLine::Participant* TimeLine::Current()
{
    if (!t_participant)
        return nullptr;
    const auto found = Participants_.find(t_participant);
    return found == Participants_.end() ? nullptr : &found->second;
}

void TimeLine::PassTurnLocked()
{
    if (Turn_)
        return;
    do {
        for (auto& [id, participant] : Participants_) {
            bool goes = participant.Now == State::Starting;
            if (participant.Now == State::Waiting) {
                if (participant.Ready && *participant.Ready && (*participant.Ready)())
                    goes = participant.WasReady = true;
                else
                    goes = participant.Granted;
            }
            if (goes) {
                Turn_ = id;
                participant.Now = State::Running;
                participant.Wake.notify_one();
                return;
            }
        }
        // Nobody can go on: the run has settled. During an Advance the next
        // deadline on the way is granted here, as the driver would grant it.
    } while (StepLocked());
    Settled_.notify_all();
}

bool TimeLine::StepLocked()
{
    if (AdvanceTo_ < 0 || SleepsStopped())
        return false;
    // The earliest deadline; among equal ones, the participant that joined first.
    Participant* next = nullptr;
    for (auto& [id, participant] : Participants_)
        if (participant.Now == State::Waiting && participant.Deadline >= 0 &&
            (!next || participant.Deadline < next->Deadline))
            next = &participant;
    if (!next || next->Deadline > AdvanceTo_)
        return false;
    if (next->Deadline > VirtualNow_.load())
        VirtualNow_ = next->Deadline;
    next->Granted = true;
    ++Steps_;
    NotifyChangedLocked();  // waiters outside the run whose deadline came
    return true;
}

bool TimeLine::Wait(int64_t deadlineMs, const std::function<bool()>& ready)
{
    std::unique_lock lock(Lock_);
    if (!Virtual()) {
        for (;;) {
            if (ready && ready())
                return true;
            if (deadlineMs >= 0 && SleepsStopped())
                return false;
            if (deadlineMs < 0) {
                Changed_.wait(lock);
                continue;
            }
            const int64_t left = deadlineMs - SteadyMs();
            if (left <= 0)
                return false;
            Changed_.wait_for(lock, std::chrono::milliseconds(left));
        }
    }
    // Whatever is ready, or a deadline already reached, ends the wait at once.
    if (ready && ready())
        return true;
    if (deadlineMs >= 0 && (deadlineMs <= VirtualNow_.load() || SleepsStopped()))
        return false;
    Participant* me = Current();
    if (!me)
        return WaitAlongside(lock, deadlineMs, ready);  // not a participant
    const uint64_t id = t_participant;
    if (SleepsStopped()) {
        // The run's turns are over: each thread goes on as on wall time.
        me->Now = State::Running;
        if (Turn_ == id)
            Turn_ = 0;
        return WaitAlongside(lock, deadlineMs, ready);
    }
    me->Now = State::Waiting;
    me->Deadline = deadlineMs;
    me->Ready = &ready;
    me->Granted = false;
    me->WasReady = false;
    if (Turn_ == id)
        Turn_ = 0;
    PassTurnLocked();
    me->Wake.wait(lock, [this, id] { return Turn_ == id || SleepsStopped(); });
    me = Current();
    me->Ready = nullptr;
    me->Deadline = -1;
    me->Granted = false;
    if (Turn_ != id) {
        // Sleeps were stopped before its turn came: a wait with a deadline
        // ends, one for something to happen goes on waiting for it.
        me->Now = State::Running;
        if (ready && ready())
            return true;
        if (deadlineMs >= 0)
            return false;
        return WaitAlongside(lock, deadlineMs, ready);
    }
    return std::exchange(me->WasReady, false);
}

bool TimeLine::WaitAlongside(std::unique_lock<std::mutex>& lock, int64_t deadlineMs, const std::function<bool()>& ready)
{
    ++Alongside_;
    bool wasReady = false;
    for (;;) {
        Changed_.wait(lock);
        if (ready && ready()) {
            wasReady = true;
            break;
        }
        if (deadlineMs >= 0 && (deadlineMs <= VirtualNow_.load() || SleepsStopped()))
            break;
    }
    --Alongside_;
    return wasReady;
}

void TimeLine::NotifyChangedLocked()
{
    if (!Virtual() || Alongside_ > 0)
        Changed_.notify_all();
}

void TimeLine::Sleep(int64_t ms)
{
    Wait(NowMs() + (ms > 0 ? ms : 0), nullptr);
}

void TimeLine::StopSleeps()
{
    std::lock_guard lock(Lock_);
    SleepsStopped_.store(true, std::memory_order_release);
    // On virtual time the participants stop taking turns: every one of them
    // wakes, a wait with a deadline ends, and each goes on as on wall time.
    for (auto& [id, participant] : Participants_)
        participant.Wake.notify_all();
    Changed_.notify_all();
    Settled_.notify_all();
}

void TimeLine::ResumeSleeps()
{
    SleepsStopped_.store(false, std::memory_order_release);
}

void TimeLine::Notify()
{
    std::lock_guard lock(Lock_);
    if (Virtual())
        PassTurnLocked();
    NotifyChangedLocked();
}

bool TimeLine::SettleLocked(std::unique_lock<std::mutex>& lock, int wallTimeoutMs)
{
    // The limit is on real time without progress: an Advance whose deadlines
    // are granted on the participants' threads may settle only at its end.
    for (;;) {
        const uint64_t steps = Steps_;
        if (Settled_.wait_for(lock, std::chrono::milliseconds(wallTimeoutMs), [this] {
                if (SleepsStopped())
                    return true;
                PassTurnLocked();
                return Turn_ == 0;
            }))
            return true;
        if (Steps_ == steps)
            return false;
    }
}

bool TimeLine::Settle(int wallTimeoutMs)
{
    if (!Virtual())
        return true;
    std::unique_lock lock(Lock_);
    return SettleLocked(lock, wallTimeoutMs);
}

bool TimeLine::Advance(int64_t ms, int wallTimeoutMs)
{
    if (!Virtual())
        return false;
    std::unique_lock lock(Lock_);
    const int64_t target = VirtualNow_.load() + (ms > 0 ? ms : 0);
    AdvanceTo_ = target;
    const bool settled = SettleLocked(lock, wallTimeoutMs);
    AdvanceTo_ = -1;
    if (!settled)
        return false;
    if (SleepsStopped())
        return true;
    // Settled with no deadline left on the way (each one was granted as the
    // run settled before it).
    VirtualNow_ = target;
    NotifyChangedLocked();
    return true;
}

}  // namespace Kit
