/*
 * Feeds command records to MainApp::HandleCommand and checks what comes out. Effects show up in
 * three places: records posted to the GUI event buffer, read with Drain; reports to the system
 * manager, read with Reports; and platform calls and global flags. Run handles the command before
 * it returns, so a test can look at once. Drain empties the buffer, so each check sees only what
 * was posted since the one before. A separate table covers the 12-hour clock conversion.
 */
#include "DriverTestSupport.h"

#include "platform/sim/SystemManager.h"
#include "root/driver/main_vemba.h"

#include <cstring>

namespace {

using namespace DriverTest;

class Commands : public DriverFixture {
protected:
    // The command state outlives a single test, so it is reset here; otherwise streaming left on
    // by one test would change what the next one sees.
    void SetUp() override
    {
        DriverFixture::SetUp();
        MainApp::ResetCommandState();
    }
    // The record only points into the payload, which lives until Run returns. An empty payload is
    // passed as a null pointer with size 0.
    void Run(uint32_t code, std::vector<uint8_t> payload = {})
    {
        MainApp::CommandRecord record {0, code, static_cast<uint32_t>(payload.size()),
                                       payload.empty() ? nullptr : payload.data()};
        MainApp::HandleCommand(record);
    }
    // Packs each word as four bytes in the machine's own byte order, the form in which payloads
    // and reports are compared.
    static std::vector<uint8_t> Words(std::initializer_list<uint32_t> words)
    {
        std::vector<uint8_t> bytes(words.size() * 4);
        std::memcpy(bytes.data(), std::data(words), bytes.size());
        return bytes;
    }
    std::vector<std::pair<int32_t, std::vector<uint8_t>>> Reports()
    {
        std::vector<std::pair<int32_t, std::vector<uint8_t>>> reports;
        for (const auto& r : Sim::SystemManager::Instance().Reports())
            reports.push_back({r.Event, r.Payload});
        return reports;
    }
};

// Command 3 without an earlier command 4 still sends its report, both words 0, but posts nothing
// to the GUI.
TEST_F(Commands, DisablingStreamingThatWasNeverEnabledOnlyReports)
{
    Run(3);
    EXPECT_TRUE(Drain().empty());
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_EQ(Reports()[0], std::make_pair(3, Words({0, 0})));
}

// Command 4 takes the exclusive resource and command 3 gives it back, once. Each change posts
// event 109 with the new state as its word.
TEST_F(Commands, StreamingOnThenOffFlushesQueuedEventsAndTellsTheGui)
{
    Run(4);
    EXPECT_TRUE(MainApp::StreamingEnabled());
    auto posted = Drain();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].Type, 109u);
    EXPECT_EQ(posted[0].Payload, Words({1}));
    EXPECT_EQ(Reports().back(), std::make_pair(3, Words({1, 0})));

    Run(3);
    EXPECT_FALSE(MainApp::StreamingEnabled());
    posted = Drain();
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].Type, 86u);  // the flush marker first
    EXPECT_TRUE(posted[0].Payload.empty());
    EXPECT_EQ(posted[1].Type, 109u);
    EXPECT_EQ(posted[1].Payload, Words({0}));
    EXPECT_EQ(gTVProcessKeysandEvents.load(), 0);
    EXPECT_EQ(gKeyEventFlushMarkerFound.load(), 0);
    EXPECT_EQ(Sim::TestMode::CallCount("B_NRM_UnlockExclusiveResource"), 1u);
}

TEST_F(Commands, BusyResourceKeepsStreamingOff)
{
    // Any result but 0 from the lock would do as a failure; it must be set before the command
    // runs.
    Sim::TestMode::SetResult("B_NRM_LockExclusiveResource", 7);
    Run(4);
    EXPECT_FALSE(MainApp::StreamingEnabled());
    EXPECT_TRUE(Drain().empty());
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 2u);
    // This report is the same as after a successful start, so it alone does not prove that
    // streaming is on. The refusal shows in the second report, event 5 with word 0.
    EXPECT_EQ(reports[0], std::make_pair(3, Words({1, 0})));
    EXPECT_EQ(reports[1], std::make_pair(5, Words({0})));
}

