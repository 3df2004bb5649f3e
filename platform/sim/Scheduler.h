#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace Sim {

// The simulated TV's own time line: work that the middleware would do later
// ("the tuner locks after 300 ms", "the scan moves on to the next channel")
// is scheduled here. Normally a middleware thread runs each job when it is
// due; in test mode nothing runs until the test advances the clock, and then
// jobs run in time order on the test's thread.
class Scheduler {
public:
    using Job = std::function<void()>;

    static Scheduler& Instance();

    // Runs `job` after `delayMs`. Jobs with the same due time run in the
    // order they were scheduled. A non-empty `tag` lets a later Cancel() find
    // the job (for instance every step of a running scan).
    uint64_t After(int64_t delayMs, Job job, std::string tag = {});
    void Cancel(uint64_t id);
    void Cancel(const std::string& tag);
    bool Pending(const std::string& tag) const;

    // Milliseconds since the simulation started (virtual in test mode).
    int64_t NowMs() const;

    // Manual (test) or threaded operation. Switching drops every pending job
    // and restarts the clock at 0.
    void SetManual(bool manual);
    bool Manual() const { return Manual_; }
    // Manual mode only: advance the clock, running due jobs in order.
    void Advance(int64_t ms);
    // True when called on the middleware thread.
    bool OnWorkerThread() const;
    // Stops the middleware thread (it is started again by the next After()).
    void Stop();

private:
    Scheduler() = default;
    void EnsureWorker();
    void WorkerLoop();
    void VirtualWorkerLoop();
    int64_t ClockMs() const;  // with Lock_ held
    bool RunOneDue(int64_t until);

    struct Entry {
        uint64_t Id;
        std::string Tag;
        Job Work;
    };

    // Lock order: the time line's lock (kit/system/TimeLine.h) before Lock_.
    // The worker's ready check runs under the time line's lock and takes
    // Lock_, so nothing here calls into the time line (Enlist, Forget,
    // Notify, Wait) while holding Lock_. StartLock_ comes before both: it
    // keeps two starts of the worker apart while the time line is called.
    std::mutex StartLock_;
    mutable std::mutex Lock_;
    std::condition_variable Wake_;
    std::multimap<int64_t, Entry> Jobs_;
    uint64_t NextId_ = 1;
    uint64_t Generation_ = 0;  // changes with every job scheduled
    bool Manual_ = false;
    int64_t VirtualNow_ = 0;
    int64_t RealStart_ = 0;
    bool Stopping_ = false;
    bool Joining_ = false;  // Stop() waits for the worker to end
    std::thread Worker_;
    std::thread::id WorkerId_;
};

}  // namespace Sim
