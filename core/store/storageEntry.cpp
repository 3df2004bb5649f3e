/*
 * Keeps settings as key and value pairs in a chain in memory and moves them between that chain and
 * a checksummed text file. A load reads the whole file, checks its trailer and then inserts the
 * lines that parse; a save composes the whole file in memory and hands it to StorageFileWriter.
 * These calls share one StorageContext, made by StorageInit and given back to StorageDone, and
 * edits touch the chain alone until UDSM_Save is called. UDSM_Load must have set a file name
 * before a save can work. UDSM_CopyFile needs no context and copies bytes without checking them.
 */
#include "core/store/storageEntry.h"

#include "core/store/StorageFile.h"
#include "core/store/storageFunction.h"
#include "kit/system/ConsoleText.h"
#include "kit/system/Paths.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <unistd.h>

namespace {

// StorageInit can return a context whose store or chain could not be allocated, so each level is
// tested. ChainOf relies on this check having passed.
bool IsUsable(const StorageContext* context)
{
    return context && context->store && context->store->chain;
}

DoubleChain* ChainOf(StorageContext* context)
{
    return context->store->chain;
}

// A file opened for reading, closed however the copy ends.
struct SourceFile {
    explicit SourceFile(const std::string& path) : fd(OpenStorageFile(path)) {}
    ~SourceFile()
    {
        if (fd >= 0)
            ::close(fd);
    }
    SourceFile(const SourceFile&) = delete;
    SourceFile& operator=(const SourceFile&) = delete;
    int fd;
};

// The most a load reads of one line, leaving room for the terminating zero.
constexpr size_t LineReadLimit = StorageMaxLineSize - 1;

}  // namespace

// Returns null only when the context itself cannot be allocated. If the store or chain fails, the
// context still comes back, and the calls that need the chain refuse it.
StorageContext* StorageInit()
{
    auto* context = new (std::nothrow) StorageContext;
    if (!context)
        return nullptr;
    context->store = new (std::nothrow) StorageStore;
    if (context->store)
        context->store->chain = new (std::nothrow) DoubleChain;
    context->release = StorageFreeContext;
    return context;
}

void StorageDone(StorageContext* context)
{
    if (!context)
        return;
    if (context->release)
        context->release(context->store);
    delete context;
}

void StorageFreeContext(StorageStore* store)
{
    if (!store)
        return;
    store->fileName.clear();
    if (store->chain) {
        DC_Clear(store->chain);
        delete store->chain;
    }
    delete store;
}

int32_t StorageLoadBytes(StorageContext* context, const unsigned char* bytes, size_t size)
{
    if (!IsUsable(context))
        return UDSM_NO_CONTEXT;
    // Testing the size first keeps the cast to int32_t below within range.
    if (size > static_cast<size_t>(StorageMaxFileSize))
        return UDSM_SIZE_ERROR;
    // Every file the store writes ends in a trailer, the empty store's too
    // (0x00 0x00): a file too short to hold one, an empty file included, was
    // cut short and is as damaged as one whose checksum is wrong.
    const int32_t length = static_cast<int32_t>(size) - 2;
    // The size test comes first and stops the evaluation, so a file of 0 or 1 bytes reads nothing
    // before the buffer. The trailer is low byte first: 0x34 0x12 gives 0x1234.
    const bool good =
        size >= 2 &&
        VerifyChecksum(bytes, length, static_cast<uint16_t>(bytes[size - 2] | bytes[size - 1] << 8)) == UDSM_OK;
    if (!good) {
        std::printf("APP CRC Checksum error!\n");
        std::fflush(stdout);
        return UDSM_CHECKSUM_ERROR;
    }

    // Lines are read as a text file is: at most 519 bytes at a time, stopping
    // after a line feed. The trailer bytes after the last line feed never parse.
    size_t position = 0;
    char line[StorageMaxLineSize];
    std::string key;
    std::string value;
    while (position < size) {
        std::memset(line, 0, sizeof line);
        size_t length = 0;
        // A line of the full 520 bytes is read in two rounds: 519 bytes up to its closing ">",
        // which parse as the entry, then the lone line feed, which does not parse and is skipped.
        while (length < LineReadLimit && position < size) {
            const unsigned char byte = bytes[position++];
            line[length++] = static_cast<char>(byte);
            if (byte == '\n')
                break;
        }
        if (ExtractKeyValue(line, StorageMaxLineSize, &key, &value) != UDSM_OK)
            continue;
        // A refused pair is reported but does not end the load, so the result is still UDSM_OK.
        const int32_t inserted = DC_Insert(ChainOf(context), key, value);
        if (inserted != DC_OK) {
            std::printf("APP Library: DC API CALL FAILED %d\n", inserted);
            std::fflush(stdout);
        }
    }
    return UDSM_OK;
}

