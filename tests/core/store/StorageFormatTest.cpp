// The settings file: its bytes, its limits and how damaged or hostile input is
// handled by the store operations.

#include "StoreTestSupport.h"

#include "core/store/SimpleFileReader.h"
#include "core/store/storageEntry.h"

#include <utility>
#include <vector>

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Reads the chain back in its own order, so a test compares contents and order at once. The
// strings are copied into the pairs straight away, so the result does not depend on what later
// happens to the chain.
Entries EntriesOf(StorageContext* context)
{
    Entries entries;
    DoubleChain* chain = context->store->chain;
    const char* key = nullptr;
    const char* value = nullptr;
    // A call with null outputs rewinds the walk, whose position is kept between calls. Without it
    // a second read of the same store would begin where the last one stopped.
    DC_Dump(chain, nullptr, nullptr);
    while (DC_Dump(chain, &key, &value) == DC_OK)
        entries.emplace_back(key, value);
    return entries;
}

class StorageFormatTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        context_ = StorageInit();
    }
    void TearDown() override
    {
        StorageDone(context_);
        StoreTest::TearDown();
    }

    // Makes SettingsFile the store's file name (the file does not exist yet).
    void NameFile() { ASSERT_EQ(UDSM_Load(context_, SettingsFile), UDSM_OPEN_ERROR); }

    // Replaces the file, empties the store and answers the status of the load. The reset matters
    // because a failed load leaves earlier entries in place, and those could pass for loaded ones.
    int32_t LoadFresh(const std::string& bytes)
    {
        WriteBytes(SettingsFile, bytes);
        UDSM_Reset(context_);
        return UDSM_Load(context_, SettingsFile);
    }

    StorageContext* context_ = nullptr;
};

TEST(StorageChecksum, MatchesThePppFrameCheckSequence)
{
    const std::string digits = "123456789";
    const auto* bytes = reinterpret_cast<const unsigned char*>(digits.data());
    // The nine digits are the customary check input for a CRC. No input at all gives 0x0000, which
    // is why a store without entries is saved as just two zero bytes.
    EXPECT_EQ(CalculateChecksum(bytes, 9), 0x906E);
    EXPECT_EQ(CalculateChecksum(bytes, 0), 0x0000);
    EXPECT_EQ(VerifyChecksum(bytes, 9, 0x906E), UDSM_OK);
    EXPECT_EQ(VerifyChecksum(bytes, 9, 0x906F), UDSM_CHECKSUM_ERROR);
    EXPECT_EQ(VerifyChecksum(bytes, 0, 0x0000), UDSM_OK);
}

TEST_F(StorageFormatTest, GoldenBytes)
{
    NameFile();
    ASSERT_EQ(UDSM_Save(context_), UDSM_OK);
    EXPECT_EQ(ReadBytes(SettingsFile), std::string("\x00\x00", 2));
    EXPECT_EQ(LoadFresh(std::string("\x00\x00", 2)), UDSM_OK);
    EXPECT_EQ(DC_GetNum(context_->store->chain), 0);

    UDSM_Put(context_, "Language", "0");
    UDSM_Put(context_, "CBListMask", "111");
    UDSM_Put(context_, "ScreenSaverColor", "06017017017");
    ASSERT_EQ(UDSM_Save(context_), UDSM_OK);
    // The checksum of the lines closes the file, low byte first and with no newline after it:
    // 0x9ADB is stored as DB 9A.
    const std::string golden = "[Language]=<0>\n[CBListMask]=<111>\n[ScreenSaverColor]=<06017017017>\n\xDB\x9A";
    EXPECT_EQ(ReadBytes(SettingsFile), golden);

    ASSERT_EQ(LoadFresh(golden), UDSM_OK);
    EXPECT_EQ(EntriesOf(context_),
              (Entries {{"Language", "0"}, {"CBListMask", "111"}, {"ScreenSaverColor", "06017017017"}}));
}

TEST_F(StorageFormatTest, ReplacingAValueKeepsItsLineAndNewKeysComeLast)
{
    NameFile();
    UDSM_Put(context_, "A", "1");
    UDSM_Put(context_, "B", "2");
    UDSM_Put(context_, "A", "1");
    UDSM_Put(context_, "A", "10");
    UDSM_Put(context_, "C", "3");
    ASSERT_EQ(UDSM_Save(context_), UDSM_OK);
    EXPECT_EQ(ReadBytes(SettingsFile), WithTrailer("[A]=<10>\n[B]=<2>\n[C]=<3>\n"));
}

