#pragma once

// The crash handler: on a fatal signal it prints what crashed and where
// (signal, cause, registers) and a symbolised, demangled stack walk of the
// crashing thread, records the crash and resets the chip.
//
// Everything that allocates (reading the symbol tables of the program and its
// libraries with libbfd) is done by a thread started when the handler is
// armed, once the start-up is done (or 300 ms later); the handler itself calls
// only async-signal-safe functions (a crash before the tables are read waits
// for them, at most five seconds).

#include <csignal>
#include <cstddef>

struct bfd;
struct bfd_symbol;

extern "C" {
// Installs the handler for SIGSEGV, SIGQUIT, SIGABRT, SIGILL and SIGBUS.
void zorn_tavik_arm_backtrace(void);
// The first screen is up: the symbol tables are read now.
void zorn_tavik_start_up_done(void);
// Never returns: reports, records, resets, then ends the process by the signal.
void zorn_tavik_handle_exception(int signal, siginfo_t* info, void* context);
// Sort order of symbols for address lookup (as objdump sorts them).
int compare_symbols(const void* a, const void* b);
// A malloc'ed demangled copy of a symbol name (the raw name when it does not
// demangle). `abfd` gives the leading symbol character; null means none.
char* demangle(bfd* abfd, const char* name);
}

namespace MainApp {

// One line of a maps file: a read-only executable mapping's bounds and path
// (cut to 127 characters). False for other lines.
struct CrashRegion {
    unsigned long Start;
    unsigned long End;
    unsigned long Offset;
    char Path[128];
};
bool ParseMapsLine(const char* line, size_t length, CrashRegion& region);

// Demangles into `out` without allocating (the handler's form of demangle()).
void DemangleInto(const char* name, char leading, char* out, size_t size);

// The cause text of a signal and its info code.
const char* CrashCause(int signal, int code);

}  // namespace MainApp
