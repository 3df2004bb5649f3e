#pragma once

// Counting semaphores of the chip vendor's operating-system layer.

#include <cstdint>

extern "C" {

enum {
    OS_SEM_OK = 0,
    OS_SEM_ERROR = 1,
    OS_SEM_TIMEOUT = 2,
};

typedef struct OsSemaphoreObject* OS_SemHandle;

// Creates a semaphore holding `count` tokens (1 for a lock); null on failure.
OS_SemHandle OS_SemCreate(int32_t count);
void OS_SemDelete(OS_SemHandle semaphore);
// Takes a token, waiting at most `timeoutMs` (-1: without limit). `file` and
// `line` name the caller for lock tracking. OS_SEM_OK when taken.
int32_t OS_SemTakeTrack(OS_SemHandle semaphore, int32_t timeoutMs, const char* file, int32_t line);
// Gives a token back. OS_SEM_ERROR for a null handle.
int32_t OS_SemGive(OS_SemHandle semaphore);

// The GUI semaphore shared by the UI process and the media service library.
// The process defines it (initially null); the platform's middleware sets it
// to a semaphore in VELK_Init (see Sim::SetGuiSemaphoreEnabled). While it is
// null the GUI runs without locking.
extern OS_SemHandle g_gui_mutex;
}
