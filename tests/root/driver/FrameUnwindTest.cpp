// The crash walk's interpreter of the unwind tables, on tables made here: a
// common entry as the compiler writes it (CFA = rsp + 8, the return address
// just below it) and frame entries for the cases the walk meets, read over a
// stack of our own.

#include "root/driver/FrameUnwind.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using MainApp::FrameRegisters;
using MainApp::StackBounds;
using MainApp::UnwindResult;

constexpr int Rbp = FrameRegisters::Rbp;
constexpr int Rsp = FrameRegisters::Rsp;
constexpr int Pc = FrameRegisters::Pc;

// The code an entry describes: only its addresses matter. It lies in the
// tables' own buffer, so that its start is within reach of the 32-bit
// pc-relative field.
constexpr uint32_t CodeSize = 64;

// A common entry and one frame entry over the code, with `instructions`.
struct Tables {
    std::vector<unsigned char> Bytes;
    size_t Fde = 0;
    size_t Code = 0;

    explicit Tables(const std::vector<unsigned char>& instructions)
    {
        // Common entry: version 1, "zR", code alignment 1, data alignment -8,
        // return address column 16, pointers pc-relative signed 32-bit;
        // CFA = rsp + 8, return address at CFA - 8.
        const std::vector<unsigned char> cie = {0, 0, 0, 0, 1, 'z', 'R', 0, 1, 0x78, 16, 1, 0x1b, 0x0c, 7, 8, 0x90, 1};
        Append32(static_cast<uint32_t>(cie.size()));
        Bytes.insert(Bytes.end(), cie.begin(), cie.end());
        Fde = Bytes.size();
        Bytes.resize(Bytes.size() + 4);                 // its length, below
        Append32(static_cast<uint32_t>(Bytes.size()));  // back to the common entry
        Bytes.resize(Bytes.size() + 4);                 // the start, pc-relative: filled once the buffer stays put
        Append32(CodeSize);
        Bytes.push_back(0);  // no augmentation data
        Bytes.insert(Bytes.end(), instructions.begin(), instructions.end());
        const uint32_t length = static_cast<uint32_t>(Bytes.size() - Fde - 4);
        std::memcpy(&Bytes[Fde], &length, 4);
        Bytes.resize(Bytes.size() + 4);  // the terminator
        Code = Bytes.size();
        Bytes.resize(Bytes.size() + CodeSize);
        const size_t start = Fde + 8;
        const int32_t relative = static_cast<int32_t>(Code - start);
        std::memcpy(&Bytes[start], &relative, 4);
    }

    // The address of the instruction at `offset` in the code.
    unsigned long At(int offset) const { return reinterpret_cast<unsigned long>(&Bytes[Code]) + offset; }

    void Append32(uint32_t value)
    {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        Bytes.insert(Bytes.end(), bytes, bytes + 4);
    }

    UnwindResult Unwind(FrameRegisters& registers, bool exact, const StackBounds& stack) const
    {
        return MainApp::UnwindWithEntry(&Bytes[Fde], registers, exact, stack);
    }
};

FrameRegisters Frame(unsigned long pc, unsigned long rsp, unsigned long rbp)
{
    FrameRegisters registers;
    for (int i = 0; i < FrameRegisters::Count; ++i)
        registers.Known[i] = true;
    registers.Value[Pc] = pc;
    registers.Value[Rsp] = rsp;
    registers.Value[Rbp] = rbp;
    return registers;
}

// push %rbp (1 byte); mov %rsp,%rbp (3 bytes): the CFA moves to rbp + 16 and
// the caller's rbp is saved at CFA - 16.
const std::vector<unsigned char> FramePointer = {0x41, 0x0e, 16, 0x86, 2, 0x43, 0x0d, 6};

