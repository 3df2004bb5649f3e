// The guide's channel list: it opens on the channel being watched, tunes the
// channel the focus rests on for half a second (once, with the guide's
// waiting circle) and holds the navigation keys until the change is
// answered; while browsing only it publishes the channel instead.

#include "GuideListTestSupport.h"

#include "channels/guidelists/EPGChannelList.h"
#include "channels/guidelists/GuideCouriers.h"
#include "facade/ruziriv/ChannelListData.h"

namespace {

using ListForm::EPGChannelItem;
using ListForm::EPGChannelList;

// Checks when a focus move in the guide's channel list tunes, only publishes the channel or does
// nothing. The evidence is the number of VELK_SetChannel calls and the counts kept by the
// recorder, measured against a virtual clock around the half second of rest. Open builds the list
// inside an open guide and clears the call log, so the counts start with the test's own keys. The
// list raises IsBusy itself, and the tests lower it in the guide's place.
class GuideChannelList : public GuideTest::Fixture {
protected:
    EPGChannelList* Open()
    {
        auto* list = Kit::New<EPGChannelList>();
        // The slots are connected before the list is initialised, so the recorder may already have
        // counted something by the time Open returns. Tests that compare its counts set them to
        // zero first.
        list->FocusMove = Kit::SlotOf(Slots.Get(), &GuideTest::Recorder::Moved);
        list->OnFocusChanged = Kit::SlotOf(Slots.Get(), &GuideTest::Recorder::Changed);
        // Embed stores the list in the List pin, which keeps it alive; the pointer returned here
        // is only borrowed.
        Embed(list);
        InitializeList();
        Advance(500);
        Forget();
        return list;
    }
    EPGChannelList* Channels() { return static_cast<EPGChannelList*>(List.Get()); }
    // The number text of the focused row.
    std::string FocusedNumber()
    {
        EPGChannelItem* row = FocusedRow<EPGChannelItem>();
        // Without a focused row the result is an empty string, so a comparison fails instead of
        // reading through null.
        return row ? row->Number->OnGetString().ToUtf8() : std::string();
    }
    // The guide table's row after the one of `major`-`minor`, as "major-minor".
    static std::string NextInTable(int32_t major, int32_t minor)
    {
        RuziRiv::ChannelListData* table = Settings().OnGetChannelList();
        const int32_t index = table->GetChannelIndexInTable(major, minor);
        // The modulo leads from the last row back to the first: in a table of 8, index 7 gives (7
        // + 1) % 8 = 0. The channel asked for has to be in the table.
        RuziRiv::ChannelData* next = table->Entries[(index + 1) % table->GetNumChannels()];
        return std::to_string(next->Major) + "-" + std::to_string(next->Minor);
    }
};

TEST_F(GuideChannelList, OpensOnTheWatchedChannelAndTunesWhereTheFocusRests)
{
    Tune(5, 1);
    EPGChannelList* list = Open();
    EXPECT_EQ(FocusedNumber(), "5-1");
    EXPECT_EQ(CallCount("VELK_SetChannel"), 0u) << "the watched channel is not tuned again";
    EXPECT_FALSE(list->IsBusy);

    // Passing over a channel tunes nothing; resting on the next one tunes it.
    const std::string passed = NextInTable(5, 1);
    Press(Core::KEY_DOWN);
    // Short of the half second, so the rest has not been reached when the next key comes.
    Advance(300);
    EXPECT_EQ(FocusedNumber(), passed);
    // Splits the text at the dash: for "5-2", stoi stops there and gives 5, and the remainder
    // gives 2.
    const std::string target = NextInTable(std::stoi(passed), std::stoi(passed.substr(passed.find('-') + 1)));
    Press(Core::KEY_DOWN);
    Advance(400);
    // By now 700 ms have passed since the first key but only 400 since the second. A timer that
    // did not start again with each move would already have tuned the channel passed over.
    EXPECT_EQ(CallCount("VELK_SetChannel"), 0u);
    Advance(100);
    EXPECT_EQ(CallCount("VELK_SetChannel"), 1u);
    EXPECT_EQ(Watched(), target);
    EXPECT_TRUE(list->IsBusy);
    EXPECT_TRUE(CircleShown());

    // Until the guide clears IsBusy the arrows and page keys only restart
    // its time-out.
    Slots->Moves = 0;
    for (int code : {Core::KEY_DOWN, Core::KEY_UP, Core::KEY_NEXT, Core::KEY_PREVIOUS})
        Press(code);
    // Long enough for a delayed tuning to show itself, had one of the held keys started it.
    Advance(1000);
    EXPECT_EQ(FocusedNumber(), target);
    EXPECT_EQ(Slots->Moves, 4);
    EXPECT_EQ(CallCount("VELK_SetChannel"), 1u);

    // Stands in for the guide, which lowers the flag once the channel change has been answered.
    KitTest::RunTurn([&] { list->IsBusy = false; });
    Press(Core::KEY_UP);
    EXPECT_EQ(FocusedNumber(), passed);
    Advance(500);
    EXPECT_EQ(Watched(), passed);
    EXPECT_EQ(CallCount("VELK_SetChannel"), 2u);
}

TEST_F(GuideChannelList, AGuideClosedBeforeTheFocusRestedTunesNothing)
{
    Tune(5, 1);
    Open();
    Press(Core::KEY_DOWN);
    // Leaves the rest pending when the guide closes. The full second afterwards runs past the
    // moment at which it would have tuned.
    Advance(300);
    Close(Guide);
    Advance(1000);
    EXPECT_EQ(Watched(), "5-1");
    EXPECT_EQ(CallCount("VELK_SetChannel"), 0u);
    EXPECT_FALSE(CircleShown());
}

TEST_F(GuideChannelList, WhileTuningIsNotAllowedTheFocusedChannelIsOnlyPublished)
{
    struct Case {
        const char* Name;
        bool BrowseOnly;
        int32_t TuningMode;
    };
    // Either condition is enough alone: the first case browses although the mode would allow
    // tuning, the second has mode 0 without the browse flag.
    for (const Case& c : {Case {"browse only", true, 1}, Case {"tuning mode 0", false, 0}}) {
        SCOPED_TRACE(c.Name);
        Settings().OnSetEPGTuningMode(c.TuningMode);
        EPGChannelList* list = Open();
        Kit::Pin<Structures::VirtualChannel> listed = Settings().GetCurrentChannel();
        list->IsBrowseOnly = c.BrowseOnly;
        // The list publishes by writing into this object. The pin lets the test see the new
        // numbers in it, while Watched must go on giving the old channel.
        list->FocusedChannel = listed.Get();
        const std::string watched = Watched();
        Slots->Changes = 0;

        Press(Core::KEY_DOWN);
        Advance(500);
        const std::string focused = FocusedNumber();
        // Proves that the focus moved; otherwise the comparison with the published channel would
        // say nothing.
        EXPECT_NE(focused, watched);
        EXPECT_EQ(std::to_string(listed->Major) + "-" + std::to_string(listed->Minor), focused);
        EXPECT_EQ(Slots->Changes, 1);
        EXPECT_TRUE(list->IsBusy);
        EXPECT_TRUE(CircleShown());
        EXPECT_EQ(Watched(), watched);
        EXPECT_EQ(CallCount("VELK_SetChannel"), 0u);

        // Resting on the published channel publishes nothing more.
        KitTest::RunTurn([&] { list->IsBusy = false; });
        Advance(1000);
        EXPECT_EQ(Slots->Changes, 1);
        Close(Guide);
        // TearDown closes whatever this pin still holds, so it is emptied once the guide has been
        // closed here.
        Guide = Kit::Pin<Channels::FullEPGDialog>();
    }
}

TEST_F(GuideChannelList, RowsShowNumberNameAndLogoOfTheTable)
{
    Tune(2, 1);
    EPGChannelList* list = Open();
    RuziRiv::ChannelListData* table = Settings().OnGetChannelList();
    // More channels than the six rows, so the list has to show a part of the table.
    ASSERT_GT(table->GetNumChannels(), 6);
    EXPECT_EQ(list->OnGetItemNum(), 6);
    EPGChannelItem* row = FocusedRow<EPGChannelItem>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->OnGetText(), table->Entries[row->Index]->Name);
    EXPECT_EQ(row->Number->OnGetString().ToUtf8(), "2-1");
    EXPECT_EQ(row->LogoIndex, Settings().GetChannelLogoIndex(2, 1));
    // The row's logo index counts from one and the lookup from zero, so index 1 reads logo 0. The
    // view is visible only when that lookup finds a picture.
    EXPECT_EQ(row->Logo->OnGetVisible(), Settings().GetBigChannelLogo(row->LogoIndex - 1) != nullptr);
    EXPECT_TRUE(row->Arrow->OnGetVisible());
    Press(Core::KEY_DOWN);
    EXPECT_FALSE(row->Arrow->OnGetVisible()) << "the arrow follows the focus";
    // Covers the half second of rest after the key and the tuning that follows, so neither is
    // still pending when the screen is closed.
    Advance(2000);
    CloseAll();