int32_t UDSM_Load(StorageContext* context, std::string_view fileName)
{
    if (!IsUsable(context))
        return UDSM_NO_CONTEXT;
    // The name is kept even when the load then fails, so a later save can create that file.
    context->store->fileName.assign(fileName);
    return StorageLoadFrom(context, fileName);
}

int32_t StorageLoadFrom(StorageContext* context, std::string_view fileName)
{
    if (!IsUsable(context))
        return UDSM_NO_CONTEXT;
    if (fileName.empty())
        return UDSM_OPEN_ERROR;
    std::string bytes;
    // The results 2 and 3 of ReadStorageFile have the values of UDSM_OPEN_ERROR and
    // UDSM_SIZE_ERROR, so they are returned unchanged.
    const int read = ReadStorageFile(Kit::ResolvePath(fileName), StorageMaxFileSize, bytes);
    if (read != 0)
        return read;
    return StorageLoadBytes(context, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

int32_t StorageComposeFile(StorageContext* context, std::string& bytes)
{
    bytes.clear();
    if (!IsUsable(context))
        return UDSM_NO_CONTEXT;
    DoubleChain* chain = ChainOf(context);
    bytes.reserve(StorageMaxFileSize);
    int32_t result = UDSM_OK;
    char line[StorageMaxLineSize];
    const char* key = nullptr;
    const char* value = nullptr;
    DC_Dump(chain, nullptr, nullptr);
    while (DC_Dump(chain, &key, &value) == DC_OK) {
        const int32_t composed = ComposeKeyValue(line, StorageMaxLineSize, key, value);
        if (composed != UDSM_OK) {
            std::printf("APP Library: UDSM API CALL FAILED %d\n", composed);
            if (result == UDSM_OK)
                result = composed;
            continue;
        }
        // The length is worked out because a line that fills the buffer has no terminating zero.
        // Key "a" and value "b" give 1 + 1 + 6 = 8 bytes.
        const size_t length = std::strlen(key) + std::strlen(value) + StorageLineOverhead;
        // The 2 keeps room for the trailer: after 63990 bytes, a line of 8 just fits (64000) and
        // one of 9 does not.
        if (bytes.size() + length + 2 > static_cast<size_t>(StorageMaxFileSize)) {
            // Starts at 1 for the entry in hand; the inner loop carries on the same walk and
            // counts the rest.
            int32_t leftOut = 1;
            while (DC_Dump(chain, &key, &value) == DC_OK)
                ++leftOut;
            std::printf("APP Library: UDSM_Save: %d entries do not fit in the settings file\n", leftOut);
            if (result == UDSM_OK)
                result = UDSM_SIZE_ERROR;
            break;
        }
        bytes.append(line, length);
    }
    const uint16_t fcs =
        CalculateChecksum(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int32_t>(bytes.size()));
    bytes.push_back(static_cast<char>(fcs & 0xFF));
    bytes.push_back(static_cast<char>(fcs >> 8));
    std::fflush(stdout);
    return result;
}

int32_t UDSM_Save(StorageContext* context, bool durable)
{
    if (!IsUsable(context))
        return UDSM_NO_CONTEXT;
    if (context->store->fileName.empty())
        return UDSM_OPEN_ERROR;
    std::string bytes;
    // A nonzero result does not stop the save: the entries that went in are written, and the
    // result is returned once the file is in place.
    const int32_t composed = StorageComposeFile(context, bytes);

    StorageFileWriter writer(Kit::ResolvePath(context->store->fileName));
    if (!writer.Open() || !writer.Write(bytes.data(), bytes.size()) || !writer.Commit(durable)) {
        std::printf("APP Library: UDSM_Save: %s\n", writer.Error().c_str());
        std::fflush(stdout);
        return UDSM_OPEN_ERROR;
    }
    return composed;
}

std::string UDSM_GetString(StorageContext* context, std::string_view key)
{
    if (!IsUsable(context) || key.empty())
        return {};
    const char* value = DC_Search(key, ChainOf(context));
    return value ? std::string(value) : std::string();
}

// Changes the chain only. Length is not checked here: a key and value of more than 514 bytes
// together (520 - 6) pass these checks, but StorageComposeFile leaves them out of the file.
int32_t UDSM_Put(StorageContext* context, std::string_view key, std::string_view value)
{
    if (!IsUsable(context))
        return UDSM_NO_CONTEXT;
    if (key.empty() || value.empty()) {
        std::printf("APP Library: UDSM API CALL DC FAILED %d\n", DC_INVALID_ARGUMENT);
        std::fflush(stdout);
        return UDSM_LIST_ERROR;
    }
    // The file has no escaping: such a key or value would end its line early
    // and let the rest of the text stand as another entry.
    if (!IsStorableKey(key)) {
        std::printf("APP Library: UDSM_Put: refused a key holding \"]\", a line feed or a zero byte\n");
        std::fflush(stdout);
        return UDSM_INVALID_ARGUMENT;
    }
    if (!IsStorableValue(value)) {
        std::printf("APP Library: UDSM_Put: refused the value of %.*s: it holds \">\", a line feed or a zero byte\n",
                    static_cast<int>(key.size()), key.data());
        std::fflush(stdout);
        return UDSM_INVALID_ARGUMENT;
    }
    const int32_t inserted = DC_Insert(ChainOf(context), key, value);
    if (inserted != DC_OK) {
        std::printf("APP Library: UDSM API CALL DC FAILED %d\n", inserted);
        std::fflush(stdout);
        return UDSM_LIST_ERROR;
    }
    return UDSM_OK;
}

int32_t UDSM_Remove(StorageContext* context, std::string_view key)
{
    if (!IsUsable(context))
        return UDSM_NO_CONTEXT;
    const int32_t deleted = DC_Delete(ChainOf(context), key);
    if (deleted != DC_OK) {
        std::printf("APP Library: UDSM API CALL DC FAILED %d\n", deleted);
        std::fflush(stdout);
        return UDSM_LIST_ERROR;
    }
    return UDSM_OK;
}

int32_t UDSM_AdvanceRemove(StorageContext* context, std::string_view prefix)
{
    if (!IsUsable(context))
        return UDSM_NO_CONTEXT;
    const int32_t deleted = DC_AdvanceDelete(ChainOf(context), prefix);
    if (deleted != DC_OK) {
        std::printf("APP Library: UDSM API CALL DC FAILED %d\n", deleted);
        std::fflush(stdout);
        return UDSM_LIST_ERROR;
    }
    return UDSM_OK;
}

// Empties the chain but keeps the file name, so a save that follows writes a file holding just the
// two-byte trailer.
int32_t UDSM_Reset(StorageContext* context)
{
    if (!IsUsable(context))
        return UDSM_NO_CONTEXT;
    DC_Clear(ChainOf(context));
    return UDSM_OK;
}

int32_t UDSM_Dump(StorageContext* context, bool (*isSecret)(std::string_view key))
{
    if (!IsUsable(context))
        return UDSM_NO_CONTEXT;
    DoubleChain* chain = ChainOf(context);
    const char* key = nullptr;
    const char* value = nullptr;
    int32_t item = 0;
    DC_Dump(chain, nullptr, nullptr);
    while (DC_Dump(chain, &key, &value) == DC_OK) {
        ++item;
        const bool hidden = isSecret && isSecret(key);
        // The temporary strings from ConsoleText live until printf returns, so their c_str()
        // pointers stay valid for the call.
        std::printf("Item %d, key = %s, value = %s\n", item, Kit::ConsoleText(key).c_str(),
                    hidden ? "(hidden)" : Kit::ConsoleText(value).c_str());
    }
    std::printf("Totally %d items are printed\n", item);
    std::fflush(stdout);
    return UDSM_OK;
}

int32_t UDSM_CopyFile(std::string_view destinationName, std::string_view sourceName)
{
    if (destinationName.empty() || sourceName.empty())
        return UDSM_OPEN_ERROR;
    const SourceFile source(Kit::ResolvePath(sourceName));
    // Opening the source first means that a missing one leaves the destination untouched.
    if (source.fd < 0)
        return UDSM_OPEN_ERROR;

    StorageFileWriter writer(Kit::ResolvePath(destinationName));
    bool copied = writer.Open();
    bool readFailed = false;
    char buffer[16384];
    while (copied) {
        const ssize_t got = ::read(source.fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        // Zero is the end of the file, a negative count an error; readFailed tells them apart
        // after the loop, as copied is true in both cases.
        if (got <= 0) {
            readFailed = got < 0;
            break;
        }
        copied = writer.Write(buffer, static_cast<size_t>(got));
    }
    // What was written so far is incomplete, so it must not be committed; abandoning it leaves the
    // old destination.
    if (readFailed) {
        writer.Abandon();
        std::printf("APP Library: UDSM_CopyFile: cannot read %.*s\n", static_cast<int>(sourceName.size()),
                    sourceName.data());
        std::fflush(stdout);
        return UDSM_OPEN_ERROR;
    }
    if (!copied || !writer.Commit()) {
        std::printf("APP Library: UDSM_CopyFile: %s\n", writer.Error().c_str());
        std::fflush(stdout);
        return UDSM_OPEN_ERROR;
    }
    return UDSM_OK;
}
