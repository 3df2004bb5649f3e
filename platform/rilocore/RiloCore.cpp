/*
 * Carries out the core library's threads, message queues and mounts with the desktop's own means:
 * std::thread, a locked deque, and folders or symbolic links. Each call passes through Sim::Call,
 * so a test can log it or program its result. Threads and queue waits also work with
 * Kit::TimeLine, which must know who takes part and when a message arrives for runs on virtual
 * time. Register, pin and run status calls only read or write values in Sim::Tv.
 */
#include "platform/rilocore/RiloCore.h"

#include "kit/system/Paths.h"
#include "kit/system/TimeLine.h"
#include "platform/sim/Call.h"
#include "platform/sim/Control.h"
#include "platform/sim/Tv.h"

#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace {
// The simulated USB disk's folder (the recorder's disk, see VelkRecorder.h).
constexpr const char* UsbDiskFolder = "/mnt/removable/usba";
}  // namespace

// What a queue handle points to. Lock guards Messages, while Depth is set once before the handle
// is given out and can be read freely afterwards. The queue stores bare pointers and does not own
// what they point to.
struct RiloCoreQueueObject {
    std::mutex Lock;
    std::condition_variable Arrived;
    std::deque<void*> Messages;
    uint32_t Depth = 0;
};

namespace {

// Starts `entry` on a thread of its own named `name`, or keeps it for the
// test to run when threads are held.
int32_t StartThread(const std::string& threadName, RiloCoreThreadEntry entry, void* argument)
{
    auto& control = Sim::Control::Instance();
    if (control.HoldThreads()) {
        // The body waits in Sim::Control until RunHeldThread is called with this name, and then
        // runs on the caller's thread. No time line place is taken for it.
        control.AddHeldThread(threadName, [entry, argument] { entry(argument); });
        return RILOCORE_OK;
    }
    // On virtual time the new thread takes part in the run from now on.
    auto& timeLine = Kit::TimeLine::Instance();
    // The place is taken on the starting thread, before the new one exists, so that virtual time
    // already counts the newcomer while it is still on its way to Adopt.
    const uint64_t participant = timeLine.Enlist(threadName.c_str());
    try {
        // Everything is captured by value because the detached thread may outlive this function
        // and its parameters.
        std::thread([entry, argument, threadName, participant] {
            // The kernel keeps at most 15 characters of a thread's name.
            pthread_setname_np(pthread_self(), threadName.substr(0, 15).c_str());
            Kit::TimeLine::Instance().Adopt(participant);
            entry(argument);
            Kit::TimeLine::Instance().Leave();
        }).detach();
    } catch (const std::system_error&) {
        // std::thread throws when the system has no thread to give. The place taken above must
        // then be returned, as no thread will ever adopt or leave it.
        timeLine.Forget(participant);
        std::fprintf(stderr, "RiloCore: cannot start thread %s\n", threadName.c_str());
        return RILOCORE_ERROR_RESOURCE;
    }
    return RILOCORE_OK;
}

}  // namespace

