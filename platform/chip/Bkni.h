#pragma once

// The chip vendor's kernel interface: events, mutexes, sleep and memory.

#include <cstddef>
#include <cstdint>

extern "C" {

enum {
    BKNI_OK = 0,
    BKNI_ERROR = 1,
    BKNI_TIMEOUT = 2,
};

enum { BKNI_INFINITE = -1 };

typedef struct BkniEventObject* BKNI_EventHandle;
typedef struct BkniMutexObject* BKNI_MutexHandle;

// An event is a flag that SetEvent raises and a successful wait lowers again.
int32_t BKNI_CreateEvent(BKNI_EventHandle* event);
void BKNI_DestroyEvent(BKNI_EventHandle event);
void BKNI_SetEvent(BKNI_EventHandle event);
void BKNI_ResetEvent(BKNI_EventHandle event);
// Waits at most `timeoutMs` (BKNI_INFINITE: no limit); BKNI_TIMEOUT when the
// event was not raised in time.
int32_t BKNI_WaitForEvent(BKNI_EventHandle event, int32_t timeoutMs);

int32_t BKNI_CreateMutex(BKNI_MutexHandle* mutex);
void BKNI_DestroyMutex(BKNI_MutexHandle mutex);
int32_t BKNI_AcquireMutex(BKNI_MutexHandle mutex);
void BKNI_ReleaseMutex(BKNI_MutexHandle mutex);

void BKNI_Sleep(uint32_t ms);
void* BKNI_Malloc(size_t size);
void BKNI_Free(void* memory);
}
