#pragma once

// One step of the crash handler's stack walk over the unwind tables every
// object carries (.eh_frame, found through its .eh_frame_hdr): from a frame's
// registers to its caller's, whether or not the code keeps a frame pointer.
// Only async-signal-safe work: no allocation, no locks, and memory is read
// only inside the crashing thread's stack.

namespace MainApp {

// The registers of one frame in the unwind tables' numbering for x86-64:
// 0 rax, 1 rdx, 2 rcx, 3 rbx, 4 rsi, 5 rdi, 6 rbp, 7 rsp, 8 to 15 r8 to r15,
// 16 the return address (the frame's program counter).
struct FrameRegisters {
    static constexpr int Count = 17;
    static constexpr int Rbp = 6;
    static constexpr int Rsp = 7;
    static constexpr int Pc = 16;
    unsigned long Value[Count] = {};
    bool Known[Count] = {};
};

// The stack mapping of the crashing thread: the walk reads nothing else.
struct StackBounds {
    unsigned long Low = 0;
    unsigned long High = 0;
    bool Holds(unsigned long address, unsigned long size) const
    {
        return address >= Low && address <= High && High - address >= size;
    }
};

enum class UnwindResult {
    Unwound,  // `registers` now hold the caller's frame
    NoEntry,  // no unwind information covers the frame's program counter
    End,      // the outermost frame, or information that cannot be followed
};

// The start of the function whose unwind entry covers `address`, or 0.
unsigned long FunctionStartFor(unsigned long address);

// Unwinds one frame. `exact` is true for the crashing frame, whose program
// counter is the faulting instruction; for the others it is a return
// address, and the call before it is what the tables are asked about.
UnwindResult UnwindFrame(FrameRegisters& registers, bool exact, const StackBounds& stack);

// The same with the frame description entry given (the tables' FDE, whose
// CIE pointer leads to its common entry): the interpreter itself.
UnwindResult UnwindWithEntry(const unsigned char* fde, FrameRegisters& registers, bool exact, const StackBounds& stack);

}  // namespace MainApp
