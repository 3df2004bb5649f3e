#pragma once

#include "support/RunProgram.h"
#include "support/TempFolder.h"

#include "core/store/PersistentDataStore.h"
#include "kit/system/Paths.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

namespace TestSupport {

// What a headless run left: its root folder (the set's files), the folder of
// its screenshots, its exit code and its output. Both folders are removed when
// the last copy of the run goes.
struct PlayedRun {
    std::shared_ptr<TempFolder> Folder;
    std::string Root;
    std::string Shots;
    int ExitCode = -1;
    std::string Output;
};

// An integer key of the settings file a run starts with.
struct SettingsKey {
    std::string Key;
    int32_t Value;
};

// A text key of the settings file a run starts with.
struct SettingsText {
    std::string Key;
    std::string Value;
};

// Writes the settings file of a set whose first-time setup is done (with the
// `keys` and `texts` given) under `root`, as the set keeps it, so that a run
// there starts in normal viewing. The root directory is the process's: one
// writer at a time.
inline void WriteSetUpSettings(const std::string& root, const std::vector<SettingsKey>& keys = {},
                               const std::vector<SettingsText>& texts = {})
{
    static std::mutex writing;
    std::lock_guard lock(writing);
    const std::string previous = Kit::RootDirectory();
    Kit::SetRootDirectory(root);
    Kit::MakeDirectories(Kit::ResolvePath("/mnt/nvram"));
    {
        PersistentData::Store store;
        store.Initialize("/mnt/nvram/APP_NVRAM.dat");
        store.PutInteger("SetupStep", 9);
        for (const SettingsKey& key : keys)
            store.PutInteger(key.Key.c_str(), key.Value);
        for (const SettingsText& text : texts)
            if (store.PutString(text.Key, text.Value) != UDSM_OK)
                std::fprintf(stderr, "the set's settings file cannot hold %s\n", text.Key.c_str());
    }
    Kit::SetRootDirectory(previous);
}

// Writes `script` to `keys` and plays it headless on the run's root, its
// screenshots into the run's shots folder; the run keeps the exit code and
// the output. A run that has not ended after `timeoutMs` is killed (exit
// code -1).
inline void PlayOn(PlayedRun& run, const std::string& keys, const std::string& script, int timeoutMs = 600000)
{
    std::ofstream(keys) << script;
    const ProgramResult result = RunProgram(
        BuiltFile("app/tvui"), {"--headless", "--root", run.Root, "--keys", keys, "--shots", run.Shots}, {}, timeoutMs);
    run.ExitCode = result.ExitCode;
    run.Output = result.Output;
}

// Plays a key script headless on a fresh set. With `setUp`, the settings file
// holds "first-time setup done" (and the `keys` and `texts` given), so the
// set starts in normal viewing; without, the set starts in first-time setup
// as a new set does. `prepare`, when given, puts what the run needs into its
// root folder first (a stick of its own, say). A run that has not ended
// after `timeoutMs` is killed (exit code -1). Links with the product library.
inline PlayedRun PlayScript(const std::string& script, bool setUp, const std::string& prefix = "tvui-play-",
                            const std::vector<SettingsKey>& keys = {}, const std::vector<SettingsText>& texts = {},
                            const std::function<void(const std::string& root)>& prepare = nullptr,
                            int timeoutMs = 600000)
{
    PlayedRun run;
    run.Folder = std::make_shared<TempFolder>(prefix);
    const std::string dir = run.Folder->Path();
    run.Root = dir + "/root";
    run.Shots = dir + "/out";
    if (setUp)
        WriteSetUpSettings(run.Root, keys, texts);
    if (prepare)
        prepare(run.Root);
    PlayOn(run, dir + "/play.keys", script, timeoutMs);
    return run;
}

inline PlayedRun PlayOnSetUpSet(const std::string& script, const std::string& prefix = "tvui-play-")
{
    return PlayScript(script, true, prefix);
}

// Plays a key script on the set an earlier run left, as the set starts again
// after a power cut: the same root with its files, screenshots in a folder
// of their own. The folders go with the last copy of either run.
inline PlayedRun PlayAgain(const PlayedRun& before, const std::string& script)
{
    PlayedRun run;
    run.Folder = before.Folder;
    run.Root = before.Root;
    static int restarts = 0;
    const std::string name = "again-" + std::to_string(++restarts);
    run.Shots = run.Folder->Path() + "/" + name;
    PlayOn(run, run.Folder->Path() + "/" + name + ".keys", script);
    return run;
}

// True when `text` (a run's output, a report, a file) holds `part`.
inline bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// The `texts` reports of a run's output, in order, each from its "texts:"
// line to the next report.
inline std::vector<std::string> TextsReports(const std::string& output)
{
    std::vector<std::string> reports;
    for (size_t at = output.find("texts: "); at != std::string::npos; at = output.find("texts: ", at + 1)) {
        const size_t end = output.find("texts: ", at + 1);
        reports.push_back(output.substr(at, end == std::string::npos ? std::string::npos : end - at));
    }
    return reports;
}

// The items of a run's report number `which` (0 the first) of one kind:
// `report` names the report ("values", "texts"), `item` its lines ("value: ",
// "text: "); each item without that prefix, followed by a line feed.
inline std::string ReportItems(const std::string& output, const std::string& report, const std::string& item, int which)
{
    std::istringstream lines(output);
    std::string items;
    int seen = -1;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(report + ": ", 0) == 0)
            ++seen;
        else if (seen == which && line.rfind(item, 0) == 0)
            items += line.substr(item.size()) + "\n";
        else if (seen > which)
            break;
    }
    return items;
}

