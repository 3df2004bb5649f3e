// Whole runs of the program that check how a key script's run ends and what
// it prints: every thread stops at `quit` whatever the last line was, nothing
// outlives the run, an over-long wait is refused, the key trace keeps PIN
// digits secret, the lists of key names and form classes the program prints
// are what its script reader takes, the memory line says what it holds, and
// a breach of the checks (--check) fails the run with one line.

#include "support/PlaySetUpSet.h"

#include "platform/sim/KeyScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace TestSupport;

// A run that ended as it should: exit code 0 (which the sanitizers' reports
// change), every thread stopped.
void ExpectCleanEnd(const PlayedRun& run)
{
    EXPECT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_EQ(run.Output.find("threads did not stop"), std::string::npos) << run.Output;
    EXPECT_EQ(run.Output.find("Sanitizer"), std::string::npos) << run.Output;
    EXPECT_NE(run.Output.find("(APP:main(): Stopped)"), std::string::npos) << run.Output;
}

// The front panel's Menu button makes the GUI thread sleep for a moment on
// the run's time line; a `quit` right after it still stops that thread.
TEST(ScriptRunEnd, QuitRightAfterThePanelMenuButtonStopsEveryThread)
{
    ExpectCleanEnd(PlayOnSetUpSet("wait 1000\nkey PANEL_MENU\nquit\n", "tvui-panelquit-"));
    ExpectCleanEnd(PlayScript("wait 800\nkey PANEL_MENU\nquit\n", false, "tvui-panelquit-"));
}

// A time-setting dialog taken off the screen while its time-out is still
// armed is freed when the run ends, however soon after it ends.
TEST(ScriptRunEnd, AReplacedTimeSettingDialogDoesNotOutliveTheRun)
{
    ExpectCleanEnd(PlayScript(std::string(FirstTimeSetupKeys) +
                                  "open NonMenuSystem::TimeSettingDialog\nkey 7\nkey FUNC4\nkey 1\n"
                                  "open NonMenuSystem::DateTimeDialog\nquit\n",
                              false, "tvui-timeleak-"));
}

// A run on wall time (`--real-time`), as in a window: the middleware's events,
// the media layer's threads (the folder read, the media probe's tag reads)
// and the GUI thread hand over to one another as they come. The run ends
// clean, under the thread sanitizer too; what it shows depends on the
// machine's timing and is not asserted.
TEST(ScriptRunEnd, ARunOnWallTimeThroughMenusAndMediaEndsClean)
{
    TempFolder folder("tvui-realtime-");
    const std::string root = folder.Path() + "/root";
    // Set up as first-time setup leaves a set: setup's keys on wall time
    // could outrun a loaded machine.
    WriteSetUpSettings(root);
    const std::string keys = folder.Path() + "/play.keys";
    std::ofstream(keys)
        << "wait 1500\nkey VOLUME_UP\nwait 300\nkey MENU\nwait 800\nkey DOWN\nkey EXIT\nwait 300\n"
        << MediaListKeys(MediaRow::Music)
        << "key OK\nwait 2000\nkey DOWN\nwait 1000\nkey EXIT\nwait 300\nkey CHANNEL_UP\nwait 800\nquit\n";
    const ProgramResult result =
        RunProgram(BuiltFile("app/tvui"), {"--headless", "--check", "--real-time", "--root", root, "--keys", keys});
    PlayedRun run;
    run.ExitCode = result.ExitCode;
    run.Output = result.Output;
    EXPECT_EQ(CheckBreaches(run.Output), "");
    ExpectCleanEnd(run);
}

// The media probe, a program of its own, starts in every build (under the
// thread sanitizer too, whose runtime writes a file of its own as it starts)
// and reads the tags the music list shows for the sample stick's first song.
TEST(ScriptRunEnd, TheMediaProbeStartsAndReadsTheTagsTheMusicListShows)
{
    const PlayedRun run = PlayScript(std::string(FirstTimeSetupKeys) + StartUpSettled + MediaListKeys(MediaRow::Music) +
                                         "key OK\nwait 3000\ntexts\nquit\n",
                                     false, "tvui-probe-");
    ExpectCleanEnd(run);
    const std::string texts = ReportItems(run.Output, "texts", "text: ", 0);
    EXPECT_TRUE(Contains(texts, "\"Artist: The Sample Band\"")) << texts;
    EXPECT_TRUE(Contains(texts, "\"Album: Test Pattern\"")) << texts;
}

// The runs play with the checks on, under which a line the script reader
// cannot take fails the run at its end.
TEST(ScriptRunEnd, AWaitLongerThanOneDayIsReportedAndSkipped)
{
    const PlayedRun run = PlayOnSetUpSet("wait 86400001\nwait 2147483647\nforms\nquit\n", "tvui-longwait-");
    EXPECT_EQ(run.ExitCode, 1) << run.Output;
    EXPECT_NE(run.Output.find("(APP:main(): Stopped)"), std::string::npos) << run.Output;
    EXPECT_NE(run.Output.find("keyscript: line 1 not carried out: wait 86400001"), std::string::npos) << run.Output;
    EXPECT_NE(run.Output.find("keyscript: line 2 not carried out: wait 2147483647"), std::string::npos) << run.Output;
    EXPECT_NE(run.Output.find("forms: "), std::string::npos) << run.Output;
}