extern "C" {

// `stackSize` and `priority` are only logged; the thread gets the defaults of std::thread. The
// null check has to come before StartThread, since a std::string cannot be built from a null name.
int32_t RiloCore_ThreadCreateNamed(const char* name, RiloCoreThreadEntry entry, uint32_t stackSize, int32_t priority)
{
    Sim::Call call("RiloCore_ThreadCreateNamed", name, stackSize, priority);
    if (!call.Run())
        return call.Return(RILOCORE_OK);
    if (!entry || !name)
        return call.Return(RILOCORE_ERROR_ARGUMENT);
    return call.Return(StartThread(name, entry, nullptr));
}

int32_t RiloCore_ThreadCreate(RiloCoreThreadEntry entry, void* argument, int32_t priority)
{
    Sim::Call call("RiloCore_ThreadCreate", priority);
    if (!call.Run())
        return call.Return(RILOCORE_OK);
    if (!entry)
        return call.Return(RILOCORE_ERROR_ARGUMENT);
    // All threads started this way share the name "task". When threads are held, running "task"
    // therefore takes the oldest of them first.
    return call.Return(StartThread("task", entry, argument));
}

int32_t RiloCore_ReadReg32(uint32_t address, uint32_t* value)
{
    Sim::Call call("RiloCore_ReadReg32", address, value);
    if (call.Run() && value)
        *value = static_cast<uint32_t>(Sim::Tv::Instance().RuntimeValue("Register." + std::to_string(address), 0));
    // The address is written in decimal in the key, so register 0x10 is looked up as
    // "Register.16".
    call.Out(value);
    return call.Return(value ? RILOCORE_OK : RILOCORE_ERROR_ARGUMENT);
}

RiloCoreQueue RiloCore_QueueCreate(const char* name, uint32_t depth, uint32_t wordsPerMessage)
{
    Sim::Call call("RiloCore_QueueCreate", name, depth, wordsPerMessage);
    // A programmed non-zero result makes the creation fail. A programmed 0 lets it go on, because
    // the caller needs a real queue to work with.
    if (!call.Run() && call.Return(0) != 0)
        return nullptr;
    if (depth == 0 || wordsPerMessage != 1)
        return nullptr;
    auto* queue = new RiloCoreQueueObject;
    queue->Depth = depth;
    return queue;
}

int32_t RiloCore_QueuePost(RiloCoreQueue queue, void* message)
{
    Sim::Call call("RiloCore_QueuePost", queue, message);
    if (!call.Run())
        return call.Return(RILOCORE_OK);
    if (!queue)
        return call.Return(RILOCORE_ERROR_ARGUMENT);
    {
        std::lock_guard lock(queue->Lock);
        // Posting does not wait for room: with a depth of 2, a third message is turned away until
        // one has been taken. The refused message stays with the caller.
        if (queue->Messages.size() >= queue->Depth)
            return call.Return(RILOCORE_ERROR_QUEUE_FULL);
        queue->Messages.push_back(message);
    }
    // The lock is released by now, so the woken thread can take it at once.
    queue->Arrived.notify_one();
    // Waiters on virtual time sleep in the time line and not on Arrived, so they need this second
    // signal.
    Kit::TimeLine::Instance().Notify();
    return call.Return(RILOCORE_OK);
}

int32_t RiloCore_QueueWait(RiloCoreQueue queue, void** message, int32_t timeoutMs)
{
    Sim::Call call("RiloCore_QueueWait", queue, message, timeoutMs);
    if (!call.Run())
        return call.Return(RILOCORE_OK);
    if (!queue || !message)
        return call.Return(RILOCORE_ERROR_ARGUMENT);
    auto& timeLine = Kit::TimeLine::Instance();
    if (timeLine.Virtual()) {
        // The time line takes a moment to wait until, not a duration: at 1000 ms a timeout of 50
        // becomes 1050, and a negative one becomes -1 for no limit. The condition checks and takes
        // the message under one lock, so two waiting threads cannot both get it.
        const bool taken = timeLine.Wait(timeoutMs < 0 ? -1 : timeLine.NowMs() + timeoutMs, [queue, message] {
            std::lock_guard lock(queue->Lock);
            if (queue->Messages.empty())
                return false;
            *message = queue->Messages.front();
            queue->Messages.pop_front();
            return true;
        });
        return call.Return(taken ? RILOCORE_OK : RILOCORE_ERROR_TIMEOUT);
    }
    std::unique_lock lock(queue->Lock);
    // Passing the condition to the wait guards against wake-ups without a message, and lets a
    // message that is already there return immediately. A timeout of 0 thus only looks.
    auto arrived = [queue] { return !queue->Messages.empty(); };
    if (timeoutMs < 0)
        queue->Arrived.wait(lock, arrived);
    else if (!queue->Arrived.wait_for(lock, std::chrono::milliseconds(timeoutMs), arrived))
        return call.Return(RILOCORE_ERROR_TIMEOUT);
    *message = queue->Messages.front();
    queue->Messages.pop_front();
    return call.Return(RILOCORE_OK);
}

// No thread may be waiting on the queue or posting to it at this point, since its lock and
// condition variable go with it. A null queue is accepted.
int32_t RiloCore_QueueDestroy(RiloCoreQueue queue)
{
    Sim::Call call("RiloCore_QueueDestroy", queue);
    delete queue;
    return call.Return(RILOCORE_OK);
}

int32_t RiloCore_SetRunStatus(int32_t status)
{
    Sim::Call call("RiloCore_SetRunStatus", status);
    if (call.Run())
        Sim::Tv::Instance().SetRunStatus(status);
    return call.Return(RILOCORE_OK);
}

int32_t RiloCore_GpioSetPin(int32_t pin, int32_t value)
{
    Sim::Call call("RiloCore_GpioSetPin", pin, value);
    if (call.Run())
        Sim::Tv::Instance().SetRuntimeValue("Gpio." + std::to_string(pin), value);
    return call.Return(RILOCORE_OK);
}

int32_t RiloCore_IsNFSBoot(void)
{
    Sim::Call call("RiloCore_IsNFSBoot");
    return call.Return(0);
}

// `fileSystem` and `flags` are only logged. Names starting with "sd" are treated as USB devices
// and linked to the disk's folder; any other name just gets a folder at the mount point.
int32_t RiloCore_MountPartitionName(const char* partition, const char* mountPoint, const char* fileSystem,
                                    uint32_t flags)
{
    Sim::Call call("RiloCore_MountPartitionName", partition, mountPoint, fileSystem, flags);
    if (!call.Run())
        return call.Return(RILOCORE_OK);
    if (!partition || !mountPoint || mountPoint[0] != '/')
        return call.Return(RILOCORE_ERROR_ARGUMENT);
    const std::string target = Kit::ResolvePath(mountPoint);
    if (std::strncmp(partition, "sd", 2) == 0) {
        // The USB port's one disk holds one partition, sda1: its contents are
        // the simulated disk's folder, which the mount point then shows.
        const std::string disk = Kit::ResolvePath(UsbDiskFolder);
        struct stat info {};
        // Any other device name, such as "sdb1", fails like a disk that is not plugged in, which
        // here means that its folder is missing.
        if (std::strcmp(partition, "sda1") != 0 || stat(disk.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
            return call.Return(RILOCORE_ERROR_MOUNT);
        const std::string parent = target.substr(0, target.rfind('/'));
        // symlink refuses a name that exists, so an empty folder at the mount point is removed
        // first. The result is ignored because the folder may be absent. A folder with contents or
        // an earlier link stays, and symlink then reports the mount error.
        rmdir(target.c_str());
        if (!Kit::MakeDirectories(parent) || symlink(disk.c_str(), target.c_str()) != 0)
            return call.Return(RILOCORE_ERROR_MOUNT);
        return call.Return(RILOCORE_OK);
    }
    // The partition's contents are a folder below the simulation's root.
    if (!Kit::MakeDirectories(target))
        return call.Return(RILOCORE_ERROR_MOUNT);
    return call.Return(RILOCORE_OK);
}

int32_t RiloCore_UnmountPartition(const char* mountPoint)
{
    Sim::Call call("RiloCore_UnmountPartition", mountPoint);
    if (!call.Run())
        return call.Return(RILOCORE_OK);
    if (!mountPoint || mountPoint[0] != '/')
        return call.Return(RILOCORE_ERROR_ARGUMENT);
    // A mounted device is a link to its folder; a flash partition's folder
    // stays as the mount point.
    const std::string target = Kit::ResolvePath(mountPoint);
    struct stat info {};
    // lstat looks at the link itself; stat would follow it and fail for a link whose disk folder
    // has gone.
    if (lstat(target.c_str(), &info) != 0)
        return call.Return(RILOCORE_ERROR_MOUNT);
    // unlink removes only the link, so the files on the simulated disk remain. A plain folder is
    // left alone and still counts as success.
    if (S_ISLNK(info.st_mode) && unlink(target.c_str()) != 0)
        return call.Return(RILOCORE_ERROR_MOUNT);
    return call.Return(RILOCORE_OK);
}
}
