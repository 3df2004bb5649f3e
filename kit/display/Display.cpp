#include "kit/display/Display.h"

#include "kit/display/PngWriter.h"
#include "kit/system/TimeLine.h"

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <netdb.h>
#include <string>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace Kit {

namespace {

// A user event of this type carries nothing; the loop drops it after waking.
constexpr unsigned int kWakeUpType = 0x57414B45;
// Posted into the window's own buffer to make the forwarder look at its stop
// flag; never forwarded.
constexpr unsigned int kStopForwardingType = 0x53544F50;

bool Check(DFBResult result, const char* call)
{
    if (result == DFB_OK)
        return true;
    std::fprintf(stderr, "Display: %s failed: %s\n", call, DirectFBErrorString(result));
    return false;
}

// Connects to the X server named by $DISPLAY (":N", "unix:N" or "host:N").
bool ConnectX11(const std::string& display)
{
    const auto colon = display.rfind(':');
    if (colon == std::string::npos)
        return false;
    const std::string host = display.substr(0, colon);
    const int number = std::atoi(display.c_str() + colon + 1);
    int fd = -1;
    if (host.empty() || host == "unix") {
        fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0)
            return false;
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof(address.sun_path), "/tmp/.X11-unix/X%d", number);
        const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
        ::close(fd);
        return ok;
    }
    addrinfo hints {};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string port = std::to_string(6000 + number);
    if (::getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0)
        return false;
    bool ok = false;
    for (addrinfo* a = found; a && !ok; a = a->ai_next) {
        fd = ::socket(a->ai_family, a->ai_socktype, a->ai_protocol);
        if (fd < 0)
            continue;
        ok = ::connect(fd, a->ai_addr, a->ai_addrlen) == 0;
        ::close(fd);
    }
    ::freeaddrinfo(found);
    return ok;
}

// DirectFB blocks the fatal signals in the thread that creates it and in the
// threads started later; the crash handler must still see them.
void UnblockFatalSignals()
{
    sigset_t set;
    sigemptyset(&set);
    for (int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGINT, SIGTERM, SIGQUIT})
        sigaddset(&set, signal);
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

}  // namespace

Display& Display::Instance()
{
    static Display display;
    return display;
}

bool Display::HaveUsableX11()
{
    const char* display = std::getenv("DISPLAY");
    return display && *display && ConnectX11(display);
}

bool Display::Open(Mode mode)
{
    if (Dfb_)
        return true;
    Headless_ = mode == Mode::Headless || (mode == Mode::Auto && !HaveUsableX11());
    if (mode == Mode::Window && !HaveUsableX11()) {
        std::fprintf(stderr, "Display: no X server answers on DISPLAY; running headless\n");
        Headless_ = true;
    }

    // DirectFB reads its options from DFBARGS before anything else; without
    // these it prints a banner and the command line at start-up.
    // Handing it a command line of our own also keeps it from reading and
    // echoing the process's.
    setenv("DFBARGS", "quiet,no-banner", 0);
    static char program[] = "tvui";
    static char* arguments[] = {program, nullptr};
    int argumentCount = 1;
    char** argumentVector = arguments;
    if (!Check(DirectFBInit(&argumentCount, &argumentVector), "DirectFBInit"))
        return false;
    // The system must be chosen before DirectFBCreate: a failed create ends the process.
    DirectFBSetOption("system", Headless_ ? "dummy" : "x11");
    DirectFBSetOption("mode", "960x540");
    DirectFBSetOption("no-banner", nullptr);
    DirectFBSetOption("quiet", nullptr);
    DirectFBSetOption("no-cursor", nullptr);
    DirectFBSetOption("no-sighandler", nullptr);
    DirectFBSetOption("disable-module", "gl");
    DirectFBSetOption("disable-module", "gles2");
    // DirectFB times its copy routines at start-up and keeps the quickest of
    // that moment, so on a busy machine two runs may copy every frame
    // differently; the C library's memcpy is the quickest here and makes
    // every run the same (and the start-up shorter).
    DirectFBSetOption("memcpy", "libc");
    if (!Check(DirectFBCreate(&Dfb_), "DirectFBCreate")) {
        Dfb_ = nullptr;
        return false;
    }
    UnblockFatalSignals();

    if (!Check(Dfb_->GetDisplayLayer(Dfb_, DLID_PRIMARY, &Layer_), "GetDisplayLayer"))
        return false;
    Layer_->SetCooperativeLevel(Layer_, DLSCL_SHARED);

    DFBWindowDescription window {};
    window.flags = static_cast<DFBWindowDescriptionFlags>(DWDESC_CAPS | DWDESC_WIDTH | DWDESC_HEIGHT | DWDESC_POSX |
                                                          DWDESC_POSY | DWDESC_PIXELFORMAT);
    window.caps = DWCAPS_NODECORATION;
    window.width = Width;
    window.height = Height;
    window.posx = 0;
    window.posy = 0;
    window.pixelformat = DSPF_ARGB;
    if (!Check(Layer_->CreateWindow(Layer_, &window, &Window_), "CreateWindow"))
        return false;
    Window_->GetID(Window_, &WindowId_);
    Window_->GetSurface(Window_, &WindowSurface_);
    Window_->SetOpacity(Window_, 0xFF);
    Window_->RequestFocus(Window_);
    // Every flip would otherwise queue an update event behind the keys.
    Window_->DisableEvents(Window_, DWET_UPDATE);

    DFBSurfaceDescription osd {};
    osd.flags = static_cast<DFBSurfaceDescriptionFlags>(DSDESC_WIDTH | DSDESC_HEIGHT | DSDESC_PIXELFORMAT);
    osd.width = Width;
    osd.height = Height;
    osd.pixelformat = DSPF_ARGB;
    if (!Check(Dfb_->CreateSurface(Dfb_, &osd, &Osd_), "CreateSurface"))
        return false;
    Osd_->Clear(Osd_, 0, 0, 0, 0);
    Composer_.Forget();
    VideoChanged_ = true;
    RefreshVideo();
    // Keys go to the focused window; a window can take the focus only once it
    // is visible, so ask after the first picture is up.
    Check(Window_->RequestFocus(Window_), "RequestFocus");
    return true;
}

