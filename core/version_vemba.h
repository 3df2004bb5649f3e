#pragma once

extern "C" {
// The firmware build identification, filled by app_buildversion() at start-up
// and read by the closed libraries that run inside the process.
extern char buildversion[64];

void app_buildversion(void);
}
