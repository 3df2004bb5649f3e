#include "root/driver/GuiTask.h"

#include <atomic>

#include "core/events/EventIntake.h"
#include "core/events/EventTranslation.h"
#include "core/events/Events.h"
#include "core/events/GuiEventRecord.h"
#include "core/events/ProcessState.h"
#include "core/primitives/SecretEntry.h"
#include "facade/wrapper/MiddlewareWrites.h"
#include "factory/command/FactoryCommand.h"
#include "factory/system/SmallMessage.h"
#include "kit/display/Display.h"
#include "kit/graphics/FontEngine.h"
#include "kit/runtime/Kit.h"
#include "kit/runtime/RuntimeReset.h"
#include "kit/system/Paths.h"
#include "kit/system/SafeFile.h"
#include "kit/system/StartTrace.h"
#include "kit/system/TimeLine.h"
#include "platform/chip/Bkni.h"
#include "platform/dorv/Dorv.h"
#include "platform/narb/Narb.h"
#include "platform/plix/Plix.h"
#include "platform/rilocore/RiloCore.h"
#include "platform/velk/VelkCore.h"
#include "root/driver/KeyTable.h"
#include "root/driver/ProcessThreads.h"
#include "root/driver/ScreenChecks.h"
#include "root/driver/backtrace.h"
#include "root/driver/main_vemba.h"
#include "root/mainapp/Root.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/time.h>
#include <unistd.h>
#include <vector>

