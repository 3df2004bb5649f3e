/*
 * Feeds simulated middleware events into the intake callback and checks what it posts to the GUI
 * queue. A test injects an event by type and payload, then drains the queue and compares number,
 * type and bytes with a table row. The gate flag and the call log are shared state, so the loops
 * set or clear them before injecting.
 */
#include "EventsTestSupport.h"

#include <cstring>
#include <optional>

namespace {

using namespace EventsTest;

// Reads the 32-bit word at a word index, or 0 when the bytes end before it; index 8 needs 36
// bytes. The copy avoids an unaligned read.
int32_t WordOf(const std::vector<uint8_t>& bytes, size_t index)
{
    int32_t value = 0;
    if (bytes.size() >= index * 4 + 4)
        std::memcpy(&value, bytes.data() + index * 4, 4);
    return value;
}

class Intake : public EventFixture {};

TEST_F(Intake, GateDroppedTypeAndRenumbering)
{
    struct Case {
        bool GateOpen;
        uint32_t Type;
        std::optional<uint32_t> Posted;
    };
    // Types 14 to 18 are renumbered on posting, so 14 and 8 both arrive as 8. Type 25 is dropped
    // even with the gate open, and 19 is dropped while it is closed.
    const Case cases[] = {
        {false, 19, std::nullopt}, {true, 25, std::nullopt}, {true, 14, 8u},    {true, 15, 9u},
        {true, 16, 10u},           {true, 17, 12u},          {true, 18, 13u},   {true, 8, 8u},
        {true, 19, 19u},           {true, 86, 86u},          {true, 200, 200u},
    };
    const std::vector<uint8_t> payload = {1, 2, 3, 4, 5};
    for (const auto& c : cases) {
        gTVProcessKeysandEvents = c.GateOpen ? 1 : 0;
        Sim::TestMode::InjectEvent(c.Type, payload);
        const auto posted = Drain();
        if (!c.Posted) {
            EXPECT_TRUE(posted.empty()) << c.Type;
            continue;
        }
        ASSERT_EQ(posted.size(), 1u) << c.Type;
        EXPECT_EQ(posted[0].Type, *c.Posted);
        EXPECT_EQ(posted[0].Payload, payload) << "the payload travels as a private copy";
    }
}

TEST_F(Intake, EventsWithoutPayloadPostNone)
{
    Sim::TestMode::InjectEvent(21, {});
    const auto posted = Drain();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_TRUE(posted[0].Payload.empty());
}

TEST_F(Intake, NetworkStatusIsReportedToTheSystemManagerAndStillPosted)
{
    struct Case {
        std::vector<uint8_t> Payload;
        std::vector<std::string> Reports;
        bool Posted;
    };
    // Status 5 is posted without a report, while a payload shorter than one word yields neither.
    const Case cases[] = {
        {PayloadWriter().Word(0).Take(), {"NARB_ReportAsyncEvent(1, 17, [00 00 00 00 00 00 00 00], 8)"}, true},
        {PayloadWriter().Word(1).Take(), {"NARB_ReportAsyncEvent(1, 17, [00 00 00 00 01 00 00 00], 8)"}, true},
        {PayloadWriter().Word(3).Take(), {"NARB_ReportAsyncEvent(1, 17, [01 00 00 00 01 00 00 00], 8)"}, true},
        {PayloadWriter().Word(5).Take(), {}, true},
        {{1, 0}, {}, false},
        {{}, {}, false},
    };
    for (const auto& c : cases) {
        Sim::TestMode::ClearCallLog();
        Sim::TestMode::InjectEvent(85, c.Payload);
        EXPECT_EQ(Sim::TestMode::CallLog("NARB_ReportAsyncEvent"), c.Reports);
        const auto posted = Drain();
        EXPECT_EQ(posted.size(), c.Posted ? 1u : 0u);
    }
}

// The copy of a scan record says where its channel list is: right after the
// header, inside the copy.
TEST_F(Intake, ScanRecordsPointAtTheirOwnChannelList)
{
    struct Case {
        uint32_t Type;
        int32_t Found;
        size_t Size;
        int32_t Word8;
    };
    // The header is nine words, so a list starts at byte 36, and two channels of eight bytes make
    // 52.
    const Case cases[] = {
        {14, 2, 52, 36},      // full-scan progress with two channels
        {17, 1, 44, 36},      // single-scan completion with one
        {14, 0, 36, 0x1234},  // nothing found: left alone
        {14, 3, 32, 0},       // too short to hold word 8: left alone
        {19, 2, 52, 0x1234},  // not a scan record
    };
    for (const auto& c : cases) {
        PayloadWriter record;
        record.Word(7).Word(50).Word(30).Word(2).Word(0).Word(0).Word(0).Word(c.Found).Word(0x1234);
        record.Word(5).Word(1).Word(5).Word(2);
        auto bytes = record.Take();
        // Cuts the 52-byte record to the size under test; at 32 bytes word 8 is gone and WordOf
        // returns 0.
        bytes.resize(c.Size);
        Sim::TestMode::InjectEvent(c.Type, bytes);
        const auto posted = Drain();
        ASSERT_EQ(posted.size(), 1u);
        ASSERT_EQ(posted[0].Payload.size(), c.Size);
        EXPECT_EQ(WordOf(posted[0].Payload, 8), c.Word8) << c.Type << " found " << c.Found;
        EXPECT_EQ(WordOf(posted[0].Payload, 9), c.Size > 36 ? 5 : 0) << "the list itself is untouched";
    }
}

TEST_F(Intake, FailedPostIsReportedAndFreed)
{
    // Without a buffer the post must fail. The fixture's buffer goes back before the check, so a
    // failed expectation can't leave it unset.
    MainApp::SetGuiEventBuffer(nullptr);
    testing::internal::CaptureStdout();
    Sim::TestMode::InjectEvent(19, PayloadWriter().Word(0).Word(7).Word(1).Take());
    const std::string out = testing::internal::GetCapturedStdout();
    MainApp::SetGuiEventBuffer(Buffer_);
    EXPECT_NE(out.find("velkEventCallback: RiloCore_QueuePost = 0x00000001 Failed\n"), std::string::npos) << out;
}

}  // namespace
