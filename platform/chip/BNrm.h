#pragma once

// The chip vendor's resource manager: resources that one process at a time
// may hold exclusively (1: the video path handed to a streaming application).

#include <cstdint>

extern "C" {

enum {
    B_NRM_OK = 0,
    B_NRM_BUSY = 1,  // held by someone else and the wait ran out
    B_NRM_ERROR = 2,
};

// Takes `resource`, waiting at most `timeoutMs` (-1: without limit) when
// `wait` is non-zero. B_NRM_OK when taken.
int32_t B_NRM_LockExclusiveResource(int32_t resource, int32_t timeoutMs, int32_t wait);
int32_t B_NRM_UnlockExclusiveResource(int32_t resource);
}
