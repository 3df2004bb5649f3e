#pragma once

#include <atomic>
#include <cstdint>

#include <directfb.h>

#include "platform/chip/OsSem.h"

namespace MainApp {
class Root;
}

// Process-wide state shared between the process's threads. Each flag is
// written by one thread and read by others; atomics make that well defined.
extern std::atomic<int32_t> g_IsPowerOn;                // 1: GUI events reach the root
extern std::atomic<int32_t> gTVProcessKeysandEvents;    // 1: middleware events are accepted
extern std::atomic<int32_t> gKeyEventFlushMarkerFound;  // 1: the flush marker has been seen
extern std::atomic<int32_t> lastNotified;               // caption state as the GUI last saw it (2 = not yet)
extern std::atomic<int32_t> g_suspendCCRendering;       // another process's OSD covers the screen
extern std::atomic<int32_t> ctvInited;                  // the deferred initialisation has finished
extern std::atomic<int32_t> bInited;                    // the GUI thread has started
extern std::atomic<int32_t> g_ewRunning;                // the GUI loop runs while set
extern std::atomic<int32_t> g_commandRunning;           // the command thread runs while set
extern std::atomic<int32_t> g_terminateRequested;       // a terminate was given; it is never undone

namespace MainApp {
// Signalled by the first channel or source acquisition report; the deferred
// initialisation waits on it.
void* FirstPictureEvent();
void SetFirstPictureEvent(void* event);
}  // namespace MainApp

// Symbols the closed libraries inside the process use.
extern "C" {
// The root; set and cleared by the GUI thread, read by the command thread.
// Same layout as a plain pointer for the closed libraries.
extern std::atomic<MainApp::Root*> rootObject;
extern OS_SemHandle g_gui_mutex;
extern IDirectFB* g_dfb;
extern int update_time;
extern void* globalDorv;
}