// With the key trace on, every key a PIN entry takes is shown as '*' (its
// digits, and its other keys too); digits elsewhere are shown as they are.
TEST(ScriptRunEnd, TheKeyTraceMasksTheKeysOfAPinEntry)
{
    setenv("TVUI_TRACE_KEYS", "1", 1);
    const PlayedRun run =
        PlayOnSetUpSet(std::string(StartUpSettled) + "open NonMenuSystem::EnterPinDialog\nforms\nkey 3\nkey 9\nkey 4\n"
                                                     "key EXIT\nwait 500\nkey 8\nquit\n",
                       "tvui-pintrace-");
    unsetenv("TVUI_TRACE_KEYS");
    ExpectCleanEnd(run);
    ASSERT_NE(FormsReport(run.Output, 0).find("NonMenuSystem::EnterPinDialog"), std::string::npos) << run.Output;
    EXPECT_EQ(run.Output.find("key 12 -> 13"), std::string::npos) << run.Output;  // the 3
    EXPECT_EQ(run.Output.find("key 18 -> 19"), std::string::npos) << run.Output;  // the 9
    EXPECT_EQ(run.Output.find("key 13 -> 14"), std::string::npos) << run.Output;  // the 4
    size_t masked = 0;
    for (size_t at = run.Output.find("key * -> *"); at != std::string::npos; at = run.Output.find("key * -> *", at + 1))
        ++masked;
    EXPECT_EQ(masked, 4u) << run.Output;                                          // 3, 9, 4 and EXIT
    EXPECT_EQ(run.Output.find("key 25 -> "), std::string::npos) << run.Output;    // EXIT
    EXPECT_NE(run.Output.find("key 17 -> 18"), std::string::npos) << run.Output;  // the 8, after the dialog
}

// Every name `tvui --list-keys` prints is one a script's `key` line takes,
// and the colour keys are named by colour.
// A call sign far longer than the banner's box, on the channel the set
// starts on: with the checks on, the banner's cut text fails the run with
// one line, once however often the banner is drawn; without them nothing is
// checked. The simulated TV's line-up names its channels, which no key can
// change: the run's own copy of data/ does.
TEST(ScriptChecks, ABreachFailsTheRunWithOneLineAndWithoutTheChecksNothingIsChecked)
{
    TempFolder folder("tvui-checks-");
    const std::string data = folder.Path() + "/data";
    std::filesystem::copy(std::string(std::getenv("TVUI_SOURCE_DIR")) + "/data", data,
                          std::filesystem::copy_options::recursive);
    std::stringstream read;
    read << std::ifstream(data + "/lineup.txt").rdbuf();
    std::string lineup = read.str();
    const std::string channel = "channel air 2 1 28 KCBS-HD ";
    const std::string longName = "KCBS-HD-LOS-ANGELES-BROADCASTING";
    ASSERT_NE(lineup.find(channel), std::string::npos);
    lineup.replace(lineup.find(channel), channel.size(), "channel air 2 1 28 " + longName + " ");
    std::ofstream(data + "/lineup.txt") << lineup;
    const std::string keys = folder.Path() + "/play.keys";
    std::ofstream(keys) << "wait 3000\nkey INFO\nwait 500\nkey INFO\nwait 500\nquit\n";
    auto play = [&](bool check, const std::string& name) {
        const std::string root = folder.Path() + "/" + name;
        WriteSetUpSettings(root);
        std::vector<std::string> arguments {"--headless", "--root", root, "--data", data, "--keys", keys};
        if (check)
            arguments.insert(arguments.begin() + 1, "--check");
        return RunProgram(BuiltFile("app/tvui"), arguments);
    };

    const ProgramResult checked = play(true, "checked");
    EXPECT_EQ(checked.ExitCode, 1) << checked.Output;
    const std::string breaches = CheckBreaches(checked.Output);
    // The name is cut on the banner of the tune, and again wherever INFO
    // shows it: one line each, every one a text breach naming it.
    EXPECT_GE(std::count(breaches.begin(), breaches.end(), '\n'), 1) << breaches;
    for (size_t at = 0; at < breaches.size(); at = breaches.find('\n', at) + 1) {
        EXPECT_EQ(breaches.compare(at, 26, "check failed: text, after "), 0) << breaches;
        EXPECT_NE(breaches.find(longName, at), std::string::npos) << breaches;
    }
    EXPECT_NE(breaches.find(" \"" + longName + "\" cut, width: needs "), std::string::npos) << breaches;
    EXPECT_NE(breaches.find("; forms: NonMenuSystem::InfoBanner 0x20"), std::string::npos) << breaches;

    const ProgramResult unchecked = play(false, "unchecked");
    EXPECT_EQ(unchecked.ExitCode, 0) << unchecked.Output;
    EXPECT_EQ(CheckBreaches(unchecked.Output), "");
    EXPECT_FALSE(Contains(unchecked.Output, "text clipped: ")) << unchecked.Output;
}

