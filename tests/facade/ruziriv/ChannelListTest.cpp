// The channel table behind the channel lists, loaded from the simulated set:
// the master, guide and timer walks, the virtual channels of one physical
// channel and a single scan over it, the favourite lists, and the bounds of
// the table.

#include "facade/ruziriv/SettingsTestSupport.h"

#include "core/events/MiddlewareEvents.h"
#include "facade/ruziriv/ChannelListData.h"
#include "platform/sim/Tv.h"
#include "platform/velk/Velk.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// A physical channel the line-up does not use.
constexpr int32_t CrowdedPhysical = 50;

class ChannelListTest : public SettingsTest::Fixture {
protected:
    void SetUp() override
    {
        SettingsTest::Fixture::SetUp();
        Table = Kit::New<RuziRiv::ChannelListData>(Settings.Get());
    }

    void TearDown() override
    {
        Table = nullptr;
        SettingsTest::Fixture::TearDown();
    }

    // The channels of the table in use, as "major.minor" texts.
    std::vector<std::string> Numbers()
    {
        std::vector<std::string> numbers;
        for (int32_t i = 0; i < Table->GetNumChannels(); ++i)
            numbers.push_back(std::to_string(Table->Entries[i]->Major) + "." +
                              std::to_string(Table->Entries[i]->Minor));
        return numbers;
    }

    RuziRiv::ChannelData* Entry(int32_t major, int32_t minor)
    {
        const int32_t index = Table->GetChannelIndexInTable(major, minor);
        return index < 0 ? nullptr : Table->Entries[index];
    }

    // Adds found antenna channels on one physical channel; `hidden` are the
    // minor numbers the viewer hid.
    static void AddChannels(int32_t physical, int32_t major, int32_t firstMinor, int32_t count,
                            std::initializer_list<int32_t> hidden = {})
    {
        Sim::Tv& tv = Sim::Tv::Instance();
        for (int32_t minor = firstMinor; minor < firstMinor + count; ++minor) {
            Sim::Tv::Channel channel;
            channel.Medium = 0;
            channel.Major = major;
            channel.Minor = minor;
            channel.Physical = physical;
            channel.Name = "Sub " + std::to_string(minor);
            channel.Found = true;
            channel.Rings = {0};
            for (int32_t h : hidden)
                channel.Hidden = channel.Hidden || h == minor;
            tv.Channels().push_back(channel);
        }
    }

    // A single-scan report of `channels` on `physical`.
    static Kit::Pin<Events::VELK_EVENT_CHANNEL_SCAN_PROGRESS>
    ScanEvent(int32_t physical, int32_t strength, std::vector<std::pair<int32_t, int32_t>> channels)
    {
        Kit::Pin<Events::VELK_EVENT_CHANNEL_SCAN_PROGRESS> event = Kit::New<Events::VELK_EVENT_CHANNEL_SCAN_PROGRESS>();
        event->ScanChannel = physical;
        event->ScanWord1 = strength;
        event->ScanWord2 = 7;
        event->Count = static_cast<int32_t>(channels.size());
        for (size_t n = 0; n < channels.size(); ++n)
            event->Channels.Set(static_cast<int>(n),
                                Kit::New<Structures::VirtualChannel>(channels[n].first, channels[n].second));
        return event;
    }

    Kit::Pin<RuziRiv::ChannelListData> Table;
};

TEST_F(ChannelListTest, NewEntryIsACableChannelOutsideAnyRing)
{
    Kit::Pin<RuziRiv::ChannelData> entry = Kit::New<RuziRiv::ChannelData>();
    EXPECT_TRUE(entry->IsCable);
    EXPECT_EQ(entry->RingIndex, -1);
    EXPECT_EQ(Table->GetNumChannels(), 0);
    EXPECT_EQ(Table->GetChannelIndexInTable(2, 1), -1);
}

