#include "core/store/PersistentDataStore.h"

#include "core/store/storageFunction.h"
#include "kit/system/ConsoleText.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <sodium.h>
#include <utility>

namespace PersistentData {

namespace {

constexpr std::array<std::string_view, 2> SecretKeys = {"Password", "PIN3D"};

bool SodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// A libsodium password hash: "$argon2id$v=19$m=...,t=...,p=...$salt$hash",
// made of base64 digits and "$", "=" and ",", so it always fits a line of the
// settings file.
bool IsSecretHash(std::string_view value)
{
    return value.starts_with("$argon2");
}

// How settings files kept a PIN before it was hashed.
bool IsClearPin(std::string_view value)
{
    return value.size() == 4 && std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The cost of one PIN hash, paid on the GUI thread at every check: 16 MiB
// and two passes (about 45 ms on the set), still memory-hard.
constexpr unsigned long long PinHashPasses = 2;
constexpr size_t PinHashMemory = 16u << 20;

std::string HashSecret(std::string_view secret)
{
    if (!SodiumReady())
        return {};
    char hash[crypto_pwhash_STRBYTES] = {};
    if (crypto_pwhash_str(hash, secret.data(), secret.size(), PinHashPasses, PinHashMemory) != 0)
        return {};
    return hash;
}

// True for a hash made with other limits than today's (older files kept
// hashes of 64 MiB); it is made again at its next successful check.
bool NeedsRehash(const std::string& hash)
{
    return crypto_pwhash_str_needs_rehash(hash.c_str(), PinHashPasses, PinHashMemory) != 0;
}

// True when the file holds a whole settings file (its checksum verifies).
bool IsReadableStore(const std::string& fileName)
{
    StorageContext* context = StorageInit();
    const bool readable = StorageLoadFrom(context, fileName) == UDSM_OK;
    StorageDone(context);
    return readable;
}

}  // namespace

void Store::Trace(std::string_view line) const
{
    if (traceOutput_) {
        traceOutput_(line);
        return;
    }
    std::printf("%.*s\n", static_cast<int>(line.size()), line.data());
    std::fflush(stdout);
}

Store::Store() : context_(StorageInit()) {}

Store::~Store()
{
    StorageDone(context_);
}

void Store::Initialize(const std::string& fileName)
{
    fileName_ = fileName;
    if (loadFile(fileName_))
        return;

    if (recoverFile_) {
        const std::string backupName = BackupName();
        Reset();
        Trace("Try to recover from" + backupName);
        if (UDSM_CopyFile(fileName_, backupName) == UDSM_OK && loadFile(fileName_))
            return;
        // The copy could not be made (a folder that cannot be written, a
        // directory in the file's place): the backup's settings still count.
        Reset();
        if (StorageLoadFrom(context_, backupName) == UDSM_OK) {
            Trace("PersistentData: settings loaded from " + backupName + " without restoring " + fileName_);
            return;
        }
        Reset();
    }

    // Nothing could be loaded: the hook puts the defaults into the empty store
    // and they are written once, not once per key, and without waiting for
    // the device (a new set's first screen waited for it): the defaults
    // written and lost are put again by the next start, and the first change
    // forces the file to the device with itself.
    fromDefaults_ = true;
    const bool autoSync = autoSyncData_;
    autoSyncData_ = false;
    if (onLoadDefaultData_)
        onLoadDefaultData_(*this);
    UDSM_Save(context_, false);
    autoSyncData_ = autoSync;
}

std::string Store::GetString(std::string_view key) const
{
    return UDSM_GetString(context_, key);
}

int32_t Store::GetInteger(std::string_view key) const
{
    return String2Int(GetString(key));
}

bool Store::GetBool(std::string_view key) const
{
    return GetString(key) == "1";
}

bool Store::IsStringExist(std::string_view key) const
{
    return !GetString(key).empty();
}

std::string Store::GetStringItem(std::string_view key, int32_t n) const
{
    return ParseStringItem(GetString(key), n);
}

Store::Entries Store::AllEntries() const
{
    Entries entries;
    if (!context_ || !context_->store || !context_->store->chain)
        return entries;
    DoubleChain* chain = context_->store->chain;
    const char* key = nullptr;
    const char* value = nullptr;
    DC_Dump(chain, nullptr, nullptr);
    while (DC_Dump(chain, &key, &value) == DC_OK)
        entries.emplace_back(key, value);
    return entries;
}

void Store::PutBack(const Entries& entries)
{
    UDSM_Reset(context_);
    for (const auto& [key, value] : entries)
        UDSM_Put(context_, key, value);
}

template <class Change>
int32_t Store::Changed(Change&& change)
{
    const Entries before = autoSyncData_ ? AllEntries() : Entries {};
    const int32_t changed = change();
    if (changed == UDSM_INVALID_ARGUMENT) {
        // The file cannot hold the key or value: nothing changed, and the
        // change is told as one not kept.
        if (onSaveFailed_)
            onSaveFailed_(*this);
        return changed;
    }
    if (!autoSyncData_)
        return changed;
    const int32_t synced = SyncData();
    if (synced == UDSM_OPEN_ERROR && !fileName_.empty()) {
        // The file still holds what it held before: so does the store, and
        // the screens that read it show what the set will start with. A
        // change that changed nothing lost nothing.
        if (AllEntries() != before) {
            PutBack(before);
            Trace("PersistentData: the change was not written to " + fileName_ + " and is taken back");
            if (onSaveFailed_)
                onSaveFailed_(*this);
        }
    }
    return changed != UDSM_OK ? changed : synced;
}

int32_t Store::PutString(std::string_view key, std::string_view value)
{
    return Changed([&] { return putTempString(key, value); });
}

int32_t Store::PutInteger(std::string_view key, int32_t value)
{
    return PutString(key, std::to_string(value));
}

int32_t Store::PutBool(std::string_view key, bool value)
{
    return PutString(key, value ? "1" : "0");
}

int32_t Store::RemoveString(std::string_view key)
{
    return Changed([&] { return UDSM_Remove(context_, key); });
}

int32_t Store::RemoveStrings(std::string_view prefix)
{
    return Changed([&] { return UDSM_AdvanceRemove(context_, prefix); });
}

int32_t Store::SyncData()
{
    return saveData();
}

int32_t Store::Reset()
{
    return UDSM_Reset(context_);
}

int32_t Store::Dump()
{
    return UDSM_Dump(context_, &Store::IsSecretKey);
}

int32_t Store::Backup()
{
    if (fileName_.empty())
        return UDSM_OK;
    const std::string backupName = BackupName();
    if (fromDefaults_ && IsReadableStore(backupName)) {
        // Defaults were put only because the file and the backup could not be
        // read at start; a backup that reads now is the viewer's and stays.
        Trace("PersistentData: kept " + backupName + ": the settings in use are defaults");
        return UDSM_OPEN_ERROR;
    }
    Trace("Create backup" + backupName);
    const int32_t copied = UDSM_CopyFile(backupName, fileName_);
    if (copied == UDSM_OK)
        fromDefaults_ = false;
    return copied;
}

bool Store::loadFile(const std::string& fileName)
{
    return UDSM_Load(context_, fileName) == UDSM_OK;
}

int32_t Store::putTempString(std::string_view key, std::string_view value)
{
    // An empty PIN means no PIN: the hash of the one set before goes, or the
    // PIN the viewer cleared would still be asked for.
    if (value.empty() && IsSecretKey(key))
        return IsStringExist(key) ? UDSM_Remove(context_, key) : UDSM_OK;
    if (value.empty())
        return UDSM_OK;
    // A line longer than the file's lines would stay in memory and be left
    // out of the file at every save: it is refused at once instead.
    if (!key.empty() && key.size() + value.size() + StorageLineOverhead > static_cast<size_t>(StorageMaxLineSize)) {
        Trace("PersistentData: refused the value of " + Kit::ConsoleText(key) + ": it does not fit a line of the file");
        return UDSM_INVALID_ARGUMENT;
    }
    if (!IsSecretKey(key))
        return UDSM_Put(context_, key, value);
    const std::string hash = HashSecret(value);
    if (hash.empty()) {
        Trace("PersistentData: cannot hash a PIN");
        return UDSM_LIST_ERROR;
    }
    return UDSM_Put(context_, key, hash);
}

int32_t Store::saveData()
{
    return UDSM_Save(context_);
}

bool Store::MatchesSecret(std::string_view storedValue, std::string_view candidate)
{
    if (storedValue.empty())
        return candidate.empty();
    if (IsSecretHash(storedValue)) {
        if (!SodiumReady())
            return false;
        const std::string hash(storedValue);
        return crypto_pwhash_str_verify(hash.c_str(), candidate.data(), candidate.size()) == 0;
    }
    return IsClearPin(storedValue) && candidate.size() == storedValue.size() &&
           sodium_memcmp(storedValue.data(), candidate.data(), storedValue.size()) == 0;
}

bool Store::VerifySecret(std::string_view key, std::string_view candidate)
{
    const std::string stored = GetString(key);
    if (!MatchesSecret(stored, candidate))
        return false;
    if (!stored.empty() && (!IsSecretHash(stored) || NeedsRehash(stored))) {
        // Hashing again is the store's own care, not the viewer's change: a
        // disk that cannot take it keeps the old form, which still matches.
        const SaveFailedHook hook = std::exchange(onSaveFailed_, nullptr);
        static_cast<void>(PutString(key, candidate));
        onSaveFailed_ = hook;
    }
    return true;
}

bool Store::IsSecretKey(std::string_view key)
{
    return std::find(SecretKeys.begin(), SecretKeys.end(), key) != SecretKeys.end();
}

int32_t Store::String2Int(std::string_view text)
{
    return TextToInt(text);
}

std::string Store::ParseStringItem(std::string_view text, int32_t n)
{
    return std::string(TextItem(text, n, ','));
}

}  // namespace PersistentData
