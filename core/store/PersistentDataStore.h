#pragma once

#include "core/store/storageEntry.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace PersistentData {

// The rules of numbers and lists kept as text, for 8-bit text and for the
// kit's 16-bit strings alike, so that the store and the screens read a value
// the same way.

// Decimal text to a number: an empty text gives 0; a leading "-" makes the
// result negative. Every further character counts as a digit, unchecked
// (character code - 48, taken as a signed 16-bit number); the sum wraps like
// the 32-bit arithmetic it always was.
template <class Char>
int32_t TextToInt(std::basic_string_view<Char> text)
{
    if (text.empty())
        return 0;
    const bool negative = text.front() == Char('-');
    if (negative)
        text.remove_prefix(1);
    uint32_t value = 0;
    for (Char c : text) {
        const auto code = static_cast<int32_t>(static_cast<std::make_unsigned_t<Char>>(c));
        const auto digit = static_cast<int16_t>(code - 48);
        value = value * 10u + static_cast<uint32_t>(static_cast<int32_t>(digit));
    }
    if (negative)
        value = 0u - value;
    return static_cast<int32_t>(value);
}

// The n-th item (counting from 0) of a list separated by separator: empty for
// a negative n and when the list has fewer items; an item between two
// separators in a row is empty.
template <class Char>
std::basic_string_view<Char> TextItem(std::basic_string_view<Char> text, int32_t n, Char separator)
{
    if (n < 0)
        return {};
    for (int32_t i = 0; i < n; ++i) {
        const size_t at = text.find(separator);
        if (text.empty() || at == std::basic_string_view<Char>::npos)
            return {};
        text.remove_prefix(at + 1);
    }
    return text.substr(0, text.find(separator));
}

// The GUI's view of the settings file: typed getters and setters over text
// keys, the file rewritten after every change, recovery from "<file>.bakup"
// when the file cannot be loaded, and a hook that puts the defaults when
// nothing could be loaded. The kit object PersistentData::PersistentData holds
// one of these and forwards to it.
//
// The parental and 3D PINs ("Password", "PIN3D") are never kept in clear: a
// put stores a salted slow hash of the value, GetString returns that hash, and
// a typed PIN is checked with VerifySecret. An empty or absent value still
// means that no PIN is set: putting an empty PIN removes the one set before
// (any other key keeps its value when an empty one is put).
class Store {
public:
    using DefaultDataHook = std::function<void(Store& store)>;
    using SaveFailedHook = std::function<void(Store& store)>;

    Store();
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // Try "<file>.bakup" when the file cannot be loaded (default false).
    bool RecoverFile() const { return recoverFile_; }
    void SetRecoverFile(bool value) { recoverFile_ = value; }
    // Rewrite the whole file after every put or remove (default true).
    bool AutoSyncData() const { return autoSyncData_; }
    void SetAutoSyncData(bool value) { autoSyncData_ = value; }
    // Called when neither the file nor its backup could be loaded; it puts the
    // default keys, which are then written in one go.
    const DefaultDataHook& OnLoadDefaultData() const { return onLoadDefaultData_; }
    void SetOnLoadDefaultData(DefaultDataHook hook) { onLoadDefaultData_ = std::move(hook); }

    // Called when a change was not kept: it could not be written to the file
    // (a full disk, a folder that cannot be written), and the store has
    // already put back what it held before the change, which is what the
    // file holds; or the file cannot hold its key or value (a ">" or a line
    // feed in a value, a line longer than the file's lines), and the store
    // refused it, holding what it held.
    const SaveFailedHook& OnSaveFailed() const { return onSaveFailed_; }
    void SetOnSaveFailed(SaveFailedHook hook) { onSaveFailed_ = std::move(hook); }

    const std::string& FileName() const { return fileName_; }
    std::string BackupName() const { return fileName_ + ".bakup"; }

    // Loads the file, else restores it from its backup (when RecoverFile is
    // set), else puts the defaults and writes them once.
    void Initialize(const std::string& fileName);

    std::string GetString(std::string_view key) const;
    int32_t GetInteger(std::string_view key) const;
    bool GetBool(std::string_view key) const;
    bool IsStringExist(std::string_view key) const;
    std::string GetStringItem(std::string_view key, int32_t n) const;

    // Each returns the store's code: the put's or remove's own failure when
    // there is one, else the code of the rewrite that follows it. A change
    // whose rewrite cannot be written (2) is taken back, so that the values
    // read afterwards are the file's, and OnSaveFailed is called. A text the
    // file cannot hold is refused (4) and OnSaveFailed is called: a writer of
    // text (which may come from the viewer or from outside) reads the answer.
    [[nodiscard]] int32_t PutString(std::string_view key, std::string_view value);
    int32_t PutInteger(std::string_view key, int32_t value);
    int32_t PutBool(std::string_view key, bool value);
    int32_t RemoveString(std::string_view key);
    int32_t RemoveStrings(std::string_view prefix);

    int32_t SyncData();
    int32_t Reset();
    int32_t Dump();
    int32_t Backup();

    bool loadFile(const std::string& fileName);
    int32_t putTempString(std::string_view key, std::string_view value);
    int32_t saveData();

    // True when candidate is the PIN kept under a secret key. With no PIN set
    // only an empty candidate matches. A four-digit PIN found in clear (from an
    // older file) is accepted and at once stored hashed.
    bool VerifySecret(std::string_view key, std::string_view candidate);
    // The comparison itself, for a stored value read earlier with GetString.
    static bool MatchesSecret(std::string_view storedValue, std::string_view candidate);
    static bool IsSecretKey(std::string_view key);

    static int32_t String2Int(std::string_view text);
    static std::string ParseStringItem(std::string_view text, int32_t n);

    // Where the store's own trace lines go ("Try to recover from...", "Create
    // backup..."): the console unless an output is set (the kit object routes
    // them to the kit's trace call). Null restores the console.
    using TraceOutput = void (*)(std::string_view line);
    void SetTraceOutput(TraceOutput output) { traceOutput_ = output; }

private:
    using Entries = std::vector<std::pair<std::string, std::string>>;

    // Runs a change of the entries, then rewrites the file when AutoSyncData
    // is set; a rewrite that cannot be written takes the change back.
    template <class Change>
    int32_t Changed(Change&& change);
    // Every entry in the order of the file.
    Entries AllEntries() const;
    void PutBack(const Entries& entries);
    void Trace(std::string_view line) const;

    bool recoverFile_ = false;
    // The settings in use are the defaults, put at start, and no backup has
    // been written from them yet.
    bool fromDefaults_ = false;
    bool autoSyncData_ = true;
    StorageContext* context_ = nullptr;
    std::string fileName_;
    DefaultDataHook onLoadDefaultData_;
    SaveFailedHook onSaveFailed_;
    TraceOutput traceOutput_ = nullptr;
};

}  // namespace PersistentData
