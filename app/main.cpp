// The process entry of the TV's on-screen UI on a development machine: it
// chooses how the screen is shown (window or headless), where the set's files
// live and which key script to play, then runs the set.

#include "app/ControlSurface.h"
#include "app/Options.h"
#include "core/version_vemba.h"
#include "kit/display/Display.h"
#include "kit/system/Paths.h"
#include "platform/sim/RemoteKeys.h"
#include "platform/sim/VideoPicture.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

std::atomic<bool> g_running {true};

void RequestStop(int)
{
    g_running = false;
}

// Until the GUI thread takes over, the loop shows the video picture and
// reports keys.
void RunLoop()
{
    auto& display = Kit::Display::Instance();
    IDirectFBEventBuffer* events = display.Events();
    const bool traceKeys = std::getenv("TVUI_TRACE_KEYS") != nullptr;
    while (g_running) {
        if (events->WaitForEventWithTimeout(events, 0, 100) == DFB_OK) {
            DFBEvent event;
            while (events->GetEvent(events, &event) == DFB_OK) {
                if (event.clazz != DFEC_WINDOW || event.window.type != DWET_KEYDOWN)
                    continue;
                // Keys of a PC keyboard carry a symbol; keys of the remote
                // (and of the key script) carry only the platform code.
                int code = event.window.key_code;
                if (event.window.key_symbol != DIKS_NULL)
                    code = Sim::PlatformCodeForKeyboard(event.window.key_symbol);
                if (code < 0)
                    continue;
                if (traceKeys)
                    std::fprintf(stderr, "key %d\n", code);
            }
        }
        display.RefreshVideo();
        display.EndTurn();
    }
}

}  // namespace

int main(int argc, char** argv)
{
    App::Options options;
    int exitCode = 0;
    if (!App::ParseOptions(argc, argv, options, exitCode))
        return exitCode;

    if (!Kit::MakeDirectories(options.Root)) {
        std::fprintf(stderr, "tvui: cannot create root directory %s\n", options.Root.c_str());
        return 1;
    }
    Kit::SetRootDirectory(options.Root);

    app_buildversion();
    std::fprintf(stderr, "tvui %s\n", buildversion);

    auto& display = Kit::Display::Instance();
    const auto mode = options.Headless ? Kit::Display::Mode::Headless
                      : options.Window ? Kit::Display::Mode::Window
                                       : Kit::Display::Mode::Auto;
    if (!display.Open(mode))
        return 1;
    auto& video = Sim::VideoPicture::Instance();
    video.SetChangedHandler([&display] { display.InvalidateVideo(); });
    display.SetVideoPainter([&display, &video](IDirectFBSurface* target, const DFBRegion& clip) {
        video.Paint(display.Dfb(), target, clip);
    });
    video.Show("2-1 KTVS", 2);

    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);

    App::ControlSurface control;
    if (!options.Keys.empty()) {
        if (!control.Load(options.Keys, options.Shots))
            return 1;
        control.Start([&display] {
            g_running = false;
            display.PostWakeUp();
        });
    }
    RunLoop();
    control.Stop();
    display.Close();
    return 0;
}
