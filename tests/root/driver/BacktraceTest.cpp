// The crash handler, run in a forked child (arming it replaces the
// sanitizer's own handlers, which the test program keeps): what it prints for
// a crash deep in our code (the whole chain, in every build), in a frameless
// function, inside the C library and at a wild address, that
// the child ends by its signal, and that the crash record reaches the
// database at its next start. Then the handler's pure parts by table.

#include "root/driver/backtrace.h"
#include "kit/system/Paths.h"
#include "platform/db/CrashRecord.h"
#include "platform/db/Database.h"
#include "platform/db/Db.h"
#include "support/PlaySetUpSet.h"
#include "support/RunProgram.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

extern "C" {
// No frame of its own: loads through a null pointer and would return.
__attribute__((naked, noinline)) void BacktraceTestFrameless()
{
    asm volatile("xor %eax, %eax\n\tmovq (%rax), %rax\n\tret\n");
}
}

namespace {

using testing::HasSubstr;
using testing::Not;

// The chain of a crash whose functions keep locals on the stack and call
// out, so that no frame is only a return address: an optimised build keeps
// no frame pointer here, and only the unwind tables lead from one frame to
// the next. noipa: an optimised build would otherwise call clones
// ("CrashingFunction [clone .constprop.0]") or inline the chain.
__attribute__((noipa)) void KeepsLocals(volatile int* locals)
{
    locals[0] = locals[1] + 1;
}

__attribute__((noipa)) int CrashingFunction(volatile int* where, int seed)
{
    volatile int locals[16];
    for (int i = 0; i < 16; ++i)
        locals[i] = seed + i;
    KeepsLocals(locals);
    *where = locals[3];
    return locals[5];
}

__attribute__((noipa)) int CallingFunction(int seed)
{
    volatile int locals[16];
    for (int i = 0; i < 16; ++i)
        locals[i] = seed * i;
    KeepsLocals(locals);
    const int result = CrashingFunction(reinterpret_cast<volatile int*>(0x8), locals[2]);  // unmapped, not null
    return result + locals[7];
}

__attribute__((noipa)) void StartsTheChain()
{
    volatile int kept = CallingFunction(3);
    (void)kept;
}

// A crash inside the C library, in a function without a symbol of its own
// (the processor's variant of strlen that the loader chose), called from the
// library itself rather than through the sanitizer's interceptor.
__attribute__((noipa)) void CallsIntoLibc()
{
    void* libc = dlopen("libc.so.6", RTLD_LAZY | RTLD_NOLOAD);
    auto* length = reinterpret_cast<size_t (*)(const char*)>(libc ? dlsym(libc, "strlen") : nullptr);
    volatile size_t kept = length ? length(reinterpret_cast<const char*>(0x8)) : 0;
    (void)kept;
}

__attribute__((noinline)) void CallsFrameless()
{
    BacktraceTestFrameless();
    asm volatile("" ::: "memory");
}

__attribute__((noinline)) void JumpsAway()
{
    auto* wild = reinterpret_cast<void (*)()>(0x10);
    wild();
    asm volatile("" ::: "memory");
}

struct ChildResult {
    std::string Output;
    int Signal = 0;
};

// Runs `crash` in a child with the handler armed and the root at `root`.
ChildResult RunCrash(void (*crash)(), const std::string& root)
{
    int pipeFds[2];
    EXPECT_EQ(pipe(pipeFds), 0);
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        Kit::SetRootDirectory(root);
        zorn_tavik_arm_backtrace();
        Sim::PrepareCrashRecord();
        crash();
        _exit(0);
    }
    close(pipeFds[1]);
    ChildResult result;
    char buffer[4096];
    ssize_t got;
    while ((got = read(pipeFds[0], buffer, sizeof(buffer))) > 0)
        result.Output.append(buffer, got);
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    result.Signal = WIFSIGNALED(status) ? WTERMSIG(status) : -WEXITSTATUS(status);
    return result;
}

