// The scan result lists: the master list's rows over the simulated line-up
// (number text, skip mark, type badge, RF channel), its tuning once the focus
// rests, and the manual scan list's rows, gauge and pages.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "channels/channellists/ChannelItem.h"
#include "channels/channellists/ManualChannelItem.h"
#include "channels/channellists/ManualChannelList.h"
#include "channels/channellists/MasterChannelList.h"
#include "core/events/MiddlewareEvents.h"
#include "core/structures/RefInt.h"
#include "kit/graphics/Canvas.h"
#include "kit/graphics/Painter.h"
#include "kit/views/TextFit.h"
#include "platform/velk/Velk.h"
#include "resources/bitmaps/BannerBitmaps.h"
#include "tests/channels/channellists/ChannelListTestSupport.h"
#include "tests/kit/graphics/GraphicsTestSupport.h"

namespace {

using ListForm::ChannelItem;
using ListForm::ManualChannelItem;

// An RF channel the line-up does not use.
constexpr int32_t EmptyRF = 50;

// The tests share one pattern: prepare the simulated line-up, open a list, drive it by keys or
// direct calls, then read the rows or the call log. Reading the log with Calls also empties it, so
// each check sees just the calls made since the previous one.
class ChannelScanList : public ChannelListTest::Fixture {
protected:
    // The exit slot is connected before the list is shown, so an OK pressed straight after opening
    // already reaches the recorder.
    ListForm::MasterChannelList* OpenMaster()
    {
        auto* list = Kit::New<ListForm::MasterChannelList>();
        list->OnExit = Kit::SlotOf(Slots.Get(), &ListTest::Recorder::Activate);
        Show(list);
        Turn();
        return list;
    }
    ListForm::ManualChannelList* OpenManual()
    {
        auto* list = Kit::New<ListForm::ManualChannelList>();
        Show(list);
        Turn();
        return list;
    }
    // The row of the master list showing `number`; null when none does.
    ChannelItem* RowShowing(const std::string& number)
    {
        // The comparison uses the text the row displays, so an analogue channel is looked up as
        // "3" and a digital one as "4-2". Callers must check for null before using the row.
        for (ChannelItem* row : RowsOf<ChannelItem>())
            if (row->OnGetText().ToUtf8() == number)
                return row;
        return nullptr;
    }
    // Channels found on the empty RF channel: 50-first to 50-last.
    static void AddChannels(int32_t first, int32_t last)
    {
        // The channels go straight into the simulator's table with no check for duplicates, so a
        // test that calls this twice must pass ranges that don't overlap, such as 1 to 2 and then
        // 3 to 7.
        Sim::Tv& tv = Sim::Tv::Instance();
        for (int32_t minor = first; minor <= last; ++minor) {
            Sim::Tv::Channel channel;
            channel.Medium = 0;
            channel.Major = EmptyRF;
            channel.Minor = minor;
            channel.Physical = EmptyRF;
            channel.Name = "Sub " + std::to_string(minor);
            channel.Found = true;
            channel.Rings = {0};
            tv.Channels().push_back(channel);
        }
    }
    // A single-scan report of the channels 50-first to 50-last.
    static Kit::Pin<Events::VELK_EVENT_CHANNEL_SCAN_PROGRESS> ScanReport(int32_t first, int32_t last, int32_t strength)
    {
        // The report holds channel numbers but no names; a name shown in a row has to come from
        // the simulator's table, so AddChannels must cover the same channels. Positions count from
        // 0: for 50-3 to 50-7 Count is 5 and 50-3 sits at index 0.
        Kit::Pin<Events::VELK_EVENT_CHANNEL_SCAN_PROGRESS> event = Kit::New<Events::VELK_EVENT_CHANNEL_SCAN_PROGRESS>();
        event->ScanChannel = EmptyRF;
        event->ScanWord1 = strength;
        event->Count = last - first + 1;
        for (int32_t minor = first; minor <= last; ++minor)
            event->Channels.Set(minor - first, Kit::New<Structures::VirtualChannel>(EmptyRF, minor));
        return event;
    }
};

TEST_F(ChannelScanList, ARowShowsTheNumberTheSkipMarkTheBadgeAndTheRFChannel)
{
    // A digital channel keeps its minor number even when that is 0, an analogue one shows the
    // major alone, and a negative major shows dashes. Most RF values differ from the major, so a
    // row that printed the wrong field would be caught.
    const struct {
        bool Digital;
        bool Skip;
        int32_t Major;
        int32_t Minor;
        int32_t RF;
        const char* Number;
    } cases[] = {
        {true, false, 7, 0, 7, "7-0"},
        {false, false, 7, 0, 3, "7"},
        {true, true, 7, 1, 36, "7-1"},
        {false, true, -2, 0, 12, "---"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Number);
        Kit::Pin<ChannelItem> row = Kit::New<ChannelItem>();
        Kit::Pin<ListForm::ChannelCourier> courier = Kit::New<ListForm::ChannelCourier>();
        courier->Text = "KABC";
        courier->IsDigital = c.Digital;
        courier->IsSkip = c.Skip;
        courier->Major = c.Major;
        courier->Minor = c.Minor;
        courier->PhysicalChNum = c.RF;
        // SetData returns the courier it was given. The test stops here if it does not, since the
        // checks below would read a row that was never filled.
        ASSERT_EQ(row->SetData(courier), courier.Get());
        EXPECT_EQ(row->OnGetText().ToUtf8(), c.Number);
        EXPECT_EQ(row->SkipText->OnGetVisible(), c.Skip);
        EXPECT_EQ(row->TypeImage->OnGetBitmap(), c.Digital ? &Bitmaps::DTV : &Bitmaps::ATV);
        EXPECT_EQ(row->PhysicalText->OnGetString().ToUtf8(), std::to_string(c.RF));
        // The row hands the same channel on to the next one.
        Kit::Pin<ChannelItem> next = Kit::New<ChannelItem>();
        // GetData has to rebuild all the channel's fields from the row; one it dropped would show
        // up as a difference in the second row.
        next->SetData(row->GetData(nullptr));
        EXPECT_EQ(next->OnGetText().ToUtf8(), c.Number);
        EXPECT_EQ(next->SkipText->OnGetVisible(), c.Skip);
        EXPECT_EQ(next->TypeImage->OnGetBitmap(), row->TypeImage->OnGetBitmap());
        EXPECT_EQ(next->PhysicalText->OnGetString(), row->PhysicalText->OnGetString());
    }
}

TEST_F(ChannelScanList, TheLineUpShowsAChannelOutOfTheRingAsSkippedWithItsRFChannel)
{
    // The ring is changed before the list opens, so the rows are built from the changed line-up.
    ASSERT_EQ(VELK_RemoveChannelFromRing(0, 4, 2), 0);
    OpenMaster();
    // Leaving the ring does not remove the row: 4-2 is still among the eight.
    EXPECT_EQ(Rows().size(), 8u);
    ChannelItem* skipped = RowShowing("4-2");
    ASSERT_NE(skipped, nullptr);
    EXPECT_TRUE(skipped->SkipText->OnGetVisible());
    EXPECT_EQ(skipped->TypeImage->OnGetBitmap(), &Bitmaps::DTV);
    EXPECT_TRUE(skipped->TypeImage->OnGetVisible());
    EXPECT_EQ(skipped->PhysicalText->OnGetString().ToUtf8(), "36");
    // A channel still in the ring is the counter-check: its mark must stay hidden.
    ChannelItem* kept = RowShowing("2-1");
    ASSERT_NE(kept, nullptr);
    EXPECT_FALSE(kept->SkipText->OnGetVisible());
    EXPECT_EQ(kept->PhysicalText->OnGetString().ToUtf8(), "28");
    ChannelItem* analogue = RowShowing("3");
    ASSERT_NE(analogue, nullptr);
    EXPECT_EQ(analogue->TypeImage->OnGetBitmap(), &Bitmaps::ATV);
}

TEST_F(ChannelScanList, TheFocusedChannelIsTunedOnlyOnceTheFocusRests)
{
    OpenMaster();
    // Discards whatever opening the list may have logged, so that later checks see the effect of
    // the keys alone.
    Calls("VELK_SetChannel(");
    // Walking down quickly tunes nothing.
    for (int step = 0; step < 3; ++step) {
        // Each key restarts the rest period of 1500. The steps of 1000 stay below it, though
        // together they last 3000, so a timer that was not restarted would tune during the walk.
        Press(Core::KEY_DOWN);
        Wait(1000);
    }
    EXPECT_TRUE(Calls("VELK_SetChannel(").empty());
    // 1000 have passed since the last key, so this reaches 1499, one short of the limit; the next
    // wait of 1 completes it.
    Wait(499);
    EXPECT_TRUE(Calls("VELK_SetChannel(").empty());
    Wait(1);
    auto* row = FocusedRow<ChannelItem>();
    ASSERT_NE(row, nullptr);
    // The expected call is built from the focused row, so the test does not depend on which
    // channel stands fourth in the line-up.
    const std::string expected =
        "VELK_SetChannel(0, " + std::to_string(row->Major) + ", " + std::to_string(row->Minor) + ")";
    EXPECT_EQ(Calls("VELK_SetChannel("), std::vector<std::string> {expected});
    Wait(5000);
    EXPECT_TRUE(Calls("VELK_SetChannel(").empty());

    // Back on the channel now tuned: it is not tuned again.
    Press(Core::KEY_UP);
    Press(Core::KEY_DOWN);
    // The whole rest period passes here, so an empty log means the tuning was skipped and is not
    // merely still pending.
    Wait(1500);
    EXPECT_TRUE(Calls("VELK_SetChannel(").empty());
}

TEST_F(ChannelScanList, OkLeavesThroughTheOwnersExitAndAClosedListTunesNothing)
{
    ListForm::MasterChannelList* list = OpenMaster();
    Press(Core::KEY_OK);
    EXPECT_EQ(Slots->Calls, std::vector<std::string> {"activate"});

    Calls("VELK_SetChannel(");
    // The key starts a rest period and the list closes within it. The wait of 3000 is twice that
    // period, so a tuning left pending would have shown up.
    Press(Core::KEY_DOWN);
    Turn([&] { list->Close(); });
    Wait(3000);
    EXPECT_TRUE(Calls("VELK_SetChannel(").empty());
}

TEST_F(ChannelScanList, TheGaugeShowsFiveStepsOfTheSignalStrength)
{
    // A negative reading (as the courier's unsigned field carries it) shows
    // no bars.
    const std::pair<uint32_t, int32_t> cases[] = {
        {0, 0}, {19, 1}, {20, 2}, {99, 5}, {100, 5}, {250, 5}, {static_cast<uint32_t>(-3), 0}};
    // The frame is 0 for no signal, otherwise strength / 20 + 1, limited to 5: 19 gives 1, 20
    // gives 2, 99 gives 5, and 100 would give 6 but stays at 5. The -3 arrives as a huge unsigned
    // number and has to be read as signed, or it would show full bars.
    for (const auto& [strength, frame] : cases) {
        SCOPED_TRACE(strength);
        Kit::Pin<ManualChannelItem> row = Kit::New<ManualChannelItem>();
        Kit::Pin<ListForm::ManualChannelCourier> courier = Kit::New<ListForm::ManualChannelCourier>();
        // Marks the row as scanned, which is what shows the gauge; even at strength 0 it stays
        // visible, with frame 0.
        courier->IsScaned = true;
        courier->SignalStrength = strength;
        row->SetData(courier);
        EXPECT_TRUE(row->Gauge->OnGetVisible());
        EXPECT_EQ(row->Gauge->OnGetFrameNumber(), frame);
    }
}

TEST_F(ChannelScanList, AManualScanOfSevenChannelsShowsFiveRowsPagedAndMarksOnlyNewOnes)
{
    AddChannels(1, 2);
    ListForm::ManualChannelList* list = OpenManual();
    // The two channels are in the table before the RF channel is chosen, so they count as already
    // known and get no mark later.
    Turn([&] { list->OnSetPhysicalChannel(EmptyRF); });
    EXPECT_EQ(Numbers(), (std::vector<std::string> {"50-1", "50-2"}));
    for (ManualChannelItem* row : RowsOf<ManualChannelItem>()) {
        EXPECT_FALSE(row->NewMark->OnGetVisible());
        EXPECT_FALSE(row->Gauge->OnGetVisible());
    }

    // The scan finds five more channels beside the two already listed.
    AddChannels(3, 7);
    Kit::Pin<Events::VELK_EVENT_CHANNEL_SCAN_PROGRESS> report = ScanReport(1, 7, 85);
    // The report goes to the settings' channel list first, and the view loads from there
    // afterwards. In the reverse order the view would load before the result had arrived.
    Settings()->OnGetChannelList()->HandleSingleScanEvent(report);
    Turn([&] { list->LoadScanedChannels(); });
    EXPECT_EQ(Numbers(), (std::vector<std::string> {"50-1", "50-2", "50-3", "50-4", "50-5"}));
    // Collected again after the load, because the rows from before the scan need not be the ones
    // now shown.
    const std::vector<ManualChannelItem*> rows = RowsOf<ManualChannelItem>();
    EXPECT_FALSE(rows[0]->NewMark->OnGetVisible());
    EXPECT_FALSE(rows[1]->NewMark->OnGetVisible());
    EXPECT_TRUE(rows[2]->NewMark->OnGetVisible());
    EXPECT_EQ(rows[2]->OnGetChName().ToUtf8(), "Sub 3");
    EXPECT_TRUE(rows[2]->Gauge->OnGetVisible());
    // Strength 85 gives 85 / 20 + 1 = 5.
    EXPECT_EQ(rows[2]->Gauge->OnGetFrameNumber(), 5);

    Press(Core::KEY_NEXT);
    // Just the last row is checked, so it does not matter whether the second page holds two rows
    // or is filled up to five.
    EXPECT_EQ(Numbers().back(), "50-7");
    EXPECT_TRUE(RowsOf<ManualChannelItem>().back()->NewMark->OnGetVisible());
    Press(Core::KEY_PREVIOUS);
    EXPECT_EQ(Numbers().front(), "50-1");
}

TEST_F(ChannelScanList, AManualRowDrawsTheNameAndTheNewMark)
{
    GraphicsTest::UiFont();
    ListForm::ManualChannelList* list = OpenManual();
    Turn([&] { list->OnSetPhysicalChannel(EmptyRF); });
    // The scan finds a channel that was not in the table.
    AddChannels(1, 1);
    Kit::Pin<Events::VELK_EVENT_CHANNEL_SCAN_PROGRESS> report = ScanReport(1, 1, 60);
    Settings()->OnGetChannelList()->HandleSingleScanEvent(report);
    Turn([&] { list->LoadScanedChannels(); });
    // With no row, at() throws and the test fails cleanly, where an index would read past the end.
    ManualChannelItem* row = RowsOf<ManualChannelItem>().at(0);
    ASSERT_EQ(row->OnGetChName().ToUtf8(), "Sub 1");
    ASSERT_TRUE(row->NewMark->OnGetVisible());

    // The row's pixels in the name column and under the mark, drawn with
    // and without them: the texts are drawn, whole.
    const auto columns = [&](bool withTexts) {
        row->NameText->OnSetVisible(withTexts);
        row->NewMark->OnSetVisible(withTexts);
        // A new canvas for each call, so nothing drawn by the other call remains in the pixels
        // compared.
        Graphics::Canvas canvas(Core::Root::ScreenWidth, Core::Root::ScreenHeight);
        {
            Graphics::Painter painter(canvas);
            // The whole screen is invalidated because the canvas is new; redrawing just the
            // changed texts would leave the rest of it unpainted.
            Root->InvalidateArea(Root->OnGetBounds());
            Root->Redraw(painter);
        }
        // The row's bounds are relative to the list, so the list's origin is added to get screen
        // positions.
        const Kit::Rect at = row->OnGetBounds().Offset(list->OnGetBounds().Origin());
        std::vector<uint32_t> pixels;
        for (int32_t y = at.Top; y < at.Bottom; ++y)
            for (int32_t x = at.Left + 26; x < at.Left + 46; ++x)
                pixels.push_back(canvas.Pixels().At(x, y));
        for (int32_t y = at.Top; y < at.Bottom; ++y)
            for (int32_t x = at.Left + 125; x < at.Left + 265; ++x)
                pixels.push_back(canvas.Pixels().At(x, y));
        return pixels;
    };
    EXPECT_NE(columns(true), columns(false));
    // C++ does not fix which of the two calls above runs first, so the texts may have been left
    // hidden; both are shown again before their fit is checked.
    row->NameText->OnSetVisible(true);
    row->NewMark->OnSetVisible(true);
    for (Views::Text* text : {row->NameText.Get(), row->NewMark.Get()}) {
        SCOPED_TRACE(text->OnGetString().ToUtf8());
        EXPECT_EQ(Views::CheckText(text).Kind, Views::ClipKind::None);
    }
}

}  // namespace
