/*
 * Pins the byte layout of the records that the VELK and NARB calls exchange. The static_asserts
 * fix sizes and offsets when the test is built; the tests then pass records through the calls and
 * read the answers as raw bytes, which also shows that each value lands in the right place.
 * BytesOf takes the copy and WordAt reads a 32-bit word from it. Several output records are filled
 * with 0xAA beforehand, so that a field the call leaves unwritten does not look like a proper 0 or
 * 1.
 */
#include "PlatformTestFixture.h"

#include "platform/narb/Narb.h"
#include "platform/velk/Velk.h"
#include "platform/velk/VelkCaption.h"
#include "platform/velk/VelkCec.h"
#include "platform/velk/VelkChannel.h"
#include "platform/velk/VelkCore.h"
#include "platform/velk/VelkNetwork.h"
#include "platform/velk/VelkTime.h"

#include <cstddef>
#include <cstring>

namespace {

using namespace PlatformTest;

// The wire records the program reads by byte offset.
static_assert(sizeof(VelkTimerRecord) == 100);
// Start has the 44 bytes from 8 up to Duration at 52, so a VelkTime that outgrows them breaks this
// line.
static_assert(offsetof(VelkTimerRecord, Start) == 8 && offsetof(VelkTimerRecord, Duration) == 52);
static_assert(offsetof(VelkTimerRecord, Major) == 64 && offsetof(VelkTimerRecord, EndDelay) == 96);
static_assert(sizeof(VelkChannelInfo) == 80);
// The name has at most the 40 bytes from 12 to 51, its terminator included.
static_assert(offsetof(VelkChannelInfo, Name) == 12 && offsetof(VelkChannelInfo, Hidden) == 52);
static_assert(offsetof(VelkChannelInfo, StatusFlag) == 60 && offsetof(VelkChannelInfo, Locked) == 64);
static_assert(offsetof(VelkChannelInfo, InfoWord) == 76);
static_assert(sizeof(VelkCecDevice) == 32);
// Name starts at the odd offset 5, straight after single bytes. Putting a wider field before it
// would bring in padding and move it.
static_assert(offsetof(VelkCecDevice, Name) == 5 && offsetof(VelkCecDevice, Connected) == 20);
static_assert(offsetof(VelkCecDevice, Source) == 24 && offsetof(VelkCecDevice, Present) == 28);
static_assert(sizeof(VelkAccessPoint) == 64 && offsetof(VelkAccessPoint, Bssid) == 33);
static_assert(offsetof(VelkAccessPoint, SecurityMethod) == 52 && offsetof(VelkAccessPoint, Channel) == 56);
static_assert(offsetof(VelkAccessPoint, LinkRate) == 60);
static_assert(sizeof(VelkWlanJoin) == 104 && offsetof(VelkWlanJoin, KeyPhrase) == 33);
// The key phrase can use at most the 65 bytes from 33 to 97.
static_assert(offsetof(VelkWlanJoin, KeyLength) == 98 && offsetof(VelkWlanJoin, KeyIndex) == 100);
static_assert(sizeof(VelkIfState) == 24 && offsetof(VelkIfState, Dns2) == 20);
static_assert(sizeof(VelkCaptionServiceInfo) == 20 && offsetof(VelkCaptionServiceInfo, EasyReader) == 12);
static_assert(offsetof(VelkCaptionServiceInfo, WideAspect) == 16);
static_assert(sizeof(VelkAlternateRating) == 192 && offsetof(VelkAlternateRating, Text) == 29);
static_assert(offsetof(VelkAlternateRating, Region) == 180);
static_assert(offsetof(VelkChannelRatingBlock, AlternateCount) == 8 &&
              offsetof(VelkChannelRatingBlock, Alternates) == 12);

// Meant for plain records without pointers to owned data, since it copies the memory as it is,
// padding included. The result is a snapshot: after another call has filled the record it must be
// taken again.
template <class T>
std::vector<uint8_t> BytesOf(const T& record)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    return {bytes, bytes + sizeof record};
}

class PlatformRecordLayoutTest : public Fixture {};

