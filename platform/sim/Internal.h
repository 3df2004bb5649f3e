#pragma once

// Switches of the simulation read by the stand-ins (set through Simulation.h).
namespace Sim {

bool GuiSemaphoreEnabled();
bool AutoWakeup();

// Forgets what the stand-ins keep outside the simulated TV (the open
// database, the middleware's started state); used by TestMode::Reset.
void ResetPlatformState();

}  // namespace Sim
