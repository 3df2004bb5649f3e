#include "platform/sim/KeyScript.h"

#include "kit/system/ConsoleText.h"
#include "kit/system/TimeLine.h"
#include "platform/sim/RemoteKeys.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Sim {

namespace {

// A number of the script: 0 up to the largest int, so that nothing wraps on
// its way to a key code or a wait.
bool ParseNumber(const std::string& word, long& value)
{
    if (word.empty())
        return false;
    char* end = nullptr;
    errno = 0;
    value = std::strtol(word.c_str(), &end, 0);
    return end && *end == '\0' && errno == 0 && value >= 0 && value <= INT_MAX;
}

// The longest wait a line may ask for: one day of the set's time.
constexpr long kLongestWaitMs = 86400000;

}  // namespace

bool KeyScript::Load(const std::string& path, std::string* error)
{
    // A folder opens like a file but reads nothing, and a FIFO would block:
    // only a regular file that reads to its end is a script.
    std::error_code ignored;
    std::ifstream file;
    if (std::filesystem::is_regular_file(path, ignored))
        file.open(path, std::ios::binary);
    std::stringstream text;
    if (file)
        text << file.rdbuf();
    if (!file.is_open() || file.bad()) {
        if (error)
            *error = "cannot read key script " + path;
        return false;
    }
    Parse(text.str());
    return true;
}

void KeyScript::Parse(const std::string& text)
{
    Lines_.clear();
    std::istringstream input(text);
    std::string raw;
    int number = 0;
    while (std::getline(input, raw)) {
        ++number;
        Line line;
        line.Number = number;
        line.Words.reserve(4);
        // Words are split at white space (the characters a stream skips in
        // the "C" locale), as a stream reads them; a stream per line would
        // cost more than the rest of the line's run.
        const auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
        for (auto at = raw.begin(); at != raw.end();) {
            at = std::find_if_not(at, raw.end(), space);
            const auto end = std::find_if(at, raw.end(), space);
            if (at != end)
                line.Words.emplace_back(at, end);
            at = end;
        }
        if (line.Words.empty() || line.Words.front().front() == '#')
            continue;
        Lines_.push_back(std::move(line));
    }
}

void KeyScript::Sleep(int ms)
{
    // Sleeps on the run's time line until the wait is over, or until Stop()
    // ends it early; nothing wakes in between.
    auto& timeLine = Kit::TimeLine::Instance();
    timeLine.Wait(timeLine.NowMs() + ms, [this] { return Stopping_.load(); });
}

LineResult KeyScript::Execute(const Line& line, const KeyScriptHooks& hooks, std::string& why)
{
    const std::string& verb = line.Words.front();
    const size_t argc = line.Words.size() - 1;
    const auto done = [](bool ok) { return ok ? LineResult::Done : LineResult::Failed; };
    if (verb == "key" && argc == 1) {
        long code = PlatformCodeForName(line.Words[1]);
        if (code < 0 && !ParseNumber(line.Words[1], code)) {
            why = "no key is named " + line.Words[1] + "; tvui --list-keys lists the names";
            return LineResult::Failed;
        }
        if (code < 0 || !hooks.PostKey)
            return LineResult::Failed;
        // A remote key is thrown away when the set sees it late; the script
        // presses it only once the program has handled what came before.
        if (hooks.Settle)
            hooks.Settle();
        return done(hooks.PostKey(static_cast<int>(code), true) && hooks.PostKey(static_cast<int>(code), false));
    }
    if (verb == "wait" && argc == 1) {
        long ms = 0;
        if (!ParseNumber(line.Words[1], ms) || ms < 0 || ms > kLongestWaitMs) {
            why = "a wait is 0 to 86400000 ms";
            return LineResult::Failed;
        }
        if (hooks.Wait)
            hooks.Wait(static_cast<int>(ms));
        else
            Sleep(static_cast<int>(ms));
        return LineResult::Done;
    }
    if (verb == "shot" && argc == 1) {
        if (hooks.Settle)
            hooks.Settle();
        if (hooks.Shot && hooks.Shot(line.Words[1]))
            return LineResult::Done;
        why = "the picture could not be written";
        return LineResult::Failed;
    }
    if (verb == "quit" && argc == 0) {
        if (hooks.Settle)
            hooks.Settle();
        if (hooks.Quit)
            hooks.Quit();
        return LineResult::Done;
    }
    const auto command = hooks.Commands.find(verb);
    if (command == hooks.Commands.end()) {
        const bool known = verb == "key" || verb == "wait" || verb == "shot" || verb == "quit";
        why = known ? "wrong arguments" : "no command is named " + verb;
        return LineResult::Failed;
    }
    const LineResult result = command->second(std::vector<std::string>(line.Words.begin() + 1, line.Words.end()));
    if (result == LineResult::Declined)
        why = "the set does not carry it out now";
    else if (result == LineResult::Failed)
        why = "wrong arguments or a name the set does not know";
    return result;
}

KeyScriptSummary KeyScript::Run(const KeyScriptHooks& hooks)
{
    KeyScriptSummary summary;
    for (const Line& line : Lines_) {
        if (Stopping_)
            break;
        auto text = [&line] {
            std::string words;
            for (const auto& word : line.Words)
                words += (words.empty() ? "" : " ") + word;
            return words;
        };
        if (hooks.LineStarts)
            hooks.LineStarts(line.Number, text());
        std::string why;
        const LineResult result = Execute(line, hooks, why);
        if (result == LineResult::Failed)
            summary.FailedLines.push_back(line.Number);
        if (result != LineResult::Done)
            std::fprintf(stderr, "keyscript: line %d not carried out: %s (%s)\n", line.Number,
                         Kit::ConsoleText(text()).c_str(), Kit::ConsoleText(why).c_str());
        if (line.Words.front() == "quit") {
            summary.Quit = result == LineResult::Done;
            break;
        }
    }
    if (Stopping_)
        summary.Stopped = true;
    return summary;
}

void KeyScript::Start(KeyScriptHooks hooks, std::function<void()> before)
{
    Stopping_ = false;
    Thread_ = std::thread([this, hooks = std::move(hooks), before = std::move(before)] {
        if (before)
            before();
        const KeyScriptSummary summary = Run(hooks);
        if (hooks.Ended)
            hooks.Ended(summary);
    });
}

void KeyScript::Stop()
{
    Stopping_ = true;
    Kit::TimeLine::Instance().Notify();
}

void KeyScript::Join()
{
    if (Thread_.joinable())
        Thread_.join();
}

}  // namespace Sim
