#pragma once

#include "core/store/PersistentDataStore.h"
#include "kit/runtime/AutoObject.h"
#include "kit/runtime/Object.h"
#include "kit/runtime/Slot.h"
#include "kit/runtime/String.h"

#include <cstdint>

namespace PersistentData {

// The GUI's view of the settings file as a kit object: typed getters and
// setters over text keys, the file rewritten after every change, recovery from
// the backup copy and a default-data slot. It forwards to a Store; keys and
// values cross over one byte per character (the file keeps 8-bit text).
//
// The PINs kept under "Password" and "PIN3D" are stored as salted hashes:
// GetString of such a key answers the hash, and a typed PIN is checked with
// VerifySecret.
class PersistentData : public Kit::XObject {
    KIT_CLASS(PersistentData, PersistentData, Kit::XObject)
public:
    PersistentData();

    // Signalled, with this object as sender, when neither the file nor its
    // backup could be loaded: the receiver puts the default keys, which are
    // then written in one go.
    Kit::Slot OnLoadDefaultData {this};
    // Signalled, with this object as sender, when a change could not be
    // written to the file: the change has been taken back, and the values
    // read now are the file's.
    Kit::Slot OnSaveFailed {this};

    // Try "<file>.bakup" when the file cannot be loaded (default false).
    bool OnGetRecoverFile() { return store_.RecoverFile(); }
    void OnSetRecoverFile(bool value) { store_.SetRecoverFile(value); }
    // Rewrite the whole file after every put or remove (default true).
    bool OnGetAutoSyncData() { return store_.AutoSyncData(); }
    void OnSetAutoSyncData(bool value) { store_.SetAutoSyncData(value); }

    // Loads the file, else restores it from its backup (when RecoverFile is
    // set), else signals OnLoadDefaultData and writes the defaults once.
    void Initialize(const Kit::String& fileName);

    Kit::String GetString(const Kit::String& key);
    int32_t GetInteger(const Kit::String& key);
    bool GetBool(const Kit::String& key);
    // The same for a key written in the code (ASCII is looked up as it is,
    // without making a string of it; the settings are read on every key).
    int32_t GetInteger(const char* key);
    bool GetBool(const char* key);
    bool IsStringExist(const Kit::String& key);
    Kit::String GetStringItem(const Kit::String& key, int32_t n);

    // Each returns the store's code (0 on success; 2 when the file could not
    // be written, the change then being taken back). PutString refuses (4) a
    // text the file cannot hold: a character beyond 8 bits, a ">" or a line
    // feed in the value, a line longer than the file's lines; OnSaveFailed
    // is signalled for it as for a change that could not be written. A
    // writer of text reads the answer, so that its screen shows what is
    // kept.
    [[nodiscard]] int32_t PutString(const Kit::String& key, const Kit::String& value);
    int32_t PutInteger(const Kit::String& key, int32_t value);
    int32_t PutBool(const Kit::String& key, bool value);
    int32_t RemoveString(const Kit::String& key);
    int32_t RemoveStrings(const Kit::String& prefix);

    int32_t SyncData();
    int32_t Reset();
    // Prints every entry; the values of secret keys are hidden.
    int32_t Dump();
    // Copies the file over "<file>.bakup".
    int32_t Backup();

    bool loadFile(const Kit::String& fileName);
    int32_t putTempString(const Kit::String& key, const Kit::String& value);
    int32_t saveData();

    // True when candidate is the PIN kept under key ("Password" or "PIN3D").
    // With no PIN set only an empty candidate matches.
    bool VerifySecret(const Kit::String& key, const Kit::String& candidate);

    static int32_t String2Int(const Kit::String& text);
    static Kit::String ParseStringItem(const Kit::String& text, int32_t n);

private:
    Store store_;
};

}  // namespace PersistentData

namespace MainApp {

// The one settings store of the program, created on first use.
inline constinit Kit::AutoObject<::PersistentData::PersistentData> PersistentData {"MainApp::PersistentData"};

}  // namespace MainApp
