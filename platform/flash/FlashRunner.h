#pragma once

// The Flash Lite runner for web and demo applications.

#include <cstdint>

extern "C" {

// Starts the runner once; later calls do nothing. 0 on success.
int32_t flashlite_runner_init(void);
}
