#pragma once

namespace Kit {

// Returns the runtime to its state at start-up, for test fixtures: every
// object is reclaimed (locks and autoobjects no longer keep one alive), timers,
// queued signals, observers and registered classes are forgotten, and the
// trace sink, language, clock and thread rule go back to their defaults. The
// calling thread stays the GUI thread. No pointer to a kit object survives it.
void ResetRuntime();

}  // namespace Kit
