/*
 * Runs one input through the settings store three ways: a piece of it as a single line, all of it
 * as a file, and its content again under a checksum that fits. The last way goes furthest: the
 * loaded entries are listed, checked against the format's limits, composed into a new file and
 * loaded into a second context, whose entries must match. Each load gets its own context, so no
 * entries carry over from one step to the next.
 */
#include "fuzz/store/StorageParserCheck.h"

#include "core/store/storageEntry.h"
#include "core/store/storageFunction.h"

#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

using Context = std::unique_ptr<StorageContext, void (*)(StorageContext*)>;
using Entries = std::vector<std::pair<std::string, std::string>>;

Context NewContext()
{
    // StorageDone as the deleter releases the context on every early return of the check.
    return Context(StorageInit(), StorageDone);
}

Entries ParsedEntriesOf(StorageContext* context)
{
    Entries entries;
    const char* key = nullptr;
    const char* value = nullptr;
    DC_Dump(context->store->chain, nullptr, nullptr);
    while (DC_Dump(context->store->chain, &key, &value) == DC_OK)
        entries.emplace_back(key, value);
    return entries;
}

}  // namespace

std::string CheckStorageParser(const uint8_t* data, size_t size)
{
    // The line parser on its own, over any window of the bytes.
    std::string key;
    std::string value;
    const auto* text = reinterpret_cast<const char*>(data);
    // A line the parser refuses is no violation; only one it accepts (result 0) must give a
    // storable key and value.
    if (size > 0 &&
        ExtractKeyValue(text, static_cast<int32_t>(std::min<size_t>(size, StorageMaxLineSize)), &key, &value) == 0 &&
        (!IsStorableKey(key) || !IsStorableValue(value)))
        return "a parsed line gave a key or value the format cannot carry";

    // The bytes as a whole file: a damaged or oversized file adds nothing.
    {
        Context context = NewContext();
        const int32_t result = StorageLoadBytes(context.get(), data, size);
        // Loading is all or nothing: an error after some good lines must still leave the chain
        // empty.
        if (result != UDSM_OK && DC_GetNum(context->store->chain) != 0)
            return "a file that failed to load added entries";
        if (result != UDSM_OK && result != UDSM_CHECKSUM_ERROR && result != UDSM_SIZE_ERROR)
            return "unexpected load result " + std::to_string(result);
    }

    // The same bytes with a valid trailer always load.
    std::string file(text, std::min<size_t>(size, StorageMaxFileSize - 2));
    // The sum is taken before the trailer is appended, so it covers the content alone. The content
    // was cut two bytes short of the largest file size to leave room for the trailer.
    const uint16_t fcs =
        CalculateChecksum(reinterpret_cast<const unsigned char*>(file.data()), static_cast<int32_t>(file.size()));
    // Low byte first: a sum of 0x1234 is appended as 0x34, 0x12.
    file.push_back(static_cast<char>(fcs & 0xFF));
    file.push_back(static_cast<char>(fcs >> 8));
    Context loaded = NewContext();
    if (StorageLoadBytes(loaded.get(), reinterpret_cast<const unsigned char*>(file.data()), file.size()) != UDSM_OK)
        return "a file with a valid trailer did not load";

    const Entries entries = ParsedEntriesOf(loaded.get());
    std::set<std::string> keys;
    for (const auto& [k, v] : entries) {
        if (!IsStorableKey(k) || !IsStorableValue(v) || k.size() + v.size() + StorageLineOverhead > StorageMaxLineSize)
            return "a loaded entry does not fit the format";
        // The insert reports false for a key already seen, so a repeated key in the input must end
        // up as one entry.
        if (!keys.insert(k).second)
            return "a key was loaded twice";
    }
    if (static_cast<size_t>(DC_GetNum(loaded->store->chain)) != entries.size())
        return "the entry count is wrong";

    // What was loaded saves completely and loads back unchanged.
    std::string saved;
    if (StorageComposeFile(loaded.get(), saved) != UDSM_OK)
        return "loaded entries did not all save";
    Context reloaded = NewContext();
    if (StorageLoadBytes(reloaded.get(), reinterpret_cast<const unsigned char*>(saved.data()), saved.size()) != UDSM_OK)
        return "a saved file did not load";
    // The vectors compare element by element, so the order of the entries must survive as well as
    // their content.
    if (ParsedEntriesOf(reloaded.get()) != entries)
        return "a saved file loaded back different entries";
    return {};
}
