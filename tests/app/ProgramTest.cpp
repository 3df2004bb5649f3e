// Starts the real program, headless and in a window, and drives it with a key
// script the way a person or CI would.

#include "support/RunProgram.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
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

TEST(Program, HeadlessScriptWritesScreenshotAndQuits)
{
    // Once as it runs, once with the collector running after every event.
    for (const char* stress : {"TVUI_GC_STRESS=0", "TVUI_GC_STRESS=1"}) {
        const std::string dir = MakeTempDirectory("tvui-headless-");
        const std::string script = WriteScript(dir, "# a comment\nwait 100\nkey VOLUME_UP\nshot first.png\nquit\n");
        const auto result = RunProgram(BuiltFile("app/tvui"),
                                       {"--headless", "--root", dir + "/root", "--keys", script, "--shots", dir + "/out"},
                                       {"TVUI_TRACE_KEYS=1", stress});
        EXPECT_EQ(result.ExitCode, 0) << stress << "\n" << result.Output;
        EXPECT_NE(result.Output.find("key 34 -> 46"), std::string::npos) << stress << "\n" << result.Output;
        EXPECT_NE(result.Output.find("(APP:gui_task: Stopped)"), std::string::npos) << stress;
        EXPECT_EQ(PngSize(dir + "/out/first.png"), std::make_pair(960, 540)) << stress;
    }
}

TEST(Program, QuittingRightAfterTheFirstPictureStopsEveryThreadFirst)
{
    // The deferred start-up waits 3 s after the first picture: quitting before
    // then must still stop it, and the GUI, before the process ends.
    const std::string dir = MakeTempDirectory("tvui-quit-");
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
    const std::string dir = MakeTempDirectory("tvui-badline-");
    // 4294967298 would wrap to 2 (POWER) and 4294967306 to 10 ms.
    const std::string script = WriteScript(dir,
        "key NO_SUCH_BUTTON\nfrobnicate\nkey 4294967298\nwait 4294967306\nkey -1\nshot after.png\nquit\n");
    const auto result = RunProgram(BuiltFile("app/tvui"),
                                   {"--headless", "--root", dir + "/root", "--keys", script, "--shots", dir + "/out"});
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
    EXPECT_NE(result.Output.find("keyscript: line 1 not carried out: key NO_SUCH_BUTTON"), std::string::npos);
    EXPECT_NE(result.Output.find("keyscript: line 2 not carried out: frobnicate"), std::string::npos);
    EXPECT_NE(result.Output.find("keyscript: line 3 not carried out: key 4294967298"), std::string::npos);
    EXPECT_NE(result.Output.find("keyscript: line 4 not carried out: wait 4294967306"), std::string::npos);
    EXPECT_NE(result.Output.find("keyscript: line 5 not carried out: key -1"), std::string::npos);
    EXPECT_EQ(result.Output.find("standby reason power"), std::string::npos) << result.Output;
    EXPECT_EQ(PngSize(dir + "/out/after.png"), std::make_pair(960, 540));
}

TEST(Program, RejectsUnknownOptionsAndMissingScript)
{
    EXPECT_EQ(RunProgram(BuiltFile("app/tvui"), {"--bogus"}).ExitCode, 2);
    const std::string dir = MakeTempDirectory("tvui-noscript-");
    for (const std::string& script : {dir + "/missing", dir}) {
        const auto result = RunProgram(BuiltFile("app/tvui"), {"--headless", "--root", dir + "/root", "--keys", script});
        EXPECT_EQ(result.ExitCode, 1) << script << "\n" << result.Output;
        EXPECT_NE(result.Output.find("cannot read key script " + script), std::string::npos) << result.Output;
    }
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
            Display_ = ":" + std::to_string(number);
            std::vector<std::string> args = {"Xvfb", Display_, "-screen", "0", "1280x720x24", "-extension", "GLX",
                                             "-nolisten", "tcp"};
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

    const std::string dir = MakeTempDirectory("tvui-window-");
    const std::string script = WriteScript(dir, "wait 3000\nshot window.png\nquit\n");
    const std::string display = "DISPLAY=" + server.Name();
    // Types "+" (volume up) into the program's window a few times while the
    // script waits: the window may come up late on a loaded machine, and a
    // key the set sees late is dropped, so one press must get through.
    std::thread typist([&] {
        const std::string command = "DISPLAY=" + server.Name() +
                                    " sh -c 'w=$(xdotool search --name . | head -1); [ -n \"$w\" ] && "
                                    "timeout 2 xdotool windowfocus --sync $w && timeout 2 xdotool key plus' >/dev/null 2>&1";
        for (int attempt = 0; attempt < 6; ++attempt) {
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            [[maybe_unused]] int ignored = std::system(command.c_str());
        }
    });
    const auto result = RunProgram(BuiltFile("app/tvui"),
                                   {"--window", "--root", dir + "/root", "--keys", script, "--shots", dir + "/out"},
                                   {display, "TVUI_TRACE_KEYS=1"});
    typist.join();
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
    EXPECT_NE(result.Output.find("key 34 -> 46"), std::string::npos) << result.Output;
    EXPECT_EQ(PngSize(dir + "/out/window.png"), std::make_pair(960, 540));
}

}  // namespace
