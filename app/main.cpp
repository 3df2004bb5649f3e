// The process entry of the TV's on-screen UI on a development machine: it
// chooses how the screen is shown (window or headless), where the set's files
// live and which key script to play, then runs the set's own process driver
// over the simulated TV.

#include "app/ControlSurface.h"
#include "app/Options.h"
#include "core/events/ProcessState.h"
#include "kit/display/Display.h"
#include "kit/runtime/Clock.h"
#include "kit/system/Paths.h"
#include "kit/system/StartTrace.h"
#include "kit/system/TimeLine.h"
#include "kit/views/TextFit.h"
#include "platform/db/CrashRecord.h"
#include "platform/sim/RemoteKeys.h"
#include "platform/sim/ServicePort.h"
#include "platform/sim/Simulation.h"
#include "platform/sim/VideoPicture.h"
#include "root/driver/GuiTask.h"
#include "root/driver/ScreenChecks.h"
#include "root/driver/backtrace.h"
#include "root/driver/main_vemba.h"
#include "root/mainapp/Root.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <semaphore.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#ifndef TVUI_DEFAULT_DATA_DIR
#define TVUI_DEFAULT_DATA_DIR "data"
#endif
#ifndef TVUI_INSTALL_DATA_DIR
#define TVUI_INSTALL_DATA_DIR ""
#endif

