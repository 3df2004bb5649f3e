// A viewer's random walks played by the real program, headless on virtual
// time, with its checks of the screen at rest on (--check): long scripts of
// the remote's and the front panel's keys alone, with time passing between
// them, and nothing else a viewer could not do (no form opened by name, no
// event of the set's own); a stick may be plugged in at the start. Each walk
// must end with exit code 0, without any breach of the checks, without a
// sanitizer report and with every thread of the program stopped: a breach in
// a walk is a fault a viewer can meet.
//
//   keyscript_walk PROGRAM WALKS SEED JOBS LOG
//
// Walk n comes from SEED + n, so a failure is played again by the same
// arguments. A walk starts on a fresh set in first-time setup and either
// walks there, or first sets the set up by keys (a language, antenna or
// cable, a channel scan) and then walks; some let days pass first (the
// two-digit dates of a month), some start recording or timeshift by keys.
// What each failing walk printed, and its script, go to LOG; the last line
// on standard output is the result.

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

class Walker {
public:
    Walker(uint32_t seed, const std::vector<std::string>& keys) : Random_(seed), Keys_(keys) {}

    std::string Script()
    {
        std::string script;
        if (Between(0, 3) == 0)
            script += "media insert usba\n";
        // One walk in five stays in the first-time setup of a new set.
        if (Between(0, 4) != 0)
            script += SetUp();
        // Days pass before the walk: the dates of the second and third week
        // of the month take two digits.
        if (Between(0, 5) == 0)
            for (int day = Between(8, 12); day > 0; --day)
                script += "wait 86400000\n";
        // A recording (RECORD) or timeshift (its key, OK on the question,
        // then PAUSE) started on live TV.
        if (const int start = Between(0, 5); start == 0)
            script += "key RECORD\nwait " + std::to_string(Between(500, 4000)) + "\n";
        else if (start == 1)
            script += "key FUNC1\nwait 1000\nkey OK\nwait " + std::to_string(Between(1000, 8000)) +
                      "\nkey PAUSE\nwait 1000\n";
        const int keys = Between(40, 180);
        for (int n = 0; n < keys; ++n)
            script += "key " + Key() + "\n" + Wait();
        return script + "quit\n";
    }

private:
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(Random_); }
    template <typename T>
    const T& Pick(const std::vector<T>& from)
    {
        return from[static_cast<size_t>(Between(0, static_cast<int>(from.size()) - 1))];
    }

    // First-time setup by keys: a language, a time zone, a tuner on antenna
    // or cable, then the scan (its end left by EXIT or OK) or none.
    std::string SetUp()
    {
        std::string keys = "wait 1000\n";
        for (int down = Between(0, 2); down > 0; --down)
            keys += "key DOWN\nwait 300\n";
        keys += "key OK\nwait 500\n";
        for (int down = Between(0, 3); down > 0; --down)
            keys += "key DOWN\n";
        keys += "key OK\nwait 500\nkey OK\nwait 500\nkey OK\nwait 500\n";
        keys += Between(0, 1) ? "key DOWN\nkey OK\nwait 500\n" : "key OK\nwait 500\n";
        if (Between(0, 5) == 0)
            return keys + "key EXIT\nwait 1000\n";
        return keys + "key OK\nwait " + std::to_string(Between(8000, 30000)) + "\nkey " +
               (Between(0, 1) ? "EXIT" : "OK") + "\nwait 2000\n";
    }

    // A key as a viewer's hand goes: mostly the arrows, OK, EXIT, MENU and
    // the keys that open the set's own screens, else any key of the remote
    // or the front panel.
    std::string Key()
    {
        static const std::vector<std::string> common = {"UP",    "DOWN",  "LEFT",   "RIGHT", "OK",   "OK",
                                                        "UP",    "DOWN",  "EXIT",   "MENU",  "BACK", "INFO",
                                                        "GUIDE", "QUICK", "RECORD", "PAUSE", "PLAY", "STOP"};
        if (Between(0, 99) < 65) {
            const std::string& key = Pick(common);
            if (std::find(Keys_.begin(), Keys_.end(), key) != Keys_.end())
                return key;
        }
        return Pick(Keys_);
    }

    std::string Wait()
    {
        const int kind = Between(0, 99);
        if (kind < 70)
            return "wait " + std::to_string(Between(50, 1500)) + "\n";
        if (kind < 92)
            return "wait " + std::to_string(Between(1500, 20000)) + "\n";
        return "wait " + std::to_string(Between(20000, 150000)) + "\n";
    }

    std::mt19937 Random_;
    const std::vector<std::string>& Keys_;
};

// What is wrong with a run, or empty.
std::string Fault(const TestSupport::ProgramResult& result)
{
    if (result.ExitCode == -1)
        return "did not end in time";
    if (const std::string breaches = TestSupport::CheckBreaches(result.Output); !breaches.empty())
        return breaches.substr(0, breaches.find('\n'));
    if (result.ExitCode != 0)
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
        std::fprintf(stderr, "usage: keyscript_walk PROGRAM WALKS SEED JOBS LOG\n");
        return 2;
    }
    const std::string program = argv[1];
    const int walks = std::atoi(argv[2]);
    const uint32_t seed = static_cast<uint32_t>(std::strtoul(argv[3], nullptr, 10));
    const int jobs = std::max(1, std::atoi(argv[4]));
    const std::string logPath = argv[5];

    const std::vector<std::string> keys = FirstWords(TestSupport::RunProgram(program, {"--list-keys"}).Output);
    if (keys.empty()) {
        std::fprintf(stderr, "keyscript_walk: %s lists no keys\n", program.c_str());
        return 2;
    }

    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/tvui-keywalk-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        std::fprintf(stderr, "keyscript_walk: cannot make a temporary folder\n");
        return 2;
    }
    const std::string folder = pattern;

    std::ofstream log(logPath);
    std::mutex logLock;
    std::atomic<int> next {0};
    std::atomic<int> passed {0};
    std::atomic<int> failed {0};
    std::vector<std::thread> workers;
    for (int j = 0; j < jobs; ++j)
        workers.emplace_back([&] {
            for (int n = next++; n < walks; n = next++) {
                Walker walker(seed + static_cast<uint32_t>(n), keys);
                const std::string script = walker.Script();
                const std::string dir = folder + "/" + std::to_string(n);
                std::filesystem::create_directories(dir);
                std::ofstream(dir + "/walk.keys") << script;
                const auto result = TestSupport::RunProgram(
                    program, {"--headless", "--check", "--root", dir + "/root", "--keys", dir + "/walk.keys"}, {},
                    300000);
                const std::string fault = Fault(result);
                std::error_code ignored;
                std::filesystem::remove_all(dir, ignored);
                std::lock_guard lock(logLock);
                if (fault.empty()) {
                    ++passed;
                    log << "walk " << n << ": passed" << std::endl;
                    continue;
                }
                ++failed;
                log << "walk " << n << " (seed " << seed + static_cast<uint32_t>(n) << "): " << fault
                    << "\n---- script\n"
                    << script << "---- output\n"
                    << result.Output << "\n----\n";
                log.flush();
                std::fprintf(stderr, "keyscript_walk: walk %d: %s (see %s)\n", n, fault.c_str(), logPath.c_str());
            }
        });
    for (auto& worker : workers)
        worker.join();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::printf("walks: %d passed, %d failed\n", passed.load(), failed.load());
    return failed == 0 ? 0 : 1;
}
