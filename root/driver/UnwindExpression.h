#pragma once

// The location expressions of the unwind tables (DWARF expressions), as the
// crash handler's stack walk evaluates them over a frame's registers. Only
// async-signal-safe work: a fixed stack of values, and memory read only inside
// the crashing thread's stack.

#include "root/driver/FrameUnwind.h"

namespace MainApp::Unwind {

// How deep an expression's stack of values may grow.
constexpr int MaxExpressionStack = 16;

// The word at `address` of the crashing thread's stack; false outside it.
bool ReadStack(const StackBounds& stack, unsigned long address, unsigned long& value);

// Evaluates the expression of `length` bytes at `at` over the frame's
// registers; `initial` (the CFA for a register's rule) starts the stack when
// given. False for an expression it cannot follow (an operation the tables
// of this system do not use, a register not known, memory off the stack).
bool Evaluate(const unsigned char* at, unsigned long length, const FrameRegisters& registers, const StackBounds& stack,
              const unsigned long* initial, unsigned long& result);

}  // namespace MainApp::Unwind