TEST(BacktraceTest, NullDereferenceNamesFunctionAndCallerThenRecordsTheCrash)
{
    const TestSupport::TempFolder rootFolder("backtrace");
    const std::string& root = rootFolder.Path();
    const ChildResult result = RunCrash(StartsTheChain, root);
    EXPECT_EQ(result.Signal, SIGSEGV) << result.Output;
    const std::string& out = result.Output;
    EXPECT_THAT(out, HasSubstr("\nEXCEPTION\n---------\nSegmentation fault in thread "));
    EXPECT_THAT(out, HasSubstr("Cause: address not mapped to object\n"));
    EXPECT_THAT(out, Not(HasSubstr("code 1 pid")));
    EXPECT_THAT(out, HasSubstr("\nREGISTERS\n---------\n"));
    const size_t crashing = out.find("CrashingFunction(int volatile*, int)+");
    const size_t calling = out.find("CallingFunction(int)+");
    const size_t starting = out.find("StartsTheChain()+");
    ASSERT_NE(crashing, std::string::npos) << out;
    ASSERT_NE(calling, std::string::npos) << out;
    ASSERT_NE(starting, std::string::npos) << out;
    EXPECT_LT(crashing, calling);
    EXPECT_LT(calling, starting);
    if (std::getenv("TVUI_SHOW_CRASH"))
        std::fputs(out.c_str(), stderr);
    EXPECT_THAT(out, HasSubstr("Finish recording, Auto Reboot here\nEnd Delay 800ms, Reboot\n"));

    // The next start of the database takes the record in: a crash is what
    // the wake-up reads back, and the system log holds its entry.
    Kit::SetRootDirectory(root);
    Sim::Database::Instance().Close();
    int32_t status = 0;
    ASSERT_EQ(DB_Get_PowerDown_Status(&status), DB_OK);
    EXPECT_EQ(status, 3);
    {
        Sim::Database::Statement query(Sim::Database::Instance(), "SELECT count(*) FROM system_log WHERE code = 3");
        ASSERT_TRUE(query.Next());
        EXPECT_EQ(query.Int(0), 1);
    }
    Sim::Database::Instance().Close();
}

// The set's root given through a link (a folder the set's files live in,
// reached by another name, as an installation may place it): the records
// database opens there as under a plain folder, so the recordings of the
// disk are listed (yellow key), and a crash the handler recorded meanwhile
// is what the next wake-up reads back. The crash itself is made by the
// forked child, as above: no key crashes the program.
TEST(BacktraceTest, ARootGivenThroughALinkKeepsItsRecordingsAndItsCrash)
{
    TestSupport::PlayedRun run;
    run.Folder = std::make_shared<TestSupport::TempFolder>("backtrace-link");
    const std::string dir = run.Folder->Path();
    std::filesystem::create_directory(dir + "/set");
    std::filesystem::create_directory_symlink("set", dir + "/linked");
    run.Root = dir + "/linked/root";
    run.Shots = dir + "/out";
    TestSupport::WriteSetUpSettings(dir + "/set/root");
    TestSupport::PlayOn(run, dir + "/first.keys",
                        std::string(TestSupport::StartUpSettled) + "key FUNC4\nwait 2000\nforms\nrows\nquit\n");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_THAT(run.Output, Not(HasSubstr("db: cannot open")));
    EXPECT_THAT(TestSupport::FormsReport(run.Output, 0), HasSubstr("Record::RecordPlaybackDialog")) << run.Output;
    EXPECT_THAT(run.Output, HasSubstr("rows: 4 in ListForm::RecordPlaybackList\n"));

    EXPECT_EQ(RunCrash(StartsTheChain, run.Root).Signal, SIGSEGV);
    const TestSupport::PlayedRun again = TestSupport::PlayAgain(
        run, std::string(TestSupport::StartUpSettled) + "key POWER\nwait 3000\nkey POWER\nwait 8000\nquit\n");
    ASSERT_EQ(again.ExitCode, 0) << again.Output;
    EXPECT_THAT(again.Output, Not(HasSubstr("db: cannot open")));
    EXPECT_THAT(again.Output, HasSubstr("System Crash Recovery\n"));
}

TEST(BacktraceTest, FramelessFunctionStillYieldsItsCallerOnce)
{
    const ChildResult result = RunCrash(CallsFrameless, TestSupport::TempFolder("backtrace").Path());
    EXPECT_EQ(result.Signal, SIGSEGV);
    const std::string& out = result.Output;
    const size_t frameless = out.find("BacktraceTestFrameless()+");
    const size_t caller = out.find("CallsFrameless()+");
    ASSERT_NE(frameless, std::string::npos) << out;
    ASSERT_NE(caller, std::string::npos) << out;
    EXPECT_LT(frameless, caller);
    EXPECT_EQ(out.find("CallsFrameless()+", caller + 1), std::string::npos) << out;
}

