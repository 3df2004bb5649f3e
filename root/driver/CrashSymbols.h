#pragma once

// The symbol tables of the program and its libraries, which the crash
// handler names its frames by. Reading them allocates and takes long (tens
// of milliseconds, megabytes for the program's own table), so a thread reads
// them once the start-up is done (or a moment after the handler is armed);
// the handler only looks them up.

struct bfd;
struct bfd_symbol;

namespace MainApp::Crash {

// One object's symbols, sorted by address for the lookup.
struct PreparedObject {
    char Path[256];
    unsigned long Bias;
    bfd* File;
    bfd_symbol** Symbols;
    bfd_symbol** Sorted;
    long SortedCount;
    char Leading;
};

// Starts the thread that reads the tables, once; it waits for the start-up
// to be done (at most 300 ms), and the process's end waits for it.
void StartSymbolReader();
// The start-up is done: the thread reads the tables now.
void ReadSymbolsNow();
// In the handler: waits a while for tables still being read (a crash right
// after the start); without them the walk prints addresses.
void WaitForSymbols();

// The object of that path once every table is read; null before, or for an
// object not read.
const PreparedObject* ObjectFor(const char* path);
// The last symbol at or below `address` (the object's own, its bias taken
// off), the first of those at equal addresses; null below the first.
const bfd_symbol* SymbolFor(const PreparedObject& object, unsigned long address);
// A symbol's address in its object.
unsigned long SymbolAddress(const bfd_symbol* symbol);

}  // namespace MainApp::Crash
