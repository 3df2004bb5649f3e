// Starts the real program, headless and in a window, and drives it with a key
// script the way a person or CI would. Headless runs play on virtual time.

#include "support/RunProgram.h"
#include "support/TempFolder.h"

#include "kit/resources/PngReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

using namespace TestSupport;

std::string WriteScript(const std::string& directory, const std::string& text)
{
    const std::string path = directory + "/script.keys";
    std::ofstream(path) << text;
    return path;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// The lines a run's "forms" script lines printed (a console line that the
// program left open may precede the first).
std::string FormsLines(const std::string& output)
{
    std::istringstream lines(output);
    std::string line;
    std::string forms;
    while (std::getline(lines, line)) {
        if (const size_t at = line.find("forms: "); at != std::string::npos)
            forms += line.substr(at) + "\n";
        else if (line.rfind("form ", 0) == 0)
            forms += line + "\n";
    }
    return forms;
}

// Keeps every core of the machine busy while it exists.
class CoreLoad {
public:
    CoreLoad()
    {
        const long cores = std::max(1L, sysconf(_SC_NPROCESSORS_ONLN));
        for (long i = 0; i < cores; ++i) {
            const pid_t child = fork();
            if (child == 0) {
                volatile unsigned long spin = 0;
                for (;;)
                    spin = spin + 1;
            }
            if (child > 0)
                Children_.push_back(child);
        }
    }
    ~CoreLoad()
    {
        for (pid_t child : Children_) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
    }

private:
    std::vector<pid_t> Children_;
};

// Every test program is told where the build tree is, so a test started by
// ctest from anywhere finds the program it drives.
TEST(Program, TestsAreToldWhereTheBuildTreeIs)
{
    const char* binary = std::getenv("TVUI_BINARY_DIR");
    ASSERT_NE(binary, nullptr);
    EXPECT_TRUE(std::filesystem::exists(std::string(binary) + "/app/tvui"));
    EXPECT_NE(std::getenv("TVUI_SOURCE_DIR"), nullptr);
}

TEST(Program, HeadlessScriptWritesScreenshotAndQuits)
{
    const TestSupport::TempFolder dirFolder("tvui-headless-");
    const std::string& dir = dirFolder.Path();
    const std::string script = WriteScript(dir, "# a comment\nwait 500\nkey VOLUME_UP\nforms\nshot first.png\nquit\n");
    // The shots folder written with a trailing slash, as a shell completes it.
    const auto result = RunProgram(BuiltFile("app/tvui"),
                                   {"--headless", "--root", dir + "/root", "--keys", script, "--shots", dir + "/out/"},
                                   {"TVUI_TRACE_KEYS=1"});
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
    EXPECT_NE(result.Output.find("key 34 -> 46"), std::string::npos) << result.Output;
    const std::string shot = std::filesystem::path(dir + "/out/first.png").lexically_normal().string();
    EXPECT_NE(result.Output.find("keyscript: wrote " + shot + "\n"), std::string::npos) << result.Output;
    // A fresh set opens first-time setup's first page.
    EXPECT_NE(FormsLines(result.Output).find("forms: 1 open\nform 1: InitialSetup::"), std::string::npos)
        << result.Output;
    EXPECT_NE(result.Output.find("(APP:gui_task: Stopped)"), std::string::npos);
    EXPECT_EQ(PngSize(dir + "/out/first.png"), std::make_pair(960, 540));
}

TEST(Program, DemoGivesTheSameRunUnderCollectorStressOnABusyMachine)
{
    // The demo, with the open forms printed at every screenshot.
    std::istringstream demo(ReadFile(std::string(std::getenv("TVUI_SOURCE_DIR")) + "/data/demo.keys"));
    std::string script;
    for (std::string line; std::getline(demo, line);)
        script += line + (line.rfind("shot ", 0) == 0 ? "\nforms\n" : "\n");
    struct Run {
        std::string Forms;
        std::vector<std::string> Shots;
    };
    auto play = [&](const char* stress) {
        const TestSupport::TempFolder dirFolder("tvui-demo-");
        const std::string& dir = dirFolder.Path();
        const auto result = RunProgram(BuiltFile("app/tvui"),
                                       {"--headless", "--check", "--root", dir + "/root", "--keys",
                                        WriteScript(dir, script), "--shots", dir + "/out"},
                                       {stress}, 180000);
        EXPECT_EQ(result.ExitCode, 0) << stress << "\n" << result.Output;
        EXPECT_EQ(CheckBreaches(result.Output), "") << stress;
        Run run {FormsLines(result.Output), {}};
        for (const char* shot :
             {"01-setup-language.png", "02-setup-time-zone.png", "03-watching-tv.png", "04-volume-up.png"}) {
            run.Shots.push_back(ReadFile(dir + "/out/" + shot));
            EXPECT_FALSE(run.Shots.back().empty()) << stress << ": no " << shot;
        }
        return run;
    };
    const Run plain = play("TVUI_GC_STRESS=0");
    Run stressed;
    {
        CoreLoad load;
        stressed = play("TVUI_GC_STRESS=1");
    }
    EXPECT_NE(plain.Forms, "");
    EXPECT_EQ(plain.Forms, stressed.Forms);
    for (size_t i = 0; i < plain.Shots.size(); ++i)
        EXPECT_TRUE(plain.Shots[i] == stressed.Shots[i]) << "screenshot " << i + 1 << " differs";
}

TEST(Program, StartedFromAnotherFolderStillDrawsText)
{
    const TestSupport::TempFolder dirFolder("tvui-elsewhere-");
    const std::string& dir = dirFolder.Path();
    const std::string script = WriteScript(dir, "wait 500\nshot setup.png\nquit\n");
    const auto result =
        RunProgram(BuiltFile("app/tvui"),
                   {"--headless", "--root", dir + "/root", "--keys", script, "--shots", dir + "/out"}, {}, 60000, "/");
    ASSERT_EQ(result.ExitCode, 0) << result.Output;
    Resources::PngImage shot;
    ASSERT_TRUE(Resources::ReadPng(dir + "/out/setup.png", shot));
    ASSERT_EQ(shot.Width, 960);
    // The first setup page's instructions: light grey text on the dark page.
    int textPixels = 0;
    for (int y = 230; y < 330; ++y)
        for (int x = 260; x < 540; ++x) {
            const uint32_t pixel = shot.Argb[static_cast<size_t>(y * shot.Width + x)];
            if (((pixel >> 16) & 0xFF) > 180 && ((pixel >> 8) & 0xFF) > 180 && (pixel & 0xFF) > 180)
                ++textPixels;
        }
    EXPECT_GT(textPixels, 50) << "no text in the info area of " << dir << "/out/setup.png";
}

// Nothing presses a key in a headless run without a script: the program says
// so, and runs until it is told to end.
TEST(Program, HeadlessWithoutAScriptSaysSoAndEndsWhenTold)
{
    const TestSupport::TempFolder dirFolder("tvui-waits-");
    const std::string& dir = dirFolder.Path();
    const std::string said = "tvui: headless without a key script: no key reaches the set; it runs until Ctrl-C";
    const auto result =
        RunProgram(BuiltFile("app/tvui"), {"--headless", "--root", dir + "/root"}, {}, 600000, {}, said);
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
    EXPECT_NE(result.Output.find(said), std::string::npos) << result.Output;
    EXPECT_NE(result.Output.find("(APP:main(): Stopped)"), std::string::npos) << result.Output;
}

TEST(Program, WithoutItsFontTheProgramStopsWithOneLine)
{
    // A copy of the program in a folder that has no fonts/ beside or above it.
    const TestSupport::TempFolder dirFolder("tvui-nofont-");
    const std::string& dir = dirFolder.Path();
    std::filesystem::create_directories(dir + "/bin/app");
    std::filesystem::copy_file(BuiltFile("app/tvui"), dir + "/bin/app/tvui");
    const auto result = RunProgram(dir + "/bin/app/tvui", {"--headless", "--root", dir + "/root"});
    EXPECT_EQ(result.ExitCode, 1) << result.Output;
    EXPECT_NE(result.Output.find("tvui: cannot start: the font fonts/tt7268m_803.ttf"), std::string::npos)
        << result.Output;
    EXPECT_EQ(result.Output.find("gui_task"), std::string::npos) << result.Output;
}

TEST(Program, QuittingRightAfterTheFirstPictureStopsEveryThreadFirst)
{
    // The deferred start-up waits 3 s after the first picture: quitting before
    // then must still stop it, and the GUI, before the process ends.
    const TestSupport::TempFolder dirFolder("tvui-quit-");
    const std::string& dir = dirFolder.Path();
    const std::string script = WriteScript(dir, "wait 500\nquit\n");
    const auto result = RunProgram(BuiltFile("app/tvui"), {"--headless", "--root", dir + "/root", "--keys", script});
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
    const size_t guiStopped = result.Output.find("(APP:gui_task: Stopped)");
    const size_t mainStopped = result.Output.find("(APP:main(): Stopped)");
    ASSERT_NE(guiStopped, std::string::npos) << result.Output;
    ASSERT_NE(mainStopped, std::string::npos) << result.Output;
    EXPECT_LT(guiStopped, mainStopped);
    EXPECT_EQ(result.Output.find("threads did not stop"), std::string::npos) << result.Output;
    EXPECT_EQ(result.Output.find("Sanitizer"), std::string::npos) << result.Output;
}

TEST(Program, BadScriptLineIsReportedAndTheRestStillRuns)
{
    const TestSupport::TempFolder dirFolder("tvui-badline-");
    const std::string& dir = dirFolder.Path();
    // 4294967298 would wrap to 2 (POWER) and 4294967306 to 10 ms.
    const std::string script = WriteScript(
        dir,
        "key NO_SUCH_BUTTON\nfrobnicate\nkey 4294967298\nwait 4294967306\nkey -1\nforms extra\nshot after.png\nquit\n");
    const auto result = RunProgram(BuiltFile("app/tvui"),
                                   {"--headless", "--root", dir + "/root", "--keys", script, "--shots", dir + "/out"});
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
    EXPECT_NE(result.Output.find("keyscript: line 1 not carried out: key NO_SUCH_BUTTON"), std::string::npos);
    EXPECT_NE(result.Output.find("keyscript: line 2 not carried out: frobnicate"), std::string::npos);
    EXPECT_NE(result.Output.find("keyscript: line 3 not carried out: key 4294967298"), std::string::npos);
    EXPECT_NE(result.Output.find("keyscript: line 4 not carried out: wait 4294967306"), std::string::npos);
    EXPECT_NE(result.Output.find("keyscript: line 5 not carried out: key -1"), std::string::npos);
    EXPECT_NE(result.Output.find("keyscript: line 6 not carried out: forms extra"), std::string::npos);
    EXPECT_EQ(result.Output.find("standby reason power"), std::string::npos) << result.Output;
    EXPECT_EQ(PngSize(dir + "/out/after.png"), std::make_pair(960, 540));
}

// A script's mistakes and its end are said: every line not carried out is
// named by its number (a key name the program does not know points to the
// list of names); with the checks on, a line the script reader cannot take
// fails the run once it has played on; a headless script that ends without
// `quit` ends the run, saying so, instead of leaving it idle for ever.
TEST(Program, AScriptsMistakesAndItsEndAreSaid)
{
    struct Case {
        const char* Script;
        bool Check;
        int ExitCode;
        std::vector<std::string> Said;
    };
    const std::string typo = "wait 500\nkey MNEU\nfrobnicate\nkey VOLUME_UP\nforms extra\nshot after.png\nquit\n";
    const std::string noQuit = "wait 500\nkey VOLUME_UP\nshot after.png\n";
    const Case cases[] = {
        {typo.c_str(), false, 0, {"line 2 not carried out: key MNEU", "tvui --list-keys", "line 3 not carried out"}},
        {typo.c_str(), true, 1, {"line 2 not carried out: key MNEU", "tvui --list-keys", "lines 2, 3, 5 not"}},
        {noQuit.c_str(), false, 0, {"ended without quit"}},
        {noQuit.c_str(), true, 0, {"ended without quit"}},
    };
    for (const Case& row : cases) {
        const TestSupport::TempFolder dirFolder("tvui-mistakes-");
        const std::string& dir = dirFolder.Path();
        std::vector<std::string> arguments {
            "--headless", "--root", dir + "/root", "--keys", WriteScript(dir, row.Script), "--shots", dir + "/out"};
        if (row.Check)
            arguments.push_back("--check");
        const auto result = RunProgram(BuiltFile("app/tvui"), arguments, {}, 120000);
        const std::string label = std::string(row.Check ? "--check " : "") + row.Script;
        EXPECT_EQ(result.ExitCode, row.ExitCode) << label << "\n" << result.Output;
        for (const std::string& said : row.Said)
            EXPECT_NE(result.Output.find(said), std::string::npos) << label << ": " << said << "\n" << result.Output;
        // The lines after a mistake still play: the last picture is written.
        EXPECT_EQ(PngSize(dir + "/out/after.png"), std::make_pair(960, 540)) << label;
        EXPECT_NE(result.Output.find("(APP:main(): Stopped)"), std::string::npos) << label << "\n" << result.Output;
    }
}

TEST(Program, RejectsUnknownOptionsAndMissingScript)
{
    EXPECT_EQ(RunProgram(BuiltFile("app/tvui"), {"--bogus"}).ExitCode, 2);
    const TestSupport::TempFolder dirFolder("tvui-noscript-");
    const std::string& dir = dirFolder.Path();
    for (const std::string& script : {dir + "/missing", dir}) {
        const auto result =
            RunProgram(BuiltFile("app/tvui"), {"--headless", "--root", dir + "/root", "--keys", script});
        EXPECT_EQ(result.ExitCode, 1) << script << "\n" << result.Output;
        EXPECT_NE(result.Output.find("cannot read key script " + script), std::string::npos) << result.Output;
    }
}

// Nothing is written before the root is known, and nothing outside it: a
// start from an empty folder with the root elsewhere, the help and a refused
// option all leave the folder empty.
TEST(Program, StartFromAnEmptyFolderLeavesItEmpty)
{
    const TestSupport::TempFolder folder("tvui-empty-");
    const std::string work = folder.Path() + "/work";
    const std::string root = folder.Path() + "/root";
    std::filesystem::create_directories(work);
    const std::string script = WriteScript(folder.Path(), "wait 500\nquit\n");
    struct Case {
        const char* Name;
        std::vector<std::string> Arguments;
        int ExitCode;
    };
    const Case cases[] = {
        {"scripted run", {"--headless", "--root", root, "--keys", script}, 0},
        {"help", {"--help"}, 0},
        {"refused option", {"--bogus"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto result = RunProgram(BuiltFile("app/tvui"), c.Arguments, {}, 60000, work);
        EXPECT_EQ(result.ExitCode, c.ExitCode) << result.Output;
        std::vector<std::string> left;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(work))
            left.push_back(entry.path().string());
        EXPECT_TRUE(left.empty()) << left.front();
        std::filesystem::remove_all(work);
        std::filesystem::create_directories(work);
    }
    // The help is the help only.
    const auto help = RunProgram(BuiltFile("app/tvui"), {"--help"}, {}, 60000, work);
    EXPECT_EQ(help.Output.rfind("usage: tvui ", 0), 0u) << help.Output;
    EXPECT_EQ(help.Output.find("SIGBACKTRACE"), std::string::npos) << help.Output;
}

// An X server of our own, without GLX (DirectFB's x11 system crashes on it).
class Xvfb {
public:
    Xvfb()
    {
        if (access("/usr/bin/Xvfb", X_OK) != 0)
            return;
        for (int number = 87; number < 99 && Pid_ <= 0; ++number) {
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
            if (access(socket.c_str(), F_OK) == 0)
                continue;
            Display_ = ':';
            Display_ += std::to_string(number);
            std::vector<std::string> args = {"Xvfb",       Display_, "-screen",   "0",  "1280x720x24",
                                             "-extension", "GLX",    "-nolisten", "tcp"};
            std::vector<char*> argv;
            for (auto& a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            posix_spawn_file_actions_t actions;
            posix_spawn_file_actions_init(&actions);
            posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
            posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
            if (posix_spawn(&Pid_, "/usr/bin/Xvfb", &actions, nullptr, argv.data(), environ) != 0)
                Pid_ = -1;
            posix_spawn_file_actions_destroy(&actions);
            for (int i = 0; i < 100 && Pid_ > 0 && access(socket.c_str(), F_OK) != 0; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (Pid_ > 0 && access(socket.c_str(), F_OK) != 0)
                Stop();
        }
    }
    ~Xvfb() { Stop(); }
    bool Running() const { return Pid_ > 0; }
    const std::string& Name() const { return Display_; }

private:
    void Stop()
    {
        if (Pid_ > 0) {
            kill(Pid_, SIGTERM);
            waitpid(Pid_, nullptr, 0);
        }
        Pid_ = -1;
    }
    pid_t Pid_ = -1;
    std::string Display_;
};

TEST(Program, WindowTakesKeyboardKeysUnderXvfb)
{
    Xvfb server;
    if (!server.Running())
        GTEST_SKIP() << "Xvfb cannot start here; the window path is not tested";
    if (access("/usr/bin/xdotool", X_OK) != 0)
        GTEST_SKIP() << "xdotool is not installed; the window path is not tested";

    const TestSupport::TempFolder dirFolder("tvui-window-");
    const std::string& dir = dirFolder.Path();
    const std::string script = WriteScript(dir, "wait 6000\nshot window.png\nquit\n");
    const std::string display = "DISPLAY=" + server.Name();
    // Types "+" (volume up) into the program's window again and again until
    // the program ends: the window may come up late on a loaded machine, and a
    // key the set sees late is dropped, so one press of many must get through.
    std::atomic<bool> programEnded {false};
    std::thread typist([&] {
        const std::string command =
            "DISPLAY=" + server.Name() +
            " sh -c 'w=$(xdotool search --name . | head -1); [ -n \"$w\" ] && "
            "timeout 2 xdotool windowfocus --sync $w && timeout 2 xdotool key plus' >/dev/null 2>&1";
        while (!programEnded) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            [[maybe_unused]] int ignored = std::system(command.c_str());
        }
    });
    const auto result = RunProgram(BuiltFile("app/tvui"),
                                   {"--window", "--root", dir + "/root", "--keys", script, "--shots", dir + "/out"},
                                   {display, "TVUI_TRACE_KEYS=1"});
    programEnded = true;
    typist.join();
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
    EXPECT_NE(result.Output.find("key 34 -> 46"), std::string::npos) << result.Output;
    EXPECT_EQ(PngSize(dir + "/out/window.png"), std::make_pair(960, 540));
}

}  // namespace
