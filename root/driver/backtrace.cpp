#include "root/driver/backtrace.h"

#include "platform/db/CrashRecord.h"
#include "root/driver/CrashOutput.h"
#include "root/driver/CrashSymbols.h"
#include "root/driver/CrashWalk.h"

#define HAVE_DECL_BASENAME 1
#include <bfd.h>
#include <libiberty/demangle.h>

#include <sys/prctl.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <ctime>

namespace MainApp {

namespace {

const char* SignalText(int signal)
{
    switch (signal) {
    case SIGSEGV:
        return "Segmentation fault";
    case SIGQUIT:
        return "Quit";
    case SIGABRT:
        return "Aborted";
    case SIGILL:
        return "Illegal instruction";
    case SIGBUS:
        return "Bus error";
    default:
        return "Unknown signal";
    }
}

void PrintRegisters(const mcontext_t& m)
{
    static const int order[] = {REG_RAX, REG_RBX, REG_RCX, REG_RDX, REG_RSI, REG_RDI, REG_RBP, REG_RSP, REG_R8,
                                REG_R9,  REG_R10, REG_R11, REG_R12, REG_R13, REG_R14, REG_R15, REG_RIP, REG_EFL};
    static const char* const headings[] = {
        "             rax              rbx              rcx              rdx              rsi              rdi"
        "              rbp              rsp\n",
        "              r8               r9              r10              r11              r12              r13"
        "              r14              r15\n",
        "             rip           eflags\n"};
    Crash::Put("\nREGISTERS\n---------\n");
    for (int line = 0; line < 3; ++line) {
        Crash::Put(headings[line]);
        for (int i = line * 8; i < line * 8 + 8 && i < 18; ++i) {
            Crash::PutHex(static_cast<unsigned long>(m.gregs[order[i]]), 16);
            Crash::Put(" ");
        }
        Crash::Put("\n");
    }
}

void Sleep800ms()
{
    timespec delay {0, 800 * 1000 * 1000};
    while (nanosleep(&delay, &delay) != 0) {
    }
}

struct DemangleSink {
    char* Out;
    size_t Size;
    size_t Used;
};

void Append(DemangleSink& sink, const char* text, size_t length)
{
    while (length-- && sink.Used + 1 < sink.Size)
        sink.Out[sink.Used++] = *text++;
    sink.Out[sink.Used] = '\0';
}

}  // namespace

void DemangleInto(const char* name, char leading, char* out, size_t size)
{
    out[0] = '\0';
    const char* raw = name;
    if (leading && *name == leading)
        ++name;
    const char* core = name;
    while (*core == '.')
        ++core;
    const char* at = strchr(core, '@');
    const size_t coreLength = at ? static_cast<size_t>(at - core) : strlen(core);
    char mangled[512];
    if (coreLength >= sizeof(mangled)) {
        DemangleSink sink {out, size, 0};
        Append(sink, raw, strlen(raw));
        return;
    }
    memcpy(mangled, core, coreLength);
    mangled[coreLength] = '\0';
    DemangleSink sink {out, size, 0};
    Append(sink, name, static_cast<size_t>(core - name));  // the skipped dots
    const int ok = cplus_demangle_v3_callback(
        mangled, DMGL_PARAMS | DMGL_ANSI,
        [](const char* piece, size_t length, void* opaque) {
            Append(*static_cast<DemangleSink*>(opaque), piece, length);
        },
        &sink);
    if (!ok) {
        sink.Used = 0;
        Append(sink, raw, strlen(raw));
        return;
    }
    if (at)
        Append(sink, at, strlen(at));
}

const char* CrashCause(int signal, int code)
{
    static const char* const bus[] = {"invalid address alignment", "non-existent physical address",
                                      "object specific hardware error"};
    static const char* const segv[] = {"address not mapped to object", "invalid permissions for mapped object"};
    static const char* const ill[] = {"Illegal opcode",    "illegal operand",     "illegal addressing mode",
                                      "illegal trap",      "privileged opcode",   "privileged register",
                                      "coprocessor error", "internal stack error"};
    if (signal == SIGBUS && code >= 1 && code <= 3)
        return bus[code - 1];
    if (signal == SIGSEGV && code >= 1 && code <= 2)
        return segv[code - 1];
    if (signal == SIGILL && code >= 1 && code <= 8)
        return ill[code - 1];
    switch (code) {
    case SI_USER:
        return "user";
    case SI_KERNEL:
        return "kernel";
    case SI_QUEUE:
        return "sigqueue";
    case SI_ASYNCIO:
        return "async io";
    case SI_TIMER:
        return "timer";
    case SI_MESGQ:
        return "message queue";
    case SI_SIGIO:
        return "queued SIGIO";
    default:
        return "unknown or uncoded\n";
    }
}

}  // namespace MainApp

