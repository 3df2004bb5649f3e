// The channel and input history: deferred and immediate entries on the
// virtual clock, matching and moving to the end, the limit, and removal.

#include "facade/FacadeTestSupport.h"

#include "facade/ruziriv/HistoryAgent.h"

#include <vector>

namespace {

using Structures::HistoryInfo;

// Drives the history agent on a virtual clock and compares its list as short texts. A deferred
// entry waits five seconds and is dropped when another one arrives, while an immediate entry is
// listed at once. The helpers build entries with either a source or a channel part, and the agent
// tells entries apart by these parts and the type.
class HistoryAgentTest : public FacadeTest::Fixture {
protected:
    void TearDown() override
    {
        // The pin goes first, so that the collection that follows can free the agent before the
        // base fixture is torn down.
        History = nullptr;
        Collect();
        Fixture::TearDown();
    }

    static HistoryInfo* Input(int32_t source)
    {
        auto* entry = Kit::New<HistoryInfo>();
        entry->Type = 1;
        entry->SourceInfo = Kit::New<Structures::HistorySourceInfo>();
        entry->SourceInfo->Source = source;
        return entry;
    }

    // Only the channel part is filled and the source part stays unset; the text form relies on
    // this to print one number per entry.
    static HistoryInfo* Channel(int32_t major, int32_t minor, bool isCable = false, int32_t type = 0)
    {
        auto* entry = Kit::New<HistoryInfo>();
        entry->Type = type;
        entry->ChannelInfo = Kit::New<Structures::HistoryChannelInfo>();
        entry->ChannelInfo->IsCable = isCable;
        entry->ChannelInfo->Channel = Kit::New<Structures::VirtualChannel>(major, minor);
        return entry;
    }

    // The history, oldest first, as "type:number" texts.
    std::vector<std::string> Entries()
    {
        std::vector<std::string> entries;
        // Positions count from 1 up to and including the number of entries; position 0 is no
        // entry.
        for (int32_t n = 1; n <= History->GetHistoryNum(); ++n) {
            HistoryInfo* entry = History->GetHistory(n);
            std::string text = std::to_string(entry->Type) + ":";
            if (entry->SourceInfo)
                text += std::to_string(entry->SourceInfo->Source);
            if (entry->ChannelInfo)
                text += std::to_string(entry->ChannelInfo->Channel->Major) + "." +
                        std::to_string(entry->ChannelInfo->Channel->Minor);
            entries.push_back(text);
        }
        return entries;
    }

    void Advance(int64_t ms)
    {
        Clock.Advance(ms);
        Collect();
    }

    Kit::Pin<RuziRiv::HistoryAgent> History = Kit::New<RuziRiv::HistoryAgent>();
};

TEST_F(HistoryAgentTest, OnlyTheLastOfQuickSourceChangesIsRecordedFiveSecondsLater)
{
    History->AddHistory(Input(15), true);
    Advance(3000);
    History->AddHistory(Input(16), true);
    // The second change came at 3000 ms and is due at 8000. At 7999 the list is still empty,
    // although the first change would have been due at 5000.
    Advance(4999);
    EXPECT_TRUE(Entries().empty());
    Advance(1);
    EXPECT_EQ(Entries(), std::vector<std::string> {"1:16"});
    Advance(60000);
    EXPECT_EQ(Entries(), std::vector<std::string> {"1:16"});
}

TEST_F(HistoryAgentTest, AChannelChangeDropsTheWaitingSourceAndIsRecordedAtOnce)
{
    History->AddHistory(Input(15), true);
    Advance(1000);
    History->AddHistory(Channel(7, 1), false);
    EXPECT_EQ(Entries(), std::vector<std::string> {"0:7.1"});
    // The clock passes 5000 ms, when the dropped input would have been recorded.
    Advance(10000);
    EXPECT_EQ(Entries(), std::vector<std::string> {"0:7.1"});
    EXPECT_EQ(History->GetHistory(0), nullptr);
    EXPECT_EQ(History->GetHistory(2), nullptr);
}

TEST_F(HistoryAgentTest, AReusedEntryMovesToTheEnd)
{
    History->InsertHistory(Channel(7, 1));
    History->InsertHistory(Channel(9, 1));
    History->InsertHistory(Channel(7, 1));
    EXPECT_EQ(Entries(), (std::vector<std::string> {"0:9.1", "0:7.1"}));

    // The same numbers under another type, medium or input are another entry.
    History->InsertHistory(Channel(7, 1, false, 5));
    History->InsertHistory(Channel(7, 1, true));
    History->InsertHistory(Input(7));
    // Two entries from before and three new ones: type 5, the cable channel and input 7 match none
    // of the others.
    EXPECT_EQ(History->GetHistoryNum(), 5);
    History->InsertHistory(nullptr);
    EXPECT_EQ(History->GetHistoryNum(), 5);
}

TEST_F(HistoryAgentTest, AFullHistoryGivesUpItsOldestEntry)
{
    // The limit is 32, so 33 different channels go in, and the last one pushes out 1.1.
    for (int32_t major = 1; major <= RuziRiv::HistoryAgent::Limit + 1; ++major) {
        History->InsertHistory(Channel(major, 1));
        Collect();
    }
    const std::vector<std::string> entries = Entries();
    ASSERT_EQ(entries.size(), 32u);
    EXPECT_EQ(entries.front(), "0:2.1");
    EXPECT_EQ(entries.back(), "0:33.1");
}

TEST_F(HistoryAgentTest, RemovalByMediumAndByType)
{
    History->InsertHistory(Channel(2, 1, true));
    History->InsertHistory(Input(15));
    History->InsertHistory(Channel(4, 1, false));
    History->InsertHistory(Channel(5, 1, true, 5));
    // The medium alone decides here: 2.1 and 5.1 both go, though their types differ. The input has
    // no channel part and stays.
    History->DeleteRFChannelHistory(true);
    EXPECT_EQ(Entries(), (std::vector<std::string> {"1:15", "0:4.1"}));
    History->DeleteSourceHistoryByType(1);
    EXPECT_EQ(Entries(), std::vector<std::string> {"0:4.1"});
    History->DeleteAllHistory();
    EXPECT_TRUE(Entries().empty());
}

}  // namespace
