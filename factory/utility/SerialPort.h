#pragma once

// The set's service serial port "/dev/ttyS0" (115200 baud, 8N1, raw), which
// the factory line reads test results from. One port descriptor is shared:
// callers open, write and close in turn on the GUI thread.

#include <cstdint>

extern "C" {

// Opens the port for reading and writing (not as the controlling terminal),
// keeps its line settings and sets 115200 baud 8N1 raw. 0, or 2 when the port
// cannot be opened.
int32_t VELK_OpenUART(void);
// Writes the text's bytes (no terminator) in one write. 0 when all were
// written (the empty text writes nothing), 2 otherwise.
int32_t VELK_PrintStringUART(const char* text);
// Gives the port back its kept line settings and closes it. 0.
int32_t VELK_CloseUART(void);
}
