#pragma once

// Chip utilities: host reset, front display.

#include <cstdint>
#include <cstdio>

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

// Runs one of the chip's diagnostic tools ("wl revinfo", "wl phy_rssi_ant")
// and answers a stream of its output for reading (mode "r"), which the caller
// closes with fclose; null for an unknown tool or mode. The simulated chip
// answers from the simulated set, without running a process.
FILE* CHIP_syscall_popen(const char* command, const char* mode);

// The HTTP client of the chip library: its time-out in seconds, and a
// measured download speed in KB/s of `path` from `server` ("address:port"),
// `size` kilobytes; 0 or less when the server cannot be reached.
int32_t CHIP_Set_http_timeout(int32_t seconds);
int32_t CHIP_HTTP_Speed(const char* server, const char* path, int32_t size);

// The HDMI receiver chip: clears its EEPROM. 0 on success.
int32_t SI_EraseNVRAM(void);
}
