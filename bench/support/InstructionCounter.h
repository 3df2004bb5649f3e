#pragma once

// Counts the instructions the calling thread retires in user space, through
// the kernel's performance counters (perf_event_open). Where the kernel
// refuses (a container, perf_event_paranoid above 2) Valid() is false and the
// benchmark says so instead of printing a figure.

#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

namespace Bench {

class InstructionCounter {
public:
    InstructionCounter()
    {
        perf_event_attr attr;
        std::memset(&attr, 0, sizeof attr);
        attr.type = PERF_TYPE_HARDWARE;
        attr.size = sizeof attr;
        attr.config = PERF_COUNT_HW_INSTRUCTIONS;
        attr.disabled = 1;
        attr.exclude_kernel = 1;
        attr.exclude_hv = 1;
        Fd_ = static_cast<int>(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
    }
    ~InstructionCounter()
    {
        if (Fd_ >= 0)
            close(Fd_);
    }
    InstructionCounter(const InstructionCounter&) = delete;
    InstructionCounter& operator=(const InstructionCounter&) = delete;

    bool Valid() const { return Fd_ >= 0; }
    void Start()
    {
        if (Fd_ >= 0)
            ioctl(Fd_, PERF_EVENT_IOC_ENABLE, 0);
    }
    void Stop()
    {
        if (Fd_ >= 0)
            ioctl(Fd_, PERF_EVENT_IOC_DISABLE, 0);
    }
    // Instructions counted while started, since the counter was made.
    std::uint64_t Count() const
    {
        std::uint64_t value = 0;
        if (Fd_ < 0 || read(Fd_, &value, sizeof value) != static_cast<ssize_t>(sizeof value))
            return 0;
        return value;
    }

private:
    int Fd_ = -1;
};

}  // namespace Bench