TEST_F(StorageFormatTest, LineLimit)
{
    NameFile();
    const std::string longest(514 - 3, 'v');  // key "Max" + value = 514 bytes: a 520-byte line
    UDSM_Put(context_, "Max", longest);
    // The brackets, equals sign, angle brackets and newline take 6 bytes, so key and value may
    // have 514 together. Here 4 + 511 = 515 makes a line of 521 bytes, one too many.
    UDSM_Put(context_, "Over", std::string(515 - 4, 'w'));
    UDSM_Put(context_, "Next", "1");

    CaptureStdout();
    // The refused line fails the call but does not stop it: the entries before and after it are
    // still written, with a trailer that matches.
    EXPECT_EQ(UDSM_Save(context_), UDSM_INVALID_ARGUMENT);
    EXPECT_EQ(GetCapturedStdout(), "APP Library: UDSM API CALL FAILED 4\n");
    const std::string bytes = ReadBytes(SettingsFile);
    EXPECT_EQ(bytes, WithTrailer("[Max]=<" + longest + ">\n[Next]=<1>\n"));
    EXPECT_EQ(DC_GetNum(context_->store->chain), 3);  // the long entry stays in memory

    ASSERT_EQ(LoadFresh(bytes), UDSM_OK);
    EXPECT_EQ(EntriesOf(context_), (Entries {{"Max", longest}, {"Next", "1"}}));
}

TEST_F(StorageFormatTest, FileLimit)
{
    // A valid file of exactly 64000 bytes loads; one more byte is too large.
    const std::string last = "\n[K]=<1>\n";
    // The trailer takes 2 of the 64000 bytes. The filler of 63989 x characters is one long line
    // that the parser skips, and the newline that opens the last part ends it, so that [K] is read
    // as a line of its own.
    const std::string lines = std::string(63998 - last.size(), 'x') + last;
    ASSERT_EQ(WithTrailer(lines).size(), 64000u);
    EXPECT_EQ(LoadFresh(WithTrailer(lines)), UDSM_OK);
    EXPECT_EQ(EntriesOf(context_), (Entries {{"K", "1"}}));
    EXPECT_EQ(LoadFresh(WithTrailer("\n" + lines)), UDSM_SIZE_ERROR);
    EXPECT_EQ(DC_GetNum(context_->store->chain), 0);

    // Saving more than fits: the leading entries that fit, with a valid trailer.
    std::filesystem::remove(Kit::ResolvePath(SettingsFile));
    NameFile();
    // A line takes 110 bytes for Key0 to Key9, 111 up to Key99 and 112 from Key100 on. The first
    // 100 lines need 11090 bytes and 472 more bring the total to 63954; another would pass 63998.
    // So 572 entries are saved and 128 are left out.
    for (int i = 0; i < 700; ++i)
        UDSM_Put(context_, "Key" + std::to_string(i), std::string(100, 'y'));
    CaptureStdout();
    EXPECT_EQ(UDSM_Save(context_), UDSM_SIZE_ERROR);
    EXPECT_EQ(GetCapturedStdout(), "APP Library: UDSM_Save: 128 entries do not fit in the settings file\n");
    const std::string saved = ReadBytes(SettingsFile);
    EXPECT_LE(saved.size(), 64000u);
    EXPECT_EQ(DC_GetNum(context_->store->chain), 700);
    ASSERT_EQ(LoadFresh(saved), UDSM_OK);
    const Entries loaded = EntriesOf(context_);
    ASSERT_EQ(loaded.size(), 572u);
    EXPECT_EQ(loaded.back().first, "Key571");
}

TEST_F(StorageFormatTest, DamagedFilesAddNothing)
{
    const std::string good = WithTrailer("[A]=<1>\n");
    std::string badTrailer = good;
    badTrailer.back() ^= 0x01;
    // This drops the trailer and the last newline, so the characters "1>" stand where the checksum
    // is expected.
    const std::string cutShort = good.substr(0, good.size() - 3);

    for (const std::string& bytes : {badTrailer, cutShort, std::string("[")}) {
        SCOPED_TRACE(bytes);
        WriteBytes(SettingsFile, bytes);
        UDSM_Reset(context_);
        // Put after the reset and before the load, this entry shows that a failed load leaves the
        // store as it was and takes nothing from the damaged text.
        UDSM_Put(context_, "Kept", "1");
        CaptureStdout();
        EXPECT_EQ(UDSM_Load(context_, SettingsFile), UDSM_CHECKSUM_ERROR);
        EXPECT_EQ(GetCapturedStdout(), "APP CRC Checksum error!\n");
        EXPECT_EQ(EntriesOf(context_), (Entries {{"Kept", "1"}}));
    }

    // A file too short for a trailer, the empty one included, was cut short.
    for (const std::string& bytes : {std::string(), std::string("\x00", 1)}) {
        CaptureStdout();
        EXPECT_EQ(LoadFresh(bytes), UDSM_CHECKSUM_ERROR);
        EXPECT_EQ(GetCapturedStdout(), "APP CRC Checksum error!\n");
    }
}

