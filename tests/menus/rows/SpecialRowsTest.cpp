// The rows with an editing mode or a layout of their own, on a page of their
// own: the timer row (steps, typed times, whether it writes), the channel row
// (typed channels), the base-colour row (signed numbers, its bar on right)
// and the RGB filter row (a switch with a swatch).

#include "tests/menus/ThirdMenuTestSupport.h"

#include "facade/optionids/RuziRivOptionTypes.h"
#include "menus/rows/BaseColorAdjustItem.h"
#include "menus/rows/ChannelSetItem.h"
#include "menus/rows/RGBFilterOptionItem.h"
#include "menus/rows/TimerSetItem.h"
#include "resources/colors/Colors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Core;
using namespace MenuSystem;
using MenuTest::PagesOpened;
using MenuTest::RowsPage;

// The indices run from 0 to 143, which is why a step left from the least value lands on 143.
constexpr int32_t TimerValues = 144;

// A page with one row of each special kind. The timer row reports its changes to a counter, so
// tests can tell a change signal from a silent write, and the colour row leads to a page that
// records how it was opened.
class SpecialRowsPage : public ThirdMenu {
    KIT_CLASS(MenuTest, SpecialRowsPage, ThirdMenu)
public:
    // The order must match the AddRow calls below: the accessors use these values as places, and
    // OpenRows turns them into 1-based rows.
    enum Row { Timer, Channel, Colour, Filter };

    SpecialRowsPage()
    {
        auto* timer = AddRow(Kit::New<TimerSetItem>(), Strings::SID_SLEEP_TIMER, RuziRiv::OPTION_TYPE_SLEEP_TIMER);
        // The least value the arrows and a typed time can give; 0 to 9 remain possible only when
        // set from outside.
        timer->OnSetMinIndex(10);
        timer->OnValueChanged = Kit::SlotOf(this, &SpecialRowsPage::CountChange);
        AddRow(Kit::New<ChannelSetItem>(), Strings::SID_CHAN, RuziRiv::OPTION_TYPE_ONTIMER_CHANNEL);
        AddRow(Kit::New<BaseColorAdjustItem>(), Strings::SID_RED, RuziRiv::OPTION_TYPE_BASECOLOR_ADJUST_RED_HUE,
               &RowsPage<2, 4>::ClassOf());
        AddRow(Kit::New<RGBFilterOptionItem>(), Strings::SID_RED, RuziRiv::OPTION_TYPE_RED_FILTER);
        OnSetFocus(GetCtrlAt(0));
        OnSetItemsNum(4);
        OnSetWinID(0x1000991);
    }
    // The count is set after the base has loaded the rows, so that this number is the one that
    // holds.
    void LoadSettings() override
    {
        ThirdMenu::LoadSettings();
        TimerRow()->ItemCount = TimerValues;
    }
    void CountChange(Kit::XObject*) { ++Changes; }
    TimerSetItem* TimerRow() { return Kit::Cast<TimerSetItem>(GetCtrlAt(Timer)); }
    ChannelSetItem* ChannelRow() { return Kit::Cast<ChannelSetItem>(GetCtrlAt(Channel)); }
    BaseColorAdjustItem* ColourRow() { return Kit::Cast<BaseColorAdjustItem>(GetCtrlAt(Colour)); }
    RGBFilterOptionItem* FilterRow() { return Kit::Cast<RGBFilterOptionItem>(GetCtrlAt(Filter)); }

    // Goes up once for each change signal of the timer row; tests compare it with an earlier
    // reading.
    int32_t Changes = 0;
};

class SpecialRowsFixture : public MenuTest::PageFixture {
protected:
    // The row to focus is set through the menu index before the page opens, as a place plus one on
    // level 3.
    Kit::Pin<SpecialRowsPage> OpenRows(SpecialRowsPage::Row focus)
    {
        KitTest::RunTurn([&] { Menus()->SetMenuIndex(3, focus + 1); });
        return OpenPage<SpecialRowsPage>();
    }
    void Type(std::initializer_list<int> keys)
    {
        for (int code : keys)
            Hit(code);
    }
};

using TimerSetItemTest = SpecialRowsFixture;
using ChannelSetItemTest = SpecialRowsFixture;
using BaseColorAdjustItemTest = SpecialRowsFixture;

