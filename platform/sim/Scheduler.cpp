#include "platform/sim/Scheduler.h"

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

int64_t Scheduler::NowMs() const
{
    std::lock_guard lock(Lock_);
    return Manual_ ? VirtualNow_ : SteadyMs() - RealStart_;
}

uint64_t Scheduler::After(int64_t delayMs, Job job, std::string tag)
{
    std::unique_lock lock(Lock_);
    const int64_t now = Manual_ ? VirtualNow_ : SteadyMs() - RealStart_;
    const uint64_t id = NextId_++;
    Jobs_.emplace(now + std::max<int64_t>(delayMs, 0), Entry {id, std::move(tag), std::move(job)});
    if (!Manual_) {
        lock.unlock();
        EnsureWorker();
        Wake_.notify_all();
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
    std::lock_guard lock(Lock_);
    if (Worker_.joinable() || Manual_)
        return;
    Stopping_ = false;
    Worker_ = std::thread([this] { WorkerLoop(); });
    WorkerId_ = Worker_.get_id();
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
        worker = std::move(Worker_);
    }
    Wake_.notify_all();
    worker.join();
}

void Scheduler::WorkerLoop()
{
    pthread_setname_np(pthread_self(), "velk_events");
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

}  // namespace Sim