namespace MainApp {

namespace {

// The display state of the loop: what the root drew last and whether it
// still has to be shown.
struct DisplayState {
    BKNI_MutexHandle Mutex = nullptr;
    Kit::Rect Clip;
    // The areas to show, kept from frame to frame so as not to be made anew.
    std::vector<DFBRegion> Shown;
    bool Dirty = false;
    bool FirstFrameDone = false;
} g_display;

constexpr int kScreenWidth = 960;
constexpr int kScreenHeight = 540;

// The run's wall clock: gettimeofday, or the virtual time line of a scripted run.
timeval SystemWallClock()
{
    return Kit::TimeLine::Instance().WallNow();
}

WallClock g_wallClock = SystemWallClock;

// The DirectFB user event type that says settings written a moment after
// their change could not be kept (the user events of type 0 carry the
// middleware's and the system manager's records).
constexpr unsigned int kUserLostWrite = 1;

// Called on the thread that found the failed write: hands the news to the
// GUI thread, which tells the viewer.
void PostLostWrite()
{
    IDirectFBEventBuffer* buffer = GuiEventBuffer();
    if (!buffer)
        return;
    DFBEvent event;
    std::memset(&event, 0, sizeof(event));
    event.clazz = DFEC_USER;
    event.user.type = kUserLostWrite;
    event.user.data = nullptr;
    buffer->PostEvent(buffer, &event);
    Kit::TimeLine::Instance().Notify();  // the GUI thread may wait on virtual time
}

long KeyAgeMicroseconds(const timeval& stamp)
{
    const timeval now = g_wallClock();
    return (now.tv_sec - stamp.tv_sec) * 1000000L + (now.tv_usec - stamp.tv_usec);
}

// True when a form that takes a secret now (a PIN entry, the keyboard asked
// for a network key or a password) is on the focus path: the key trace then
// masks every key, since the keys themselves (digits, or the moves over the
// keyboard's grid) spell the secret.
bool SecretEntryHasFocus()
{
    Core::View* view = rootObject.load();
    while (view) {
        if (auto* entry = dynamic_cast<Primitives::SecretEntry*>(view); entry && entry->TakesSecret())
            return true;
        auto* group = Kit::Cast<Core::Group>(view);
        view = group ? group->OnGetFocus() : nullptr;
    }
    return false;
}

void HandleKey(const DFBWindowEvent& window)
{
    const int platformCode = window.key_code;
    if (velk_relayhdmicecrcu(0, static_cast<uint32_t>(platformCode)) != 0 &&
        PLIX_CEC_GetKeyType(static_cast<uint32_t>(platformCode)) == 2)
        return;  // the middleware relays it to an HDMI-CEC device
    if (platformCode == PlatformCodeConsumed)
        return;
    if (window.type != DWET_KEYDOWN)
        return;  // only presses reach the GUI
    const long age = KeyAgeMicroseconds(window.timestamp);
    if (age > MaxKeyAgeMicroseconds) {
        std::printf("handleEvent: key %d dropped, it arrived %ld us late\n", platformCode, age);
        return;
    }

    NoteKeyForChecks(platformCode);
    const int keyCode = KeyCodeForPlatformCode(platformCode);
    static const bool trace = std::getenv("TVUI_TRACE_KEYS") != nullptr;
    if (trace) {
        if (SecretEntryHasFocus())
            std::fprintf(stderr, "key * -> *\n");
        else
            std::fprintf(stderr, "key %d -> %d\n", platformCode, keyCode);
    }
    auto* key = Kit::New<Events::VELK_EVENT_KEY>();
    if (const char* name = FrontPanelButtonName(platformCode)) {
        key->FromFrontPanel = 1;
        // The service menu shows which of the set's buttons was pressed.
        auto* notice = Kit::New<Events::VELK_EVENT_FACTORY_COMMAND>();
        notice->Kind = Events::FactoryCommandKind::Message;
        notice->Value1 = &FactorySystem::SmallMessage::ClassOf();
        notice->Value2 = 0x10010;
        notice->Text = Kit::String(name);
        DispatchEvent(notice);
        if (platformCode == PlatformCodePanelMenu)
            BKNI_Sleep(100);
    }
    key->Initialize(keyCode, true);
    DispatchEvent(key);
}

// The loop's wait on the virtual time line of a scripted run. The loop does
// not wait while a posted or idle signal is pending, and it wakes when a kit
// timer falls due, so that timers fire at their time and the run settles only
// once nothing is left to do now.
// How deep the calling thread holds the GUI semaphore (taken through
// AcquireDorvGuiSem, by the GUI loop or by the media service layer).
thread_local int t_guiSemaphoreDepth = 0;
// Threads other than the GUI thread waiting for the GUI semaphore (the media
// service layer's): the GUI loop's wait for an event ends for them.
std::atomic<int> t_layerWaiting {0};

bool WaitOnTimeLine(IDirectFBEventBuffer* buffer, int timeoutMs)
{
    auto& timeLine = Kit::TimeLine::Instance();
    const int64_t now = timeLine.NowMs();
    int64_t deadline = timeoutMs < 0 ? -1 : now + timeoutMs;
    if (const auto due = Kit::NextTimerDue())
        deadline = deadline < 0 ? *due : std::min(deadline, *due);
    if (KitIsSignalPending())
        deadline = now;
    // A media-layer thread that waits for the GUI semaphore ends the wait as
    // an event would, so that the section ends and the semaphore is free.
    return timeLine.Wait(deadline,
                         [buffer] { return buffer->HasEvent(buffer) == DFB_OK || t_layerWaiting.load() > 0; });
}

// Loop section 1: the middleware shows the OSD exactly while any UI is on
// screen.
void ReportOsdState()
{
    int32_t state = 0;
    VELK_GetOsdState(&state);
    Root* root = rootObject;
    const int32_t ui = root && root->HasUIOnScreen() ? 1 : 0;
    if (ui != state)
        VELK_SetOsdState(ui);
}

// Loop section 2: waits for one event (how long depends on what is running;
// the caption rule runs before a long wait) and handles it.
void WaitAndHandleEvent()
{
    Root* root = rootObject;
    const bool busy = (root && root->IsAnimationActive()) || KitIsSignalPending();
    const LoopWait wait = ChooseLoopWait(busy, KitIsTimerEnabled());
    if (!wait.IdlePass) {
        const int32_t seen = lastNotified.load();
        if (seen == 2 || seen == 0)
            lastNotified = 1;
    } else {
        handleCC();
    }
    handleEvent(wait.TimeoutMs);
    if (wait.TimeoutMs == 500)
        update_time = 1;
}

// Loop section 3: timers, posted signals, the screen update, idle signals and
// the collection of unreachable objects.
void RunTimersSignalsAndUpdate()
{
    KitProcessTimers();
    KitProcessSignals();
    UpdateRoot(rootObject);
    KitProcessIdleSignals();
    KitReclaimMemory();
}

// The threading rule the kit checks in Debug builds: the GUI thread, or a
// thread that holds the GUI semaphore.
bool MayCallKit()
{
    return Kit::IsGuiThread() || t_guiSemaphoreDepth > 0;
}

// Runs one section under the GUI semaphore; false when it cannot be taken.
template <class Body>
bool RunSection(Body body)
{
    if (!AcquireDorvGuiSem())
        return false;
    body();
    ReleaseDorvGuiSem();
    return true;
}

GuiStepHook g_stepHook = nullptr;

void Step(int step)
{
    if (g_stepHook)
        g_stepHook(step);
}

void SetUp()
{
    Step(1);
    std::fprintf(stderr, "(APP:gui_task: Started)\n");
    bInited = 1;
    gTVProcessKeysandEvents = 1;
    Kit::AttachGuiThread();
    Kit::SetThreadRule(&MayCallKit);

    Step(2);
    IDirectFBEventBuffer* buffer = nullptr;
    if (g_dfb && g_dfb->CreateEventBuffer(g_dfb, &buffer) == DFB_OK)
        SetGuiEventBuffer(buffer);
    else
        std::printf("gui_task: cannot create the GUI event buffer\n");
    Kit::SetLostWriteTeller(&PostLostWrite);
    VELK_SubscribeEventClient(velkEventCallback, 0);
    VELK_Init();

    Step(3);
    GenInitGlyphCache(20000);
    // The font lies in the program's resource folder (found from where the
    // executable is), never in whatever folder the program was started from.
    const std::string font = Kit::ResourceDirectory() + "/" + FontFile;
    GenRegisterFont(font.c_str());
    Kit::StartPhaseDone("fonts");

    Step(4);
    auto* root = Kit::New<Root>();
    rootObject = root;
    Events::SetEventSink(&DispatchEvent);
    Events::SetFactoryCommandProcessor(&FactoryCommandProcess);
    Kit::Lock(root);
    root->Initialize(kScreenWidth, kScreenHeight);
    Kit::StartPhaseDone("settings and subsystems");

    Step(5);
    g_display = DisplayState {};
    BKNI_CreateMutex(&g_display.Mutex);
    auto& display = Kit::Display::Instance();
    if (!buffer || !display.AttachEventBuffer(buffer))
        std::printf("gui_task: no main window; the display is not set up, no keys will arrive\n");
    NARB_RegisterWindowID(1, display.WindowId());

    Step(6);
    root->SetTZ707State(1);
    plix_dbg_init();
    StartProcessThread<MonitorTask>("app_monitor_task", 20);
    g_ewRunning = 1;
    Kit::StartPhaseDone("threads");
    Step(7);
}

void TearDown()
{
    Kit::SetLostWriteTeller(nullptr);
    // The media service layer stops before the last collection, and the
    // collection holds the GUI semaphore: no layer thread creates or hands
    // over an object while the objects go, nor afterwards.
    RunSection([] {
        DorvDeinit();
        if (Root* root = rootObject.exchange(nullptr))
            Kit::Unlock(root);
        // Everything goes at the end, however little was made since the last
        // turn, also what only a timer or a queued signal kept: none of them
        // runs any more.
        Kit::ReclaimAtEnd();
    });
    if (g_display.Mutex)
        BKNI_DestroyMutex(g_display.Mutex);
    g_display.Mutex = nullptr;
    GenDoneGlyphCache();
    std::fprintf(stderr, "(APP:gui_task: Stopped)\n");
    NARB_ReportAsyncEvent(1, 2, nullptr, 0);
}

}  // namespace

void SetGuiStepHook(GuiStepHook hook)
{
    g_stepHook = hook;
}

void SetKeyWallClock(WallClock clock)
{
    g_wallClock = clock ? clock : SystemWallClock;
}

LoopWait ChooseLoopWait(bool animationOrSignalPending, bool timerEnabled)
{
    if (animationOrSignalPending)
        return {10, false};
    if (timerEnabled)
        return {500, true};
    return {1000, true};
}

Kit::Rect GrowDirtyRect(const Kit::Rect& dirty)
{
    Kit::Rect grown = dirty;
    if (grown.Top > 0)
        --grown.Top;
    if (grown.Bottom < kScreenHeight)
        ++grown.Bottom;
    return grown;
}

void ResetScreenState()
{
    g_display.FirstFrameDone = false;
    g_display.Dirty = false;
    g_display.Clip = {};
}

void HandleDfbEvent(const DFBEvent& event)
{
    if (event.clazz == DFEC_USER) {
        if (event.user.type == kUserLostWrite) {
            Wrapper::TellSettingNotKept();
            return;
        }
        if (event.user.type != 0 || !event.user.data)
            return;  // other user events carry nothing for the GUI
        auto* record = static_cast<GuiEventRecord*>(event.user.data);
        NoteEventForChecks(record->Type);
        gui_velkEventCallback(record->Cookie, record->Type, record->Size, record->Payload);
        FreeGuiEventRecord(record);
        return;
    }
    if (event.clazz != DFEC_WINDOW)
        return;
    if (event.window.type != DWET_KEYDOWN && event.window.type != DWET_KEYUP)
        return;
    HandleKey(event.window);
}

}  // namespace MainApp

