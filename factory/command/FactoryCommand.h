#pragma once

#include "core/events/FactoryCommandResult.h"

#include <cstdint>

extern "C" {
// Decodes the 32-bit service-remote command at `command` and fills `result`.
void FactoryCommandProcess(const uint32_t* command, FactoryCommandResult* result);

// Leaves the factory mode: chip prints back on, indicator normal, the factory
// jig's pin low, the stored factory-mode flag cleared. Returns 1.
int32_t FactoryCommandExitMMode(void);

// Selects row 0 to 12 of the factory model table: the model's customised
// properties 18 and 19 and the chip's model group. Returns 1.
int32_t ServiceSelectModel(int32_t row);
}
