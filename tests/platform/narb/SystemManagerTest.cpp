/*
 * Drives the simulated system manager through the calls a process makes: the standby pass and its
 * end, script lines, the register table and the reports. Commands reach OnCommand, which records
 * them in gCommands, and events go through RecordEvent into ReceivedEvents. Both lists are shared
 * by the tests, so SetUp empties them before each one.
 */
#include "PlatformTestFixture.h"

#include "platform/harness/ScriptCommands.h"
#include "platform/narb/Narb.h"
#include "platform/sim/SystemManager.h"
#include "platform/velk/VelkCore.h"

#include <cstring>
#include <thread>

namespace {

using namespace PlatformTest;

struct Command {
    uint32_t Code;
    std::vector<uint8_t> Payload;
};
// Has no lock: the tests read it only after pass.join() or RunDue().
std::vector<Command> gCommands;

void OnCommand(void*, uint32_t command, void* data, uint32_t size)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    // Copies the bytes, so the record does not depend on the sender's buffer; null data gives an
    // empty payload whatever the size.
    gCommands.push_back({command, bytes ? std::vector<uint8_t>(bytes, bytes + size) : std::vector<uint8_t> {}});
    // The GUI answers the terminate command when its loop has ended.
    if (command == 2)
        NARB_ReportAsyncEvent(1, 2, nullptr, 0);
}

class PlatformSystemManagerTest : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        gCommands.clear();
        ReceivedEvents().clear();
    }
};

TEST_F(PlatformSystemManagerTest, ProcessRunsOnePassUntilTheSystemManagerEndsIt)
{
    ASSERT_EQ(NARB_Standby(), 1);
    ASSERT_EQ(NARB_RegisterProcessCommandCallback(nullptr, 1, OnCommand), 0);
    bool waited = false;
    // A plain bool is enough for waited, since it is read only after the join.
    std::thread pass([&waited] {
        NARB_WaitForStandby();
        waited = true;
    });
    // The join below returns only once this has ended the wait in the other thread.
    Sim::Quit();
    pass.join();
    EXPECT_TRUE(waited);
    ASSERT_EQ(gCommands.size(), 1u);
    EXPECT_EQ(gCommands[0].Code, 2u);
    EXPECT_EQ(NARB_Standby(), 0);  // app_main returns
}

TEST_F(PlatformSystemManagerTest, ScriptLinesDeliverCommandsAndEventsWithTheirBytes)
{
    NARB_RegisterProcessCommandCallback(nullptr, 1, OnCommand);
    VELK_SubscribeEventClient(RecordEvent, 0);
    Sim::KeyScriptHooks hooks;
    Sim::AddScriptCommands(hooks);
    // The first word is the code, the rest are payload bytes, lowest first: 01 00 00 00 reads back
    // as the word 1. A code may be decimal or hex, so 0x55 arrives as type 85.
    EXPECT_EQ(hooks.Commands.at("command")({"7", "01", "00", "00", "0x00"}), Sim::LineResult::Done);
    EXPECT_EQ(hooks.Commands.at("event")({"0x55", "03", "00", "00", "00"}), Sim::LineResult::Done);
    EXPECT_EQ(hooks.Commands.at("event")({"85", "zz"}), Sim::LineResult::Failed);
    EXPECT_EQ(hooks.Commands.at("command")({}), Sim::LineResult::Failed);
    EXPECT_EQ(hooks.Commands.at("standby")({"1"}), Sim::LineResult::Failed);
    // The three refused lines must leave nothing behind: after the due work each list holds one
    // entry.
    Sim::TestMode::RunDue();
    ASSERT_EQ(gCommands.size(), 1u);
    EXPECT_EQ(gCommands[0].Code, 7u);
    EXPECT_EQ(gCommands[0].Payload, Words({1}));
    ASSERT_EQ(ReceivedEvents().size(), 1u);
    EXPECT_EQ(ReceivedEvents()[0].Type, 85u);
    EXPECT_EQ(ReceivedEvents()[0].Payload, Words({3}));

    EXPECT_EQ(hooks.Commands.at("wakeup")({}), Sim::LineResult::Done);
    EXPECT_FALSE(Sim::InStandby());
    EXPECT_EQ(hooks.Commands.at("standby")({}), Sim::LineResult::Done);
    EXPECT_TRUE(Sim::InStandby());
}

TEST_F(PlatformSystemManagerTest, RegisterTableKeepsTextsWithinTheirBuffers)
{
    // Room for three letters and the terminator: "eng" just fits.
    char value[4];
    ASSERT_EQ(NARB_RegisterTableGetString("LANGUAGE_2", value, sizeof value), 0);
    EXPECT_STREQ(value, "eng");
    ASSERT_EQ(NARB_RegisterTablePutString("COUNTRY_3", "CANADA", 6), 0);
    ASSERT_EQ(NARB_RegisterTableGetString("COUNTRY_3", value, sizeof value), 0);
    EXPECT_STREQ(value, "CAN");  // cut to the caller's buffer
    float offset = 0;
    ASSERT_EQ(NARB_RegisterTableGetFloat("GMT_OFFSET", &offset), 0);
    EXPECT_FLOAT_EQ(offset, -7.0f);
    // The filling shows that a failed lookup leaves the buffer's first byte alone.
    std::memset(value, 'x', sizeof value);
    EXPECT_EQ(NARB_RegisterTableGetString("NO_SUCH_KEY", value, sizeof value), NARB_ERROR);
    EXPECT_EQ(value[0], 'x');
}

// A long run sends a report with every banner and bar shown or hidden: the
// system manager keeps only the newest, so its memory stays flat, while the
// count still tells a reader how many came since it last looked.
TEST_F(PlatformSystemManagerTest, KeepsOnlyTheNewestReports)
{
    auto& manager = Sim::SystemManager::Instance();
    // The manager is one shared instance, so the count is compared as a difference.
    const uint64_t before = manager.ReportCount();
    const size_t extra = 44;
    // Each report carries its own number. With 44 more than the window, numbers 0 to 43 are
    // dropped and the oldest one kept is 44.
    for (uint32_t n = 0; n < Sim::SystemManager::ReportWindow + extra; ++n)
        NARB_ReportAsyncEvent(1, 8, &n, sizeof n);
    const std::vector<Sim::SystemManager::Report> kept = manager.Reports();
    ASSERT_EQ(kept.size(), Sim::SystemManager::ReportWindow);
    EXPECT_EQ(manager.ReportCount() - before, Sim::SystemManager::ReportWindow + extra);
    uint32_t first = 0;
    std::memcpy(&first, kept.front().Payload.data(), sizeof first);
    EXPECT_EQ(first, extra);
    uint32_t last = 0;
    std::memcpy(&last, kept.back().Payload.data(), sizeof last);
    EXPECT_EQ(last, Sim::SystemManager::ReportWindow + extra - 1);
}

}  // namespace