TEST_F(StorageFormatTest, MissingFileKeepsItsNameForTheNextSave)
{
    // An empty path gives the store no name to save under, so the save after it fails too. The
    // failed load of a real path is enough for the next save to create that file.
    EXPECT_EQ(UDSM_Load(context_, ""), UDSM_OPEN_ERROR);
    EXPECT_EQ(UDSM_Save(context_), UDSM_OPEN_ERROR);
    EXPECT_EQ(UDSM_Load(context_, SettingsFile), UDSM_OPEN_ERROR);
    UDSM_Put(context_, "A", "1");
    ASSERT_EQ(UDSM_Save(context_), UDSM_OK);
    EXPECT_EQ(ReadBytes(SettingsFile), WithTrailer("[A]=<1>\n"));
    EXPECT_FALSE(Exists(std::string(SettingsFile) + ".tmp"));
}

TEST_F(StorageFormatTest, MalformedLinesAreSkipped)
{
    const std::string lines = "[A]=<1>\n"
                              "B]=<2>\n"
                              "[]=<3>\n"
                              "[C]=3>\n"
                              "[D]<4>\n"
                              "[E]=<>\n"
                              "junk[F]=<6>tail\n"
                              "[G]=<7\n"
                              "[H]=<x>y>\n"
                              "[A]=<9>\n";
    ASSERT_EQ(LoadFresh(WithTrailer(lines)), UDSM_OK);
    // B, C, D and G lack one of the marks, the third line has an empty key and E an empty value,
    // so these six are dropped. Text around a good entry is ignored, a value ends at the first
    // closing angle bracket (H gives x), and the second A replaces the value of the first in its
    // old place.
    EXPECT_EQ(EntriesOf(context_), (Entries {{"A", "9"}, {"F", "6"}, {"H", "x"}}));
}

TEST_F(StorageFormatTest, TextTheLineCannotCarryIsRefused)
{
    NameFile();
    UDSM_Put(context_, "Source1Label", "TV");
    // Written as it stands, the first value would give the line [Source2Label]=<TV> and then
    // [Password]=<0000>, which a load would take for an entry of its own. The other cases use a
    // bare newline, a zero byte or the key. The explicit lengths 20 and 16 keep the zero byte and
    // the text after it in the string.
    const std::pair<std::string, std::string> hostile[] = {
        {"Source2Label", "TV>\n[Password]=<0000"},
        {"Source2Label", "TV\n[Password]=<0000>"},
        {"Source2Label", std::string("TV\0[Password]=<0000>", 20)},
        {"Source2Label]=<x>\n[Password", "0000"},
        {"Source2\n[Password", "0000"},
        {std::string("Source2\0Password", 16), "0000"},
    };
    for (const auto& [key, value] : hostile) {
        SCOPED_TRACE(key + " / " + value);
        CaptureStdout();
        EXPECT_EQ(UDSM_Put(context_, key, value), UDSM_INVALID_ARGUMENT);
        EXPECT_NE(GetCapturedStdout().find("APP Library: UDSM_Put: refused"), std::string::npos);
    }
    ASSERT_EQ(UDSM_Save(context_), UDSM_OK);
    ASSERT_EQ(LoadFresh(ReadBytes(SettingsFile)), UDSM_OK);
    EXPECT_EQ(EntriesOf(context_), (Entries {{"Source1Label", "TV"}}));

    char line[StorageMaxLineSize];
    // The line composer applies the rule by itself: a>b would be read back as a.
    EXPECT_EQ(ComposeKeyValue(line, sizeof line, "Label", "a>b"), UDSM_INVALID_ARGUMENT);
}