TEST_F(ChannelListTest, MasterAndGuideTablesWalkTheirRingFromTheStart)
{
    ASSERT_EQ(VELK_SetChannelLock(4, 1, 1), 0);
    ASSERT_EQ(VELK_RemoveChannelFromRing(0, 9, 1), 0);
    struct Case {
        bool Guide;
        bool Filtered;
        const char* FirstCall;
        int32_t TableType;
        bool SkippedListed;  // 9.1 left the channel ring
        bool AnalogueListed;
    };
    const Case cases[] = {
        {false, false, "VELK_GetNextChannel(-1, -1, 0, -1, -1, &, 4, 0, 0)", 1, true, true},
        {false, true, "VELK_GetNextChannel(-1, -1, 0, -1, -1, &, 20, 0, 0)", 1, true, false},
        {true, false, "VELK_GetNextChannel(-1, -1, 0, -1, -1, &, 5, 0, 0)", 3, false, true},
        {true, true, "VELK_GetNextChannel(-1, -1, 0, -1, -1, &, 21, 0, 0)", 3, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.FirstCall);
        Forget();
        if (c.Guide)
            Table->LoadGuideChannelTable(c.Filtered);
        else
            Table->LoadMasterChannelTable(c.Filtered);
        const std::vector<std::string> walk = Calls("VELK_GetNextChannel");
        ASSERT_FALSE(walk.empty());
        EXPECT_EQ(walk.front(), c.FirstCall);
        // One query past the last channel, which answered the end.
        EXPECT_EQ(static_cast<int32_t>(walk.size()), Table->GetNumChannels() + 1);
        EXPECT_EQ(Table->GetTableType(), c.TableType);
        EXPECT_EQ(Table->GetChannelIndexInTable(9, 1) >= 0, c.SkippedListed);
        EXPECT_EQ(Table->GetChannelIndexInTable(3, 0) >= 0, c.AnalogueListed);

        RuziRiv::ChannelData* kcbs = Entry(2, 1);
        ASSERT_NE(kcbs, nullptr);
        EXPECT_EQ(kcbs->Name.ToUtf8(), "KCBS-HD");
        EXPECT_TRUE(kcbs->IsDigital);
        EXPECT_EQ(kcbs->StatusFlag, 1);  // in the channel ring
        EXPECT_EQ(kcbs->Locked, 0);
        EXPECT_EQ(kcbs->RingIndex, -1);
        // Only the master table takes the record's info word (the RF channel).
        EXPECT_EQ(kcbs->InfoWord, c.Guide ? 0 : 28);
        EXPECT_EQ(Entry(4, 1)->Locked, 1);
        if (RuziRiv::ChannelData* skipped = Entry(9, 1)) {
            EXPECT_EQ(skipped->StatusFlag, 0);
        }
    }
}

TEST_F(ChannelListTest, UnreadableRecordGivesANeutralEntry)
{
    ASSERT_EQ(VELK_SetChannelLock(2, 1, 1), 0);
    Table->LoadMasterChannelTable(false);
    const std::vector<std::string> before = Numbers();

    // Without the lock query the lock is not taken from the record.
    Sim::TestMode::SetResult("VELK_GetChannelLock", VELK_ERROR_NOT_FOUND);
    Table->LoadMasterChannelTable(false);
    EXPECT_EQ(Entry(2, 1)->Locked, 0);
    EXPECT_EQ(Entry(2, 1)->Name.ToUtf8(), "KCBS-HD");

    // No record at all: every row still stands for its channel, with nothing
    // taken over from the channel before it or from the earlier load.
    Sim::TestMode::SetResult("VELK_GetChannelInfo", VELK_ERROR_NOT_FOUND);
    Table->LoadMasterChannelTable(false);
    EXPECT_EQ(Numbers(), before);
    for (int32_t i = 0; i < Table->GetNumChannels(); ++i) {
        const RuziRiv::ChannelData* entry = Table->Entries[i];
        SCOPED_TRACE(Numbers()[i]);
        EXPECT_EQ(entry->Name.Length(), 0);
        EXPECT_EQ(entry->Locked, 0);
        EXPECT_EQ(entry->StatusFlag, 0);
        EXPECT_EQ(entry->InfoWord, 0);
        EXPECT_EQ(entry->IsDigital, entry->Minor != 0);
    }
}