Display::~Display()
{
    EndForwarder();
}

void Display::EndForwarder()
{
    Forwarding_ = false;
    if (!Forwarder_.joinable())
        return;
    // The forwarder sleeps in its buffer until an event comes: the stop event
    // wakes it, and as an event stays queued it is not lost when the thread
    // has not started waiting yet.
    DFBEvent stop;
    std::memset(&stop, 0, sizeof(stop));
    stop.clazz = DFEC_USER;
    stop.user.type = kStopForwardingType;
    if (WindowEvents_->PostEvent(WindowEvents_, &stop) != DFB_OK) {
        // The buffer takes nothing more (DirectFB is going away at exit): the
        // thread cannot be woken and ends with the process.
        std::fprintf(stderr, "Display: cannot wake the window-event forwarder; leaving it\n");
        Forwarder_.detach();
        return;
    }
    Forwarder_.join();
}

void Display::StopForwarding()
{
    EndForwarder();
    if (WindowEvents_)
        WindowEvents_->Release(WindowEvents_);
    WindowEvents_ = nullptr;
}

void Display::Close()
{
    if (!Dfb_)
        return;
    StopForwarding();
    if (Osd_)
        Osd_->Release(Osd_);
    if (WindowSurface_)
        WindowSurface_->Release(WindowSurface_);
    if (Window_)
        Window_->Release(Window_);
    if (Layer_)
        Layer_->Release(Layer_);
    Dfb_->Release(Dfb_);
    Events_ = nullptr;  // the GUI owns and releases its buffer
    Osd_ = nullptr;
    WindowSurface_ = nullptr;
    Window_ = nullptr;
    Layer_ = nullptr;
    Dfb_ = nullptr;
}

void Display::SetKeyTranslator(KeyTranslator translator)
{
    Translator_ = std::move(translator);
}

bool Display::AttachEventBuffer(IDirectFBEventBuffer* buffer)
{
    if (!Window_ || !buffer)
        return false;
    // A GUI started again (a new pass of the process) attaches its new
    // buffer: the forwarding to the old one ends first.
    StopForwarding();
    if (!Check(Window_->CreateEventBuffer(Window_, &WindowEvents_), "CreateEventBuffer"))
        return false;
    Events_ = buffer;
    // A window without an event buffer of its own gets no keys: ask for the
    // focus again now that it has one.
    Window_->RequestFocus(Window_);
    Forwarding_ = true;
    Forwarder_ = std::thread([this] { ForwardWindowEvents(); });
    return true;
}