using namespace MainApp;

extern "C" {

int AcquireDorvGuiSem(void)
{
    if (!g_gui_mutex) {
        ++MainApp::t_guiSemaphoreDepth;
        return 1;
    }
    const bool layer = !Kit::IsGuiThread();
    if (layer) {
        ++MainApp::t_layerWaiting;
        Kit::TimeLine::Instance().Notify();
    }
    const bool taken = OS_SemTakeTrack(g_gui_mutex, -1, __FILE__, __LINE__) == 0;
    if (layer) {
        --MainApp::t_layerWaiting;
        Kit::TimeLine::Instance().Notify();
    }
    if (taken) {
        ++MainApp::t_guiSemaphoreDepth;
        return 1;
    }
    std::printf("!!!gui_task get g_gui_mutex error!!!\n");
    return 0;
}

int ReleaseDorvGuiSem(void)
{
    if (MainApp::t_guiSemaphoreDepth > 0)
        --MainApp::t_guiSemaphoreDepth;
    if (!g_gui_mutex)
        return 1;
    if (OS_SemGive(g_gui_mutex) != 0) {
        std::printf("!!!gui_task release g_gui_mutex error!!!\n");
        return 0;
    }
    // Another thread gets a moment to take the semaphore before this one
    // comes back for it: the GUI thread lets a waiting media-layer thread
    // have it before its next section, and sleeps no more than that (three
    // sleeps a turn only woke the idle loop); other threads pause briefly.
    if (Kit::IsGuiThread()) {
        if (MainApp::t_layerWaiting.load() > 0)
            Kit::TimeLine::Instance().Wait(-1, [] { return MainApp::t_layerWaiting.load() == 0; });
    } else {
        usleep(1);
    }
    return 1;
}

void handleEvent(int timeoutMs)
{
    IDirectFBEventBuffer* buffer = GuiEventBuffer();
    if (!buffer)
        return;
    if (Kit::TimeLine::Instance().Virtual()) {
        if (!WaitOnTimeLine(buffer, timeoutMs))
            return;
    } else {
        const DFBResult waited =
            timeoutMs < 0 ? buffer->WaitForEvent(buffer) : buffer->WaitForEventWithTimeout(buffer, 0, timeoutMs);
        if (waited != DFB_OK)
            return;
    }
    DFBEvent event;
    if (buffer->GetEvent(buffer, &event) != DFB_OK)
        return;
    {
        Kit::NoCollection turn;
        HandleDfbEvent(event);
    }
    if (Kit::GcStressEnabled())
        KitReclaimMemory();
}

void DispatchEvent(Core::Event* event)
{
    MainApp::Root* root = rootObject;
    if (g_IsPowerOn && root && event)
        root->DispatchEvent(event);
}

void UpdateRoot(Root* root)
{
    auto& display = Kit::Display::Instance();
    if (!g_display.FirstFrameDone) {
        g_display.FirstFrameDone = true;
        if (display.Osd()) {
            // Cleared and shown: the video with nothing over it.
            display.ClearOsd();
            Kit::StartPhaseDone("first frame");
        }
        VELK_RenderClient(0, 2);
    }
    if (g_display.Mutex)
        BKNI_AcquireMutex(g_display.Mutex);
    const Kit::Rect drawn = root ? root->Update() : Kit::Rect {};
    if (!drawn.IsEmpty()) {
        g_display.Clip = GrowDirtyRect(drawn);
        g_display.Dirty = true;
        NoteDrawnForChecks(root->GetDrawnRegions());
    }
    // Each area the root drew is shown on its own, one line larger like the
    // whole: the screen between two far changes is not composed again.
    std::vector<DFBRegion>& shown = g_display.Shown;
    shown.clear();
    if (g_display.Dirty && root) {
        for (const Kit::Rect& area : root->GetDrawnRegions()) {
            const Kit::Rect r = GrowDirtyRect(area);
            shown.push_back(DFBRegion {r.Left, r.Top, r.Right - 1, r.Bottom - 1});
        }
    }
    if (g_display.Mutex)
        BKNI_ReleaseMutex(g_display.Mutex);
    if (g_display.Dirty) {
        if (shown.empty()) {
            const Kit::Rect& r = g_display.Clip;
            shown.push_back(DFBRegion {r.Left, r.Top, r.Right - 1, r.Bottom - 1});
        }
        display.PresentEach(shown);
        g_display.Dirty = false;
        VELK_RenderClient(0, 1);
    }
    // The simulated video plane under the display may have changed.
    display.RefreshVideo();
    // The first screen: the end of the first update that showed something
    // the root drew (the first page of first-time setup, the start-up
    // banner).
    static bool firstScreenShown = false;
    if (!firstScreenShown && !shown.empty()) {
        firstScreenShown = true;
        Kit::StartPhaseDone("first screen");
    }
    // The crash handler's symbols are read once the first update is shown,
    // not while it is drawn.
    static bool startUpDone = false;
    if (!startUpDone) {
        startUpDone = true;
        zorn_tavik_start_up_done();
    }
}

void gui_task_entry(void*)
{
    SetUp();
    auto& display = Kit::Display::Instance();
    // A terminate given at any time before, even during the set-up that sets
    // g_ewRunning, ends the loop.
    while (g_ewRunning && !g_terminateRequested) {
        Step(8);
        Kit::TurnBegins();
        if (!RunSection(ReportOsdState) || !RunSection(WaitAndHandleEvent) || !RunSection(RunTimersSignalsAndUpdate))
            continue;
        // The checks a run asked for, once the screen is at rest.
        if (ScreenChecksEnabled())
            RunSection([] { CheckSettledScreen(rootObject.load()); });
        // What a driver (a key script) handed over runs under the semaphore
        // too, so that no media-layer thread is in the middle of its section
        // meanwhile and a scripted run stays the same run every time.
        RunSection([&display] { display.EndTurn(); });
        Kit::TurnEnds();
    }
    TearDown();
}

}  // extern "C"
