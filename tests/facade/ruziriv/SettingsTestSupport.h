#pragma once

#include "facade/FacadeTestSupport.h"

#include "core/persistent/PersistentData.h"
#include "core/store/StorageFile.h"
#include "facade/ruziriv/Wrapper.h"
#include "kit/system/Paths.h"

#include <string>

namespace SettingsTest {

// Puts the default keys the way the application's default-settings step does:
// every catalogued key that has a first-start value, and two keys of the
// object's operations.
class Defaults : public Kit::XObject {
    KIT_CLASS(Test, Defaults, Kit::XObject)
public:
    void Put(Kit::XObject* sender)
    {
        ++Runs;
        LastSender = sender;
        for (const RuziRiv::PersistentKey& key : RuziRiv::PersistentKeys) {
            if (!key.First.Written)
                continue;
            if (key.IsBool)
                Store->PutBool(key.Key, key.First.Value != 0);
            else
                Store->PutInteger(key.Key, key.First.Value);
        }
        Store->PutBool("OSDLockStatus", false);
        Store->PutInteger("OnTimer_Volume", 30);
    }

    Kit::Ref<PersistentData::PersistentData> Store {this};
    Kit::Ref<Kit::XObject> LastSender {this};
    int Runs = 0;
};

// A settings object over the simulated set, with a settings store under the
// test's root directory once OpenStore() was called.
class Fixture : public FacadeTest::Fixture {
protected:
    static constexpr const char* SettingsFile = "/mnt/nvram/APP_NVRAM.dat";

    void SetUp() override
    {
        FacadeTest::Fixture::SetUp();
        SetStorageFileCalls({.Write = {}, .Sync = {}, .Rename = [this](const char* from, const char* to) {
                                 if (std::string(to).ends_with("APP_NVRAM.dat"))
                                     ++FileWrites;
                                 return ::rename(from, to);
                             }});
        Settings = Kit::New<RuziRiv::Wrapper>();
        Settings->Initialize();
        Forget();
    }

    void TearDown() override
    {
        Settings->AppTimer->OnSetEnabled(false);
        Settings->StopAutoDemoTimer();
        Settings->History->InsertTimer->OnSetEnabled(false);
        Settings = nullptr;
        Store = nullptr;
        TheDefaults = nullptr;
        Collect();
        SetStorageFileCalls({});
        FacadeTest::Fixture::TearDown();
    }

    // A fresh settings file with its default keys, attached to the object.
    void OpenStore()
    {
        ASSERT_TRUE(Kit::MakeDirectories(Kit::ResolvePath("/mnt/nvram")));
        Store = Kit::New<PersistentData::PersistentData>();
        TheDefaults->Store = Store.Get();
        Store->OnLoadDefaultData = Kit::SlotOf(TheDefaults.Get(), &Defaults::Put);
        Store->Initialize(SettingsFile);
        Settings->OnSetPersistentData(Store);
        FileWrites = 0;
        TheDefaults->Runs = 0;
    }

    Kit::Pin<RuziRiv::Wrapper> Settings;
    Kit::Pin<PersistentData::PersistentData> Store;
    Kit::Pin<Defaults> TheDefaults = Kit::New<Defaults>();
    int FileWrites = 0;
};

}  // namespace SettingsTest
