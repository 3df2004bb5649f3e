#include "root/driver/backtrace.h"

#include "platform/db/CrashRecord.h"
#include "root/driver/FrameUnwind.h"

#define HAVE_DECL_BASENAME 1
#include <bfd.h>
#include <libiberty/demangle.h>

#include <fcntl.h>
#include <link.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <thread>
#include <vector>

namespace MainApp {

namespace {

// ---- output without stdio or allocation ----

void Put(const char* text)
{
    ssize_t ignored = write(STDOUT_FILENO, text, strlen(text));
    (void)ignored;
}

void PutHex(unsigned long value, int width)
{
    char buffer[24];
    int n = 0;
    do {
        buffer[n++] = "0123456789abcdef"[value & 15];
        value >>= 4;
    } while (value);
    while (n < width)
        buffer[n++] = '0';
    char out[24];
    for (int i = 0; i < n; ++i)
        out[i] = buffer[n - 1 - i];
    out[n] = '\0';
    Put(out);
}

void PutDec(long value)
{
    char buffer[24];
    int n = 0;
    const bool negative = value < 0;
    unsigned long v = negative ? 0ul - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    do {
        buffer[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v);
    if (negative)
        buffer[n++] = '-';
    char out[24];
    for (int i = 0; i < n; ++i)
        out[i] = buffer[n - 1 - i];
    out[n] = '\0';
    Put(out);
}

const char* BaseName(const char* path)
{
    const char* slash = strrchr(path, '/');
    return slash ? slash + 1 : path;
}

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

// ---- symbols prepared at arming ----

struct PreparedObject {
    char Path[256];
    unsigned long Bias;
    bfd* File;
    asymbol** Symbols;
    asymbol** Sorted;
    long SortedCount;
    char Leading;
};

constexpr int kMaxObjects = 64;
PreparedObject g_objects[kMaxObjects];
int g_objectCount = 0;
// The symbol tables are read on a thread of their own: 0 not started, 1
// waiting or being read, 2 read (g_objects is then complete and never
// changes), 3 given up (the process ended first).
std::atomic<int> g_preparation {0};
// The reader waits for the start-up to be done (at most kReadDelay) so that
// the first screen does not wait for it, and gives up when the process ends.
constexpr std::chrono::milliseconds kReadDelay {300};
std::mutex g_readLock;
std::condition_variable g_readChanged;
bool g_readNow = false;
bool g_readCancelled = false;

constexpr int kMaxRegions = 512;
CrashRegion g_regions[kMaxRegions];
char g_mapsBuffer[4096];

unsigned long SymbolAddress(const asymbol* symbol)
{
    return bfd_asymbol_value(symbol);
}

void Prepare(const char* given, unsigned long bias)
{
    // The maps file names the file by its real path (/lib may be a link).
    char path[PATH_MAX];
    if (!realpath(given, path))
        return;
    if (g_objectCount >= kMaxObjects || strlen(path) >= sizeof(PreparedObject::Path))
        return;
    bfd* file = bfd_openr(path, nullptr);
    if (!file)
        return;
    char** matching = nullptr;
    if (!bfd_check_format_matches(file, bfd_object, &matching)) {
        free(matching);
        bfd_close(file);
        return;
    }
    asymbol** symbols = nullptr;
    long count = 0;
    if (bfd_get_file_flags(file) & HAS_SYMS) {
        const long bound = bfd_get_symtab_upper_bound(file);
        if (bound > 0) {
            symbols = static_cast<asymbol**>(malloc(bound));
            count = bfd_canonicalize_symtab(file, symbols);
        }
    }
    if (count <= 0) {
        free(symbols);
        symbols = nullptr;
        count = 0;
        const long bound = bfd_get_dynamic_symtab_upper_bound(file);
        if (bound > 0) {
            symbols = static_cast<asymbol**>(malloc(bound));
            count = bfd_canonicalize_dynamic_symtab(file, symbols);
        }
    }
    if (count <= 0) {
        free(symbols);
        bfd_close(file);
        return;
    }
    auto** sorted = static_cast<asymbol**>(malloc(sizeof(asymbol*) * count));
    long kept = 0;
    for (long i = 0; i < count; ++i) {
        asymbol* s = symbols[i];
        if (!s->name || !s->name[0] || (s->flags & (BSF_SECTION_SYM | BSF_DEBUGGING)))
            continue;
        if (bfd_is_und_section(s->section) || bfd_is_com_section(s->section))
            continue;
        sorted[kept++] = s;
    }
    qsort(sorted, kept, sizeof(asymbol*), compare_symbols);
    PreparedObject& object = g_objects[g_objectCount++];
    strcpy(object.Path, path);
    object.Bias = bias;
    object.File = file;
    object.Symbols = symbols;
    object.Sorted = sorted;
    object.SortedCount = kept;
    object.Leading = bfd_get_symbol_leading_char(file);
}

// The objects to read, as dl_iterate_phdr lists them: the loader holds its
// lock while it calls back, and every other thread that loads a library,
// starts a thread or unwinds an exception waits for it, so reading the
// tables (tens of milliseconds each) comes after the listing.
struct ListedObject {
    char Path[PATH_MAX];
    unsigned long Bias;
};
ListedObject g_listed[kMaxObjects];
int g_listedCount = 0;

int ListOne(dl_phdr_info* info, size_t, void*)
{
    bool executable = false;
    for (int i = 0; i < info->dlpi_phnum; ++i)
        if (info->dlpi_phdr[i].p_type == PT_LOAD && (info->dlpi_phdr[i].p_flags & PF_X))
            executable = true;
    if (!executable || g_listedCount >= kMaxObjects)
        return 0;
    ListedObject& listed = g_listed[g_listedCount];
    if (info->dlpi_name && info->dlpi_name[0] == '/') {
        if (strlen(info->dlpi_name) >= sizeof(listed.Path))
            return 0;
        strcpy(listed.Path, info->dlpi_name);
    } else if (!info->dlpi_name || !info->dlpi_name[0]) {
        const ssize_t n = readlink("/proc/self/exe", listed.Path, sizeof(listed.Path) - 1);
        if (n <= 0)
            return 0;
        listed.Path[n] = '\0';
    } else {
        return 0;
    }
    listed.Bias = info->dlpi_addr;
    ++g_listedCount;
    return 0;
}

// Reads the symbol tables of every object of the process.
void PrepareAll()
{
    dl_iterate_phdr(ListOne, nullptr);
    for (int i = 0; i < g_listedCount; ++i)
        Prepare(g_listed[i].Path, g_listed[i].Bias);
}

const PreparedObject* ObjectFor(const char* path)
{
    if (g_preparation.load(std::memory_order_acquire) != 2)
        return nullptr;
    for (int i = 0; i < g_objectCount; ++i)
        if (strcmp(g_objects[i].Path, path) == 0)
            return &g_objects[i];
    return nullptr;
}

// The last symbol at or below `address`, the first of those at equal addresses.
const asymbol* SymbolFor(const PreparedObject& object, unsigned long address)
{
    long low = 0;
    long high = object.SortedCount;
    while (low < high) {
        const long mid = (low + high) / 2;
        if (SymbolAddress(object.Sorted[mid]) <= address)
            low = mid + 1;
        else
            high = mid;
    }
    if (low == 0)
        return nullptr;
    long found = low - 1;
    while (found > 0 && SymbolAddress(object.Sorted[found - 1]) == SymbolAddress(object.Sorted[found]))
        --found;
    return object.Sorted[found];
}

// ---- the maps file, read into the table reserved above ----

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
    Put("\nREGISTERS\n---------\n");
    for (int line = 0; line < 3; ++line) {
        Put(headings[line]);
        for (int i = line * 8; i < line * 8 + 8 && i < 18; ++i) {
            PutHex(static_cast<unsigned long>(m.gregs[order[i]]), 16);
            Put(" ");
        }
        Put("\n");
    }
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
        const asymbol* symbol = object ? SymbolFor(*object, lookup - object->Bias) : nullptr;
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

int compare_symbols(const void* ap, const void* bp)
{
    const asymbol* a = *static_cast<const asymbol* const*>(ap);
    const asymbol* b = *static_cast<const asymbol* const*>(bp);
    const bfd_vma va = bfd_asymbol_value(a);
    const bfd_vma vb = bfd_asymbol_value(b);
    if (va != vb)
        return va > vb ? 1 : -1;
    if (a->section != b->section) {
        const unsigned long ia = a->section ? a->section->id : 0;
        const unsigned long ib = b->section ? b->section->id : 0;
        if (ia != ib)
            return ia > ib ? 1 : -1;
    }
    const char* an = a->name ? a->name : "";
    const char* bn = b->name ? b->name : "";
    auto fileLike = [](const asymbol* s, const char* n) {
        const size_t len = strlen(n);
        return strcmp(n, "gnu_compiled") == 0 || strcmp(n, "gcc2_compiled") == 0 ||
               (len > 2 && n[len - 2] == '.' && (n[len - 1] == 'o' || n[len - 1] == 'a')) || (s->flags & BSF_FILE);
    };
    const bool af = fileLike(a, an);
    const bool bf = fileLike(b, bn);
    if (af != bf)
        return af ? -1 : 1;
    // Then debugging, function, local and global symbols: the one with the
    // flag sorts first for debugging and function, local sorts after global.
    for (flagword flag : {static_cast<flagword>(BSF_DEBUGGING), static_cast<flagword>(BSF_FUNCTION)}) {
        const bool fa = a->flags & flag;
        const bool fb = b->flags & flag;
        if (fa != fb)
            return fa ? -1 : 1;
    }
    const bool la = a->flags & BSF_LOCAL;
    const bool lb = b->flags & BSF_LOCAL;
    if (la != lb)
        return la ? 1 : -1;
    const bool ga = a->flags & BSF_GLOBAL;
    const bool gb = b->flags & BSF_GLOBAL;
    if (ga != gb)
        return ga ? -1 : 1;
    const bool da = an[0] == '.';
    const bool db = bn[0] == '.';
    if (da != db)
        return da ? 1 : -1;
    return strcmp(an, bn);
}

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
    int expected = 0;
    if (g_preparation.compare_exchange_strong(expected, 1)) {
        static std::thread* reader = new std::thread([] {
            {
                std::unique_lock lock(g_readLock);
                g_readChanged.wait_for(lock, kReadDelay, [] { return g_readNow || g_readCancelled; });
                if (g_readCancelled) {
                    g_preparation.store(3, std::memory_order_release);
                    return;
                }
            }
            bfd_init();
            PrepareAll();
            g_preparation.store(2, std::memory_order_release);
        });
        std::atexit([] {
            {
                std::lock_guard lock(g_readLock);
                g_readCancelled = true;
            }
            g_readChanged.notify_all();
            if (reader->joinable())
                reader->join();
        });
    }
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_SIGINFO | SA_RESETHAND;
    action.sa_sigaction = zorn_tavik_handle_exception;
    for (int signal : {SIGSEGV, SIGQUIT, SIGABRT, SIGILL, SIGBUS})
        sigaction(signal, &action, nullptr);
}

void zorn_tavik_start_up_done(void)
{
    {
        std::lock_guard lock(g_readLock);
        g_readNow = true;
    }
    g_readChanged.notify_all();
}

void zorn_tavik_handle_exception(int signal, siginfo_t* info, void* context)
{
    const pid_t tid = static_cast<pid_t>(syscall(SYS_gettid));
    // The symbol tables may not be read yet (a crash right after the start):
    // wait for them a while; without them the walk prints addresses.
    for (int waited = 0; waited < 500 && g_preparation.load(std::memory_order_acquire) == 1; ++waited) {
        timespec pause {0, 10000000};
        nanosleep(&pause, nullptr);
    }
    char threadName[17] = {};
    if (prctl(PR_GET_NAME, threadName, 0, 0, 0) != 0)
        strcpy(threadName, "unknown");
    const auto* uc = static_cast<const ucontext_t*>(context);
    const mcontext_t& m = uc->uc_mcontext;
    Put("\nEXCEPTION\n---------\n");
    Put(SignalText(signal));
    Put(" in thread ");
    Put(threadName);
    Put("\npid ");
    PutDec(getpid());
    Put(", tid ");
    PutDec(tid);
    Put(", signal ");
    PutDec(signal);
    Put("\nPC: 0x");
    PutHex(m.gregs[REG_RIP], 8);
    Put(", STACK: 0x");
    PutHex(m.gregs[REG_RSP], 8);
    Put("\nCause: ");
    Put(CrashCause(signal, info->si_code));
    Put("\n");
    if (info->si_code <= 0) {
        Put("code ");
        PutDec(info->si_code);
        Put(" pid ");
        PutDec(info->si_pid);
        Put(" uid ");
        PutDec(info->si_uid);
        Put("\n");
    }
    PrintRegisters(m);
    Walk(tid, m);

    Put("Finish recording, Auto Reboot here\n");
    // The recording library's clean-up (closing open recordings) runs when
    // the database takes the crash record in, since SQLite cannot run here.
    Sleep800ms();
    Put("End Delay 800ms, Reboot\n");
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