TEST_F(ChannelListTest, TimerTableWalksAnotherMapWithChannelNumbersOnly)
{
    Table->LoadMasterChannelTable(false);
    Forget();
    // The first tuner on the cable map while the set is on the antenna.
    Table->LoadTimerChannelTable(0, 1);
    const std::vector<std::string> walk = Calls("VELK_GetNextChannel");
    ASSERT_FALSE(walk.empty());
    EXPECT_EQ(walk.front(), "VELK_GetNextChannel(0, 1, 0, -1, -1, &, 21, 0, 0)");
    EXPECT_THAT(Calls("VELK_GetChannelInfo"), IsEmpty());
    EXPECT_EQ(Table->GetTableType(), 3);
    ASSERT_GT(Table->GetNumChannels(), 0);
    EXPECT_EQ(Table->GetChannelIndexInTable(2, 1), -1);  // an antenna channel
    for (int32_t i = 0; i < Table->GetNumChannels(); ++i)
        EXPECT_EQ(Table->Entries[i]->Name.Length(), 0);
}

TEST_F(ChannelListTest, WalkThatNeverEndsFillsTheTableAndStops)
{
    struct Case {
        const char* Query;
        void (*Load)(RuziRiv::ChannelListData&);
    };
    const Case cases[] = {
        {"VELK_GetNextChannel", [](RuziRiv::ChannelListData& t) { t.LoadTimerChannelTable(-1, -1); }},
        {"VELK_GetNextChannel", [](RuziRiv::ChannelListData& t) { t.LoadGuideChannelTable(false); }},
        {"VELK_GetNextSource", [](RuziRiv::ChannelListData& t) { t.LoadFavoritesChannels0(1); }},
    };
    ASSERT_EQ(VELK_AddSourceToRing(1, 16, 0, 0, 0), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Query);
        // The query answers success for ever without moving on.
        Sim::TestMode::SetResult(c.Query, VELK_OK);
        Forget();
        c.Load(*Table);
        EXPECT_EQ(Table->GetNumChannels(), RuziRiv::ChannelListData::Capacity);
        EXPECT_EQ(Sim::TestMode::CallCount(c.Query), static_cast<size_t>(RuziRiv::ChannelListData::Capacity));
        Sim::TestMode::ClearProgram();
    }
}

TEST_F(ChannelListTest, SingleChannelTableTakesAtMost200VisibleChannels)
{
    AddChannels(CrowdedPhysical, 50, 1, 250, {3, 90, 199, 230});
    struct Case {
        int32_t Physical;
        int32_t Count;
    };
    // Three of the first 200 are hidden; the one beyond them is never read.
    const Case cases[] = {{CrowdedPhysical, 197}, {36, 2}, {20, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Physical);
        EXPECT_EQ(Table->LoadSingleChannelTable(c.Physical), 1);
        EXPECT_EQ(Table->GetNumChannels(), c.Count);
        // What an earlier, longer table left is emptied.
        EXPECT_EQ(Table->Entries[c.Count], nullptr);
    }
    Table->LoadSingleChannelTable(CrowdedPhysical);
    EXPECT_EQ(Table->GetChannelIndexInTable(50, 3), -1);
    EXPECT_EQ(Table->GetChannelIndexInTable(50, 201), -1);
    RuziRiv::ChannelData* sub = Entry(50, 4);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->Name.ToUtf8(), "Sub 4");

    // The middleware fails or answers a negative count: an empty table.
    Sim::TestMode::SetOutInt("VELK_GetVirtualChannels", 1, -4, 1);
    Table->LoadSingleChannelTable(36);
    EXPECT_EQ(Table->GetNumChannels(), 0);
    Sim::TestMode::SetResult("VELK_GetVirtualChannels", VELK_ERROR, 1);
    Table->LoadSingleChannelTable(36);
    EXPECT_EQ(Table->GetNumChannels(), 0);
}

