#pragma once

#include <directfb.h>

#include "kit/display/OsdComposer.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Kit {

// The screen of the set: one DirectFB main window of 960 x 540 that carries the
// keys, an off-screen ARGB surface for the on-screen display (the "application
// surface" the GUI draws into), and below it the video plane, whose picture is
// painted by whoever plays the video (the simulated TV). Presenting a rectangle
// composes video and OSD there and shows it, as the set's hardware mixer would.
class Display {
public:
    static constexpr int Width = 960;
    static constexpr int Height = 540;

    enum class Mode { Auto, Headless, Window };

    // Paints the video plane for the area `clip` of `target` (a surface of the
    // whole screen). Called on the GUI thread.
    using VideoPainter = std::function<void(IDirectFBSurface* target, const DFBRegion& clip)>;

    static Display& Instance();

    // True when an X server answers on $DISPLAY.
    static bool HaveUsableX11();

    // Brings DirectFB up (dummy system when headless, x11 otherwise), creates the
    // main window and the OSD surface. Returns false and prints a line naming the
    // failing call when DirectFB cannot start.
    bool Open(Mode mode);
    void Close();
    bool IsOpen() const { return Dfb_ != nullptr; }
    bool IsHeadless() const { return Headless_; }

    IDirectFB* Dfb() const { return Dfb_; }
    IDirectFBWindow* Window() const { return Window_; }
    // Keys of a PC keyboard (in a window) are turned into the remote's codes
    // before the GUI sees them; the translator answers the platform code for a
    // keyboard event, or -1 to drop it.
    using KeyTranslator = std::function<int(const DFBWindowEvent& event)>;
    void SetKeyTranslator(KeyTranslator translator);

    // Sends the main window's events into the GUI's event buffer, so that the
    // window's keys and the events other threads post arrive in one queue.
    // Returns false when there is no main window.
    bool AttachEventBuffer(IDirectFBEventBuffer* buffer);
    IDirectFBEventBuffer* Events() const { return Events_.load(); }
    // Waits until the GUI has attached its event buffer and finished a turn.
    bool WaitUntilRunning(int timeoutMs);
    IDirectFBSurface* Osd() const { return Osd_; }
    DFBWindowID WindowId() const { return WindowId_; }

    void SetVideoPainter(VideoPainter painter);
    // Asks for the whole screen to be composed again on the next Present or
    // RefreshVideo, e.g. after a channel change. Safe from any thread.
    void InvalidateVideo() { VideoChanged_.store(true); }

    // Composes video and OSD inside the region (inclusive corners) and shows it.
    void Present(const DFBRegion& region);
    // The same for several regions at once, each composed and shown apart.
    void PresentEach(const std::vector<DFBRegion>& regions);
    // Presents the whole screen when the video plane changed since the last time.
    void RefreshVideo();
    // Clears the OSD to transparent black and shows the screen: the video
    // alone, with nothing of the OSD to lay over it.
    void ClearOsd();

    // Writes what the viewer sees as a PNG. With osdOnly the OSD surface is
    // written with its alpha instead.
    bool SaveScreenshot(const std::string& path, bool osdOnly = false);

    // Injects a key press or release into the window's event queue, exactly as
    // a key of the remote would arrive. `platformCode` is the remote's code.
    bool PostKey(int platformCode, bool down);

    // Wakes the GUI loop with an event that carries nothing.
    void PostWakeUp();

    // Runs `task` on the GUI thread at the end of its next turn (for a driver
    // that reads GUI objects, which only the GUI thread may touch).
    void RunOnGuiThread(std::function<void()> task);

    // The GUI loop calls EndTurn() after each complete pass; a driver outside
    // the GUI thread uses Settle() to wait until the loop has handled all that
    // was posted before the call (or until timeoutMs passed).
    // EndTurn also runs what RunOnGuiThread handed over since the last turn.
    void EndTurn();
    unsigned long Turns() const { return Turns_.load(); }
    bool Settle(int timeoutMs = 5000);

private:
    Display() = default;
    // A display never closed still stops its forwarding thread.
    ~Display();
    // Paints the video inside `region` of the window's surface.
    void PaintVideo(const DFBRegion& region);
    // The OSD changed inside `region`: video and OSD are composed there.
    void Compose(const DFBRegion& region);
    // The video changed: it is painted whole and the OSD laid over it only
    // where the OSD holds something or changed (`osdChanged`).
    void ComposeNewVideo(const std::vector<DFBRegion>& osdChanged);
    void ForwardWindowEvents();
    // Ends the forwarding of the window's events and releases their buffer.
    void StopForwarding();
    // Ends the forwarding thread: wakes it with a stop event and waits for it.
    void EndForwarder();
    // Sleeps until `done` holds at the end of a GUI turn (or at once); false
    // at the deadline.
    bool WaitForTurns(std::chrono::steady_clock::time_point deadline, const std::function<bool()>& done);

    IDirectFB* Dfb_ = nullptr;
    IDirectFBDisplayLayer* Layer_ = nullptr;
    IDirectFBWindow* Window_ = nullptr;
    IDirectFBSurface* WindowSurface_ = nullptr;
    IDirectFBSurface* Osd_ = nullptr;
    std::atomic<IDirectFBEventBuffer*> Events_ {nullptr};
    DFBWindowID WindowId_ = 0;
    bool Headless_ = true;
    std::mutex PresentLock_;
    VideoPainter Painter_;
    std::atomic<bool> VideoChanged_ {true};
    OsdComposer Composer_ {Height};
    std::atomic<unsigned long> Turns_ {0};
    std::mutex TurnLock_;
    std::condition_variable TurnEnded_;
    std::mutex TasksLock_;
    std::vector<std::function<void()>> Tasks_;
    IDirectFBEventBuffer* WindowEvents_ = nullptr;
    KeyTranslator Translator_;
    std::thread Forwarder_;
    std::atomic<bool> Forwarding_ {false};
};

}  // namespace Kit
