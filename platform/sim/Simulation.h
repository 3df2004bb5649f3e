#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Controls of the running simulation, for the program's entry and the key
// script. Everything else of the simulated TV is reached through the
// platform's own calls.
namespace Sim {

// Where the simulated TV's data files (line-up, guide) are read from. The
// default is the TVUI_DATA_DIR environment variable, else the source tree's
// data folder.
void SetDataDirectory(const std::string& directory);
std::string DataDirectory();

// Whether the middleware sets the process's GUI semaphore (`g_gui_mutex`)
// in VELK_Init. On by default, so that the GUI's locking path runs.
void SetGuiSemaphoreEnabled(bool on);

// Whether the set reports a wake-up by itself shortly after VELK_Init, as a
// set does that is switched on at the mains. On by default, off in test mode.
void SetAutoWakeup(bool on);

// The viewer's power: wakes the set from standby (as the power key does on a
// real set while the UI is dark) or sends it to standby. Reasons as in the
// middleware's standby and wake-up events (1 power).
void WakeUp(int32_t reason = 1);
void GoToStandby(int32_t reason = 1);
bool InStandby();
// A remote or front-panel key reached the set's receiver (the program's key
// path says so for every key it takes, before the key goes on).
void NoteRemoteKey();
// The platform code the set's key driver passes on for a key: while the
// front panel is locked (the middleware's front-panel lock state), a
// front-panel button other than Power reaches the program as the panel-lock
// notice (262) instead, as a locked set's buttons do.
int PassedKeyCode(int platformCode);

// The system manager sends a command to the process (from its own thread).
void SendCommand(uint32_t command, std::vector<uint8_t> payload = {});
// The middleware posts an event (from its own thread).
void PostEvent(uint32_t type, std::vector<uint8_t> payload = {});

// Another process changes a register-table key ("LANGUAGE_2", ...); when the
// program asked to be told, the system manager sends it command 20.
void ChangeRegisterKey(const std::string& key, const std::string& value);

// Ends the program the way the system manager does: command 2, then
// NARB_WaitForStandby returns and NARB_Standby answers 0. Blocks until the
// GUI reported that it stopped (at most `waitMs`).
void Quit(int waitMs = 5000);

// The program's way to receive a key injected by the platform (the remote's
// host-link decoder): set by the process entry; false when none is set or
// the key could not be posted.
void SetKeyInjector(std::function<bool(int platformCode, bool down)> injector);
bool InjectKey(int platformCode, bool down);

// Stops the simulation's own threads (for an orderly end of a test program).
void Shutdown();

}  // namespace Sim