// The whole text of a file of the run's root; empty when it is missing.
inline std::string FileText(const PlayedRun& run, const std::string& path)
{
    std::ifstream file(run.Root + path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The simulated TV's settings file of a run.
inline std::string TvSettings(const PlayedRun& run)
{
    return FileText(run, "/mnt/persistent/velk/settings.dat");
}

// The line of the simulated TV's settings file that holds `key`
// ("value KEY …"); empty when there is none.
inline std::string SettingLine(const PlayedRun& run, const std::string& key)
{
    std::istringstream file(TvSettings(run));
    std::string line;
    while (std::getline(file, line))
        if (line.rfind("value " + key + " ", 0) == 0)
            return line;
    return {};
}

// A set in normal viewing shows the banner of its start-up tune for six
// seconds once the event agent offers the acquisition (after a second); a
// script that needs a quiet screen begins with this wait.
inline constexpr const char* StartUpSettled = "wait 8000\n";

// The keys that take a new set through first-time setup with its first
// choices: language, time zone, daylight saving, tuner 1, antenna, and EXIT
// on the scan question (setup done, no scan).
inline constexpr const char* FirstTimeSetupKeys =
    "wait 1000\nkey OK\nwait 500\nkey DOWN\nkey DOWN\nkey OK\nwait 500\nkey OK\nwait 500\nkey OK\nwait 500\nkey "
    "OK\nwait 500\nkey EXIT\nwait 1000\n";

// The keys that choose a screen-saver colour on the colour pad, opened as
// the screen-saver menu opens it: RIGHT `steps` times from the focused cell
// (a new set's is row 0, column 6; RIGHT goes round a row's end to the next
// row's first cell), then OK.
inline std::string ChooseColour(int steps)
{
    std::string keys = "open NonMenuSystem::ColorPad\nwait 500\n";
    for (int step = 0; step < steps; ++step)
        keys += "key RIGHT\n";
    return keys + "key OK\nwait 500\n";
}

// The keys of FirstTimeSetupKeys with menu language `language` chosen on
// the language page, whose rows are in the order the settings key
// "Language" numbers them (0 English, 1 Spanish, 2 French).
inline std::string FirstTimeSetupKeysIn(int32_t language)
{
    const std::string keys = FirstTimeSetupKeys;
    const std::string pageUp = "wait 1000\n";
    std::string downs;
    for (int32_t down = 0; down < language; ++down)
        downs += "key DOWN\nwait 300\n";
    return pageUp + downs + keys.substr(pageUp.size());
}

// The rows of the main menu's Media page, in order.
enum class MediaRow { Recordings, Video, Photo, Music };

// The keys that open one of the Media page's lists from normal viewing, as a
// viewer does: MENU, down to Media (the sixth item), OK, down to the row, OK.
// With one stick in, its list opens at once (its root folder).
inline std::string MediaListKeys(MediaRow row)
{
    std::string keys = "key MENU\nwait 1000\n";
    for (int i = 0; i < 5; ++i)
        keys += "key DOWN\nwait 400\n";
    keys += "key OK\nwait 600\n";
    for (int i = 0; i < static_cast<int>(row); ++i)
        keys += "key DOWN\nwait 400\n";
    return keys + "key OK\nwait 2500\n";
}

}  // namespace TestSupport