// The step is 10 and goes to the next multiple, not by a fixed amount: 25 gives 30 or 20. Beyond
// the ends the value wraps, so 10 steps left to 143 and 143 steps right to 10.
TEST_F(TimerSetItemTest, ArrowsStepToTheNextMultipleOfTheStepAndWrapBetweenTheLeastAndTheLastValue)
{
    Kit::Pin<SpecialRowsPage> page = OpenRows(SpecialRowsPage::Timer);
    ASSERT_NE(page.Get(), nullptr);
    TimerSetItem* row = page->TimerRow();
    struct Case {
        int32_t From;
        int Key;
        int32_t To;
    };
    const Case cases[] = {{10, KEY_LEFT, 143}, {143, KEY_RIGHT, 10}, {25, KEY_RIGHT, 30},
                          {25, KEY_LEFT, 20},  {20, KEY_LEFT, 10},   {130, KEY_RIGHT, 140}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.From) + (c.Key == KEY_LEFT ? " left" : " right"));
        KitTest::RunTurn([&] { row->CurrentIndex = c.From; });
        // Read after the starting value is put in, so only the key's own signal is counted.
        const int32_t changes = page->Changes;
        Hit(c.Key);
        EXPECT_EQ(row->CurrentIndex, c.To);
        EXPECT_EQ(Settings().OnGetSleepIndex(), c.To) << "written at once";
        EXPECT_EQ(page->Changes, changes + 1);
    }
}

// Both ways of changing the value are tried, the arrows and a typed time, and the stored index
// must stay at the 0 written beforehand.
TEST_F(TimerSetItemTest, WithoutApplyValueTheRowShowsTheValueButWritesNothing)
{
    KitTest::RunTurn([] { Settings().OnSetSleepIndex(0); });
    Kit::Pin<SpecialRowsPage> page = OpenRows(SpecialRowsPage::Timer);
    TimerSetItem* row = page->TimerRow();
    KitTest::RunTurn([&] { row->OnSetApplyValue(false); });
    Hit(KEY_RIGHT);
    EXPECT_EQ(row->CurrentIndex, 10);
    EXPECT_EQ(row->OnGetValue(), 10);
    // OK opens the entry, 1 and 0 are taken as hours and OK accepts: 10 x 60 = 600. That is above
    // 143, so the arrows' last value does not limit a typed time.
    Type({KEY_OK, KEY_1, KEY_0, KEY_OK});
    EXPECT_EQ(row->CurrentIndex, 600) << "10:00";
    EXPECT_EQ(Settings().OnGetSleepIndex(), 0);
}

// Also follows the row in and out of the entry: the value text gives way to the entry and the help
// mask changes, and both come back when it closes.
TEST_F(TimerSetItemTest, ATypedTimeIsAppliedRaisedToTheLeastWithoutAChangeSignal)
{
    Kit::Pin<SpecialRowsPage> page = OpenRows(SpecialRowsPage::Timer);
    TimerSetItem* row = page->TimerRow();
    EXPECT_EQ(row->HelpMask, 0x40006);
    Hit(KEY_OK);
    EXPECT_TRUE(row->OnGetIsTimeEdit());
    EXPECT_TRUE(row->TimeEdit->OnGetVisible());
    EXPECT_FALSE(row->ValueText->OnGetVisible()) << "the entry takes the value's place";
    EXPECT_EQ(row->HelpMask, 0x40202);
    const int32_t changes = page->Changes;
    Type({KEY_0, KEY_0, KEY_0, KEY_OK});
    EXPECT_FALSE(row->OnGetIsTimeEdit());
    EXPECT_TRUE(row->ValueText->OnGetVisible());
    EXPECT_EQ(row->HelpMask, 0x40006);
    EXPECT_EQ(row->CurrentIndex, 10) << "0:00 is raised to the least value";
    EXPECT_EQ(Settings().OnGetSleepIndex(), 10);
    // Unlike a step with the arrows, an accepted entry writes the setting but raises no signal, so
    // a listener on OnValueChanged does not hear of it.
    EXPECT_EQ(page->Changes, changes);

    // A digit opens the entry with itself as the first digit; BACK keeps the
    // value and the page.
    Type({KEY_1, KEY_BACK});
    EXPECT_FALSE(row->OnGetIsTimeEdit());
    EXPECT_TRUE(row->ValueText->OnGetVisible());
    EXPECT_EQ(row->CurrentIndex, 10);
    EXPECT_TRUE(page->IsOpen());
}

// Zero and a negative step are both turned down with a trace, hence the count of two, and the step
// of 10 stays in force.
TEST_F(TimerSetItemTest, AStepBelowOneIsRefusedAndTheStepKept)
{
    Kit::Pin<SpecialRowsPage> page = OpenRows(SpecialRowsPage::Timer);
    TimerSetItem* row = page->TimerRow();
    for (int32_t step : {0, -5}) {
        KitTest::RunTurn([&] { row->OnSetIndexStep(step); });
        EXPECT_EQ(row->OnGetIndexStep(), 10);
    }
    EXPECT_EQ(TraceCount("TimerSetItem: index step"), 2u);
    KitTest::RunTurn([&] {
        // A valid step is still taken after the refusals. From 12 a step of 5 gives 15, the next
        // multiple, and not 17.
        row->OnSetIndexStep(5);
        row->CurrentIndex = 12;
    });
    Hit(KEY_RIGHT);
    EXPECT_EQ(row->CurrentIndex, 15);
}