TEST_F(ChannelListTest, SingleScanCountsWhatItFoundAndWhatIsNew)
{
    Table->LoadSingleChannelTable(36);  // 4.1 and 4.2 stored before the scan
    ASSERT_EQ(Table->GetNumChannels(), 2);
    AddChannels(36, 4, 3, 1);       // 4.3: found by the scan
    AddChannels(36, 4, 4, 1, {4});  // 4.4: found, but hidden

    Kit::Pin<Events::VELK_EVENT_CHANNEL_SCAN_PROGRESS> scan = ScanEvent(36, 60, {{4, 1}, {4, 3}, {4, 4}, {8, 8}});
    EXPECT_EQ(Table->HandleSingleScanEvent(scan), Table.Get());
    EXPECT_THAT(Numbers(), ElementsAre("4.1", "4.3"));  // hidden and unknown ones left out
    EXPECT_EQ(Table->NewCount, 1);
    EXPECT_FALSE(Entry(4, 1)->New);
    EXPECT_TRUE(Entry(4, 3)->New);
    EXPECT_EQ(Table->DigitalCount, 2);
    EXPECT_EQ(Table->AnalogCount, 0);
    EXPECT_EQ(Table->StrongCount, 2);
    EXPECT_EQ(Table->ScanInfo, 7);
    EXPECT_TRUE(Entry(4, 3)->Scanned);
    EXPECT_EQ(Entry(4, 3)->ScanValue, 60);
    EXPECT_EQ(Entry(4, 3)->ScanChannel, 36.0);
    EXPECT_EQ(Entry(4, 3)->Name.ToUtf8(), "Sub 3");

    // Reported again, both are in the table the first report left.
    Table->HandleSingleScanEvent(ScanEvent(36, 60, {{4, 1}, {4, 3}}));
    EXPECT_EQ(Table->NewCount, 0);
    EXPECT_THAT(Numbers(), ElementsAre("4.1", "4.3"));

    // Any other event only empties the table.
    Kit::Pin<Events::VELK_EVENT_FULL_SCAN_COMPLETE> other = Kit::New<Events::VELK_EVENT_FULL_SCAN_COMPLETE>();
    Table->HandleSingleScanEvent(other);
    EXPECT_EQ(Table->GetNumChannels(), 0);
    EXPECT_EQ(Table->NewCount, 0);
}

TEST_F(ChannelListTest, StrongSignalIsAScanValueAbove59ReadUnsigned)
{
    AddChannels(3, 3, 5, 1);
    const std::pair<int32_t, int32_t> strengths[] = {{59, 0}, {60, 1}, {-1, 1}};
    for (auto [value, strong] : strengths) {
        SCOPED_TRACE(value);
        Table->LoadSingleChannelTable(3);
        Kit::Pin<Events::VELK_EVENT_CHANNEL_SCAN_PROGRESS> scan = ScanEvent(3, value, {{3, 0}, {3, 5}});
        scan->ScanChannel = -1;
        Table->HandleSingleScanEvent(scan);
        EXPECT_EQ(Table->StrongCount, 2 * strong);
        EXPECT_EQ(Table->AnalogCount, 1);
        EXPECT_EQ(Table->DigitalCount, 1);
        // The scanned channel word is read unsigned.
        EXPECT_EQ(Table->Entries[0]->ScanChannel, 4294967295.0);
    }
}

