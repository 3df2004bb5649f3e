#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace Sim {

// How a script line went. A line the set declines is well formed but not
// carried out in the state the set is in (a form it does not open now, a file
// the stick does not hold); a failed line is one the script reader cannot
// take (an unknown command or name, wrong arguments) or one that could not be
// done (a screenshot not written).
enum class LineResult { Done, Declined, Failed };

// What a script's run came to: the numbers of its failed lines, and whether
// it ended at `quit` or was stopped early.
struct KeyScriptSummary {
    std::vector<int> FailedLines;
    bool Quit = false;
    bool Stopped = false;
};

// What a key script does to the running program. Each hook is called on the
// script's own thread.
struct KeyScriptHooks {
    std::function<bool(int platformCode, bool down)> PostKey;
    // Returns once the program has handled everything sent so far.
    std::function<void()> Settle;
    // Lets `ms` milliseconds of the run pass (when unset: sleeps in real time).
    std::function<void(int ms)> Wait;
    std::function<bool(const std::string& file)> Shot;
    std::function<void()> Quit;
    // Told the number and text of each line before it runs (when set).
    std::function<void(int number, const std::string& text)> LineStarts;
    // Further commands ("command", "event", "standby", ...) by name; the
    // handler gets the words after the name.
    std::map<std::string, std::function<LineResult(const std::vector<std::string>& args)>> Commands;
    // Told how a run on the script's own thread (Start) went, once it is over.
    std::function<void(const KeyScriptSummary& summary)> Ended;
};

// A key script drives the program the way a viewer and the set's platform would:
//   key NAME | key CODE     press and release a remote button (by name or platform code)
//   wait MS                 let MS milliseconds pass
//   shot FILE.png           screenshot of what the viewer sees
//   quit                    end the program
// Blank lines and lines starting with "#" are ignored.
class KeyScript {
public:
    struct Line {
        int Number = 0;
        std::vector<std::string> Words;
    };

    // Reads a script; false with a message when the file cannot be read.
    bool Load(const std::string& path, std::string* error);
    void Parse(const std::string& text);
    const std::vector<Line>& Lines() const { return Lines_; }

    // Runs the script to its end (or its `quit`) on the calling thread. Every
    // line not carried out is reported on stderr with its number and why.
    KeyScriptSummary Run(const KeyScriptHooks& hooks);

    // Runs it on a thread of its own, after `before` returned; Stop() makes a
    // waiting script end early.
    void Start(KeyScriptHooks hooks, std::function<void()> before = {});
    void Stop();
    void Join();

private:
    LineResult Execute(const Line& line, const KeyScriptHooks& hooks, std::string& why);
    void Sleep(int ms);

    std::vector<Line> Lines_;
    std::thread Thread_;
    std::atomic<bool> Stopping_ {false};
};

}  // namespace Sim
