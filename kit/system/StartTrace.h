#pragma once

// The program's start-up in phases, for measuring how soon the first screen
// appears: with TVUI_TRACE_START=1 in the environment, each phase's end is
// printed to standard error as "start: PHASE NS RSS_KB", NS the wall clock
// (CLOCK_REALTIME) in nanoseconds, so that whoever started the process can
// count from its own clock, and RSS_KB the resident high-water mark so far.
// Without the variable nothing is printed.

namespace Kit {

void StartPhaseDone(const char* phase);

// What each turn of the GUI loop costs: with TVUI_TRACE_TURNS=1 in the
// environment, a turn that used a millisecond or more of the GUI thread's
// CPU prints "turn: MS ms, page faults N minor, M major" to standard error
// when it ends (the faults the GUI thread took in it: fresh memory costs
// dearly on some machines), so that a first opening can be held against the
// animation's step. Without the variable nothing is measured.
void TurnBegins();
void TurnEnds();

}  // namespace Kit
