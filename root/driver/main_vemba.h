#pragma once

#include <cstdint>

// The process driver of the TV's UI: start-up, the threads, the system
// manager's callbacks and commands, the watchdog and the caption rules.

extern "C" {
int app_main(void);
void tvCommandCallback(void* context, uint32_t command, void* data, uint32_t size);
void tvKeyReceivedCallback(void);
void tvOsdStateCallback(void* context, int32_t state);
// hour12 = hour24 mod 12 (0 becomes 12); *text is "pm" after 11 o'clock,
// else "am", and stays valid after the call.
void convert24To12Hour(int hour24, int* hour12, const char** text);
}

namespace MainApp {

// The set's process entry: the start-up lines, then app_main(). On the set
// the process then sleeps until the system manager ends it; here it returns
// app_main()'s result so the development entry can end the process cleanly.
int VembaMain();

// One command of the system manager, as queued for the command thread.
struct CommandRecord {
    uint32_t Reserved;  // nothing sets or reads it
    uint32_t Code;
    uint32_t Size;
    void* Payload;
};

// Carries out one command (the command thread's body for one record). The
// record is not freed here.
void HandleCommand(const CommandRecord& record);
// Whether streaming is enabled (commands 3 and 4).
bool StreamingEnabled();
// Back to the state of a freshly started process (tests).
void ResetCommandState();

// The GUI side of the caption rule, called before each idle wait.
void handleCC();

// The monitor thread (started by the GUI thread): reports the OSD and
// caption state to the operations interface once a second.
void MonitorTask(void* argument);

}  // namespace MainApp
