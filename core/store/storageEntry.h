#pragma once

#include "core/store/DoubleChain.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The settings store: pairs of text key and text value kept in a chain in
// memory and in one small text file on disk (format in storageFunction.h).
// File names are system paths; absolute ones resolve below the program's root
// directory. Single-threaded: the GUI thread is the only user.

// Result codes of the store.
enum : int32_t {
    UDSM_OK = 0,
    UDSM_NO_CONTEXT = 1,        // no context, store or chain
    UDSM_OPEN_ERROR = 2,        // no file name, or the file cannot be opened or written
    UDSM_SIZE_ERROR = 3,        // the file is too large, or the entries do not all fit in it
    UDSM_INVALID_ARGUMENT = 4,  // a missing or invalid argument
    UDSM_PARSE_ERROR = 5,       // a line is not in the format
    UDSM_LIST_ERROR = 6,        // a chain operation failed
    UDSM_CHECKSUM_ERROR = 7,    // the checksum of the file is wrong
};

struct StorageStore {
    std::string fileName;  // empty until the first load
    DoubleChain* chain = nullptr;
};

struct StorageContext {
    const char* moduleName = "Storage Module";
    const char* version = "0.1";
    StorageStore* store = nullptr;
    void (*release)(StorageStore* store) = nullptr;
};

// Makes a context with an empty store and chain, and releases it again.
StorageContext* StorageInit();
void StorageDone(StorageContext* context);
// Frees the file name, clears the chain and frees both.
void StorageFreeContext(StorageStore* store);

// Makes fileName the store's file name, then loads that file into the chain
// (which is not emptied first; loaded pairs are put as by UDSM_Put).
int32_t UDSM_Load(StorageContext* context, std::string_view fileName);

// Loads another file into the chain as UDSM_Load does, leaving the store's
// file name as it is (the backup read when it cannot be copied over the file).
int32_t StorageLoadFrom(StorageContext* context, std::string_view fileName);

// Loads the bytes of a whole settings file already in memory: checks the
// trailer, then inserts every well-formed line. This is the body of UDSM_Load.
int32_t StorageLoadBytes(StorageContext* context, const unsigned char* bytes, size_t size);

// Composes the whole file from the chain into bytes: every entry that fits a
// line, in chain order, until the file limit, then the trailer. Returns 0 when
// every entry went in, 4 when an entry was too long for a line, 3 when the
// entries past the file limit were left out (the first of them counts).
int32_t StorageComposeFile(StorageContext* context, std::string& bytes);

// Rewrites the store's file from the chain. The old file stays whole until the
// new one is complete on the device. With `durable` false the new file is
// renamed over the old one without waiting for the device (the defaults a
// start puts: lost, they are put again by the next start).
int32_t UDSM_Save(StorageContext* context, bool durable = true);

// The value under key; empty when absent or without a context.
std::string UDSM_GetString(StorageContext* context, std::string_view key);

// Inserts or replaces. An empty key or value gives 6; a key holding "]" or a
// line feed, or a value holding ">" or a line feed, gives 4: the file could
// not carry it.
int32_t UDSM_Put(StorageContext* context, std::string_view key, std::string_view value);

int32_t UDSM_Remove(StorageContext* context, std::string_view key);
int32_t UDSM_AdvanceRemove(StorageContext* context, std::string_view prefix);
int32_t UDSM_Reset(StorageContext* context);

// Prints every entry and a total. Values of keys for which isSecret answers
// true are replaced by a mark.
int32_t UDSM_Dump(StorageContext* context, bool (*isSecret)(std::string_view key) = nullptr);

// Copies the source file byte for byte over the destination: 0, or 2 when a
// name is empty or a file cannot be opened, read or written.
int32_t UDSM_CopyFile(std::string_view destinationName, std::string_view sourceName);