TEST_F(PlatformRecordLayoutTest, TimerRecordKeepsEveryFieldAtItsOffsetThroughTheDatabase)
{
    VelkTimerRecord record {};
    record.Word0 = 0x11;
    record.Enabled = 1;
    record.Start = VelkTime {5, 30, 20, 14, 5, 113, 5, 164, 1};
    record.Duration = 3600;
    record.DaysOfWeek = 0x41;
    record.Source = 29;
    record.Major = 7;
    record.Minor = 1;
    record.Word72 = 30;
    record.TimesType = 5;
    record.Word80 = 0x80;
    record.SourceType = 2;
    record.MapId = 1;
    record.StartEarly = 2;
    record.EndDelay = 3;
    ASSERT_EQ(VELK_SetTimer(4, record), 0);
    // The answer goes into a second, zeroed record, so the non-zero values compared below must
    // have come back from the database.
    VelkTimerRecord read {};
    ASSERT_EQ(VELK_GetTimer(4, &read), 0);
    const auto bytes = BytesOf(read);
    // Pairs of byte offset and expected word. The values of Start follow each other in steps of
    // four from 8: its first, 5, is at 8, its sixth, 113, at 28 and its ninth, 1, at 40. The words
    // at 32, 36, 44 and 48 are not compared.
    const std::vector<std::pair<size_t, int32_t>> golden = {
        {0, 0x11}, {4, 1},  {8, 5},     {12, 30},   {16, 20}, {20, 14}, {24, 5},
        {28, 113}, {40, 1}, {52, 3600}, {56, 0x41}, {60, 29}, {64, 7},  {68, 1},
        {72, 30},  {76, 5}, {80, 0x80}, {84, 2},    {88, 1},  {92, 2},  {96, 3},
    };
    for (const auto& [offset, value] : golden)
        EXPECT_EQ(WordAt(bytes, offset), value) << "offset " << offset;
}

TEST_F(PlatformRecordLayoutTest, ChannelRecordNamesTheChannelAtByteTwelve)
{
    VelkChannelInfo info;
    std::memset(&info, 0xAA, sizeof info);
    ASSERT_EQ(VELK_GetChannelInfo(7, 1, &info), 0);
    const auto bytes = BytesOf(info);
    EXPECT_EQ(WordAt(bytes, 0), 7);  // RF channel
    EXPECT_NE(WordAt(bytes, 8), 0);  // digital
    EXPECT_STREQ(reinterpret_cast<const char*>(bytes.data() + 12), "KABC-HD");
    EXPECT_EQ(bytes[52], 0);          // not hidden
    EXPECT_EQ(bytes[60], 1);          // in ring 0
    EXPECT_EQ(bytes[64], 0);          // not locked
    EXPECT_EQ(WordAt(bytes, 76), 7);  // RF channel again
    // A channel that is not in the map answers 4 instead of 0.
    EXPECT_EQ(VELK_GetChannelInfo(99, 9, &info), 4);
}

TEST_F(PlatformRecordLayoutTest, ChannelRecordCarriesRingMembershipAndTheRFChannel)
{
    // 2-1 travels on RF 28 and has logo 2 in the line-up: the word at 76 is
    // the RF channel, never the logo.
    ASSERT_EQ(VELK_RemoveChannelFromRing(0, 2, 1), 0);
    // On 7-1 the major number and the RF channel are both 7, so only a channel such as 2-1, with
    // 28, tells the two apart.
    VelkChannelInfo info;
    std::memset(&info, 0xAA, sizeof info);
    ASSERT_EQ(VELK_GetChannelInfo(2, 1, &info), 0);
    auto bytes = BytesOf(info);
    EXPECT_EQ(bytes[60], 0);
    EXPECT_EQ(WordAt(bytes, 76), 28);
    ASSERT_EQ(VELK_AddChannelToRing(0, 2, 1), 0);
    ASSERT_EQ(VELK_GetChannelInfo(2, 1, &info), 0);
    // The bytes taken before still show the channel outside the ring, so a new copy is needed to
    // see byte 60 turn to 1.
    bytes = BytesOf(info);
    EXPECT_EQ(bytes[60], 1);
}

TEST_F(PlatformRecordLayoutTest, CecDeviceRecordDescribesTheDeviceOfAnInput)
{
    VelkCecDevice device;
    std::memset(&device, 0xAA, sizeof device);
    ASSERT_EQ(VELK_HdmiCecRetrieveSrcInfo(15, &device), 0);
    const auto bytes = BytesOf(device);
    EXPECT_EQ(bytes[0], 4);  // playback device 1
    // The range stops before byte 5, where the name begins, and so covers exactly four bytes.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 1, bytes.begin() + 5), (std::vector<uint8_t> {1, 0, 0, 0}));
    EXPECT_STREQ(reinterpret_cast<const char*>(bytes.data() + 5), "BD Player");
    EXPECT_EQ(bytes[20], 1);
    // The record repeats the input it was asked for.
    EXPECT_EQ(WordAt(bytes, 24), 15);
    EXPECT_EQ(bytes[28], 1);
}

