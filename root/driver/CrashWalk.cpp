#include "root/driver/CrashWalk.h"

#include "root/driver/CrashOutput.h"
#include "root/driver/CrashSymbols.h"
#include "root/driver/FrameUnwind.h"
#include "root/driver/backtrace.h"

#define HAVE_DECL_BASENAME 1
#include <bfd.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace MainApp {

namespace Crash {

namespace {

// ---- the maps file, read into the table reserved here ----

constexpr int kMaxRegions = 512;
CrashRegion g_regions[kMaxRegions];
char g_mapsBuffer[4096];

int ReadRegions(pid_t tid, unsigned long stackPointer, unsigned long& stackLow, unsigned long& stackHigh)
{
    char path[64] = "/proc/self/task/";
    char digits[16];
    int n = 0;
    unsigned long t = static_cast<unsigned long>(tid);
    do {
        digits[n++] = static_cast<char>('0' + t % 10);
        t /= 10;
    } while (t);
    size_t length = strlen(path);
    while (n)
        path[length++] = digits[--n];
    path[length] = '\0';
    strcat(path, "/maps");
    const int fd = open(path, O_RDONLY);
    if (fd < 0) {
        Put("Error opening ");
        Put(path);
        Put("\n");
        return -1;
    }
    int count = 0;
    size_t filled = 0;
    stackLow = stackHigh = 0;
    for (;;) {
        const ssize_t got = read(fd, g_mapsBuffer + filled, sizeof(g_mapsBuffer) - filled);
        if (got <= 0 && filled == 0)
            break;
        if (got > 0)
            filled += got;
        size_t start = 0;
        for (;;) {
            const char* newline = static_cast<const char*>(memchr(g_mapsBuffer + start, '\n', filled - start));
            size_t lineLength = newline ? static_cast<size_t>(newline - (g_mapsBuffer + start)) : 0;
            if (!newline) {
                if (got > 0 && !(start == 0 && filled == sizeof(g_mapsBuffer)))
                    break;
                lineLength = filled - start;  // the last line, or one longer than the buffer
            }
            const char* line = g_mapsBuffer + start;
            // Any mapping holding the stack pointer bounds the frame walk.
            char* end = nullptr;
            const unsigned long low = strtoul(line, &end, 16);
            const unsigned long high = (end && *end == '-') ? strtoul(end + 1, nullptr, 16) : 0;
            if (stackPointer >= low && stackPointer < high) {
                stackLow = low;
                stackHigh = high;
            }
            if (count < kMaxRegions && ParseMapsLine(line, lineLength, g_regions[count]))
                ++count;
            start += lineLength + (newline ? 1 : 0);
            if (start >= filled)
                break;
        }
        memmove(g_mapsBuffer, g_mapsBuffer + start, filled - start);
        filled -= start;
        if (got <= 0)
            break;
    }
    close(fd);
    return count;
}

// Whether the function starting at `symbol` has set up its frame pointer
// before `pc` (push %rbp; mov %rsp,%rbp, after an optional endbr64).
int FrameState(unsigned long symbol, unsigned long pc)
{
    const auto* code = reinterpret_cast<const unsigned char*>(symbol);
    unsigned long at = 0;
    if (code[0] == 0xf3 && code[1] == 0x0f && code[2] == 0x1e && code[3] == 0xfa)
        at = 4;
    if (code[at] != 0x55)
        return -1;  // no frame of its own
    if (pc <= symbol + at)
        return 0;  // nothing pushed yet
    if (code[at + 1] == 0x48 && code[at + 2] == 0x89 && code[at + 3] == 0xe5 && pc > symbol + at + 1 + 3)
        return 2;  // frame set up
    return 1;      // %rbp pushed, not yet moved
}

// The crashing frame's way to its caller when no unwind table covers it (a
// function written without one): its return address is on top of the stack,
// or under the frame pointer it pushed.
bool LeafStep(FrameRegisters& registers, unsigned long symbolStart, const StackBounds& stack)
{
    unsigned long& sp = registers.Value[FrameRegisters::Rsp];
    unsigned long& fp = registers.Value[FrameRegisters::Rbp];
    const int state = symbolStart ? FrameState(symbolStart, registers.Value[FrameRegisters::Pc]) : -1;
    unsigned long returnAddress = 0;
    if (state == 2) {
        if (fp < sp || !stack.Holds(fp, 16))
            return false;
        returnAddress = reinterpret_cast<const unsigned long*>(fp)[1];
        sp = fp + 16;
        fp = reinterpret_cast<const unsigned long*>(fp)[0];
    } else {
        const unsigned long slot = sp + (state == 1 ? 8 : 0);
        if (!stack.Holds(slot, 8))
            return false;
        returnAddress = *reinterpret_cast<const unsigned long*>(slot);
        sp = slot + 8;
    }
    registers.Value[FrameRegisters::Pc] = returnAddress;
    return returnAddress != 0;
}

// A caller without an unwind table of its own: the frame-pointer chain.
bool FramePointerStep(FrameRegisters& registers, const StackBounds& stack)
{
    const unsigned long fp = registers.Value[FrameRegisters::Rbp];
    if (!registers.Known[FrameRegisters::Rbp] || fp < registers.Value[FrameRegisters::Rsp] || !stack.Holds(fp, 16))
        return false;
    registers.Value[FrameRegisters::Pc] = reinterpret_cast<const unsigned long*>(fp)[1];
    registers.Value[FrameRegisters::Rsp] = fp + 16;
    registers.Value[FrameRegisters::Rbp] = reinterpret_cast<const unsigned long*>(fp)[0];
    return registers.Value[FrameRegisters::Pc] != 0;
}

FrameRegisters RegistersOf(const mcontext_t& m)
{
    // The unwind tables' numbering of the registers.
    static const int order[FrameRegisters::Count] = {REG_RAX, REG_RDX, REG_RCX, REG_RBX, REG_RSI, REG_RDI,
                                                     REG_RBP, REG_RSP, REG_R8,  REG_R9,  REG_R10, REG_R11,
                                                     REG_R12, REG_R13, REG_R14, REG_R15, REG_RIP};
    FrameRegisters registers;
    for (int i = 0; i < FrameRegisters::Count; ++i) {
        registers.Value[i] = static_cast<unsigned long>(m.gregs[order[i]]);
        registers.Known[i] = true;
    }
    return registers;
}

}  // namespace

// Walks the stack by the unwind tables (.eh_frame) of the program and its
// libraries, so every frame is found whether its code keeps a frame pointer
// or not: an optimised build, or the C library.
void Walk(pid_t tid, const mcontext_t& m)
{
    FrameRegisters registers = RegistersOf(m);
    StackBounds stack;
    const int count = ReadRegions(tid, registers.Value[FrameRegisters::Rsp], stack.Low, stack.High);
    if (count < 0) {
        Put("Error in init_backtrace()\n");
        return;
    }
    Put("\nBACKTRACE\n---------\n");
    for (int frame = 0; frame < 64; ++frame) {
        const unsigned long pc = registers.Value[FrameRegisters::Pc];
        const CrashRegion* region = nullptr;
        for (int i = 0; i < count; ++i)
            if (g_regions[i].Start <= pc && pc < g_regions[i].End)
                region = &g_regions[i];
        if (!region) {
            Put("Error in backtrace, address 0x");
            PutHex(pc, 1);
            Put(" is out of bounds\n");
            return;
        }
        const PreparedObject* object = ObjectFor(region->Path);
        // Return addresses point after their call: look up the call itself.
        const unsigned long lookup = pc - (frame ? 1 : 0);
        const unsigned long functionStart = FunctionStartFor(lookup);
        const bfd_symbol* symbol = object ? SymbolFor(*object, lookup - object->Bias) : nullptr;
        // A symbol below the start of the function holding the address names
        // an earlier function: a library's function without a symbol of its
        // own is shown unnamed, not under its neighbour's name.
        if (symbol && functionStart && SymbolAddress(symbol) + object->Bias < functionStart)
            symbol = nullptr;
        unsigned long symbolStart = 0;
        if (symbol) {
            char name[512];
            DemangleInto(symbol->name, object->Leading, name, sizeof(name));
            symbolStart = SymbolAddress(symbol) + object->Bias;
            Put(name);
            if (!strchr(name, '('))
                Put("()");
        } else if (functionStart) {
            symbolStart = functionStart;
            Put("?()");
        } else {
            Put("?() at ");
            Put(BaseName(region->Path));
            Put(":0\n");
            return;
        }
        Put("+");
        PutDec(static_cast<long>(pc - symbolStart));
        Put(" at ");
        Put(BaseName(region->Path));
        Put("\n");

        switch (UnwindFrame(registers, frame == 0, stack)) {
        case UnwindResult::Unwound:
            break;
        case UnwindResult::End:
            return;
        case UnwindResult::NoEntry:
            if (!(frame == 0 ? LeafStep(registers, symbolStart, stack) : FramePointerStep(registers, stack)))
                return;
            break;
        }
    }
}

}  // namespace Crash

bool ParseMapsLine(const char* line, size_t length, CrashRegion& region)
{
    // "start-end perms offset dev inode path"
    char* end = nullptr;
    const char* stop = line + length;
    region.Start = strtoul(line, &end, 16);
    if (end >= stop || *end != '-')
        return false;
    region.End = strtoul(end + 1, &end, 16);
    if (end + 5 >= stop || *end != ' ')
        return false;
    const char* perms = end + 1;
    if (perms[1] != '-' || perms[2] != 'x')
        return false;
    const char* p = perms + 4;
    region.Offset = strtoul(p, &end, 16);
    p = end;
    for (int field = 0; field < 2 && p < stop; ++field) {  // device, inode
        while (p < stop && *p == ' ')
            ++p;
        while (p < stop && *p != ' ')
            ++p;
    }
    while (p < stop && *p == ' ')
        ++p;
    size_t n = 0;
    while (p < stop && *p != ' ' && *p != '\n' && n < sizeof(region.Path) - 1)
        region.Path[n++] = *p++;
    region.Path[n] = '\0';
    return true;
}

}  // namespace MainApp