// The window's own events pass through here on their way to the GUI: keys of
// a PC keyboard become the remote's keys, everything else passes unchanged.
void Display::ForwardWindowEvents()
{
    // It sleeps until the window has an event: an idle set never wakes here.
    while (Forwarding_) {
        if (WindowEvents_->WaitForEvent(WindowEvents_) != DFB_OK)
            continue;
        DFBEvent event;
        while (WindowEvents_->GetEvent(WindowEvents_, &event) == DFB_OK) {
            if (event.clazz == DFEC_USER && event.user.type == kStopForwardingType)
                continue;
            if (event.clazz == DFEC_WINDOW && (event.window.type == DWET_KEYDOWN || event.window.type == DWET_KEYUP) &&
                event.window.key_symbol != DIKS_NULL) {
                const int code = Translator_ ? Translator_(event.window) : -1;
                if (code < 0)
                    continue;
                event.window.key_code = code;
                event.window.key_symbol = DIKS_NULL;
                event.window.key_id = DIKI_UNKNOWN;
            }
            IDirectFBEventBuffer* events = Events_.load();
            events->PostEvent(events, &event);
        }
    }
}

bool Display::WaitForTurns(std::chrono::steady_clock::time_point deadline, const std::function<bool()>& done)
{
    std::unique_lock lock(TurnLock_);
    return TurnEnded_.wait_until(lock, deadline, done);
}

bool Display::WaitUntilRunning(int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    return WaitForTurns(deadline, [this] { return Events_.load() && Turns() > 0; });
}

void Display::SetVideoPainter(VideoPainter painter)
{
    std::lock_guard lock(PresentLock_);
    Painter_ = std::move(painter);
    VideoChanged_ = true;
}

namespace {

// A surface's pixels for as long as it stays locked.
class LockedPixels {
public:
    LockedPixels(IDirectFBSurface* surface, DFBSurfaceLockFlags flags) : Surface_(surface)
    {
        if (Surface_->Lock(Surface_, flags, &Pixels_.Data, &Pixels_.Pitch) != DFB_OK)
            Surface_ = nullptr;
    }
    ~LockedPixels()
    {
        if (Surface_)
            Surface_->Unlock(Surface_);
    }
    LockedPixels(const LockedPixels&) = delete;
    LockedPixels& operator=(const LockedPixels&) = delete;
    bool IsValid() const { return Surface_ != nullptr; }
    OsdComposer::Pixels Pixels() const { return Pixels_; }

private:
    IDirectFBSurface* Surface_;
    OsdComposer::Pixels Pixels_;
};

const DFBRegion kWholeScreen {0, 0, Display::Width - 1, Display::Height - 1};

}  // namespace

void Display::PaintVideo(const DFBRegion& region)
{
    IDirectFBSurface* target = WindowSurface_;
    target->SetClip(target, &region);
    if (Painter_) {
        Painter_(target, region);
    } else {
        target->SetColor(target, 0, 0, 0, 0xFF);
        target->FillRectangle(target, region.x1, region.y1, region.x2 - region.x1 + 1, region.y2 - region.y1 + 1);
    }
    target->SetClip(target, nullptr);
}

void Display::Compose(const DFBRegion& region)
{
    PaintVideo(region);
    {
        LockedPixels osd(Osd_, DSLF_READ);
        LockedPixels target(WindowSurface_, static_cast<DFBSurfaceLockFlags>(DSLF_READ | DSLF_WRITE));
        if (osd.IsValid() && target.IsValid())
            Composer_.LayOver(target.Pixels(), osd.Pixels(), region);
    }
    WindowSurface_->Flip(WindowSurface_, &region, DSFLIP_NONE);
}

void Display::ComposeNewVideo(const std::vector<DFBRegion>& osdChanged)
{
    PaintVideo(kWholeScreen);
    {
        LockedPixels osd(Osd_, DSLF_READ);
        LockedPixels target(WindowSurface_, static_cast<DFBSurfaceLockFlags>(DSLF_READ | DSLF_WRITE));
        if (osd.IsValid() && target.IsValid())
            Composer_.LayOverNewVideo(target.Pixels(), osd.Pixels(), osdChanged);
    }
    WindowSurface_->Flip(WindowSurface_, &kWholeScreen, DSFLIP_NONE);
}