TEST_F(Commands, PayloadSizesDecideWhatIsPosted)
{
    struct Case {
        const char* What;
        uint32_t Code;
        size_t Size;
        std::vector<uint32_t> Types;
        std::vector<size_t> Sizes;
    };
    // Command 8 needs at least 512 bytes and posts a block of 256. Command 15 takes either nothing
    // or 1028 bytes, which is 4 + 512 + 512; 1027 is dropped.
    const Case cases[] = {
        {"command 8, 511 bytes", 8, 511, {}, {}},
        {"command 8, 512 bytes", 8, 512, {87}, {256}},
        {"command 12, 3 bytes", 12, 3, {}, {}},
        {"command 12, 4 bytes", 12, 4, {89}, {0}},
        {"command 15, 1027 bytes", 15, 1027, {}, {}},
        {"command 15, no payload", 15, 0, {90}, {0}},
        {"command 15, 1028 bytes", 15, 1028, {90}, {0}},
        {"command 16", 16, 0, {91}, {0}},
        {"command 17", 17, 0, {92}, {0}},
        {"command 21", 21, 0, {110}, {0}},
        {"an unknown command", 99, 8, {}, {}},
    };
    for (const auto& c : cases) {
        // Filled with 'x', the first word of command 15 is 0x78787878, and the event goes out
        // empty. The next test puts 2 there and gets a filled block.
        Run(c.Code, std::vector<uint8_t>(c.Size, 'x'));
        const auto posted = Drain();
        std::vector<uint32_t> types;
        std::vector<size_t> sizes;
        for (const auto& p : posted) {
            types.push_back(p.Type);
            sizes.push_back(p.Payload.size());
        }
        EXPECT_EQ(types, c.Types) << c.What;
        EXPECT_EQ(sizes, c.Sizes) << c.What;
    }
}

TEST_F(Commands, TextPayloadsAreBoundedAndTerminated)
{
    // Of 600 letters without a terminator 255 remain, as the last byte of the 256-byte block ends
    // the text.
    Run(8, std::vector<uint8_t>(600, 'a'));
    auto posted = Drain();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(posted[0].Payload.data())), 255u);

    // Both text fields, at 4 and at 516, are filled to their last byte, so neither brings a
    // terminator of its own.
    std::vector<uint8_t> launch(1028, 0);
    const uint32_t two = 2;
    std::memcpy(launch.data(), &two, 4);
    std::memset(launch.data() + 4, 'n', 512);
    std::memset(launch.data() + 516, 'u', 512);
    Run(15, launch);
    posted = Drain();
    ASSERT_EQ(posted.size(), 1u);
    // The posted block is one word, 32 bytes and 256 bytes: 4 + 32 + 256 = 292. The texts
    // therefore start at 4 and 36 and hold at most 31 and 255 letters.
    ASSERT_EQ(posted[0].Payload.size(), 292u);
    const char* block = reinterpret_cast<const char*>(posted[0].Payload.data());
    EXPECT_EQ(std::strlen(block + 4), 31u);
    EXPECT_EQ(std::strlen(block + 36), 255u);

    Run(20, {'C', 'O', 'U', 'N', 'T', 'R', 'Y', '_', '2'});  // no terminator in the payload
    posted = Drain();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].Type, 108u);
    EXPECT_STREQ(reinterpret_cast<const char*>(posted[0].Payload.data()), "COUNTRY_2");
}

TEST_F(Commands, AnotherProcessesOsdSuspendsCaptionsUntilItGoes)
{
    // Three bytes do not make up the one word the command reads.
    Run(7, {1, 0, 0});  // too short: nothing changes
    EXPECT_EQ(g_suspendCCRendering.load(), 0);
    EXPECT_EQ(Sim::TestMode::CallCount("VELK_EnableCaptionRender"), 0u);

    Run(7, Words({1}));
    EXPECT_EQ(g_suspendCCRendering.load(), 1);
    EXPECT_EQ(Sim::TestMode::CallLog("VELK_EnableCaptionRender").back(), "VELK_EnableCaptionRender(0)");

    lastNotified = 0;  // no UI of our own on screen
    Run(7, Words({0}));
    EXPECT_EQ(g_suspendCCRendering.load(), 0);
    EXPECT_EQ(Sim::TestMode::CallLog("VELK_EnableCaptionRender").back(), "VELK_EnableCaptionRender(1)");
}

TEST_F(Commands, TerminateStopsTheLoopAndTheCommandThread)
{
    // Both flags start at 1, so that the zeros below come from the command.
    g_ewRunning = 1;
    g_commandRunning = 1;
    Run(2);
    EXPECT_EQ(g_ewRunning.load(), 0);
    EXPECT_EQ(g_commandRunning.load(), 0);
    EXPECT_EQ(Sim::TestMode::CallCount("VELK_Term"), 1u);
}

TEST(Clock, TwentyFourHourToTwelveHour)
{
    struct Case {
        int Hour24, Hour12;
        const char* Text;
    };
    // Midnight and noon are the edges: 0 becomes 12 am and 12 stays 12 but turns pm, while 13
    // becomes 1.
    const Case cases[] = {{0, 12, "am"}, {1, 1, "am"}, {11, 11, "am"}, {12, 12, "pm"}, {13, 1, "pm"}, {23, 11, "pm"}};
    for (const auto& c : cases) {
        // Starting values that no row expects show up an output left unwritten.
        int hour = -1;
        const char* text = nullptr;
        convert24To12Hour(c.Hour24, &hour, &text);
        EXPECT_EQ(hour, c.Hour12) << c.Hour24;
        EXPECT_STREQ(text, c.Text) << c.Hour24;
    }
}

}  // namespace