using namespace MainApp;

extern "C" {

char* demangle(bfd* abfd, const char* name)
{
    const char leading = abfd ? bfd_get_symbol_leading_char(abfd) : '\0';
    const size_t size = strlen(name) * 4 + 256;
    char* out = static_cast<char*>(malloc(size));
    DemangleInto(name, leading, out, size);
    return out;
}

void zorn_tavik_arm_backtrace(void)
{
    // Reading the symbol tables takes long (tens of milliseconds and
    // megabytes for the program's own table), so the start-up does not wait
    // for it: a thread reads them once the first screen is up (or after a
    // moment), a crash meanwhile waits for them, and the process's end waits
    // for the thread.
    Crash::StartSymbolReader();
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_SIGINFO | SA_RESETHAND;
    action.sa_sigaction = zorn_tavik_handle_exception;
    for (int signal : {SIGSEGV, SIGQUIT, SIGABRT, SIGILL, SIGBUS})
        sigaction(signal, &action, nullptr);
}

void zorn_tavik_start_up_done(void)
{
    Crash::ReadSymbolsNow();
}

void zorn_tavik_handle_exception(int signal, siginfo_t* info, void* context)
{
    const pid_t tid = static_cast<pid_t>(syscall(SYS_gettid));
    // The symbol tables may not be read yet (a crash right after the start).
    Crash::WaitForSymbols();
    char threadName[17] = {};
    if (prctl(PR_GET_NAME, threadName, 0, 0, 0) != 0)
        strcpy(threadName, "unknown");
    const auto* uc = static_cast<const ucontext_t*>(context);
    const mcontext_t& m = uc->uc_mcontext;
    Crash::Put("\nEXCEPTION\n---------\n");
    Crash::Put(SignalText(signal));
    Crash::Put(" in thread ");
    Crash::Put(threadName);
    Crash::Put("\npid ");
    Crash::PutDec(getpid());
    Crash::Put(", tid ");
    Crash::PutDec(tid);
    Crash::Put(", signal ");
    Crash::PutDec(signal);
    Crash::Put("\nPC: 0x");
    Crash::PutHex(m.gregs[REG_RIP], 8);
    Crash::Put(", STACK: 0x");
    Crash::PutHex(m.gregs[REG_RSP], 8);
    Crash::Put("\nCause: ");
    Crash::Put(CrashCause(signal, info->si_code));
    Crash::Put("\n");
    if (info->si_code <= 0) {
        Crash::Put("code ");
        Crash::PutDec(info->si_code);
        Crash::Put(" pid ");
        Crash::PutDec(info->si_pid);
        Crash::Put(" uid ");
        Crash::PutDec(info->si_uid);
        Crash::Put("\n");
    }
    PrintRegisters(m);
    Crash::Walk(tid, m);

    Crash::Put("Finish recording, Auto Reboot here\n");
    // The recording library's clean-up (closing open recordings) runs when
    // the database takes the crash record in, since SQLite cannot run here.
    Sleep800ms();
    Crash::Put("End Delay 800ms, Reboot\n");
    // The power-down status and the system-log entry of a crash (3), written
    // without the database; it takes them in at its next start.
    Sim::WriteCrashRecord(3, 3);
    // The simulated set has no chip to reset: the process ends by its signal,
    // whose handler is the default again, so whoever started it sees the crash.
    sigset_t unblock;
    sigemptyset(&unblock);
    sigaddset(&unblock, signal);
    sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
    raise(signal);
    _exit(128 + signal);
}
}
