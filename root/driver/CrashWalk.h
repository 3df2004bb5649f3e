#pragma once

// The crash handler's stack walk: the crashing thread's mappings (its maps
// file), one frame after another by the unwind tables (FrameUnwind.h) or,
// where none covers a frame, by its return address and frame pointer, each
// frame printed with its function's name and offset.

#include <sys/types.h>
#include <ucontext.h>

namespace MainApp::Crash {

// Prints the BACKTRACE section for thread `tid` from the registers of its
// crash.
void Walk(pid_t tid, const mcontext_t& m);

}  // namespace MainApp::Crash
