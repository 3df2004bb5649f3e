// A short fuzz pass of the key-script reader and everything it drives: random
// scripts (keys, waits, forms, opens of real and made-up class names, events
// and commands with random payloads, standby and wake-up storms, timers,
// video windows, held keys, media plugged and pulled, sample files played)
// are played by the real program, headless on
// virtual time, with its checks of the screen at rest on (--check). Each run
// must end with exit code 0, without a sanitizer report, without a breach of
// the checks (the keys not with the top form, a text not drawn whole), and
// with every thread of the program stopped. A breach that comes once an
// `open` line has played (a form opened by name over what the script left,
// which a viewer's keys would have cleared first) is listed in LOG apart
// and fails nothing. The checks also fail a run on a line the program cannot
// take: the only such lines a script holds are its `open` lines of names that
// are no form registered by name, and a run whose failed lines are all such
// lines passes; a line the set declines (a form it does not open now) fails
// nothing.
//
//   keyscript_fuzz PROGRAM SCRIPTS SEED JOBS LOG
//
// The scripts come from SEED (script n from SEED + n), so a failure is
// played again by the same arguments. Four scripts in five start on a set
// whose first-time setup is done, where the forms a script opens are open to
// it; every fifth starts on a fresh set, in first-time setup. What each
// failing run printed, and its script, go to LOG; the last line on standard
// output is the result.

#include "support/PlaySetUpSet.h"
#include "support/RunProgram.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line.find(' ') == std::string::npos)
            lines.push_back(line);
    return lines;
}

// The first word of every line (the names of --list-keys).
std::vector<std::string> FirstWords(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string word;
        if (fields >> word)
            words.push_back(word);
    }
    return words;
}

class Generator {
public:
    Generator(uint32_t seed, const std::vector<std::string>& keys, const std::vector<std::string>& forms)
        : Random_(seed), Keys_(keys), Forms_(forms)
    {}

    std::string Script()
    {
        std::string script;
        const int lines = Between(10, 60);
        for (int n = 0; n < lines; ++n)
            script += Line() + "\n";
        return script + "quit\n";
    }

private:
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(Random_); }
    template <typename T>
    const T& Pick(const std::vector<T>& from)
    {
        return from[static_cast<size_t>(Between(0, static_cast<int>(from.size()) - 1))];
    }
    std::string Bytes(int most)
    {
        std::string bytes;
        const int count = Between(0, most);
        char hex[4];
        for (int i = 0; i < count; ++i) {
            std::snprintf(hex, sizeof hex, " %02x", Between(0, 255));
            bytes += hex;
        }
        return bytes;
    }

    std::string Line()
    {
        static const std::vector<std::string> junk = {
            "NoSuch::Form", "NonMenuSystem::", "::", "Kit::XObject", "MainApp::Root", "NonMenuSystem::NonMenuSystem"};
        static const std::vector<std::string> held = {"MUTE", "OK", "INFO"};
        // Files of the sample stick, and one it does not have.
        static const std::vector<std::string> played = {"usba/Music/01-first-light.wav",
                                                        "usba/Music/03-untagged.wav",
                                                        "usba/Videos/02-clip-b.mp4",
                                                        "usba/Videos/03-broken.mp4",
                                                        "usba/Photos/02-green.jpg",
                                                        "usba/Photos/More/06-grey.png",
                                                        "usba/Music/none.wav"};
        // System manager commands, without the terminate (2) that ends the run early.
        static const std::vector<int> commands = {3, 4, 7, 8, 12, 15, 16, 17, 20, 21};
        const int kind = Between(0, 99);
        if (kind < 45)
            return "key " + Pick(Keys_);
        if (kind < 60)
            return "wait " + std::to_string(Between(0, 3) == 0 ? Between(0, 20000) : Between(0, 1500));
        if (kind < 64)
            return "forms";
        if (kind < 72)
            return "open " + (Between(0, 4) == 0 ? Pick(junk) : Pick(Forms_)) + " " + std::to_string(Between(0, 12));
        if (kind < 78)
            return "event " + std::to_string(Between(0, 160)) + Bytes(48);
        if (kind < 82)
            return "command " + std::to_string(Pick(commands)) + Bytes(16);
        if (kind < 86)
            return Between(0, 1) ? "standby" : "wakeup";
        if (kind < 88)
            return "play " + Pick(played);
        if (kind < 89)
            return std::string("media ") + (Between(0, 1) ? "insert " : "remove ") + (Between(0, 1) ? "usba" : "usbb");
        if (kind < 92)
            return "timer " + std::to_string(Between(0, 31)) + " " + std::to_string(Between(0, 5)) + " " +
                   std::to_string(Between(1, 10)) + " " + std::to_string(Between(1, 12)) + " " +
                   std::to_string(Between(1, 3));
        if (kind < 95)
            return "videowindow " + std::to_string(Between(0, 960)) + " " + std::to_string(Between(0, 540)) + " " +
                   std::to_string(Between(0, 960)) + " " + std::to_string(Between(0, 540));
        if (kind < 98)
            return (Between(0, 1) ? "hold " : "release ") + Pick(held);
        return "key " + std::to_string(Between(0, 300));
    }

    std::mt19937 Random_;
    const std::vector<std::string>& Keys_;
    const std::vector<std::string>& Forms_;
};

