// The guide readers: the programmes of one channel, by count and by page,
// and the programmes of one theme on every channel.

#include "ReadersTestSupport.h"

#include "platform/db/Db.h"

#include <cstring>
#include <vector>

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Runs the two guide readers against the simulated database and checks the entry lists they leave
// behind. Each fixture gives the settings object a new reader and works on it through a plain
// pointer. A load by count begins a list, and a load by page goes on from the state that load
// left, so the count call has to come first. Database answers are scripted before a load, and the
// calls it made are read from the log afterwards.
class GuideReaderTest : public ReadersTest::Fixture {
protected:
    void SetUp() override
    {
        ReadersTest::Fixture::SetUp();
        Settings->OnSetEPGProgramList(Kit::New<RuziRiv::EPGEventsInfo_DB>());
        // The pointer is read back from the property, so the tests look at the object the settings
        // object holds.
        Reader = Settings->EPGProgramList;
        Channel = Kit::New<Structures::VirtualChannel>(2, 1);
    }

    void TearDown() override
    {
        // The channel pin is dropped while the base fixture still stands, since the base is torn
        // down last.
        Channel = nullptr;
        ReadersTest::Fixture::TearDown();
    }

    // Start seconds of entries first .. first + count - 1.
    std::vector<int32_t> Starts(int first, int count)
    {
        std::vector<int32_t> starts;
        // Slots are read by index whatever the reader's count says, and an empty one gives -1. A
        // test can therefore also look past the last entry and see that nothing is left there.
        for (int i = first; i < first + count; ++i)
            starts.push_back(Reader->Events[i] ? SecondsOf(Reader->Events[i]->Start) : -1);
        return starts;
    }

    // Kept alive by the settings object's list property.
    RuziRiv::EPGEventsInfo_DB* Reader = nullptr;
    Kit::Pin<Structures::VirtualChannel> Channel;
};

TEST_F(GuideReaderTest, TheProgrammeOnAirAndTheNextOnesThenAPage)
{
    // Eight entries come from one programme on air and seven that follow it, and they count as the
    // first page.
    Reader->GetEventInfoByCount(Channel, 8);
    ASSERT_EQ(Reader->GetNumEvents(), 8);
    EXPECT_FALSE(Reader->EndReached);
    EXPECT_EQ(Reader->PageCount, 1);
    const std::vector<int32_t> first = Starts(0, 8);
    EXPECT_LE(first[0], Now()) << "the first programme is the one on air";
    for (int i = 1; i < 8; ++i)
        EXPECT_GT(first[i], first[i - 1]);
    // The start of the eighth entry is kept as the point to go on from; the next page has to begin
    // later than it.
    EXPECT_EQ(Reader->LastStartTime, first[7]);
    ASSERT_NE(Reader->Events[0], nullptr);
    EXPECT_FALSE(Reader->Events[0]->Title.IsEmpty());

    Reader->GetEventInfoByPage(Channel);
    EXPECT_EQ(Reader->GetNumEvents(), 16);
    EXPECT_EQ(Reader->PageCount, 2);
    // A page adds to the list instead of replacing it: the new programmes stand in slots 8 to 15,
    // behind the first eight.
    const std::vector<int32_t> second = Starts(8, 8);
    EXPECT_GT(second[0], first[7]);
    for (int i = 1; i < 8; ++i)
        EXPECT_GT(second[i], second[i - 1]);

    // A new load starts over.
    Reader->GetEventInfoByCount(Channel, 2);
    EXPECT_EQ(Reader->GetNumEvents(), 2);
    EXPECT_EQ(Starts(0, 2), (std::vector<int32_t> {first[0], first[1]}));
    // Slots 2 to 15 held programmes of the two earlier loads. The new load has to empty them, or
    // old entries would stand behind the two valid ones.
    EXPECT_EQ(Starts(2, 14), std::vector<int32_t>(14, -1));
}

