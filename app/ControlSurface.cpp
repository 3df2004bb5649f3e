#include "app/ControlSurface.h"

#include "kit/display/Display.h"
#include "kit/system/Paths.h"
#include "platform/sim/ScriptCommands.h"
#include "platform/sim/Simulation.h"

#include <cstdio>

namespace App {

bool WakesTheSet(int platformCode, bool down)
{
    if ((platformCode != 2 && platformCode != 255) || !Sim::InStandby())
        return false;
    if (down)
        Sim::WakeUp(1);
    return true;
}

bool ControlSurface::Load(const std::string& scriptPath, const std::string& shotsDirectory)
{
    std::string error;
    if (!Script_.Load(scriptPath, &error)) {
        std::fprintf(stderr, "tvui: %s\n", error.c_str());
        return false;
    }
    Shots_ = shotsDirectory;
    Loaded_ = true;
    return true;
}

void ControlSurface::Start(std::function<void()> quit)
{
    if (!Loaded_)
        return;
    auto& display = Kit::Display::Instance();
    Hooks_.PostKey = [&display](int code, bool down) { return WakesTheSet(code, down) || display.PostKey(code, down); };
    Hooks_.Settle = [&display] {
        if (!display.Settle())
            std::fprintf(stderr, "keyscript: the program did not settle in time\n");
    };
    Hooks_.Shot = [this, &display](const std::string& file) {
        const std::string path = file.find('/') == std::string::npos ? Shots_ + "/" + file : file;
        if (file.find('/') == std::string::npos)
            Kit::MakeDirectories(Shots_);
        const bool ok = display.SaveScreenshot(path);
        if (ok)
            std::fprintf(stderr, "keyscript: wrote %s\n", path.c_str());
        return ok;
    };
    Hooks_.Quit = std::move(quit);
    Sim::AddScriptCommands(Hooks_);
    // The script starts once the GUI runs: keys sent earlier would be lost.
    Script_.Start(Hooks_, [&display] {
        if (!display.WaitUntilRunning(30000))
            std::fprintf(stderr, "keyscript: the GUI did not start\n");
    });
}

void ControlSurface::Stop()
{
    Script_.Stop();
    Script_.Join();
}

}  // namespace App
