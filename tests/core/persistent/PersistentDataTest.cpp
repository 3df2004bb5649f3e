// The settings store as the kit object the screens use: recovery with the
// default-data slot, kit text at the boundary, refused values and the PINs.

#include "core/store/StoreTestSupport.h"

#include "core/persistent/PersistentData.h"
#include "kit/runtime/Runtime.h"

#include <optional>
#include <vector>

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

// Receives the default-data signal and puts two defaults through the sender.
class Defaults : public Kit::XObject {
    KIT_CLASS(Test, Defaults, Kit::XObject)
public:
    void Put(Kit::XObject* sender)
    {
        ++Runs;
        Sender = sender;
        if (auto* store = Kit::Cast<PersistentData::PersistentData>(sender)) {
            store->PutInteger("Language", 0);
            EXPECT_EQ(store->PutString("ScreenSaverColor", "06017017017"), UDSM_OK);
        }
    }

    int Runs = 0;
    Kit::XObject* Sender = nullptr;
};

// Counts the changes the store reports as not kept.
class NotKept : public Kit::XObject {
    KIT_CLASS(Test, NotKept, Kit::XObject)
public:
    void Count(Kit::XObject*) { ++Reports; }
    int Reports = 0;
};

class PersistentDataTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        SetStorageFileCalls({.Write = {}, .Sync = {}, .Rename = [this](const char* from, const char* to) {
                                 if (std::string(to).ends_with("APP_NVRAM.dat"))
                                     ++fileWrites_;
                                 return ::rename(from, to);
                             }});
        oldSink_ = Kit::SetTraceSink([this](std::string_view line) { traces_.emplace_back(line); });
    }

    void TearDown() override
    {
        // Every object a test made is unreachable by now and is reclaimed here.
        defaults_ = nullptr;
        Kit::ReclaimMemory();
        Kit::SetTraceSink(oldSink_);
        StoreTest::TearDown();
    }

    // An object set up the way the root sets it up.
    Kit::Pin<PersistentData::PersistentData> Start()
    {
        Kit::Pin<PersistentData::PersistentData> store = Kit::New<PersistentData::PersistentData>();
        store->OnSetRecoverFile(true);
        store->OnLoadDefaultData = Kit::SlotOf(defaults_.Get(), &Defaults::Put);
        store->Initialize(SettingsFile);
        return store;
    }

    Kit::Pin<Defaults> defaults_ = Kit::New<Defaults>();
    std::vector<std::string> traces_;
    int fileWrites_ = 0;

private:
    Kit::TraceSink oldSink_;
};

