#pragma once

// Core platform library: named threads, message queues, partition mounting
// and the boot and run status of the set.

#include <cstdint>

extern "C" {

enum {
    RILOCORE_OK = 0,
    RILOCORE_ERROR_ARGUMENT = 0x52430001,
    RILOCORE_ERROR_QUEUE_FULL = 0x52430002,
    RILOCORE_ERROR_TIMEOUT = 0x52430003,
    RILOCORE_ERROR_RESOURCE = 0x52430004,
    RILOCORE_ERROR_MOUNT = 0x52430005,
};

enum { RILOCORE_WAIT_FOREVER = -1 };

// A thread's body; it receives the argument it was started with (null for
// a named thread).
typedef void (*RiloCoreThreadEntry)(void* argument);

// Starts a named thread. `stackSize` 0 takes the default stack; `priority`
// (0 to 99) is a wish the desktop simulation does not enforce.
// Returns RILOCORE_OK, or an error when the thread could not be started.
int32_t RiloCore_ThreadCreateNamed(const char* name, RiloCoreThreadEntry entry, uint32_t stackSize, int32_t priority);

// Starts a thread with an argument of the caller's; the platform names it.
int32_t RiloCore_ThreadCreate(RiloCoreThreadEntry entry, void* argument, int32_t priority);

// Reads a 32-bit register of the chip.
int32_t RiloCore_ReadReg32(uint32_t address, uint32_t* value);

// A queue of one-word messages (the program passes record pointers).
typedef struct RiloCoreQueueObject* RiloCoreQueue;

// Creates a queue of `depth` messages of `wordsPerMessage` words (only 1 is
// supported). `name` may be null. Returns null on failure.
RiloCoreQueue RiloCore_QueueCreate(const char* name, uint32_t depth, uint32_t wordsPerMessage);
// Appends a message; RILOCORE_ERROR_QUEUE_FULL when `depth` messages wait.
int32_t RiloCore_QueuePost(RiloCoreQueue queue, void* message);
// Takes the oldest message, waiting at most `timeoutMs` (RILOCORE_WAIT_FOREVER
// waits without limit). RILOCORE_ERROR_TIMEOUT when nothing arrived.
int32_t RiloCore_QueueWait(RiloCoreQueue queue, void** message, int32_t timeoutMs);
// Frees an empty or abandoned queue; messages still in it are not freed.
int32_t RiloCore_QueueDestroy(RiloCoreQueue queue);

// Tells the platform how far the process has come (0: running).
int32_t RiloCore_SetRunStatus(int32_t status);
// 1 when the set booted its root file system over the network, else 0.
int32_t RiloCore_IsNFSBoot(void);
// Drives a general-purpose output pin high (1) or low (0).
int32_t RiloCore_GpioSetPin(int32_t pin, int32_t value);
// Mounts a flash partition by name, or a block device of the USB port by its
// device name ("sda1"), at `mountPoint`. RILOCORE_OK on success;
// RILOCORE_ERROR_MOUNT for a device that is not there.
int32_t RiloCore_MountPartitionName(const char* partition, const char* mountPoint, const char* fileSystem,
                                    uint32_t flags);
// Unmounts what is mounted at `mountPoint`. RILOCORE_ERROR_MOUNT when
// nothing is.
int32_t RiloCore_UnmountPartition(const char* mountPoint);
}
