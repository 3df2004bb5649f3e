#pragma once

#include "kit/runtime/Geometry.h"

#include <directfb.h>
#include <sys/time.h>

namespace Core {
class Event;
}
namespace MainApp {
class Root;
}

extern "C" {
// The GUI thread: set-up, then the three-section loop until command 2.
void gui_task_entry(void* argument);
// The GUI semaphore shared with the media service layer. 1 on success.
int AcquireDorvGuiSem(void);
int ReleaseDorvGuiSem(void);
// Waits at most `timeoutMs` (-1: no limit) for one event and handles it.
void handleEvent(int timeoutMs);
// Passes an event to the root while the set is on; drops it otherwise.
void DispatchEvent(Core::Event* event);
// Draws what changed and shows exactly that part of the screen.
void UpdateRoot(MainApp::Root* root);
}

namespace MainApp {

// The body of the event pump for one DirectFB event: posted records go to
// the middleware-event translator, keys through their filters to the root.
void HandleDfbEvent(const DFBEvent& event);

// How long the loop waits for the next event, and whether it runs the caption
// rule first: 10 ms while something animates or a signal waits, 500 ms while
// a kit timer runs, else 1000 ms.
struct LoopWait {
    int TimeoutMs;
    bool IdlePass;  // handleCC runs before the wait
};
LoopWait ChooseLoopWait(bool animationOrSignalPending, bool timerEnabled);

// The dirty rectangle as it is flipped: one line more above (unless at the
// top) and below (unless at the bottom of the 540-line screen).
Kit::Rect GrowDirtyRect(const Kit::Rect& dirty);

// The UI font, below the program's resource folder.
constexpr const char* FontFile = "fonts/tt7268m_803.ttf";

// Keys older than this are thrown away unhandled.
constexpr long MaxKeyAgeMicroseconds = 100000;

// The wall clock the key-age filter reads (gettimeofday); tests fix it.
using WallClock = timeval (*)();
void SetKeyWallClock(WallClock clock);

// Tests: called by the GUI thread at the start of each of its six set-up
// steps (1 to 6), after the set-up (7) and at the start of each loop pass
// (8), so that a test can act at exactly that point.
using GuiStepHook = void (*)(int step);
void SetGuiStepHook(GuiStepHook hook);

// Tests: forget that the screen was already cleared once.
void ResetScreenState();

}  // namespace MainApp
