#include "platform/sim/Worker.h"

#include "kit/system/TimeLine.h"
#include "platform/sim/Scheduler.h"

#include <pthread.h>

namespace Sim {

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
            Stopping_ = false;
            Abort_ = false;
            Thread_ = std::thread([this, participant] {
                pthread_setname_np(pthread_self(), Name_);
                Kit::TimeLine::Instance().Adopt(participant);
                Loop();
                Kit::TimeLine::Instance().Leave();
            });
        }
    }
    Kit::TimeLine::Instance().Notify();
}

void Worker::Loop()
{
    auto& timeLine = Kit::TimeLine::Instance();
    for (;;) {
        std::function<void()> job;
        bool stop = false;
        // The ready check runs under the time line's lock and takes the job
        // it finds.
        timeLine.Wait(-1, [&] {
            std::lock_guard lock(Lock_);
            if (Stopping_) {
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
    if (!Thread_.joinable())
        return;
    {
        std::lock_guard lock(Lock_);
        Stopping_ = true;
        Jobs_.clear();
    }
    Abort_ = true;
    Kit::TimeLine::Instance().Notify();
    if (std::this_thread::get_id() == Thread_.get_id()) {
        Thread_.detach();
        return;
    }
    Thread_.join();
}

}  // namespace Sim