TEST_F(GuideReaderTest, TheEndOfTheGuideEndsTheLoad)
{
    // The programme on air and four after it on a channel the guide then
    // knows nothing more of.
    DbProgramInfo program {};
    program.Start = Now();
    program.Duration = 30;
    std::strcpy(program.Title, "Last Days");
    // One answer for the programme on air and four for the ones after it are scripted. After these
    // five the simulated guide answers by itself, and it has nothing for channel 99.1.
    Sim::TestMode::SetResult("DB_Get_Program_Info", DB_OK, 1);
    Sim::TestMode::SetOut("DB_Get_Program_Info", 0, BytesOf(program), 1);
    Sim::TestMode::SetResult("DB_Get_Program_Info_Next", DB_OK, 4);
    Sim::TestMode::SetOut("DB_Get_Program_Info_Next", 0, BytesOf(program), 4);
    Kit::Pin<Structures::VirtualChannel> gone = Kit::New<Structures::VirtualChannel>(99, 1);
    Reader->GetEventInfoByCount(gone, 10);
    // Ten were asked for, but only 1 + 4 = 5 could be read.
    EXPECT_EQ(Reader->GetNumEvents(), 5);
    EXPECT_TRUE(Reader->EndReached);
    EXPECT_EQ(Reader->PageCount, 1);
    // Five filled slots and then an empty one: the read that failed leaves no half-made entry.
    EXPECT_EQ(Filled(Reader->Events, 6), Pattern(5, 1));

    // Nothing on air: no entries, and the end is reached.
    Reader->GetEventInfoByCount(gone, 10);
    // The scripted answers are used up, so this load already fails at its first read. The five
    // entries of the load before must be gone too.
    EXPECT_EQ(Reader->GetNumEvents(), 0);
    EXPECT_TRUE(Reader->EndReached);
    EXPECT_EQ(Reader->PageCount, 1);
    EXPECT_EQ(Reader->Events[0], nullptr);
}

TEST_F(GuideReaderTest, ThePagesStopAtTheCapacity)
{
    Reader->GetEventInfoByCount(Channel, 8);
    // The last page that fits fills entries 992 to 999.
    Reader->PageCount = 124;
    // With eight entries to a page, page count 124 puts the next one at slot 124 * 8 = 992, and it
    // ends at slot 999.
    Reader->GetEventInfoByPage(Channel);
    EXPECT_EQ(Reader->GetNumEvents(), 1000);
    // Filling the last slot does not yet report the end; only the next request, which finds no
    // room, does.
    EXPECT_FALSE(Reader->EndReached);
    EXPECT_NE(Reader->Events[999], nullptr);

    Forget();
    Reader->GetEventInfoByPage(Channel);
    // The full list is noticed before the database is asked, so the log emptied just above stays
    // empty.
    EXPECT_THAT(Calls("DB_"), IsEmpty());
    EXPECT_TRUE(Reader->EndReached);
    EXPECT_EQ(Reader->GetNumEvents(), 1000);
}

TEST_F(GuideReaderTest, TheReaderAsksForTheCurrentTunerAndChannelMap)
{
    // The input is switched before the log is emptied, so only calls of the load itself are
    // compared.
    Settings->OnSetAntCableIn(1);
    Forget();
    Reader->GetEventInfoByCount(Channel, 2);
    const int32_t tuner = Settings->GetCurrentTunerId();
    // The name matches as a prefix and so takes in the "_Next" calls too. Two entries need exactly
    // one call of each kind, in this order.
    EXPECT_THAT(Calls("DB_Get_Program_Info"),
                ElementsAre(StartsWith("DB_Get_Program_Info(2, 1, " + std::to_string(Now()) + ", " +
                                       std::to_string(tuner) + ", 1,"),
                            StartsWith("DB_Get_Program_Info_Next(2, 1, ")));
}

// Sets up the theme reader, which takes its start time, theme and tuner from its own fields. They
// have to be filled before the first load, as the load calls have no arguments.
class ThemeReaderTest : public ReadersTest::Fixture {
protected:
    void SetUp() override
    {
        ReadersTest::Fixture::SetUp();
        Settings->OnSetEPGThemeProgramList(Kit::New<RuziRiv::DB_EPGThemeInfo>());
        Reader = Settings->EPGThemeProgramList;
        Reader->StartTime = TimeAt(Now());
        Reader->Theme = "News";
        Reader->TunerId = Settings->GetCurrentTunerId();
    }

    RuziRiv::DB_EPGThemeInfo* Reader = nullptr;
};