namespace {

sem_t g_stopRequest;

void RequestStop(int)
{
    sem_post(&g_stopRequest);  // async-signal-safe; the stopper thread does the rest
}

std::string DataDirectory(const std::string& chosen)
{
    return chosen.empty() ? std::string(TVUI_DEFAULT_DATA_DIR) : chosen;
}

// The folder with the program's font: next to the executable, one level up
// (the build tree keeps the executable in app/), or the install prefix's
// share/tvui. Empty when none has it.
std::string FindResourceDirectory()
{
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    std::vector<std::filesystem::path> candidates;
    if (!error) {
        candidates.push_back(executable.parent_path());
        candidates.push_back(executable.parent_path().parent_path());
    }
    if (*TVUI_INSTALL_DATA_DIR)
        candidates.emplace_back(TVUI_INSTALL_DATA_DIR);
    for (const auto& candidate : candidates)
        if (access((candidate / MainApp::FontFile).c_str(), R_OK) == 0)
            return candidate.string();
    return {};
}

// Ends the run the way the system manager does. The GUI loop notices it on
// its next turn; on wall time it is kept awake meanwhile so that it does not
// sit out an idle wait first (on virtual time the stop ends every wait with a
// deadline at once, and extra turns would only cost).
void EndRun(Kit::Display& display)
{
    if (Kit::TimeLine::Instance().Virtual()) {
        Sim::Quit();
        return;
    }
    std::atomic<bool> done {false};
    std::thread waker([&] {
        while (!done) {
            display.PostWakeUp();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    Sim::Quit();
    done = true;
    waker.join();
}

// The kit's clock reads the run's time line (virtual in scripted headless runs).
class TimeLineClock : public Kit::Clock {
public:
    int64_t NowMs() override { return Kit::TimeLine::Instance().NowMs(); }
};

// A scripted headless run plays on virtual time unless asked otherwise; a
// window stays on wall time.
bool UsesVirtualTime(const App::Options& options)
{
    if (options.Keys.empty() || options.RealTime || options.Window)
        return false;
    return options.Headless || !Kit::Display::HaveUsableX11();
}

// A run on virtual time starts at one fixed moment (2 June 2013, 19:00), so
// that what the set shows does not depend on the day it is played.
constexpr int64_t kVirtualEpoch = 1370199600;

// The names a script's `key` line takes, from the remote's key table: name,
// the keyboard key that presses it in a window, and a colour key's colour.
void ListKeys()
{
    for (const auto& button : Sim::RemoteButtons()) {
        const char* keyboard = *button.KeyboardLabel ? button.KeyboardLabel : "-";
        if (button.Colour)
            std::printf("%-16s %-10s %s colour key\n", button.Name, keyboard, button.Colour);
        else
            std::printf("%-16s %s\n", button.Name, keyboard);
    }
}

// The form classes a script's `open` line reaches: those registered by name.
void ListForms()
{
    MainApp::RegisterClassesByName();
    std::vector<std::string> names;
    for (const Kit::Class* form : MainApp::FormClassesByName())
        names.emplace_back(form->Name);
    std::sort(names.begin(), names.end());
    for (const auto& name : names)
        std::printf("%s\n", name.c_str());
}

}  // namespace

int main(int argc, char** argv)
{
    // Console lines come out as they are printed, as on the set's serial console.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // Ctrl-C and termination end the run the way the system manager does,
    // whenever they come: one given before the run starts is kept until the
    // stopper thread carries it out.
    sem_init(&g_stopRequest, 0, 0);
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    // The set keeps its clock in local time; the middleware and the UI both
    // count it as UTC.
    setenv("TZ", "UTC0", 1);
    tzset();
    App::Options options;
    int exitCode = 0;
    if (!App::ParseOptions(argc, argv, options, exitCode))
        return exitCode;
    if (options.ListKeys || options.ListForms) {
        if (options.ListKeys)
            ListKeys();
        if (options.ListForms)
            ListForms();
        return 0;
    }

    Kit::StartPhaseDone("main");
    const std::string resources = FindResourceDirectory();
    if (resources.empty()) {
        std::fprintf(stderr,
                     "tvui: cannot start: the font %s is neither next to the program nor installed "
                     "(bash scripts/setup provides it)\n",
                     MainApp::FontFile);
        return 1;
    }
    Kit::SetResourceDirectory(resources);

    const bool virtualTime = UsesVirtualTime(options);
    static TimeLineClock timeLineClock;
    if (virtualTime) {
        auto& timeLine = Kit::TimeLine::Instance();
        timeLine.StartVirtual(kVirtualEpoch);
        timeLine.Join("main");
        Kit::SetClock(&timeLineClock);
    }

    if (!Kit::MakeDirectories(options.Root)) {
        std::fprintf(stderr, "tvui: cannot create root directory %s\n", options.Root.c_str());
        return 1;
    }
    // The root is the set's own: reached through a link (it, or a folder
    // above it), it is taken where the link leads, once, so that the files
    // inside it, which refuse any link on their way, open as they do under a
    // plain folder. Links inside the root stay refused.
    if (char* resolved = ::realpath(options.Root.c_str(), nullptr)) {
        Kit::SetRootDirectory(resolved);
        std::free(resolved);
    } else {
        std::fprintf(stderr, "tvui: cannot resolve root directory %s; using it as given\n", options.Root.c_str());
        Kit::SetRootDirectory(options.Root);
    }
    // The crash handler is armed once the options are read (so that --help
    // prints the help only) and before the display or any thread; a crash is
    // recorded under the root chosen now, so nothing is written before the
    // root is known.
    std::printf("***************************************************************\n");
    std::printf("Signal back trace was armed with the define: SIGBACKTRACE\n");
    std::printf("***************************************************************\n");
    zorn_tavik_arm_backtrace();
    Sim::PrepareCrashRecord();
    // The set's non-volatile storage is always there on the set itself.
    Kit::MakeDirectories(Kit::ResolvePath("/mnt/nvram"));
    // The service serial port is a pseudo-terminal whose output goes to a log.
    Sim::ServicePort::Start();
    Sim::SetDataDirectory(DataDirectory(options.Data));

    auto& display = Kit::Display::Instance();
    const auto mode = options.Headless || virtualTime ? Kit::Display::Mode::Headless
                      : options.Window                ? Kit::Display::Mode::Window
                                                      : Kit::Display::Mode::Auto;
    if (!display.Open(mode))
        return 1;
    Kit::StartPhaseDone("directfb");
    // A run that asks for the checks says which texts do not fit their boxes
    // as they are drawn, once each, and checks the screen at rest.
    if (options.Check) {
        Views::SetClippedTextReporter([](const std::string& line) { std::printf("%s\n", line.c_str()); });
        MainApp::EnableScreenChecks();
    }
    g_dfb = display.Dfb();
    display.SetKeyTranslator([](const DFBWindowEvent& event) {
        const int code = Sim::PlatformCodeForKeyboard(event.key_symbol);
        return App::WakesTheSet(code, event.type == DWET_KEYDOWN) ? -1 : Sim::PassedKeyCode(code);
    });
    auto& video = Sim::VideoPicture::Instance();
    video.SetChangedHandler([&display] { display.InvalidateVideo(); });
    display.SetVideoPainter([&display, &video](IDirectFBSurface* target, const DFBRegion& clip) {
        video.Paint(display.Dfb(), target, clip);
    });

    App::ControlSurface control;
    if (!options.Keys.empty() && !control.Load(options.Keys, options.Shots))
        return 1;

    std::atomic<bool> runEnded {false};
    std::thread stopper([&display, &runEnded] {
        while (sem_wait(&g_stopRequest) != 0) {
        }
        if (!runEnded)
            EndRun(display);
    });

    if (!options.Keys.empty())
        control.Start([&display] { EndRun(display); });
    else if (display.IsHeadless())
        std::printf("tvui: headless without a key script: no key reaches the set; it runs until Ctrl-C "
                    "(--keys FILE plays one)\n");
    int result = MainApp::VembaMain();
    // A breach of the checks fails the run (each was printed as it was found).
    if (result == 0 && MainApp::ScreenCheckBreaches() > 0)
        result = 1;
    Kit::TimeLine::Instance().Leave();
    // The stopper ends before what it uses goes; a signal from now on only
    // posts the semaphore.
    runEnded = true;
    sem_post(&g_stopRequest);
    stopper.join();
    control.Stop();
    // With the checks on, a script line that failed (a typo, an unknown
    // name) fails the run too: a checked run proves only what it played.
    if (const std::vector<int>& failed = control.FailedLines(); options.Check && !failed.empty()) {
        std::string numbers;
        for (const int number : failed)
            numbers += (numbers.empty() ? "" : ", ") + std::to_string(number);
        std::fprintf(stderr, "keyscript: --check: %s %s not carried out; the run fails\n",
                     failed.size() == 1 ? "line" : "lines", numbers.c_str());
        if (result == 0)
            result = 1;
    }
    Sim::Shutdown();
    display.Close();
    return result;
}
