#include "platform/sim/Worker.h"

#include "kit/system/TimeLine.h"
#include "platform/sim/Scheduler.h"

#include <pthread.h>

#include <chrono>
#include <cstdio>
#include <mutex>
#include <vector>

namespace Sim {

namespace {

// The worker whose thread this is.
thread_local const Worker* tCurrent = nullptr;

std::mutex gListLock;

// Every worker made, in the order they were made.
std::vector<Worker*>& Workers()
{
    static auto* workers = new std::vector<Worker*>;
    return *workers;
}

}  // namespace

Worker::Worker(const char* name) : Name_(name)
{
    std::lock_guard lock(gListLock);
    Workers().push_back(this);
}

Worker& Worker::Decoder()
{
    // Never destroyed: the thread may still wait when the process ends.
    static Worker* worker = new Worker("dorv_decode");
    return *worker;
}

Worker& Worker::Reader()
{
    static Worker* worker = new Worker("dorv_read");
    return *worker;
}

Worker& Worker::Browser()
{
    static Worker* worker = new Worker("dorv_browse");
    return *worker;
}

Worker& Worker::Disk()
{
    static Worker* worker = new Worker("velk_disk");
    return *worker;
}

void Worker::Run(std::function<void()> job)
{
    if (Scheduler::Instance().Manual()) {
        job();
        return;
    }
    {
        std::lock_guard start(StartLock_);
        {
            std::lock_guard lock(Lock_);
            Jobs_.push_back(std::move(job));
        }
        if (!Thread_.joinable()) {
            // The new thread's place on the time line is reserved before it
            // starts, so that the run cannot look settled meanwhile.
            const uint64_t participant = Kit::TimeLine::Instance().Enlist(Name_);
            uint64_t generation = 0;
            {
                std::lock_guard lock(Lock_);
                Stopping_ = false;
                Running_ = true;
                generation = ++Generation_;
            }
            Abort_ = false;
            Thread_ = std::thread([this, participant, generation] {
                pthread_setname_np(pthread_self(), Name_);
                tCurrent = this;
                Kit::TimeLine::Instance().Adopt(participant);
                Loop(generation);
                Kit::TimeLine::Instance().Leave();
                std::lock_guard lock(Lock_);
                if (generation == Generation_) {
                    Running_ = false;
                    Ended_.notify_all();
                }
            });
        }
    }
    Kit::TimeLine::Instance().Notify();
}

void Worker::Loop(uint64_t generation)
{
    auto& timeLine = Kit::TimeLine::Instance();
    for (;;) {
        std::function<void()> job;
        bool stop = false;
        // The ready check runs under the time line's lock and takes the job
        // it finds.
        timeLine.Wait(-1, [&] {
            std::lock_guard lock(Lock_);
            // A thread left behind by a stop ends once it gets here.
            if (Stopping_ || generation != Generation_) {
                stop = true;
                return true;
            }
            if (Jobs_.empty())
                return false;
            job = std::move(Jobs_.front());
            Jobs_.pop_front();
            return true;
        });
        if (stop)
            return;
        if (job)
            job();
    }
}

void Worker::Stop()
{
    std::lock_guard start(StartLock_);
    AskToStop();
    WaitStopped();
}

void Worker::StopAll()
{
    std::vector<Worker*> all;
    {
        std::lock_guard lock(gListLock);
        all = Workers();
    }
    for (Worker* worker : all)
        worker->StartLock_.lock();
    for (Worker* worker : all)
        worker->AskToStop();
    for (Worker* worker : all) {
        worker->WaitStopped();
        worker->StartLock_.unlock();
    }
}

bool Worker::CurrentStopping()
{
    return tCurrent && tCurrent->Abort_.load();
}

void Worker::AskToStop()
{
    if (!Thread_.joinable())
        return;
    {
        std::lock_guard lock(Lock_);
        Stopping_ = true;
        Jobs_.clear();
    }
    Abort_ = true;
    Kit::TimeLine::Instance().Notify();
}

void Worker::WaitStopped()
{
    if (!Thread_.joinable())
        return;
    if (std::this_thread::get_id() == Thread_.get_id()) {
        Thread_.detach();
        return;
    }
    bool ended = false;
    {
        std::unique_lock lock(Lock_);
        ended = Ended_.wait_for(lock, std::chrono::milliseconds(StopWaitMs), [this] { return !Running_; });
        if (!ended) {
            // The thread is left with its job; it takes no other.
            ++Generation_;
            Running_ = false;
        }
    }
    if (ended) {
        Thread_.join();
        return;
    }
    Thread_.detach();
    std::fprintf(stderr, "sim: the %s thread does not stop (a call that does not return); left behind\n", Name_);
}

}  // namespace Sim
