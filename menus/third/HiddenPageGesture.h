#pragma once

#include "kit/runtime/Kit.h"

namespace Core {
class Event;
}

namespace MenuSystem {

// The gesture that opens the hidden service pages (the sound equaliser page,
// the HDMI input-mode page): the set's own Menu button pressed while INFO is
// held on the remote. The button arrives as the menu key, or as BACK while a
// main menu is open (the front panel's key mapping).
bool IsHiddenPageGesture(Core::Event* event);

}  // namespace MenuSystem
