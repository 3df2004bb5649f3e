#include "root/driver/ProcessThreads.h"

#include "kit/system/TimeLine.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>

namespace MainApp {

namespace {

// Lives for ever, so that a thread still ending when main returns never
// touches a destroyed object.
struct ThreadCount {
    std::mutex Lock;
    std::condition_variable Changed;
    int Running = 0;
    bool Stopping = false;
};

ThreadCount& Threads()
{
    static auto* threads = new ThreadCount;
    return *threads;
}

}  // namespace

void ProcessThreadStarting()
{
    std::lock_guard lock(Threads().Lock);
    ++Threads().Running;
}

void ProcessThreadEnded()
{
    ThreadCount& threads = Threads();
    {
        std::lock_guard lock(threads.Lock);
        --threads.Running;
        threads.Changed.notify_all();
    }
    Kit::TimeLine::Instance().Notify();
}

bool ProcessStopping()
{
    std::lock_guard lock(Threads().Lock);
    return Threads().Stopping;
}

bool WaitUnlessStopping(uint32_t ms)
{
    ThreadCount& threads = Threads();
    auto& timeLine = Kit::TimeLine::Instance();
    // Once the process ends, sleeps end at once: a thread would go round its
    // loop without pause until it is told to stop, so it waits for that.
    if (timeLine.Virtual())
        return !timeLine.Wait(timeLine.SleepsStopped() ? -1 : timeLine.NowMs() + ms, [&threads] {
            std::lock_guard lock(threads.Lock);
            return threads.Stopping;
        });
    std::unique_lock lock(threads.Lock);
    return !threads.Changed.wait_for(lock, std::chrono::milliseconds(ms), [&] { return threads.Stopping; });
}

bool StopProcessThreads(int waitMs)
{
    ThreadCount& threads = Threads();
    {
        std::lock_guard lock(threads.Lock);
        threads.Stopping = true;
        threads.Changed.notify_all();
    }
    // On virtual time the threads that end need their turns: the thread that
    // stops them takes no further part in the run and waits in real time.
    // Every sleep of theirs ends now: on virtual time nobody moves time on.
    Kit::TimeLine::Instance().Leave();
    Kit::TimeLine::Instance().StopSleeps();
    std::unique_lock lock(threads.Lock);
    if (threads.Changed.wait_for(lock, std::chrono::milliseconds(waitMs), [&] { return threads.Running <= 0; }))
        return true;
    std::fprintf(stderr, "(APP:main(): %d threads did not stop)\n", threads.Running);
    return false;
}

void ResetProcessThreads()
{
    {
        std::lock_guard lock(Threads().Lock);
        Threads().Stopping = false;
        Threads().Running = 0;
    }
    Kit::TimeLine::Instance().ResumeSleeps();
}

}  // namespace MainApp