TEST_F(ThemeReaderTest, TheProgrammesAreReadAPageAtATime)
{
    // Twenty of the theme's programmes are counted.
    Sim::TestMode::SetOutInt("DB_Get_All_Theme_Counts", 0, 20, 1);
    // The count call learns the total and reads the first page only, so 20 events are reported
    // while 8 slots are filled.
    Reader->GetEventInfoByCount();
    EXPECT_EQ(Reader->GetNumEvents(), 20);
    EXPECT_FALSE(Reader->EndReached);
    // The pattern covers 21 slots, one more than the total: 8 filled and 13 empty.
    EXPECT_EQ(Filled(Reader->Events, 21), Pattern(8, 13));
    RuziRiv::DB_EPGThemeData* first = Reader->Events[0];
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ThemeText1, Kit::String("News"));
    Kit::Pin<Structures::ChannelData> channel = Settings->GetChannelInfo(first->ChannelMajor, first->ChannelMinor);
    ASSERT_NE(channel.Get(), nullptr);
    EXPECT_EQ(first->ChannelName, channel->Name);

    Reader->GetEventInfoByPage();
    EXPECT_FALSE(Reader->EndReached);
    EXPECT_EQ(Filled(Reader->Events, 21), Pattern(16, 5));
    Reader->GetEventInfoByPage();
    // The pages hold 8, 8 and 4 programmes. The third one reaches the total of 20, which ends the
    // list.
    EXPECT_TRUE(Reader->EndReached);
    EXPECT_EQ(Filled(Reader->Events, 21), Pattern(20, 1));
    EXPECT_EQ(Reader->GetNumEvents(), 20);
    EXPECT_EQ(Reader->PageCount, 3);
}

TEST_F(ThemeReaderTest, AProgrammeOnAChannelNoLongerListedHasNoChannelName)
{
    DbThemeProgram program {};
    program.Program.Start = Now();
    std::strcpy(program.Program.Title, "Lost Station News");
    program.ChannelMajor = 99;
    program.ChannelMinor = 9;
    // A total of one and a single scripted record make the first page also the last.
    Sim::TestMode::SetOutInt("DB_Get_All_Theme_Counts", 0, 1, 1);
    Sim::TestMode::SetResult("DB_Get_Theme_Program_Info", DB_OK, 1);
    Sim::TestMode::SetOut("DB_Get_Theme_Program_Info", 0, BytesOf(program), 1);
    Reader->GetEventInfoByCount();
    ASSERT_EQ(Reader->GetNumEvents(), 1);
    EXPECT_TRUE(Reader->EndReached);
    ASSERT_NE(Reader->Events[0], nullptr);
    EXPECT_EQ(Reader->Events[0]->Title, Kit::String("Lost Station News"));
    EXPECT_EQ(Reader->Events[0]->ChannelMajor, 99);
    // No channel 99.9 can be looked up for a name, yet the programme stays in the list with its
    // numbers and title.
    EXPECT_TRUE(Reader->Events[0]->ChannelName.IsEmpty());
}

TEST_F(ThemeReaderTest, CountsAreKeptWithinTheIdList)
{
    // A long theme name is cut to what the database reads.
    Reader->Theme = Kit::String(std::string(40, 'T').c_str());
    // Claimed is the total the database reports, Held the one the reader may keep: 1500 is cut to
    // 1000, and -4 becomes 0.
    struct Case {
        int32_t Claimed;
        int32_t Held;
    };
    for (const Case& c : {Case {1500, 1000}, Case {-4, 0}}) {
        SCOPED_TRACE(c.Claimed);
        Sim::TestMode::SetOutInt("DB_Get_All_Theme_Counts", 0, c.Claimed, 1);
        Forget();
        Reader->GetEventInfoByCount();
        EXPECT_EQ(Reader->GetNumEvents(), c.Held);
        // Of the forty letters 31 reach the database, and the total is asked for once in each
        // load.
        EXPECT_THAT(Calls("DB_Get_All"),
                    ElementsAre(StartsWith("DB_Get_All_Theme_Counts(\"" + std::string(31, 'T') + "\"")));
    }
    // The last page read stops at the last id held.
    Sim::TestMode::SetOutInt("DB_Get_All_Theme_Counts", 0, 1500, 1);
    Reader->GetEventInfoByCount();
    Reader->PageCount = 124;
    Forget();
    Reader->GetEventInfoByPage();
    // The page begins at 124 * 8 = 992 and reads the eight ids up to 999. The total held is 1000,
    // not the 1500 claimed, so this page already reports the end, unlike the channel reader's last
    // page.
    EXPECT_EQ(Calls("DB_Get_Theme").size(), 8u);
    EXPECT_TRUE(Reader->EndReached);
}

}  // namespace