    // No table: the getter's neutral row.
    KitTest::RunTurn([&] { table->Count = 0; });
    // The List pin still holds the list after CloseAll, so its data source can be asked directly.
    Kit::Pin<ListForm::EPGChannelCourier> none =
        Kit::Cast<ListForm::EPGChannelCourier>(list->OnGetDataSource()->GetEPGChannelItemData(0));
    ASSERT_NE(none.Get(), nullptr);
    EXPECT_EQ(none->Major, 2);
    EXPECT_EQ(none->Minor, 0);
    EXPECT_TRUE(none->IsDigital);
    EXPECT_TRUE(none->Text.IsEmpty());
}

// After a shorter table was loaded, a row of the longer one names no channel
// and is not tuned.
TEST_F(GuideChannelList, RowsPastTheTablesCountAreNeitherShownNorTuned)
{
    Tune(2, 1);
    // Tuning is allowed explicitly, so that the shortened table is the only reason left for not
    // tuning.
    Settings().OnSetEPGTuningMode(1);
    EPGChannelList* list = Open();
    RuziRiv::ChannelListData* table = Settings().OnGetChannelList();
    ASSERT_GT(table->GetNumChannels(), 2);
    Press(Core::KEY_DOWN);
    EPGChannelItem* row = FocusedRow<EPGChannelItem>();
    ASSERT_NE(row, nullptr);
    // The entry itself stays in place after the count shrinks, so only the count can tell that the
    // row is stale.
    ASSERT_NE(table->Entries[row->Index], nullptr);
    // The count becomes the focused row's index while its rest is still running. With index 1 the
    // count is 1, only row 0 remains valid and the focused row is the first one past the end.
    KitTest::RunTurn([&] { table->Count = row->Index; });
    Advance(600);
    EXPECT_EQ(CallCount("VELK_SetChannel"), 0u);
    EXPECT_EQ(Watched(), "2-1");

    Kit::Pin<ListForm::EPGChannelCourier> stale =
        Kit::Cast<ListForm::EPGChannelCourier>(list->OnGetDataSource()->GetEPGChannelItemData(row->Index));
    ASSERT_NE(stale.Get(), nullptr);
    EXPECT_TRUE(stale->Text.IsEmpty());
    // A row past the count comes back with major 0, unlike the 2-0 given for an empty table.
    EXPECT_EQ(stale->Major, 0);
    Kit::Pin<ListForm::EPGChannelCourier> held =
        Kit::Cast<ListForm::EPGChannelCourier>(list->OnGetDataSource()->GetEPGChannelItemData(0));
    EXPECT_FALSE(held->Text.IsEmpty());
}

}  // namespace