TEST(FrameUnwindTest, EachStepOfAPrologueFindsTheCallerAndItsRegisters)
{
    const Tables tables(FramePointer);
    unsigned long stack[8] = {};
    const StackBounds bounds {reinterpret_cast<unsigned long>(stack), reinterpret_cast<unsigned long>(stack + 8)};
    const unsigned long caller = 0x4000123;
    struct Case {
        int Offset;      // of the crashing instruction in the function
        int ReturnSlot;  // where the return address lies on our stack
        bool Pushed;     // the caller's rbp lies below it
    } cases[] = {{0, 0, false}, {2, 1, true}, {10, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Offset);
        std::memset(stack, 0, sizeof stack);
        stack[c.ReturnSlot] = caller;
        if (c.Pushed)
            stack[0] = 0x7777;
        // After mov %rsp,%rbp the frame is found from rbp, not rsp.
        const unsigned long rbp = c.Offset >= 4 ? reinterpret_cast<unsigned long>(stack) : 0x9999;
        FrameRegisters registers = Frame(tables.At(c.Offset), reinterpret_cast<unsigned long>(stack), rbp);
        ASSERT_EQ(tables.Unwind(registers, true, bounds), UnwindResult::Unwound);
        EXPECT_EQ(registers.Value[Pc], caller);
        EXPECT_EQ(registers.Value[Rsp], reinterpret_cast<unsigned long>(stack + c.ReturnSlot + 1));
        EXPECT_EQ(registers.Value[Rbp], c.Pushed ? 0x7777u : 0x9999u);
    }
}

TEST(FrameUnwindTest, ACallerFrameIsAskedAboutItsCallNotItsReturnAddress)
{
    // The frame entry's first instruction takes effect at offset 1: a return
    // address of 1 means a call ending at 1, still before it.
    const Tables tables(FramePointer);
    unsigned long stack[4] = {0x4000123, 0, 0, 0};
    const StackBounds bounds {reinterpret_cast<unsigned long>(stack), reinterpret_cast<unsigned long>(stack + 4)};
    FrameRegisters registers = Frame(tables.At(1), reinterpret_cast<unsigned long>(stack), 0x9999);
    ASSERT_EQ(tables.Unwind(registers, false, bounds), UnwindResult::Unwound);
    EXPECT_EQ(registers.Value[Pc], 0x4000123u);
}

TEST(FrameUnwindTest, AnEpilogueInsideTheFunctionIsUndoneByItsRememberedState)
{
    // push at 1; remember at 6; the epilogue pops at 7 (CFA = rsp + 8);
    // the code after the ret, from 8, has the frame again.
    const Tables tables({0x41, 0x0e, 16, 0x45, 0x0a, 0x41, 0x0e, 8, 0x41, 0x0b});
    unsigned long stack[4] = {0x7777, 0x4000123, 0x4000456, 0};
    const StackBounds bounds {reinterpret_cast<unsigned long>(stack), reinterpret_cast<unsigned long>(stack + 4)};
    FrameRegisters inEpilogue = Frame(tables.At(7), reinterpret_cast<unsigned long>(stack + 1), 0x9999);
    ASSERT_EQ(tables.Unwind(inEpilogue, true, bounds), UnwindResult::Unwound);
    EXPECT_EQ(inEpilogue.Value[Pc], 0x4000123u);
    FrameRegisters afterIt = Frame(tables.At(9), reinterpret_cast<unsigned long>(stack), 0x9999);
    ASSERT_EQ(tables.Unwind(afterIt, true, bounds), UnwindResult::Unwound);
    EXPECT_EQ(afterIt.Value[Pc], 0x4000123u);
    EXPECT_EQ(afterIt.Value[Rsp], reinterpret_cast<unsigned long>(stack + 2));
}

TEST(FrameUnwindTest, TheOutermostFrameAndAnUnreadableOneEndTheWalk)
{
    unsigned long stack[4] = {0x4000123, 0, 0, 0};
    const StackBounds bounds {reinterpret_cast<unsigned long>(stack), reinterpret_cast<unsigned long>(stack + 4)};
    // A thread's start marks the return address undefined.
    const Tables start({0x07, 16});
    FrameRegisters registers = Frame(start.At(4), reinterpret_cast<unsigned long>(stack), 0);
    EXPECT_EQ(start.Unwind(registers, true, bounds), UnwindResult::End);
    // A frame whose return address would lie outside the stack.
    const Tables plain({});
    FrameRegisters outside = Frame(plain.At(4), reinterpret_cast<unsigned long>(stack + 4), 0);
    EXPECT_EQ(plain.Unwind(outside, true, bounds), UnwindResult::End);
    // A CFA from an expression the walk can evaluate: rsp + 8 (DW_OP_breg7 8).
    const Tables expression({0x0f, 2, 0x77, 8});
    FrameRegisters computed = Frame(expression.At(4), reinterpret_cast<unsigned long>(stack), 0);
    ASSERT_EQ(expression.Unwind(computed, true, bounds), UnwindResult::Unwound);
    EXPECT_EQ(computed.Value[Pc], 0x4000123u);
}

}  // namespace
