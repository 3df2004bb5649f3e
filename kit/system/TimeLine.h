#pragma once

#include <sys/time.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>

namespace Kit {

// The process's one time line. On wall time it is the system's clocks and
// every wait is a real wait. On virtual time (scripted headless runs) time
// moves only when the driver of the run advances it, and the threads of the
// program that take part ("participants") run one at a time: each waits
// through this class, and the one that may go on next is chosen in a fixed
// order (the longest-standing participant first). The driver knows when all
// of them wait and none can go on, and wakes them one at a time in the order
// their waits fall due. The same script then gives the same run, however busy
// the machine is.
class TimeLine {
public:
    static TimeLine& Instance();

    // Switches to virtual time, starting at 0 ms and, for the wall clock, at
    // `epochSeconds`. Done once, before any participant starts.
    void StartVirtual(int64_t epochSeconds);
    bool Virtual() const { return Virtual_.load(std::memory_order_acquire); }

    // Milliseconds on the monotonic time line.
    int64_t NowMs() const;
    // The wall clock (gettimeofday on wall time).
    timeval WallNow() const;

    // Participants. The calling thread takes part from now on (running).
    void Join(const char* name);
    // A thread about to start another: reserves the new thread's place, so
    // that the run cannot look settled before it has started. The new thread
    // calls Adopt with the answer (and waits there for its turn).
    uint64_t Enlist(const char* name);
    void Adopt(uint64_t participant);
    // The calling thread's part ends (its thread is about to end).
    void Leave();
    // Gives up a place reserved by Enlist when its thread could not start.
    void Forget(uint64_t participant);

    // Waits until `ready` answers true or time reaches `deadlineMs` (negative:
    // no deadline). True when ready. `ready` is asked under the time line's
    // lock, possibly on another thread, and may consume what it found (a queue
    // entry, a semaphore count). On wall time this waits in real time.
    // Whoever makes `ready` true calls Notify().
    bool Wait(int64_t deadlineMs, const std::function<bool()>& ready);
    // Waits `ms` milliseconds, less once sleeps are stopped.
    void Sleep(int64_t ms);
    // The process stops: every wait with a deadline ends now, and later ones
    // end at once, as if their time had run out (on virtual time nobody moves
    // time on any more once the run's driver has gone, and the participants
    // stop taking turns, so that none holds up the others' ends). Waits for
    // something to happen still wait for it. ResumeSleeps undoes it (tests).
    void StopSleeps();
    void ResumeSleeps();
    bool SleepsStopped() const { return SleepsStopped_.load(std::memory_order_acquire); }
    // Something a waiting thread may wait for has happened. Never call it
    // while holding a lock that a `ready` function takes.
    void Notify();

    // The driver (virtual time only). Settle waits until every participant
    // waits and none of them can go on; false after `wallTimeoutMs` of real
    // time without that. Advance moves time forward by `ms`, stopping at every
    // participant's deadline on the way, in due order, and settling after each.
    // Once sleeps are stopped both end at once (true): the participants no
    // longer take turns, and the driver's wait ends like every other.
    bool Settle(int wallTimeoutMs);
    bool Advance(int64_t ms, int wallTimeoutMs);

private:
    TimeLine() = default;
    enum class State { Starting, Running, Waiting };
    struct Participant {
        const char* Name = "";
        State Now = State::Starting;
        int64_t Deadline = -1;
        const std::function<bool()>* Ready = nullptr;
        bool Granted = false;   // its deadline has come
        bool WasReady = false;  // its `Ready` answered true
        // Woken when it gets the turn (or sleeps stop), so that passing the
        // turn wakes one thread, not every participant.
        std::condition_variable Wake;
    };
    Participant* Current();
    // Hands the turn to the first participant that can go on, if nobody has it.
    // While the driver advances, a run that settles moves on to the next
    // deadline on the way at once, on whichever thread settled it, instead
    // of waking the driver only for it to grant that deadline.
    void PassTurnLocked();
    // Advance's step: moves time to the earliest deadline up to AdvanceTo_
    // and grants it. False when no deadline lies on the way.
    bool StepLocked();
    bool SettleLocked(std::unique_lock<std::mutex>& lock, int wallTimeoutMs);
    // Waits outside the turns, for `ready` or the deadline (virtual time).
    bool WaitAlongside(std::unique_lock<std::mutex>& lock, int64_t deadlineMs, const std::function<bool()>& ready);
    // Wakes the threads that wait on Changed_: on wall time every waiter,
    // on virtual time those outside the turns (if any).
    void NotifyChangedLocked();

    std::atomic<bool> Virtual_ {false};
    std::atomic<bool> SleepsStopped_ {false};
    std::atomic<int64_t> VirtualNow_ {0};
    int64_t EpochSeconds_ = 0;
    // Lock order: Lock_ comes before every lock a `ready` function takes
    // (the simulated scheduler's, the process's thread count), since those
    // run under it. Whoever holds such a lock must not call into the time
    // line (Enlist, Forget, Wait, Notify, StopSleeps).
    mutable std::mutex Lock_;
    std::condition_variable Changed_;               // waits on wall time and outside the turns
    int Alongside_ = 0;                             // threads waiting outside the turns
    std::condition_variable Settled_;               // the driver waits on it
    std::map<uint64_t, Participant> Participants_;  // in the order they joined
    uint64_t NextId_ = 1;
    uint64_t Turn_ = 0;  // the participant that runs, 0 none
    int64_t AdvanceTo_ = -1;  // the time an Advance under way moves to, -1 none
    uint64_t Steps_ = 0;      // deadlines granted: the driver's sign of progress
};

}  // namespace Kit
