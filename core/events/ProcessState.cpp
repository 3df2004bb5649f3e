/*
 * Defines state shared across the process: atomic flags, globals with C linkage and one event
 * pointer behind a getter and a setter.
 */
#include "core/events/ProcessState.h"

std::atomic<int32_t> g_IsPowerOn {1};
std::atomic<int32_t> gTVProcessKeysandEvents {0};
std::atomic<int32_t> gKeyEventFlushMarkerFound {1};
std::atomic<int32_t> lastNotified {2};
std::atomic<int32_t> g_suspendCCRendering {0};
std::atomic<int32_t> ctvInited {0};
std::atomic<int32_t> bInited {0};
std::atomic<int32_t> g_ewRunning {0};
std::atomic<int32_t> g_commandRunning {0};
std::atomic<int32_t> g_terminateRequested {0};

extern "C" {
std::atomic<MainApp::Root*> rootObject {nullptr};
// An atomic that needed a lock could not be read correctly by code that skips the lock, so the
// build stops instead.
static_assert(sizeof(rootObject) == sizeof(MainApp::Root*) && std::atomic<MainApp::Root*>::is_always_lock_free,
              "the closed libraries read rootObject as a plain pointer");
OS_SemHandle g_gui_mutex = nullptr;
IDirectFB* g_dfb = nullptr;
int update_time = 0;
void* globalDorv = nullptr;
}

namespace MainApp {

namespace {
std::atomic<void*> g_firstPicture {nullptr};
}

// Null until SetFirstPictureEvent stores a pointer; neither function frees the one held before.
void* FirstPictureEvent()
{
    return g_firstPicture.load();
}

void SetFirstPictureEvent(void* event)
{
    g_firstPicture = event;
}

}  // namespace MainApp
