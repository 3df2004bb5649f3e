// The persistent store: recovery, defaults, typed values and the PINs.

#include "StoreTestSupport.h"

#include "core/store/PersistentDataStore.h"

#include <cerrno>
#include <climits>
#include <functional>
#include <optional>
#include <sys/stat.h>

using PersistentData::Store;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace {

class PersistentDataStoreTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        SetStorageFileCalls({.Write = {}, .Sync = {}, .Rename = [this](const char* from, const char* to) {
                                 if (std::string(to).ends_with("APP_NVRAM.dat"))
                                     ++fileWrites_;
                                 return ::rename(from, to);
                             }});
    }

    // A store set up the way the root sets it up, with two default keys.
    void Start(Store& store)
    {
        store.SetRecoverFile(true);
        store.SetOnLoadDefaultData([this](Store& s) {
            ++defaultRuns_;
            s.PutInteger("Language", 0);
            EXPECT_EQ(s.PutString("ScreenSaverColor", "06017017017"), UDSM_OK);
        });
        store.Initialize(SettingsFile);
    }

    int fileWrites_ = 0;
    int defaultRuns_ = 0;
};

TEST_F(PersistentDataStoreTest, RecoveryAndDefaults)
{
    const std::string good = WithTrailer("[Volume]=<30>\n");
    const std::string backup = WithTrailer("[Volume]=<12>\n");
    const std::string damaged = "[Volume]=<99>\n\x01\x02";
    const std::string defaults = WithTrailer("[Language]=<0>\n[ScreenSaverColor]=<06017017017>\n");
    struct Case {
        const char* name;
        std::optional<std::string> file;
        std::optional<std::string> backup;
        std::string expectedFile;  // on disk afterwards
        bool defaults;
    } cases[] = {
        {"good file", good, backup, good, false},
        {"no file, no backup", std::nullopt, std::nullopt, defaults, true},
        {"damaged file, good backup", damaged, backup, backup, false},
        {"no file, good backup", std::nullopt, backup, backup, false},
        {"damaged file and backup", damaged, damaged, defaults, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(Kit::ResolvePath(SettingsFile));
        std::filesystem::remove(Kit::ResolvePath(BackupFile));
        if (c.file)
            WriteBytes(SettingsFile, *c.file);
        if (c.backup)
            WriteBytes(BackupFile, *c.backup);
        fileWrites_ = 0;
        defaultRuns_ = 0;

        Store store;
        CaptureStdout();
        Start(store);
        const std::string console = GetCapturedStdout();

        EXPECT_EQ(ReadBytes(SettingsFile), c.expectedFile);
        EXPECT_EQ(defaultRuns_, c.defaults ? 1 : 0);
        if (c.defaults) {
            EXPECT_EQ(fileWrites_, c.backup ? 2 : 1);  // the backup copied over, then all defaults at once
            EXPECT_EQ(store.GetString("ScreenSaverColor"), "06017017017");
        }
        EXPECT_TRUE(store.AutoSyncData());
        if (c.file == good)
            EXPECT_EQ(console, "");
        else
            EXPECT_THAT(console, HasSubstr("Try to recover from/mnt/nvram/APP_NVRAM.dat.bakup\n"));
    }
}

// What may stand in the settings folder after a cut, a bad update or a
// tampered disk: the viewer's settings come back from the backup, nothing is
// written outside the folder, and nothing blocks.
TEST_F(PersistentDataStoreTest, ADamagedFolderKeepsTheBackupsSettings)
{
    const std::string backup = WithTrailer("[Volume]=<12>\n");
    const std::string outside = root_ + "/outside";
    const std::string file = Kit::ResolvePath(SettingsFile);
    struct Case {
        const char* name;
        std::function<void()> damage;
        bool fileRestored;  // the backup could be copied over the file
    } cases[] = {
        {"zero-byte file", [&] { WriteBytes(SettingsFile, ""); }, true},
        {"file without its trailer", [&] { WriteBytes(SettingsFile, "[Volume]=<99>\n"); }, true},
        {"FIFO in place of the file", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, true},
        {"link in place of the file", [&] { std::filesystem::create_symlink(outside, file); }, true},
        {"directory in place of the file", [&] { std::filesystem::create_directories(file + "/x"); }, false},
        {"folder that cannot be written",
         [&] {
             WriteBytes(SettingsFile, "");
             SetStorageFileCalls({.Write = {}, .Sync = {}, .Rename = [](const char*, const char*) {
                                      errno = EROFS;
                                      return -1;
                                  }});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(file);
        WriteBytes(BackupFile, backup);
        WriteBytes("/outside", "not settings");
        defaultRuns_ = 0;
        c.damage();

        Store store;
        CaptureStdout();
        Start(store);
        const std::string console = GetCapturedStdout();

        EXPECT_EQ(store.GetString("Volume"), "12");
        EXPECT_EQ(defaultRuns_, 0);
        EXPECT_EQ(ReadBytes(BackupFile), backup);
        EXPECT_EQ(ReadBytes("/outside"), "not settings");
        if (c.fileRestored) {
            EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
            EXPECT_EQ(ReadBytes(SettingsFile), backup);
        } else {
            EXPECT_THAT(console, HasSubstr("UDSM_CopyFile"));
        }
        // Finishing first-time setup again must not write defaults over the backup.
        store.Backup();
        EXPECT_EQ(ReadBytes(BackupFile), c.fileRestored ? ReadBytes(SettingsFile) : backup);
        SetStorageFileCalls({});
    }
}

TEST_F(PersistentDataStoreTest, SavesNeverFollowALinkAndKeepTheFilesPrivate)
{
    const std::string outside = root_ + "/outside";
    WriteBytes("/outside", "not settings");
    Store store;
    Start(store);
    std::filesystem::create_symlink(outside, Kit::ResolvePath(SettingsFile) + ".tmp");
    ASSERT_EQ(store.PutInteger("Volume", 7), 0);
    ASSERT_EQ(store.Backup(), 0);

    EXPECT_EQ(ReadBytes("/outside"), "not settings");
    for (const char* name : {SettingsFile, BackupFile}) {
        SCOPED_TRACE(name);
        const auto status = std::filesystem::symlink_status(Kit::ResolvePath(name));
        EXPECT_TRUE(std::filesystem::is_regular_file(status));
        EXPECT_EQ(status.permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    Store restarted;
    Start(restarted);
    EXPECT_EQ(restarted.GetInteger("Volume"), 7);
}

TEST_F(PersistentDataStoreTest, DefaultsNeverReplaceAReadableBackup)
{
    const std::string backup = WithTrailer("[Volume]=<12>\n");
    WriteBytes(BackupFile, backup);
    Store store;
    store.SetOnLoadDefaultData([](Store& s) { s.PutInteger("Volume", 30); });
    store.Initialize(SettingsFile);  // no recovery asked: the defaults are put
    EXPECT_NE(store.Backup(), 0);
    EXPECT_EQ(ReadBytes(BackupFile), backup);

    // Without a backup to keep, the defaults make the first one, and later
    // backups follow the settings.
    std::filesystem::remove(Kit::ResolvePath(BackupFile));
    std::filesystem::remove(Kit::ResolvePath(SettingsFile));
    Store fresh;
    Start(fresh);
    ASSERT_EQ(fresh.Backup(), 0);
    fresh.PutInteger("Volume", 5);
    ASSERT_EQ(fresh.Backup(), 0);
    EXPECT_EQ(ReadBytes(BackupFile), ReadBytes(SettingsFile));
}

// The defaults a start puts are written without waiting for the device (a
// new set's first screen would wait for it; lost, they are put again by the
// next start), and the first change forces the file and its folder to the
// device with itself.
TEST_F(PersistentDataStoreTest, TheDefaultsAreWrittenWithoutWaitingAndAChangeIsForcedOut)
{
    int syncs = 0;
    SetStorageFileCalls({.Write = {},
                         .Sync =
                             [&syncs](int fd) {
                                 ++syncs;
                                 return ::fsync(fd);
                             },
                         .Rename = {}});
    Store store;
    Start(store);
    EXPECT_EQ(defaultRuns_, 1);
    EXPECT_EQ(syncs, 0);
    EXPECT_NE(ReadBytes(SettingsFile).find("[Language]=<0>"), std::string::npos);

    ASSERT_EQ(store.PutInteger("Volume", 12), 0);
    EXPECT_EQ(syncs, 2) << "the file and its folder";
    Store again;
    Start(again);
    EXPECT_EQ(defaultRuns_, 1);
    EXPECT_EQ(again.GetInteger("Volume"), 12);
}

TEST_F(PersistentDataStoreTest, BackupCopiesTheFile)
{
    Store unnamed;
    EXPECT_EQ(unnamed.Backup(), 0);
    EXPECT_FALSE(Exists(BackupFile));

    Store store;
    Start(store);
    store.PutInteger("SetupStep", 9);
    CaptureStdout();
    EXPECT_EQ(store.Backup(), 0);
    EXPECT_EQ(GetCapturedStdout(), "Create backup/mnt/nvram/APP_NVRAM.dat.bakup\n");
    EXPECT_EQ(ReadBytes(BackupFile), ReadBytes(SettingsFile));
}

TEST_F(PersistentDataStoreTest, TypedValues)
{
    Store store;
    Start(store);
    store.PutInteger("Negative", -123);
    store.PutBool("On", true);
    store.PutBool("Off", false);
    EXPECT_EQ(store.PutString("List", "a,,c"), UDSM_OK);
    EXPECT_THAT(ReadBytes(SettingsFile), HasSubstr("[Negative]=<-123>\n[On]=<1>\n[Off]=<0>\n[List]=<a,,c>\n"));
    EXPECT_EQ(store.GetInteger("Negative"), -123);
    EXPECT_EQ(store.GetStringItem("List", 1), "");
    EXPECT_EQ(store.GetStringItem("List", 2), "c");

    const std::pair<const char*, int32_t> numbers[] = {
        {"-12", -12}, {"", 0}, {"007", 7}, {"-", 0}, {"1a", 59}, {"2147483648", INT_MIN}, {"99999999999", 1215752191},
    };
    for (const auto& [text, value] : numbers)
        EXPECT_EQ(Store::String2Int(text), value) << text;

    const std::pair<const char*, bool> bools[] = {{"1", true}, {"true", false}, {"2", false}, {"11", false}};
    for (const auto& [text, value] : bools) {
        EXPECT_EQ(store.PutString("Flag", text), UDSM_OK);
        EXPECT_EQ(store.GetBool("Flag"), value) << text;
    }
    EXPECT_FALSE(store.GetBool("Absent"));
    EXPECT_EQ(store.GetInteger("Absent"), 0);

    const std::tuple<const char*, int32_t, const char*> items[] = {
        {"a,b,c", 0, "a"}, {"a,b,c", 2, "c"}, {"a,b,c", 3, ""}, {"a,b,c", -1, ""}, {"a", 0, "a"}, {"", 0, ""},
    };
    for (const auto& [text, n, item] : items)
        EXPECT_EQ(Store::ParseStringItem(text, n), item) << text << " " << n;
}

TEST_F(PersistentDataStoreTest, EveryChangeRewritesTheFileUnlessSyncIsOff)
{
    Store store;
    Start(store);
    EXPECT_EQ(store.PutString("A", "1"), UDSM_OK);
    fileWrites_ = 0;

    EXPECT_EQ(store.PutString("A", ""), 0);  // an empty value leaves the old one
    EXPECT_EQ(store.GetString("A"), "1");
    EXPECT_EQ(fileWrites_, 1);
    CaptureStdout();
    EXPECT_EQ(store.RemoveString("Absent"), 6);
    EXPECT_EQ(GetCapturedStdout(), "APP Library: UDSM API CALL DC FAILED 3\n");
    // A refused value changes nothing, and nothing is written for it.
    EXPECT_EQ(store.PutString("Label", "TV>\n[Password]=<0000>"), 4);

    store.SetAutoSyncData(false);
    EXPECT_EQ(store.PutString("B", "2"), UDSM_OK);
    store.RemoveStrings("A");
    EXPECT_EQ(fileWrites_, 2);
    EXPECT_EQ(store.SyncData(), 0);
    EXPECT_EQ(ReadBytes(SettingsFile), WithTrailer("[Language]=<0>\n[ScreenSaverColor]=<06017017017>\n[B]=<2>\n"));

    store.Reset();
    EXPECT_EQ(store.GetString("B"), "");
    EXPECT_THAT(ReadBytes(SettingsFile), HasSubstr("[B]=<2>"));
}

TEST_F(PersistentDataStoreTest, AChangeAFullDiskCannotTakeIsTakenBackAndReported)
{
    const std::string file = WithTrailer("[Language]=<0>\n[Volume]=<10>\n[Label]=<TV>\n");
    const std::function<int32_t(Store&)> changes[] = {
        [](Store& s) { return s.PutString("Volume", "11"); },      // a value replaced in its line
        [](Store& s) { return s.PutInteger("New", 1); },           // a new key, last
        [](Store& s) { return s.RemoveString("Label"); },          // a key removed
        [](Store& s) { return s.RemoveStrings("La"); },            // keys removed by prefix
        [](Store& s) { return s.PutString("Password", "1234"); },  // a PIN, stored hashed
    };
    for (size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE(i);
        WriteBytes(SettingsFile, file);
        Store store;
        store.Initialize(SettingsFile);
        int reports = 0;
        store.SetOnSaveFailed([&reports](Store&) { ++reports; });
        SetStorageFileCalls({.Write = [](int, const void*, size_t) -> ssize_t {
            errno = ENOSPC;
            return -1;
        }});
        CaptureStdout();
        EXPECT_EQ(changes[i](store), 2);
        GetCapturedStdout();
        EXPECT_EQ(reports, 1);
        EXPECT_EQ(ReadBytes(SettingsFile), file);
        // What the store answers is the file's, in the file's order.
        EXPECT_EQ(store.GetString("Volume"), "10");
        EXPECT_EQ(store.GetString("Label"), "TV");
        EXPECT_EQ(store.GetString("Language"), "0");
        EXPECT_FALSE(store.IsStringExist("New"));
        EXPECT_FALSE(store.IsStringExist("Password"));
        SetStorageFileCalls({});
        EXPECT_EQ(store.SyncData(), 0);
        EXPECT_EQ(ReadBytes(SettingsFile), file);
    }

    // Writing a value the store holds already loses nothing: no report.
    WriteBytes(SettingsFile, file);
    Store store;
    store.Initialize(SettingsFile);
    int reports = 0;
    store.SetOnSaveFailed([&reports](Store&) { ++reports; });
    SetStorageFileCalls({.Write = [](int, const void*, size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    }});
    CaptureStdout();
    EXPECT_EQ(store.PutString("Volume", "10"), 2);
    GetCapturedStdout();
    EXPECT_EQ(reports, 0);
}

// A value the file cannot hold (one that would end its line early, or a line
// longer than the file's lines, which every save would leave out) is refused
// at once and reported as a change not kept; the file and the store keep
// what they held. So it is with the rewrite after every change off too.
TEST_F(PersistentDataStoreTest, AValueTheFileCannotHoldIsRefusedAndReported)
{
    const std::string file = WithTrailer("[Language]=<0>\n[Label]=<TV>\n");
    const std::string refused[] = {"a>b", "a\nb", std::string("a\0b", 3), std::string(520 - 6 - 5 + 1, 'x')};
    for (bool sync : {true, false}) {
        SCOPED_TRACE(sync ? "rewritten at once" : "rewritten later");
        WriteBytes(SettingsFile, file);
        Store store;
        store.Initialize(SettingsFile);
        store.SetAutoSyncData(sync);
        int reports = 0;
        store.SetOnSaveFailed([&reports](Store&) { ++reports; });
        for (const std::string& value : refused) {
            CaptureStdout();
            EXPECT_EQ(store.PutString("Label", value), 4);
            GetCapturedStdout();
        }
        EXPECT_EQ(reports, static_cast<int>(std::size(refused)));
        EXPECT_EQ(store.GetString("Label"), "TV");
        EXPECT_EQ(store.SyncData(), 0);
        EXPECT_EQ(ReadBytes(SettingsFile), file);
        // The longest line that fits is kept.
        EXPECT_EQ(store.PutString("Label", std::string(520 - 6 - 5, 'x')), 0);
        EXPECT_EQ(reports, static_cast<int>(std::size(refused)));
    }
}

TEST_F(PersistentDataStoreTest, PinsAreStoredHashed)
{
    Store store;
    Start(store);
    EXPECT_FALSE(store.IsStringExist("Password"));
    EXPECT_TRUE(store.VerifySecret("Password", ""));  // no PIN: only an empty entry matches
    EXPECT_FALSE(store.VerifySecret("Password", "0000"));

    ASSERT_EQ(store.PutString("Password", "1234"), 0);
    ASSERT_EQ(store.PutString("PIN3D", "5678"), 0);
    EXPECT_TRUE(store.IsStringExist("Password"));
    EXPECT_THAT(store.GetString("Password"), StartsWith("$argon2id$"));
    const std::string file = ReadBytes(SettingsFile);
    EXPECT_THAT(file, Not(HasSubstr("1234")));
    EXPECT_THAT(file, Not(HasSubstr("5678")));

    Store restarted;
    Start(restarted);
    EXPECT_TRUE(restarted.VerifySecret("Password", "1234"));
    EXPECT_FALSE(restarted.VerifySecret("Password", "1235"));
    EXPECT_FALSE(restarted.VerifySecret("Password", ""));
    EXPECT_TRUE(restarted.VerifySecret("PIN3D", "5678"));
    EXPECT_FALSE(restarted.VerifySecret("PIN3D", "1234"));

    CaptureStdout();
    restarted.Dump();
    const std::string dump = GetCapturedStdout();
    EXPECT_THAT(dump, HasSubstr("Item 1, key = Language, value = 0\n"));
    EXPECT_THAT(dump, HasSubstr("Item 3, key = Password, value = (hidden)\n"));
    EXPECT_THAT(dump, HasSubstr("Item 4, key = PIN3D, value = (hidden)\n"));
    EXPECT_THAT(dump, HasSubstr("Totally 4 items are printed\n"));
    EXPECT_THAT(dump, Not(HasSubstr("argon2")));

    // An empty PIN clears the one set; any other key keeps its value.
    ASSERT_EQ(restarted.PutString("Password", ""), 0);
    EXPECT_FALSE(restarted.IsStringExist("Password"));
    EXPECT_TRUE(restarted.VerifySecret("Password", ""));
    EXPECT_FALSE(restarted.VerifySecret("Password", "1234"));
    ASSERT_EQ(restarted.PutString("Language", ""), 0);
    EXPECT_EQ(restarted.GetString("Language"), "0");
    Store again;
    Start(again);
    EXPECT_FALSE(again.IsStringExist("Password"));
    EXPECT_TRUE(again.VerifySecret("PIN3D", "5678"));
}

TEST_F(PersistentDataStoreTest, AClearPinFromAnOlderFileIsAcceptedOnceAndHashed)
{
    WriteBytes(SettingsFile, WithTrailer("[Password]=<4321>\n"));
    Store store;
    Start(store);
    EXPECT_FALSE(store.VerifySecret("Password", "1111"));
    EXPECT_EQ(store.GetString("Password"), "4321");

    EXPECT_TRUE(store.VerifySecret("Password", "4321"));
    EXPECT_THAT(store.GetString("Password"), StartsWith("$argon2id$"));
    EXPECT_THAT(ReadBytes(SettingsFile), Not(HasSubstr("4321")));
    EXPECT_TRUE(store.VerifySecret("Password", "4321"));

    // Only a four-digit value counts as an old PIN.
    EXPECT_FALSE(Store::MatchesSecret("12345", "12345"));
}

// The memory limit written into a libsodium hash ("...$m=16384,t=2,p=1$..."), in KiB.
long HashMemoryKiB(const std::string& hash)
{
    const size_t at = hash.find("$m=");
    return at == std::string::npos ? -1 : std::stol(hash.substr(at + 3));
}

TEST_F(PersistentDataStoreTest, PinHashesFitTheSetAndOlderHashesAreRestored)
{
    Store store;
    Start(store);
    ASSERT_EQ(store.PutString("Password", "1234"), 0);
    const std::string hash = store.GetString("Password");
    EXPECT_THAT(hash, StartsWith("$argon2id$"));
    EXPECT_GT(HashMemoryKiB(hash), 0);
    EXPECT_LE(HashMemoryKiB(hash), 16 * 1024);

    // A hash kept by an older version, made with 64 MiB, still verifies and is
    // stored again with today's limits.
    const std::string old = "$argon2id$v=19$m=65536,t=2,p=1$5etS7tu5ujAKTRKMLkCLIg$"
                            "+svN7Cv5UdquEyZtAvio3T6fSLG7c4cPChr2qcilUo0";  // of "4321"
    WriteBytes(SettingsFile, WithTrailer("[Password]=<" + old + ">\n"));
    Store restarted;
    Start(restarted);
    EXPECT_FALSE(restarted.VerifySecret("Password", "1111"));
    EXPECT_EQ(restarted.GetString("Password"), old);
    EXPECT_TRUE(restarted.VerifySecret("Password", "4321"));
    EXPECT_EQ(HashMemoryKiB(restarted.GetString("Password")), HashMemoryKiB(hash));
    EXPECT_TRUE(restarted.VerifySecret("Password", "4321"));
}

}  // namespace
