#pragma once

#include "kit/core/KeyCodes.h"

namespace SubSystem {

// The service mode's key gesture: the set's own Menu button pressed while
// MUTE is held on the remote. The menus leave that key to the factory
// subsystem, which enters the service mode on it.
inline constexpr int ServiceGestureKey = Core::KEY_MENU;
inline constexpr int ServiceGestureHeldKey = Core::KEY_MUTE;

}  // namespace SubSystem
