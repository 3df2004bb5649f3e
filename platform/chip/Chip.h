#pragma once

// Chip utilities: host reset, front display.

#include <cstdint>

extern "C" {

// Resets the chip (the set reboots). The simulation ends the process with
// status 0 after a diagnostic line, like a reboot that never comes back; in
// test mode it only returns.
void chip_xmc_ResetHost(void);

// The front display: mode 1 "no channel", 2 scanning, 0 the channel number.
int32_t CHIP_DisplayChannelNumber(int32_t mode, int32_t major, int32_t minor);

// Injects a remote key by its name ("ok", "u", "d", "l", "r", "blue",
// "menu", a digit, or a button name of the simulated remote) as if it had
// been received; `down` 1 for a press. 0 when the key was taken.
int32_t chip_hostlink_parser_kb_Decoder(const char* name, int32_t down);

// Console prints of the chip library: 1 on, 0 off.
int32_t CHIP_ControlPrintf(int32_t on);
// Selects the chip's model group (the panel timing family); 0 on success.
int32_t CHIP_SetModel(int32_t group);
}