// What is wrong with a run, or empty.
// The number of the script's first `open` line (counted from 1), or 0.
int FirstOpenLine(const std::string& script)
{
    int number = 0;
    for (size_t at = 0; at < script.size();) {
        ++number;
        if (script.compare(at, 5, "open ") == 0)
            return number;
        const size_t end = script.find('\n', at);
        at = end == std::string::npos ? script.size() : end + 1;
    }
    return 0;
}

// Whether every breach of the checks in `breaches` (one a line) came at or
// after the script's first `open` line: from there on the screen holds a
// form opened by name over whatever the script left, where a viewer's keys
// would have cleared the screen first, and forms together that no keys bring
// together. Those states are the script's arrangement; their breaches are
// listed apart and fail nothing.
bool OnlyArrangedBreaches(const std::string& breaches, int firstOpen)
{
    if (breaches.empty() || firstOpen == 0)
        return false;
    for (size_t at = 0; at < breaches.size();) {
        const size_t end = breaches.find('\n', at);
        const std::string line = breaches.substr(at, end - at);
        const size_t cause = line.find("(script line ");
        if (cause == std::string::npos || std::atoi(line.c_str() + cause + 13) < firstOpen)
            return false;
        at = end == std::string::npos ? breaches.size() : end + 1;
    }
    return true;
}

// The script's line `number` (counted from 1).
std::string ScriptLine(const std::string& script, int number)
{
    std::istringstream in(script);
    std::string line;
    for (int n = 0; n < number && std::getline(in, line); ++n) {
    }
    return line;
}

// The lines the run reports as failed with the checks on ("keyscript: --check:
// lines 4, 9 not carried out; ..."); empty when none did.
std::vector<int> FailedLines(const std::string& output)
{
    std::vector<int> numbers;
    const size_t at = output.find("keyscript: --check: line");
    if (at == std::string::npos)
        return numbers;
    std::istringstream words(output.substr(at + 24, output.find(" not carried out", at) - at - 24));
    std::string word;
    while (words >> word)
        if (const int number = std::atoi(word.c_str()); number > 0)
            numbers.push_back(number);
    return numbers;
}

// A failed line that the generator did not write to be refused, or empty:
// the only lines of its scripts the program may refuse as lines it cannot
// take are `open` lines of names that are no form registered by name (those
// of `forms`). Every other line is well formed; the set may decline one (a
// form it does not open now, a file the stick does not hold), which fails
// nothing.
std::string UnexpectedFailure(const std::string& output, const std::string& script,
                              const std::vector<std::string>& forms)
{
    for (const int number : FailedLines(output)) {
        const std::string line = ScriptLine(script, number);
        std::istringstream words(line);
        std::string verb;
        std::string name;
        words >> verb >> name;
        if (verb != "open" || std::find(forms.begin(), forms.end(), name) != forms.end())
            return "line " + std::to_string(number) + " failed: " + line;
    }
    return {};
}

