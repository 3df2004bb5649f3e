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

bool KeyScript::Execute(const Line& line, const KeyScriptHooks& hooks)
{
    const std::string& verb = line.Words.front();
    const size_t argc = line.Words.size() - 1;
    if (verb == "key" && argc == 1) {
        long code = PlatformCodeForName(line.Words[1]);
        if (code < 0 && !ParseNumber(line.Words[1], code))
            return false;
        if (code < 0 || !hooks.PostKey)
            return false;
        // A remote key is thrown away when the set sees it late; the script
        // presses it only once the program has handled what came before.
        if (hooks.Settle)
            hooks.Settle();
        return hooks.PostKey(static_cast<int>(code), true) && hooks.PostKey(static_cast<int>(code), false);
    }
    if (verb == "wait" && argc == 1) {
        long ms = 0;
        if (!ParseNumber(line.Words[1], ms) || ms < 0 || ms > kLongestWaitMs)
            return false;
        if (hooks.Wait)
            hooks.Wait(static_cast<int>(ms));
        else
            Sleep(static_cast<int>(ms));
        return true;
    }
    if (verb == "shot" && argc == 1) {
        if (hooks.Settle)
            hooks.Settle();
        return hooks.Shot && hooks.Shot(line.Words[1]);
    }
    if (verb == "quit" && argc == 0) {
        if (hooks.Settle)
            hooks.Settle();
        if (hooks.Quit)
            hooks.Quit();
        return true;
    }
    const auto command = hooks.Commands.find(verb);
    if (command != hooks.Commands.end())
        return command->second(std::vector<std::string>(line.Words.begin() + 1, line.Words.end()));
    return false;
}

int KeyScript::Run(const KeyScriptHooks& hooks)
{
    int failures = 0;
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
        if (!Execute(line, hooks)) {
            ++failures;
            std::fprintf(stderr, "keyscript: line %d not carried out: %s\n", line.Number,
                         Kit::ConsoleText(text()).c_str());
        }
        if (line.Words.front() == "quit")
            break;
    }
    return failures;
}

void KeyScript::Start(KeyScriptHooks hooks, std::function<void()> before)
{
    Stopping_ = false;
    Thread_ = std::thread([this, hooks = std::move(hooks), before = std::move(before)] {
        if (before)
            before();
        Run(hooks);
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