TEST_F(PlatformRecordLayoutTest, ActiveAppsBlockListsTheTvFirstAndALaunchedApp)
{
    // The event data has the shape of one entry of the active apps block: a word at 0, the name
    // from 4 and a word at 516, 520 bytes in all.
    std::vector<uint8_t> launch(520, 0);
    launch[0] = 4;  // the VUDU dock
    std::memcpy(launch.data() + 4, "vudu", 4);
    launch[516] = 1;
    // Success is 1 for this call, not 0 as for the others here.
    ASSERT_EQ(NARB_ReportAsyncEvent(1, 21, launch.data(), 520), 1);
    std::vector<uint8_t> block(NARB_ACTIVE_APPS_BLOCK_SIZE, 0xAA);
    ASSERT_EQ(NARB_GetActiveAppsStatus(block.data()), 0);
    // The count comes first and the entries follow from byte 4, 520 bytes each: the TV at 4, the
    // launched app at 524, the first unused one at 1044.
    EXPECT_EQ(WordAt(block, 0), 2);
    EXPECT_EQ(WordAt(block, 4), 1);           // the TV user interface
    EXPECT_EQ(WordAt(block, 4 + 516), 0x20);  // not in front
    // The app was reported with 4 but is listed with 6, so the two calls number it differently.
    EXPECT_EQ(WordAt(block, 4 + 520), 6);     // VUDU dock
    EXPECT_STREQ(reinterpret_cast<const char*>(block.data() + 4 + 520 + 4), "vudu");
    EXPECT_EQ(WordAt(block, 4 + 520 + 516), 0);
    EXPECT_EQ(block[4 + 2 * 520], 0);  // unused entries are zero
}

TEST_F(PlatformRecordLayoutTest, JoinBlockChecksTheKeyPhraseAndReportsCompletion)
{
    VELK_SubscribeEventClient(RecordEvent, 0);
    ReceivedEvents().clear();
    VELK_WLAN_Scan(nullptr);
    Sim::TestMode::AdvanceClock(2500);
    // Room for two of the four access points: count must stop at the size of the array, while
    // found still gives the full number.
    VelkAccessPoint records[2];
    int32_t count = 0;
    int32_t found = 0;
    ASSERT_EQ(VELK_WLAN_GetScanResults(records, 2, &count, &found), 0);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(found, 4);
    EXPECT_STREQ(records[0].Ssid, "HomeNetwork");
    // The address is text of 17 characters, six pairs of digits with separators, and its
    // terminator is the eighteenth byte.
    EXPECT_EQ(records[0].Bssid[17], 0);

    // The refused key goes first, so the second pass also shows that a failed join does not stand
    // in the way of a good one.
    for (const auto& [key, status] :
         std::vector<std::pair<const char*, int32_t>> {{"wrong", 3}, {"simulated-home-key", 2}}) {
        // Each pass looks at the first event only, which must not be one of the scan or of the
        // pass before.
        ReceivedEvents().clear();
        VelkWlanJoin join {};
        std::strcpy(join.Ssid, "HomeNetwork");
        std::strcpy(join.KeyPhrase, key);
        // The length goes in a field of its own and without the terminator: 5 for the first key,
        // 18 for the second.
        join.KeyLength = static_cast<uint8_t>(std::strlen(key));
        join.Security = 0xFF;
        ASSERT_EQ(VELK_WLAN_JoinNetwork(&join), 0);
        Sim::TestMode::AdvanceClock(2000);
        ASSERT_FALSE(ReceivedEvents().empty());
        EXPECT_EQ(ReceivedEvents()[0].Type, 84u);
        EXPECT_EQ(ReceivedEvents()[0].Payload, Words({status}));
    }
    // The key phrase never reaches the call log.
    for (const auto& line : Sim::TestMode::CallLog())
        EXPECT_EQ(line.find("simulated-home-key"), std::string::npos) << line;
}

}  // namespace