TEST(ScriptLists, EveryListedKeyNameIsTakenByTheScriptReader)
{
    const ProgramResult listed = RunProgram(BuiltFile("app/tvui"), {"--list-keys"});
    ASSERT_EQ(listed.ExitCode, 0) << listed.Output;
    std::istringstream lines(listed.Output);
    std::string script;
    std::set<std::string> names;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string name;
        ASSERT_TRUE(words >> name) << "an empty line in:\n" << listed.Output;
        names.insert(name);
        script += "key " + name + "\n";
    }
    for (const char* name : {"MTS", "CLOSED_CAPTION", "FUNC1", "FUNC2", "FUNC3", "FUNC4", "RETURN", "3D"})
        EXPECT_TRUE(names.count(name)) << name;
    for (const char* colour : {"FUNC1 ", "FUNC2 ", "FUNC3 ", "FUNC4 "}) {
        const size_t at = listed.Output.find(colour);
        ASSERT_NE(at, std::string::npos);
        EXPECT_NE(listed.Output.substr(at, listed.Output.find('\n', at) - at).find("colour key"), std::string::npos);
    }

    Sim::KeyScript reader;
    reader.Parse(script);
    Sim::KeyScriptHooks hooks;
    int pressed = 0;
    hooks.PostKey = [&pressed](int, bool down) {
        pressed += down ? 1 : 0;
        return true;
    };
    EXPECT_TRUE(reader.Run(hooks).FailedLines.empty());
    EXPECT_EQ(pressed, static_cast<int>(names.size()));
}

// `tvui --list-forms` lists the forms `open` reaches; one opened by its
// listed name is on screen, and a name not listed is a line not carried out.
TEST(ScriptLists, AListedFormOpensAndAnUnknownOneIsReportedWithItsLine)
{
    const ProgramResult listed = RunProgram(BuiltFile("app/tvui"), {"--list-forms"});
    ASSERT_EQ(listed.ExitCode, 0) << listed.Output;
    EXPECT_NE(listed.Output.find("NonMenuSystem::ColorPad\n"), std::string::npos) << listed.Output;
    EXPECT_EQ(listed.Output.find("NonMenuSystem::NonMenuSystem\n"), std::string::npos) << "not a form";

    // A name of no class is a line the script cannot mean: under the checks
    // it fails the run; a form the set does not open now only is declined.
    const PlayedRun run =
        PlayOnSetUpSet(std::string(StartUpSettled) + "open NonMenuSystem::ColorPad\nopen NoSuch::Form\nforms\nquit\n");
    EXPECT_EQ(run.ExitCode, 1) << run.Output;
    EXPECT_NE(FormsReport(run.Output, 0).find("NonMenuSystem::ColorPad"), std::string::npos) << run.Output;
    EXPECT_EQ(run.Output.find("keyscript: line 2 not carried out"), std::string::npos) << run.Output;
    EXPECT_NE(run.Output.find("keyscript: line 3 not carried out: open NoSuch::Form"), std::string::npos) << run.Output;

    // During first-time setup the set opens no menu form: the line says so.
    const PlayedRun setup = PlayScript("wait 1000\nopen NonMenuSystem::ColorPad\nquit\n", false);
    ExpectCleanEnd(setup);
    EXPECT_NE(setup.Output.find("keyscript: line 2 not carried out: open NonMenuSystem::ColorPad"), std::string::npos)
        << setup.Output;
}

// `memory` prints the process's resident memory and the objects alive after
// a collection: a long run watches them for growth.
TEST(ScriptLists, TheMemoryLinePrintsResidentMemoryAndLiveObjects)
{
    const PlayedRun run = PlayOnSetUpSet("wait 1000\nmemory\nkey VOLUME_UP\nwait 5000\nmemory\nquit\n");
    ExpectCleanEnd(run);
    std::istringstream lines(run.Output);
    int printed = 0;
    for (std::string line; std::getline(lines, line);) {
        long resident = 0;
        long highWater = 0;
        unsigned long objects = 0;
        if (std::sscanf(line.c_str(), "memory: resident %ld kB, high-water %ld kB, live objects %lu", &resident,
                        &highWater, &objects) != 3)
            continue;
        ++printed;
        EXPECT_GT(resident, 0) << line;
        EXPECT_GE(highWater, resident) << line;
        EXPECT_GT(objects, 0u) << line;
    }
    EXPECT_EQ(printed, 2) << run.Output;
}

}  // namespace