// The digits open the entry by themselves, without OK first. OK then looks the channel up, and
// BACK drops what was typed.
TEST_F(ChannelSetItemTest, ATypedChannelIsChosenWhenItExistsAndBackOnlyLeavesTheEntry)
{
    Kit::Pin<SpecialRowsPage> page = OpenRows(SpecialRowsPage::Channel);
    ChannelSetItem* row = page->ChannelRow();
    struct Case {
        std::vector<int> Keys;
        const char* Shown;
        int32_t Channel;  // packed major and minor
    };
    // The order matters: 7-1 is found and stored, then 99-9 is not found, so the second case
    // expects the result of the first to be still there. The setting holds the major number in the
    // upper 16 bits and the minor below.
    const Case cases[] = {
        {{KEY_7, KEY_DOT, KEY_1}, "7-1", (7 << 16) | 1},
        {{KEY_9, KEY_9, KEY_DOT, KEY_9}, "7-1", (7 << 16) | 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Shown);
        for (int key : c.Keys)
            Hit(key);
        EXPECT_TRUE(row->OnGetIsChannelEdit());
        EXPECT_EQ(row->HelpMask, 0x40202);
        Hit(KEY_OK);
        EXPECT_FALSE(row->OnGetIsChannelEdit());
        EXPECT_EQ(row->OnGetValueString().ToUtf8(), c.Shown);
        EXPECT_EQ(Settings().OnGetTimerChannel(), c.Channel);
    }
    Type({KEY_2, KEY_BACK});
    EXPECT_FALSE(row->OnGetIsChannelEdit());
    EXPECT_TRUE(row->ValueText->OnGetVisible());
    EXPECT_EQ(row->OnGetValueString().ToUtf8(), "7-1");
    EXPECT_TRUE(page->IsOpen()) << "BACK in the entry is the row's";
}

// Zero, a positive and a negative number are set, one for each text, to show that zero has no sign
// and a positive number gets a plus.
TEST_F(BaseColorAdjustItemTest, TheNumbersCarryTheirSignAndRightOpensTheBarWithTheHueOption)
{
    KitTest::RunTurn([] {
        Settings().OnSetRedHue(0);
        Settings().OnSetRedSaturation(5);
        Settings().OnSetRedBrightness(-5);
    });
    Kit::Pin<SpecialRowsPage> page = OpenRows(SpecialRowsPage::Colour);
    BaseColorAdjustItem* row = page->ColourRow();
    EXPECT_EQ(row->HueText->OnGetString().ToUtf8(), "0");
    EXPECT_EQ(row->SaturationText->OnGetString().ToUtf8(), "+5");
    EXPECT_EQ(row->BrightText->OnGetString().ToUtf8(), "-5");
    EXPECT_EQ(row->Swatch->OnGetColor(), Colors::Red);
    EXPECT_TRUE(row->RightArrow->OnGetVisible());
    EXPECT_EQ(row->HelpMask, 0x40010);
    EXPECT_EQ(row->Caption->OnGetBounds().Left, 34);
    EXPECT_EQ(row->SaturationText->OnGetBounds(), (Kit::Rect {235, 0, 350, 25}));

    // OK and LEFT are tried first while nothing has been recorded, so the single entry counted
    // afterwards can only come from RIGHT.
    Hit(KEY_OK);
    EXPECT_TRUE(PagesOpened.empty()) << "OK is the page's and does nothing";
    Hit(KEY_LEFT);
    EXPECT_TRUE(PagesOpened.empty());
    Hit(KEY_RIGHT);
    ASSERT_EQ(PagesOpened.size(), 1u);
    // The row shows three numbers but passes on the one option it was built with, the hue.
    EXPECT_EQ(PagesOpened[0].Value, RuziRiv::OPTION_TYPE_BASECOLOR_ADJUST_RED_HUE);
}

// The focus moves from the channel row onto the colour row and on to the filter row, so the arrow
// is checked before, during and after.
TEST_F(BaseColorAdjustItemTest, TheArrowShowsOnlyWhileTheRowHasTheFocus)
{
    Kit::Pin<SpecialRowsPage> page = OpenRows(SpecialRowsPage::Channel);
    EXPECT_FALSE(page->ColourRow()->RightArrow->OnGetVisible());
    Hit(KEY_DOWN);
    EXPECT_TRUE(page->ColourRow()->RightArrow->OnGetVisible());
    Hit(KEY_DOWN);
    EXPECT_FALSE(page->ColourRow()->RightArrow->OnGetVisible());
    // The filter row has a swatch as well, and its caption starts at the same 34 as on the colour
    // row, so the two kinds of row line up.
    EXPECT_EQ(page->FilterRow()->Swatch->OnGetColor(), Colors::Red);
    EXPECT_EQ(page->FilterRow()->Caption->OnGetBounds().Left, 34);
}

}  // namespace
