#include "root/driver/CrashSymbols.h"

#include "root/driver/backtrace.h"

#define HAVE_DECL_BASENAME 1
#include <bfd.h>

#include <link.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <thread>

namespace MainApp::Crash {

namespace {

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

// Copies an object's name as the loader keeps it into `into` (`size` bytes
// with its zero); false when it is longer. The loader writes the name, as it
// loads the object, under the lock dl_iterate_phdr holds while it calls
// back, so the name is whole here. The thread sanitizer cannot see that lock
// (it is the loader's own) and clears the name's bytes for the callback but
// for its final zero, so it would take the read of that zero for a race with
// the loader's allocation of the name: this copy is left uninstrumented.
__attribute__((no_sanitize("thread"))) bool CopyName(const char* name, char* into, size_t size)
{
    const volatile char* from = name;
    for (size_t i = 0; i < size; ++i) {
        into[i] = from[i];
        if (into[i] == '\0')
            return true;
    }
    return false;
}

int ListOne(dl_phdr_info* info, size_t, void*)
{
    bool executable = false;
    for (int i = 0; i < info->dlpi_phnum; ++i)
        if (info->dlpi_phdr[i].p_type == PT_LOAD && (info->dlpi_phdr[i].p_flags & PF_X))
            executable = true;
    if (!executable || g_listedCount >= kMaxObjects)
        return 0;
    ListedObject& listed = g_listed[g_listedCount];
    listed.Path[0] = '\0';
    if (info->dlpi_name && !CopyName(info->dlpi_name, listed.Path, sizeof(listed.Path)))
        return 0;
    if (!listed.Path[0]) {
        // The program itself goes by no name here.
        const ssize_t n = readlink("/proc/self/exe", listed.Path, sizeof(listed.Path) - 1);
        if (n <= 0)
            return 0;
        listed.Path[n] = '\0';
    } else if (listed.Path[0] != '/') {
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

}  // namespace

void StartSymbolReader()
{
    int expected = 0;
    if (!g_preparation.compare_exchange_strong(expected, 1))
        return;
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

void ReadSymbolsNow()
{
    {
        std::lock_guard lock(g_readLock);
        g_readNow = true;
    }
    g_readChanged.notify_all();
}

void WaitForSymbols()
{
    for (int waited = 0; waited < 500 && g_preparation.load(std::memory_order_acquire) == 1; ++waited) {
        timespec pause {0, 10000000};
        nanosleep(&pause, nullptr);
    }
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

const bfd_symbol* SymbolFor(const PreparedObject& object, unsigned long address)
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

unsigned long SymbolAddress(const bfd_symbol* symbol)
{
    return bfd_asymbol_value(symbol);
}

}  // namespace MainApp::Crash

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
}
