#include "platform/sim/Scheduler.h"

#include "kit/system/TimeLine.h"

#include <pthread.h>

#include <chrono>

namespace Sim {

namespace {

int64_t SteadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

Scheduler& Scheduler::Instance()
{
    // Never destroyed: the middleware thread may still be waiting at exit.
    static Scheduler* scheduler = [] {
        auto* s = new Scheduler;
        s->RealStart_ = SteadyMs();
        return s;
    }();
    return *scheduler;
}

int64_t Scheduler::ClockMs() const
{
    if (Manual_)
        return VirtualNow_;
    // A scripted run on virtual time: the program's one time line.
    const auto& timeLine = Kit::TimeLine::Instance();
    return timeLine.Virtual() ? timeLine.NowMs() : SteadyMs() - RealStart_;
}

int64_t Scheduler::NowMs() const
{
    std::lock_guard lock(Lock_);
    return ClockMs();
}

uint64_t Scheduler::After(int64_t delayMs, Job job, std::string tag)
{
    std::unique_lock lock(Lock_);
    const int64_t now = ClockMs();
    const uint64_t id = NextId_++;
    Jobs_.emplace(now + std::max<int64_t>(delayMs, 0), Entry {id, std::move(tag), std::move(job)});
    ++Generation_;
    if (!Manual_) {
        lock.unlock();
        EnsureWorker();
        Wake_.notify_all();
        Kit::TimeLine::Instance().Notify();
    }
    return id;
}

void Scheduler::Cancel(uint64_t id)
{
    std::lock_guard lock(Lock_);
    std::erase_if(Jobs_, [id](const auto& entry) { return entry.second.Id == id; });
}

void Scheduler::Cancel(const std::string& tag)
{
    std::lock_guard lock(Lock_);
    std::erase_if(Jobs_, [&tag](const auto& entry) { return entry.second.Tag == tag; });
}

bool Scheduler::Pending(const std::string& tag) const
{
    std::lock_guard lock(Lock_);
    for (const auto& entry : Jobs_)
        if (entry.second.Tag == tag)
            return true;
    return false;
}

void Scheduler::SetManual(bool manual)
{
    Stop();
    std::lock_guard lock(Lock_);
    Manual_ = manual;
    Jobs_.clear();
    VirtualNow_ = 0;
    RealStart_ = SteadyMs();
}

bool Scheduler::RunOneDue(int64_t until)
{
    Job work;
    {
        std::lock_guard lock(Lock_);
        if (Jobs_.empty() || Jobs_.begin()->first > until)
            return false;
        auto first = Jobs_.begin();
        if (first->first > VirtualNow_)
            VirtualNow_ = first->first;
        work = std::move(first->second.Work);
        Jobs_.erase(first);
    }
    work();
    return true;
}

void Scheduler::Advance(int64_t ms)
{
    int64_t until;
    {
        std::lock_guard lock(Lock_);
        if (!Manual_)
            return;
        until = VirtualNow_ + std::max<int64_t>(ms, 0);
    }
    while (RunOneDue(until)) {
    }
    std::lock_guard lock(Lock_);
    VirtualNow_ = until;
}

bool Scheduler::OnWorkerThread() const
{
    std::lock_guard lock(Lock_);
    return Worker_.joinable() && std::this_thread::get_id() == WorkerId_;
}

void Scheduler::EnsureWorker()
{
    // The time line's lock comes before this scheduler's (its ready checks
    // take ours), so the worker's place on the time line is reserved with
    // our lock released; StartLock_ keeps two starts apart meanwhile.
    std::lock_guard start(StartLock_);
    {
        std::lock_guard lock(Lock_);
        if (Worker_.joinable() || Manual_ || Joining_)
            return;
    }
    const uint64_t participant = Kit::TimeLine::Instance().Enlist("velk_events");
    {
        std::lock_guard lock(Lock_);
        if (!Worker_.joinable() && !Manual_ && !Joining_) {
            Stopping_ = false;
            Worker_ = std::thread([this, participant] {
                Kit::TimeLine::Instance().Adopt(participant);
                WorkerLoop();
                Kit::TimeLine::Instance().Leave();
            });
            WorkerId_ = Worker_.get_id();
            return;
        }
    }
    Kit::TimeLine::Instance().Forget(participant);
}

void Scheduler::Stop()
{
    std::thread worker;
    {
        std::lock_guard lock(Lock_);
        if (!Worker_.joinable())
            return;
        if (std::this_thread::get_id() == WorkerId_) {
            // Asked from one of our own jobs: let the loop end by itself.
            Stopping_ = true;
            Worker_.detach();
            return;
        }
        Stopping_ = true;
        // A job still running may schedule another; that one waits for the
        // next start instead of starting a worker that would clear the stop
        // this one waits for.
        Joining_ = true;
        worker = std::move(Worker_);
    }
    Wake_.notify_all();
    Kit::TimeLine::Instance().Notify();
    worker.join();
    std::lock_guard lock(Lock_);
    Joining_ = false;
}

void Scheduler::WorkerLoop()
{
    pthread_setname_np(pthread_self(), "velk_events");
    if (Kit::TimeLine::Instance().Virtual()) {
        VirtualWorkerLoop();
        return;
    }
    std::unique_lock lock(Lock_);
    while (!Stopping_) {
        if (Jobs_.empty()) {
            Wake_.wait(lock);
            continue;
        }
        const int64_t due = Jobs_.begin()->first;
        const int64_t now = SteadyMs() - RealStart_;
        if (due > now) {
            Wake_.wait_for(lock, std::chrono::milliseconds(due - now));
            continue;
        }
        auto first = Jobs_.begin();
        Job work = std::move(first->second.Work);
        Jobs_.erase(first);
        lock.unlock();
        work();
        lock.lock();
    }
}

// On virtual time the worker waits on the time line: for its next job to
// fall due, or for the list of jobs to change.
void Scheduler::VirtualWorkerLoop()
{
    auto& timeLine = Kit::TimeLine::Instance();
    for (;;) {
        int64_t due = -1;
        uint64_t generation = 0;
        {
            std::unique_lock lock(Lock_);
            if (Stopping_)
                return;
            if (!Jobs_.empty() && Jobs_.begin()->first <= timeLine.NowMs()) {
                auto first = Jobs_.begin();
                Job work = std::move(first->second.Work);
                Jobs_.erase(first);
                lock.unlock();
                work();
                continue;
            }
            if (!Jobs_.empty())
                due = Jobs_.begin()->first;
            generation = Generation_;
        }
        // Once the process ends, sleeps end at once and time stands still: the
        // worker waits for the list to change or the stop instead of going
        // round without pause.
        timeLine.Wait(timeLine.SleepsStopped() ? -1 : due, [this, generation] {
            std::lock_guard lock(Lock_);
            return Stopping_ || Generation_ != generation;
        });
    }
}

}  // namespace Sim
