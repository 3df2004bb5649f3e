#pragma once

#include "platform/sim/KeyScript.h"

#include <functional>
#include <string>
#include <vector>

namespace App {

// Every key reaches the set's receiver first, which notes it. While the set
// is dark its UI takes no key; the power button (remote or front panel) wakes
// it through the platform instead. True when `platformCode` was such a press
// and has been handed to the platform.
bool WakesTheSet(int platformCode, bool down);

// Plays the key script given on the command line against the running program:
// keys go into the main window's event queue like the remote's, screenshots
// are taken of what the viewer sees once the program has settled.
class ControlSurface {
public:
    // Returns false when the script cannot be read.
    bool Load(const std::string& scriptPath, const std::string& shotsDirectory);
    void Start(std::function<void()> quit);
    void Stop();
    // The numbers of the lines that failed (see Sim::LineResult), once Stop()
    // has returned.
    const std::vector<int>& FailedLines() const { return Summary_.FailedLines; }

    // Lets other parts add script commands ("command", "event", ...).
    Sim::KeyScriptHooks& Hooks() { return Hooks_; }

private:
    Sim::LineResult OpenByName(const std::vector<std::string>& args);
    Sim::LineResult PlayFile(const std::vector<std::string>& args);

    Sim::KeyScript Script_;
    Sim::KeyScriptHooks Hooks_;
    std::string Shots_;
    Sim::KeyScriptSummary Summary_;
    bool Loaded_ = false;
};

}  // namespace App