TEST(BacktraceTest, CrashInsideTheCLibraryNamesItsCallerAndNoWrongFunction)
{
    const ChildResult result = RunCrash(CallsIntoLibc, TestSupport::TempFolder("backtrace").Path());
    EXPECT_EQ(result.Signal, SIGSEGV);
    const std::string& out = result.Output;
    if (std::getenv("TVUI_SHOW_CRASH"))
        std::fputs(out.c_str(), stderr);
    const size_t walk = out.find("\nBACKTRACE\n---------\n");
    ASSERT_NE(walk, std::string::npos) << out;
    const size_t first = walk + std::strlen("\nBACKTRACE\n---------\n");
    const std::string crashing = out.substr(first, out.find('\n', first) - first);
    // The library has only its exported symbols: the function is unnamed,
    // or named for what it is where its own symbol is known.
    EXPECT_THAT(crashing, testing::EndsWith(" at libc.so.6")) << out;
    EXPECT_TRUE(crashing.starts_with("?()+") || crashing.find("strlen") != std::string::npos) << out;
    const size_t caller = out.find("CallsIntoLibc()+", first);
    ASSERT_NE(caller, std::string::npos) << out;
    // And the walk goes on past it, to the test that started the child.
    const size_t next = out.find('\n', caller) + 1;
    const std::string above = out.substr(next, out.find('\n', next) - next);
    EXPECT_TRUE(above.find("RunCrash(") != std::string::npos || above.find("TestBody()") != std::string::npos) << out;
}

TEST(BacktraceTest, PcOutsideEveryMappingEndsTheWalkAfterTheRegisters)
{
    const ChildResult result = RunCrash(JumpsAway, TestSupport::TempFolder("backtrace").Path());
    EXPECT_EQ(result.Signal, SIGSEGV);
    const size_t registers = result.Output.find("REGISTERS");
    const size_t bounds = result.Output.find("Error in backtrace, address 0x10 is out of bounds\n");
    ASSERT_NE(bounds, std::string::npos) << result.Output;
    EXPECT_LT(registers, bounds);
}

TEST(BacktraceTest, KillNamesTheSender)
{
    const ChildResult result = RunCrash(
        [] {
            kill(getpid(), SIGSEGV);
            pause();
        },
        TestSupport::TempFolder("backtrace").Path());
    EXPECT_EQ(result.Signal, SIGSEGV);
    EXPECT_THAT(result.Output, HasSubstr("Cause: user\ncode 0 pid "));
    EXPECT_THAT(result.Output, HasSubstr(" uid " + std::to_string(getuid()) + "\n"));
}

TEST(BacktraceTest, MapsLinesBecomeRegions)
{
    MainApp::CrashRegion region {};
    const std::string longPath = "/" + std::string(199, 'p');
    const std::string line = "7f00-7f80 r-xp 00001000 08:01 1234     " + longPath;
    ASSERT_TRUE(MainApp::ParseMapsLine(line.c_str(), line.size(), region));
    EXPECT_EQ(region.Start, 0x7f00u);
    EXPECT_EQ(region.End, 0x7f80u);
    EXPECT_EQ(std::string(region.Path), longPath.substr(0, 127));
    const std::string writable = "7f00-7f80 rwxp 00000000 08:01 1234 /lib/x.so";
    EXPECT_FALSE(MainApp::ParseMapsLine(writable.c_str(), writable.size(), region));
    const std::string data = "7f00-7f80 r--p 00000000 08:01 1234 /lib/x.so";
    EXPECT_FALSE(MainApp::ParseMapsLine(data.c_str(), data.size(), region));
}

TEST(BacktraceTest, DemangleKeepsDotsAndVersionsAndCopiesFailures)
{
    const struct {
        const char* Raw;
        const char* Expected;
    } cases[] = {
        {"_Z3fooi", "foo(int)"}, {"._Z3fooi", ".foo(int)"}, {"_Z3fooi@@VERSION_1", "foo(int)@@VERSION_1"},
        {"main", "main"},        {"_Zbroken", "_Zbroken"},
    };
    for (const auto& c : cases) {
        char* text = demangle(nullptr, c.Raw);
        EXPECT_STREQ(text, c.Expected) << c.Raw;
        std::free(text);
    }
}

TEST(BacktraceTest, CauseTable)
{
    EXPECT_STREQ(MainApp::CrashCause(SIGBUS, 2), "non-existent physical address");
    EXPECT_STREQ(MainApp::CrashCause(SIGSEGV, 2), "invalid permissions for mapped object");
    EXPECT_STREQ(MainApp::CrashCause(SIGILL, 8), "internal stack error");
    EXPECT_STREQ(MainApp::CrashCause(SIGILL, 9), "unknown or uncoded\n");
    EXPECT_STREQ(MainApp::CrashCause(SIGABRT, SI_TIMER), "timer");
    EXPECT_STREQ(MainApp::CrashCause(SIGQUIT, SI_KERNEL), "kernel");
}

}  // namespace