std::string Fault(const TestSupport::ProgramResult& result, const std::string& script,
                  const std::vector<std::string>& forms)
{
    if (result.ExitCode == -1)
        return "did not end in time";
    const std::string breaches = TestSupport::CheckBreaches(result.Output);
    const bool arranged = OnlyArrangedBreaches(breaches, FirstOpenLine(script));
    if (!breaches.empty() && !arranged)
        return breaches.substr(0, breaches.find('\n'));
    if (const std::string unexpected = UnexpectedFailure(result.Output, script, forms); !unexpected.empty())
        return unexpected;
    // The checks end a run with a breach, or with an `open` line of a name
    // that is no form, by exit code 1.
    const bool refused = !FailedLines(result.Output).empty();
    if (result.ExitCode != 0 && !((arranged || refused) && result.ExitCode == 1))
        return "exit code " + std::to_string(result.ExitCode);
    for (const char* sign : {"Sanitizer", "runtime error:", "threads did not stop"})
        if (result.Output.find(sign) != std::string::npos)
            return std::string("printed \"") + sign + "\"";
    return {};
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: keyscript_fuzz PROGRAM SCRIPTS SEED JOBS LOG\n");
        return 2;
    }
    const std::string program = argv[1];
    const int scripts = std::atoi(argv[2]);
    const uint32_t seed = static_cast<uint32_t>(std::strtoul(argv[3], nullptr, 10));
    const int jobs = std::max(1, std::atoi(argv[4]));
    const std::string logPath = argv[5];

    const std::vector<std::string> keys = FirstWords(TestSupport::RunProgram(program, {"--list-keys"}).Output);
    const std::vector<std::string> forms = Lines(TestSupport::RunProgram(program, {"--list-forms"}).Output);
    if (keys.empty() || forms.empty()) {
        std::fprintf(stderr, "keyscript_fuzz: %s lists no keys or forms\n", program.c_str());
        return 2;
    }

    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/tvui-keyfuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        std::fprintf(stderr, "keyscript_fuzz: cannot make a temporary folder\n");
        return 2;
    }
    const std::string folder = pattern;

    std::ofstream log(logPath);
    std::mutex logLock;
    std::atomic<int> next {0};
    std::atomic<int> passed {0};
    std::atomic<int> failed {0};
    std::atomic<int> arranged {0};
    std::vector<std::thread> workers;
    for (int j = 0; j < jobs; ++j)
        workers.emplace_back([&] {
            for (int n = next++; n < scripts; n = next++) {
                Generator generator(seed + static_cast<uint32_t>(n), keys, forms);
                const std::string script = generator.Script();
                const std::string dir = folder + "/" + std::to_string(n);
                std::filesystem::create_directories(dir);
                std::ofstream(dir + "/fuzz.keys") << script;
                const bool setUp = n % 5 != 0;
                if (setUp)
                    TestSupport::WriteSetUpSettings(dir + "/root");
                const auto result = TestSupport::RunProgram(
                    program, {"--headless", "--check", "--root", dir + "/root", "--keys", dir + "/fuzz.keys"}, {},
                    120000);
                const std::string fault = Fault(result, script, forms);
                std::error_code ignored;
                std::filesystem::remove_all(dir, ignored);
                std::lock_guard lock(logLock);
                if (fault.empty()) {
                    ++passed;
                    log << "script " << n << ": passed\n";
                    if (const std::string breaches = TestSupport::CheckBreaches(result.Output); !breaches.empty()) {
                        ++arranged;
                        log << "script " << n << " (seed " << seed + static_cast<uint32_t>(n)
                            << "): breaches once a form was opened by name:\n"
                            << breaches;
                    }
                    continue;
                }
                ++failed;
                log << "script " << n << " (seed " << seed + static_cast<uint32_t>(n)
                    << (setUp ? ", set-up set" : ", fresh set") << "): " << fault << "\n---- script\n"
                    << script << "---- output\n"
                    << result.Output << "\n----\n";
                log.flush();
                std::fprintf(stderr, "keyscript_fuzz: script %d: %s (see %s)\n", n, fault.c_str(), logPath.c_str());
            }
        });
    for (auto& worker : workers)
        worker.join();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    if (arranged > 0)
        std::printf("key scripts: %d with breaches only once a form was opened by name (listed in %s)\n",
                    arranged.load(), logPath.c_str());
    std::printf("key scripts: %d passed, %d failed\n", passed.load(), failed.load());
    return failed == 0 ? 0 : 1;
}