TEST_F(ChannelListTest, FavoriteListShowsItsChannelsForTheCurrentInput)
{
    OpenStore();
    // An empty ring: nothing walked.
    Table->LoadSingleChannelTable(36);
    Table->LoadFavoritesChannels(2);
    EXPECT_EQ(Table->GetNumChannels(), 0);
    EXPECT_EQ(Table->GetTableType(), 2);
    EXPECT_EQ(Table->Entries[0], nullptr);
    EXPECT_THAT(Traces, Contains("load channels for selected favorite"));
    EXPECT_THAT(Calls("VELK_GetNextChannel"), IsEmpty());

    ASSERT_EQ(VELK_AddChannelToRing(1, 4, 1), 0);
    Forget();
    Table->LoadFavoritesChannels(1);
    EXPECT_EQ(Calls("VELK_GetNextChannel").front(), "VELK_GetNextChannel(-1, -1, 1, -1, -1, &, 4, 0, 0)");
    // The table holds the ring's one channel, not the map's.
    EXPECT_EQ(Table->GetNumChannels(), 1);
    RuziRiv::ChannelData* knbc = Entry(4, 1);
    ASSERT_NE(knbc, nullptr);
    EXPECT_EQ(knbc->Name.ToUtf8(), "KNBC-HD");
    EXPECT_EQ(knbc->SourceId, 0);
    EXPECT_EQ(knbc->SourceType, 1);
    EXPECT_FALSE(knbc->IsCable);
    EXPECT_TRUE(knbc->IsDigital);

    // On an input the rows show the input.
    ASSERT_TRUE(Settings->SetSourceLabel(16, "Game"));
    ASSERT_EQ(VELK_SetSource(0, 16), 0);
    Table->LoadFavoritesChannels(1);
    knbc = Entry(4, 1);
    ASSERT_NE(knbc, nullptr);
    EXPECT_EQ(knbc->SourceId, 16);
    EXPECT_EQ(knbc->Name.ToUtf8(), Settings->GetSourceName(16).ToUtf8());
    EXPECT_EQ(knbc->Label.ToUtf8(), "Game");

    // A record that cannot be read is flagged.
    Sim::TestMode::SetResult("VELK_GetChannelInfo", VELK_ERROR_NOT_FOUND);
    Table->LoadFavoritesChannels(1);
    EXPECT_EQ(Entry(4, 1)->StatusFlag, 1);
    Sim::TestMode::ClearProgram("VELK_GetChannelInfo");

    // A second channel makes two entries, in channel order; the one taken out
    // of the ring goes.
    ASSERT_EQ(VELK_AddChannelToRing(1, 2, 2), 0);
    Table->LoadFavoritesChannels(1);
    ASSERT_EQ(Table->GetNumChannels(), 2);
    EXPECT_EQ(Table->Entries[0]->Major, 2);
    EXPECT_EQ(Table->Entries[1]->Major, 4);
    ASSERT_EQ(VELK_RemoveChannelFromRing(1, 4, 1), 0);
    Table->LoadFavoritesChannels(1);
    ASSERT_EQ(Table->GetNumChannels(), 1);
    EXPECT_EQ(Entry(4, 1), nullptr);

    // A ring count the middleware cannot give: an empty table.
    Sim::TestMode::SetResult("VELK_GetNumChannelsInRing", VELK_ERROR);
    Table->LoadFavoritesChannels(1);
    EXPECT_EQ(Table->GetNumChannels(), 0);
}

TEST_F(ChannelListTest, FavoriteRingOfInputs)
{
    OpenStore();
    ASSERT_TRUE(Settings->SetSourceLabel(15, "Blu-ray"));
    ASSERT_EQ(VELK_AddSourceToRing(3, 15, 0, 0, 0), 0);
    ASSERT_EQ(VELK_AddSourceToRing(3, 21, 0, 0, 0), 0);
    Table->LoadFavoritesChannels0(3);
    EXPECT_EQ(Table->GetTableType(), 2);
    ASSERT_EQ(Table->GetNumChannels(), 2);
    EXPECT_EQ(Table->Entries[0]->SourceId, 15);
    EXPECT_EQ(Table->Entries[0]->Label.ToUtf8(), "Blu-ray");
    EXPECT_EQ(Table->Entries[1]->SourceId, 21);
    EXPECT_EQ(Table->Entries[1]->Name.ToUtf8(), Settings->GetSourceName(21).ToUtf8());

    Table->LoadFavoritesChannels0(2);
    EXPECT_EQ(Table->GetNumChannels(), 0);
}

TEST_F(ChannelListTest, DumpTracesEveryEntryInUse)
{
    Table->LoadSingleChannelTable(36);
    Traces.clear();
    Table->DumpChannels();
    EXPECT_THAT(Traces,
                ElementsAre("ChannelArray[0].SourceId = 0", "ChannelArray[0].Major = 4", "ChannelArray[0].Minor = 1",
                            "ChannelArray[0].SourceType = 0", "ChannelArray[0].CableChannel = 1",
                            "ChannelArray[1].SourceId = 0", "ChannelArray[1].Major = 4", "ChannelArray[1].Minor = 2",
                            "ChannelArray[1].SourceType = 0", "ChannelArray[1].CableChannel = 1"));
}

}  // namespace