void Display::Present(const DFBRegion& region)
{
    PresentEach({region});
}

void Display::PresentEach(const std::vector<DFBRegion>& regions)
{
    if (!Dfb_)
        return;
    std::lock_guard lock(PresentLock_);
    if (VideoChanged_.exchange(false)) {
        ComposeNewVideo(regions);
        return;
    }
    for (const DFBRegion& region : regions)
        Compose(region);
}

void Display::ClearOsd()
{
    if (!Dfb_)
        return;
    std::lock_guard lock(PresentLock_);
    Osd_->Clear(Osd_, 0, 0, 0, 0);
    Composer_.Forget();
    VideoChanged_ = false;
    ComposeNewVideo({});
}

void Display::RefreshVideo()
{
    if (!Dfb_ || !VideoChanged_.load())
        return;
    std::lock_guard lock(PresentLock_);
    VideoChanged_ = false;
    ComposeNewVideo({});
}

bool Display::SaveScreenshot(const std::string& path, bool osdOnly)
{
    if (!Dfb_)
        return false;
    std::lock_guard lock(PresentLock_);
    IDirectFBSurface* surface = osdOnly ? Osd_ : WindowSurface_;
    void* pixels = nullptr;
    int pitch = 0;
    if (!Check(surface->Lock(surface, DSLF_READ, &pixels, &pitch), "Lock"))
        return false;
    const bool ok = WritePngFromArgb(path, pixels, Width, Height, pitch, osdOnly);
    surface->Unlock(surface);
    if (!ok)
        std::fprintf(stderr, "Display: cannot write screenshot %s\n", path.c_str());
    return ok;
}

bool Display::PostKey(int platformCode, bool down)
{
    IDirectFBEventBuffer* events = Events_.load();
    if (!events)
        return false;
    DFBEvent event;
    std::memset(&event, 0, sizeof(event));
    event.clazz = DFEC_WINDOW;
    event.window.type = down ? DWET_KEYDOWN : DWET_KEYUP;
    event.window.window_id = WindowId_;
    event.window.key_code = platformCode;
    event.window.key_symbol = DIKS_NULL;
    event.window.key_id = DIKI_UNKNOWN;
    event.window.timestamp = TimeLine::Instance().WallNow();
    const bool posted = events->PostEvent(events, &event) == DFB_OK;
    TimeLine::Instance().Notify();
    return posted;
}

void Display::PostWakeUp()
{
    IDirectFBEventBuffer* events = Events_.load();
    if (!events)
        return;
    DFBEvent event;
    std::memset(&event, 0, sizeof(event));
    event.clazz = DFEC_USER;
    event.user.type = kWakeUpType;
    events->PostEvent(events, &event);
    TimeLine::Instance().Notify();
}

void Display::RunOnGuiThread(std::function<void()> task)
{
    {
        std::lock_guard lock(TasksLock_);
        Tasks_.push_back(std::move(task));
    }
    PostWakeUp();
}

void Display::EndTurn()
{
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard lock(TasksLock_);
        tasks.swap(Tasks_);
    }
    for (auto& task : tasks)
        task();
    {
        std::lock_guard lock(TurnLock_);
        Turns_.fetch_add(1);
    }
    TurnEnded_.notify_all();
}

bool Display::Settle(int timeoutMs)
{
    IDirectFBEventBuffer* events = Events_.load();
    if (!events)
        return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // Once the queue is empty, the turn that took its last event has started
    // at most one turn after the current count. Two more wake-ups let two
    // further turns run without waiting, so when the count has grown by two,
    // that turn - its timers, signals and screen update - is over. The GUI
    // takes one event a turn, so the queue is seen empty at a turn's end;
    // the waits sleep until then.
    PostWakeUp();
    if (!WaitForTurns(deadline, [events] { return events->HasEvent(events) != DFB_OK; }))
        return false;
    const unsigned long seen = Turns();
    PostWakeUp();
    PostWakeUp();
    return WaitForTurns(deadline, [this, seen] { return Turns() >= seen + 2; });
}

}  // namespace Kit

// DirectFB keeps a few process-lifetime allocations of its own that the leak
// checker of sanitizer builds would report at exit.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdirectfb\nleak:libfusion\nleak:libdirect\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
