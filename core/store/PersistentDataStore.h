#pragma once

#include "core/store/storageEntry.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace PersistentData {

// The GUI's view of the settings file: typed getters and setters over text
// keys, the file rewritten after every change, recovery from "<file>.bakup"
// when the file cannot be loaded, and a hook that puts the defaults when
// nothing could be loaded. The kit object PersistentData::PersistentData holds
// one of these and forwards to it.
//
// The parental and 3D PINs ("Password", "PIN3D") are never kept in clear: a
// put stores a salted slow hash of the value, GetString returns that hash, and
// a typed PIN is checked with VerifySecret. An empty or absent value still
// means that no PIN is set.
class Store {
public:
    using DefaultDataHook = std::function<void(Store& store)>;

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
    // there is one, else the code of the rewrite that follows it.
    int32_t PutString(std::string_view key, std::string_view value);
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

private:
    int32_t AfterChange(int32_t changeResult);

    bool recoverFile_ = false;
    bool autoSyncData_ = true;
    StorageContext* context_ = nullptr;
    std::string fileName_;
    DefaultDataHook onLoadDefaultData_;
};

}  // namespace PersistentData