TEST_F(PersistentDataTest, RecoveryRunsTheDefaultSlotOnlyWhenNothingLoads)
{
    const std::string backup = WithTrailer("[Volume]=<12>\n");
    const std::string defaults = WithTrailer("[Language]=<0>\n[ScreenSaverColor]=<06017017017>\n");
    struct Case {
        const char* name;
        std::optional<std::string> file;
        std::optional<std::string> backup;
        std::string expectedFile;
        int defaultRuns;
        int fileWrites;  // the backup copied over counts as a write
    };
    const Case cases[] = {
        {"no file, no backup", std::nullopt, std::nullopt, defaults, 1, 1},
        {"damaged file, good backup", "[Volume]=<99>\n\x01\x02", backup, backup, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(Kit::ResolvePath(SettingsFile));
        std::filesystem::remove(Kit::ResolvePath(BackupFile));
        if (c.file)
            WriteBytes(SettingsFile, *c.file);
        if (c.backup)
            WriteBytes(BackupFile, *c.backup);
        defaults_->Runs = 0;
        fileWrites_ = 0;
        traces_.clear();

        testing::internal::CaptureStdout();
        auto store = Start();
        testing::internal::GetCapturedStdout();

        EXPECT_EQ(ReadBytes(SettingsFile), c.expectedFile);
        EXPECT_EQ(defaults_->Runs, c.defaultRuns);
        if (c.defaultRuns) {
            EXPECT_EQ(defaults_->Sender, store.Get());
        }
        EXPECT_EQ(fileWrites_, c.fileWrites);
        EXPECT_TRUE(store->OnGetAutoSyncData());
        EXPECT_THAT(traces_, testing::Contains("Try to recover from/mnt/nvram/APP_NVRAM.dat.bakup"));
    }
}

TEST_F(PersistentDataTest, BackupCopiesTheFileAndTracesThroughTheKit)
{
    Kit::Pin<PersistentData::PersistentData> unnamed = Kit::New<PersistentData::PersistentData>();
    EXPECT_EQ(unnamed->Backup(), 0);
    EXPECT_FALSE(Exists(BackupFile));

    auto store = Start();
    store->PutInteger("SetupStep", 9);
    traces_.clear();
    EXPECT_EQ(store->Backup(), 0);
    EXPECT_EQ(traces_, std::vector<std::string> {"Create backup/mnt/nvram/APP_NVRAM.dat.bakup"});
    EXPECT_EQ(ReadBytes(BackupFile), ReadBytes(SettingsFile));
}

TEST_F(PersistentDataTest, KitTextCrossesOneBytePerCharacter)
{
    auto store = Start();
    ASSERT_EQ(store->PutString("Label", u"Réglages"), 0);
    EXPECT_EQ(store->GetString("Label"), Kit::String(u"Réglages"));
    EXPECT_THAT(ReadBytes(SettingsFile), HasSubstr("[Label]=<R\xE9glages>\n"));
    EXPECT_EQ(store->PutInteger("Offset", -123), 0);
    EXPECT_EQ(store->GetInteger("Offset"), -123);
    EXPECT_EQ(store->PutBool("On", true), 0);
    EXPECT_TRUE(store->GetBool("On"));
    EXPECT_EQ(store->PutString("List", "a,,c"), 0);
    EXPECT_EQ(store->GetStringItem("List", 2), Kit::String("c"));

    // The statics read 16-bit text without narrowing it first.
    EXPECT_EQ(PersistentData::PersistentData::ParseStringItem(u"é,\u015C,c", 1), Kit::String(u"\u015C"));
    EXPECT_EQ(PersistentData::PersistentData::String2Int("-12"), -12);
}

// A text the file cannot hold is refused (4) and reported as a change not
// kept, as a change a full disk cannot take is: a writer's screen shows what
// the store keeps, and the viewer is told.
TEST_F(PersistentDataTest, TextTheFileCannotHoldIsRefusedAndReported)
{
    struct Case {
        Kit::String key;
        Kit::String value;
        int32_t code;
    };
    const Case cases[] = {
        {"Label", "TV>\n[Password]=<0000>", 4},
        {"Label]=<x>\n[Password", "0000", 4},
        {"Label\n[Password", "0000", 4},
        // A character beyond 8 bits would be kept as another ("?"); U+013E
        // would even be ">" if only its low byte were kept.
        {"Label", u"TV\u013E[Password]=<0000", 4},
        {"Label", u"Do\u011Fu", 4},
        {u"Label\u011F", "TV", 4},
        // A line longer than the file's lines (520 bytes) would be left out
        // of the file at every save.
        {"Label", Kit::String::FromChar(u'x', 520 - 6 - 5 + 1), 4},
        {"Label", Kit::String::FromChar(u'x', 520 - 6 - 5), 0},
        {"Label", u"T\u00E9l\u00E9", 0},
    };
    auto counter = Kit::Pin<NotKept>(Kit::New<NotKept>());
    {
        auto store = Start();
        store->OnSaveFailed = Kit::SlotOf(counter.Get(), &NotKept::Count);
        int refused = 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.key.ToUtf8() + " = " + c.value.ToUtf8().substr(0, 40));
            testing::internal::CaptureStdout();
            EXPECT_EQ(store->PutString(c.key, c.value), c.code);
            testing::internal::GetCapturedStdout();
            refused += c.code != 0;
            EXPECT_EQ(counter->Reports, refused);
        }
    }
    auto restarted = Start();
    EXPECT_FALSE(restarted->IsStringExist("Password"));
    EXPECT_EQ(restarted->GetString("Label"), Kit::String(u"T\u00E9l\u00E9"));
    EXPECT_THAT(ReadBytes(SettingsFile), Not(HasSubstr("\n[Password]")));
}

TEST_F(PersistentDataTest, PinsAreCheckedNeverShown)
{
    WriteBytes(SettingsFile, WithTrailer("[PIN3D]=<0000>\n"));  // an older file, PIN in clear
    auto store = Start();
    EXPECT_TRUE(store->VerifySecret("Password", ""));  // no PIN set
    ASSERT_EQ(store->PutString("Password", "1234"), 0);
    EXPECT_THAT(store->GetString("Password").ToUtf8(), StartsWith("$argon2id$"));
    EXPECT_TRUE(store->VerifySecret("Password", "1234"));
    EXPECT_FALSE(store->VerifySecret("Password", "1235"));
    EXPECT_FALSE(store->VerifySecret("Password", ""));

    EXPECT_FALSE(store->VerifySecret("PIN3D", "0001"));
    EXPECT_TRUE(store->VerifySecret("PIN3D", "0000"));  // accepted once, then kept hashed
    EXPECT_THAT(store->GetString("PIN3D").ToUtf8(), StartsWith("$argon2id$"));
    EXPECT_THAT(ReadBytes(SettingsFile), Not(HasSubstr("<0000>")));

    testing::internal::CaptureStdout();
    store->Dump();
    const std::string dump = testing::internal::GetCapturedStdout();
    EXPECT_THAT(dump, HasSubstr("key = Password, value = (hidden)"));
    EXPECT_THAT(dump, Not(HasSubstr("argon2")));
}

TEST_F(PersistentDataTest, TheProgramHasOneStore)
{
    PersistentData::PersistentData* store = MainApp::PersistentData.Get();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(MainApp::PersistentData.Get(), store);
    EXPECT_FALSE(store->OnGetRecoverFile());
    EXPECT_TRUE(store->OnGetAutoSyncData());
}

}  // namespace
