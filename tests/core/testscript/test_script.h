#pragma once

#include <cstdint>

// Developer routines for the recording features, called from a debugger or a
// test program against the platform directly (no user interface, no settings
// object). They are built into the test library only, never into the program.

extern "C" {

// Fills timers 3 to 26 and the schedule with 24 two-minute recordings built
// from timer 0: "Program1"/"Sub1" to "Program24"/"Sub24", two to a start
// minute from 12 to 56 of the current hour, alternately on sources 0 and 29.
void auto_record_setup_others(void);
// Stops the automatic clock update, sets the clock back to minute 0 of the
// current hour and writes timer 0 on the current channel at that time.
void auto_test_recording(void);
// Presses one remote key of a scripted sequence: the key of `step`, or none.
void auto_record_setup_5(int32_t step);
// Presses the blue key.
void test(void);
}
