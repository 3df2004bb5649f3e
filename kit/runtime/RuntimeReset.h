#pragma once

namespace Kit {

// Returns the runtime to its state at start-up, for test fixtures: every
// object is reclaimed (locks and autoobjects no longer keep one alive), timers,
// queued signals, observers and registered classes are forgotten, and the
// trace sink, language, clock and thread rule go back to their defaults. The
// calling thread stays the GUI thread. No pointer to a kit object survives it.
void ResetRuntime();

// The GUI loop has ended for good: drops the enabled timers and the queued
// signals, none of which can run any more, and reclaims what only they kept
// alive (a form taken off the screen with its time-out still armed, say)
// along with everything else nothing reaches. Locks and autoobjects still
// keep what they hold.
void ReclaimAtEnd();

}  // namespace Kit
