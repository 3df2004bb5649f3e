#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Sim {

// A thread of the simulated platform that runs long jobs one after another,
// apart from the middleware's event thread (the scheduler's), as the real
// platform's picture decoder has a thread of its own: a picture that takes a
// second to decode holds up neither the GUI nor the middleware's events.
// On virtual time the thread takes part in the run's time line, so a scripted
// run stays the same run. While the scheduler runs in manual (test) mode a
// job runs at once on the caller's thread.
class Worker {
public:
    // The picture decoder's thread.
    static Worker& Decoder();
    // The thread that asks the media probe what playback needs of a file, so
    // that a start waits neither for the GUI nor behind a picture's decode.
    static Worker& Reader();
    // The media layer's browsing thread: folders are read and sorted there.
    static Worker& Browser();
    // The recording disk's thread: what the disk's files use is counted
    // there after the disk or its recordings change, as the real disk's
    // service keeps its figures apart from the GUI.
    static Worker& Disk();

    // Runs `job` after the jobs handed over before it.
    void Run(std::function<void()> job);
    // Waits for the job that runs to end and stops the thread; jobs not
    // started are dropped. The next Run starts the thread again. A job that
    // does not end within StopWaitMs (a call hung in the kernel) is left to
    // its thread, which ends on its own once the call returns.
    void Stop();
    // Stops every worker made so far: all are asked at once, then each is
    // waited for.
    static void StopAll();
    // Set by Stop while it waits for the running job: a long job polls it
    // and ends early. Cleared when the thread starts again.
    const std::atomic<bool>& Stopping() const { return Abort_; }
    // Whether the worker whose job runs on the calling thread is asked to
    // stop; false on any other thread.
    static bool CurrentStopping();

    static constexpr int StopWaitMs = 1000;

private:
    // Every worker is listed as it is made, for StopAll; none is destroyed.
    explicit Worker(const char* name);
    void Loop(uint64_t generation);
    void AskToStop();
    void WaitStopped();

    const char* Name_;
    std::mutex StartLock_;  // keeps two starts (and a stop) apart
    std::mutex Lock_;       // the queue; taken under the time line's lock
    std::condition_variable Ended_;
    std::deque<std::function<void()>> Jobs_;
    bool Stopping_ = false;
    bool Running_ = false;     // the thread of Generation_ has not ended
    uint64_t Generation_ = 0;  // of the thread that takes the jobs
    std::atomic<bool> Abort_ {false};
    std::thread Thread_;
};

}  // namespace Sim