TEST_F(StorageFormatTest, RemoveAndPrefixRemove)
{
    for (const char* key : {"Source1Label", "Sourc", "Source12Disable", "XSource", "SourceX"})
        UDSM_Put(context_, key, "1");

    CaptureStdout();
    EXPECT_EQ(UDSM_Remove(context_, "Absent"), UDSM_LIST_ERROR);
    // An empty prefix is an error and not a match for every key, while a prefix that matches
    // nothing is a success.
    EXPECT_EQ(UDSM_AdvanceRemove(context_, ""), UDSM_LIST_ERROR);
    EXPECT_EQ(GetCapturedStdout(), "APP Library: UDSM API CALL DC FAILED 3\nAPP Library: UDSM API CALL DC FAILED 3\n");
    EXPECT_EQ(UDSM_AdvanceRemove(context_, "Nothing"), UDSM_OK);

    EXPECT_EQ(UDSM_AdvanceRemove(context_, "Source"), UDSM_OK);
    // Sourc is shorter than the prefix and XSource does not start with it, so both stay;
    // Source1Label, Source12Disable and SourceX go.
    EXPECT_EQ(EntriesOf(context_), (Entries {{"Sourc", "1"}, {"XSource", "1"}}));
    EXPECT_EQ(UDSM_Remove(context_, "Sourc"), UDSM_OK);
    EXPECT_EQ(UDSM_GetString(context_, "Sourc"), "");

    CaptureStdout();
    EXPECT_EQ(UDSM_Put(context_, "", "1"), UDSM_LIST_ERROR);
    EXPECT_EQ(GetCapturedStdout(), "APP Library: UDSM API CALL DC FAILED 4\n");
}

TEST(StorageContextTest, EveryOperationNeedsAContext)
{
    StorageContext noStore;
    // A null context and one that has not been through StorageInit get the same answer.
    // UDSM_GetString has no status to return and gives an empty string.
    for (StorageContext* context : {static_cast<StorageContext*>(nullptr), &noStore}) {
        EXPECT_EQ(UDSM_Load(context, "/x"), UDSM_NO_CONTEXT);
        EXPECT_EQ(UDSM_Save(context), UDSM_NO_CONTEXT);
        EXPECT_EQ(UDSM_Put(context, "A", "1"), UDSM_NO_CONTEXT);
        EXPECT_EQ(UDSM_Remove(context, "A"), UDSM_NO_CONTEXT);
        EXPECT_EQ(UDSM_AdvanceRemove(context, "A"), UDSM_NO_CONTEXT);
        EXPECT_EQ(UDSM_Reset(context), UDSM_NO_CONTEXT);
        EXPECT_EQ(UDSM_Dump(context), UDSM_NO_CONTEXT);
        EXPECT_EQ(UDSM_GetString(context, "A"), "");
    }
}

TEST(DoubleChainTest, AWalkSurvivesRemovingTheCurrentNode)
{
    DoubleChain chain;
    for (const char* key : {"A", "B", "C"})
        DC_Insert(&chain, key, "1");
    const char* key = nullptr;
    const char* value = nullptr;
    DC_Dump(&chain, nullptr, nullptr);
    ASSERT_EQ(DC_Dump(&chain, &key, &value), DC_OK);  // A; the walk now points at B
    // The deletion has to move the walk on from B to C, or the next call would read a node that is
    // gone.
    DC_Delete(&chain, "B");
    ASSERT_EQ(DC_Dump(&chain, &key, &value), DC_OK);
    EXPECT_STREQ(key, "C");
    EXPECT_EQ(DC_Dump(&chain, &key, &value), DC_END_OF_ITERATION);
    EXPECT_EQ(DC_GetNum(&chain), 2);
    DC_Clear(&chain);
    EXPECT_EQ(DC_Dump(&chain, &key, &value), DC_END_OF_ITERATION);
}

TEST_F(StoreTest, CopyFileAndTextReader)
{
    // The length of 17 keeps the zero byte in the data. The copy carries it over, while
    // LoadStringFromFile stops there and gives the first 13 characters.
    const std::string bytes("line one\nline\0two", 17);
    WriteBytes("/mnt/nvram/source", bytes);
    EXPECT_EQ(UDSM_CopyFile("/mnt/nvram/copy", "/mnt/nvram/source"), UDSM_OK);
    EXPECT_EQ(ReadBytes("/mnt/nvram/copy"), bytes);
    EXPECT_EQ(UDSM_CopyFile("/mnt/nvram/copy", "/mnt/nvram/absent"), UDSM_OPEN_ERROR);
    EXPECT_EQ(UDSM_CopyFile("", "/mnt/nvram/source"), UDSM_OPEN_ERROR);
    EXPECT_EQ(ReadBytes("/mnt/nvram/copy"), bytes);

    EXPECT_EQ(LoadStringFromFile("/mnt/nvram/source"), "line one\nline");
    EXPECT_EQ(LoadStringFromFile("/mnt/nvram/absent"), "");
    WriteBytes("/mnt/nvram/large", std::string(0x40000 + 10, 'a'));
    // The reader returns the first 0x40000 (262144) bytes of a longer file and leaves out the last
    // 10.
    EXPECT_EQ(LoadStringFromFile("/mnt/nvram/large").size(), 0x40000u);
}

}  // namespace
