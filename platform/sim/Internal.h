#pragma once

// Switches of the simulation read by the stand-ins (set through Simulation.h).
namespace Sim {

bool GuiSemaphoreEnabled();
bool AutoWakeup();

}  // namespace Sim
