// The colour pages: the RGB filter's rule that one channel stays on and its
// way back to the full picture, the white balance page's rows, height and
// window pattern, and the base-colour table's height and the bar that
// returns to it.

#include "tests/menus/picture/PictureTestSupport.h"

#include "facade/optionids/RuziRivOptionTypes.h"
#include "menus/picture/ColorCalibrationMenus.h"
#include "menus/picture/PictureMenus.h"
#include "menus/rows/BaseColorAdjustItem.h"
#include "menus/rows/RGBFilterOptionItem.h"
#include "nonmenu/options/BaseColorAdjustmentBar.h"
#include "resources/winids/WinIDs.h"

#include <gtest/gtest.h>

namespace {

using namespace Core;
using MenuSystem::BaseColorAdjustmentMenu;
using MenuSystem::ExpertPictureMenu;
using MenuSystem::RGBFilterMenu;
using MenuSystem::WhiteBalanceMenu;

using RGBFilterMenuTest = PictureTest::Fixture;
using WhiteBalanceMenuTest = PictureTest::Fixture;
using BaseColorAdjustmentMenuTest = PictureTest::Fixture;

// The count runs on through a test, so callers compare it with a count taken just before a key and
// see only the writes that key caused.
size_t FilterWrites()
{
    return Sim::TestMode::CallCount("VELK_SetColorTemperature_RGB_Filter(");
}

// Red goes off, then green, which brings OffCount to two and greys blue, the one channel left;
// switching red on again frees blue. LEFT and RIGHT both switch a channel, so the keys mix them on
// purpose.
TEST_F(RGBFilterMenuTest, TheLastChannelOnCannotBeSwitchedOff)
{
    ASSERT_EQ(Settings().GetRGBFilter(), RGBFilterMenu::AllChannels) << "a set starts with every channel on";
    Kit::Pin<RGBFilterMenu> page = OpenPage<RGBFilterMenu>();
    ASSERT_NE(page.Get(), nullptr);
    EXPECT_EQ(page->OnGetWinID(), WinIDs::WIN_ID_RGBFilterMenu);
    EXPECT_EQ(page->OffCount, 0);
    EXPECT_TRUE(Greyed(*page).empty());

    Hit(KEY_LEFT);
    EXPECT_EQ(Settings().OnGetRGBFilterRed(), 0);
    EXPECT_EQ(page->OffCount, 1);
    EXPECT_TRUE(Greyed(*page).empty()) << "green and blue can still go off";

    Hit(KEY_DOWN);
    Hit(KEY_RIGHT);
    EXPECT_EQ(Settings().OnGetRGBFilterGreen(), 0);
    EXPECT_EQ(Greyed(*page), (std::set<int32_t> {RGBFilterMenu::Blue})) << "blue is the only channel on";
    // DOWN is expected to stop on the greyed blue row: the key after it must hit a disabled row,
    // and the two UPs below count on blue, green and red each being one stop.
    Hit(KEY_DOWN);
    Hit(KEY_LEFT);
    EXPECT_EQ(Settings().OnGetRGBFilterBlue(), 1) << "the greyed row does not switch";

    Hit(KEY_UP);
    Hit(KEY_UP);
    Hit(KEY_RIGHT);
    EXPECT_EQ(Settings().OnGetRGBFilterRed(), 1);
    EXPECT_TRUE(Greyed(*page).empty());
    EXPECT_EQ(page->RowAt(RGBFilterMenu::Green)->OnGetIsDisabled(), false);
}

// Two channels are off before the page exists, so OffCount and the greyed row have to come from
// the settings read on opening, not from switches made on the page.
TEST_F(RGBFilterMenuTest, AChannelOffWhenThePageOpensIsCountedAndBackRestoresEveryChannel)
{
    KitTest::RunTurn([] {
        Settings().OnSetRGBFilterRed(0);
        Settings().OnSetRGBFilterBlue(0);
    });
    Kit::Pin<RGBFilterMenu> page = OpenOnRow<RGBFilterMenu>(5, 2);
    ASSERT_NE(page.Get(), nullptr);
    EXPECT_EQ(page->OffCount, 2);
    EXPECT_EQ(Greyed(*page), (std::set<int32_t> {RGBFilterMenu::Green}));

    // Two channels are off here, yet BACK may add just one write: the channels are restored
    // together, not one by one.
    const size_t before = FilterWrites();
    Hit(KEY_BACK);
    EXPECT_EQ(FilterWrites(), before + 1);
    EXPECT_EQ(Settings().GetRGBFilter(), RGBFilterMenu::AllChannels);
    EXPECT_NE(OpenPageOf<ExpertPictureMenu>(), nullptr);

    // With every channel on, BACK writes nothing.
    OpenPage<RGBFilterMenu>();
    const size_t whole = FilterWrites();
    Hit(KEY_BACK);
    EXPECT_EQ(FilterWrites(), whole);
}

// The source is noted before the pattern goes on, because BACK has to bring back that source as
// well as clear the pattern.
TEST_F(WhiteBalanceMenuTest, ThreeRowsAndBackTakesTheWindowPatternDown)
{
    // The window pattern switched on on its row.
    const int32_t viewing = Settings().GetCurrentSource(0);
    Kit::Pin<WhiteBalanceMenu> page = OpenPage<WhiteBalanceMenu>();
    ASSERT_NE(page.Get(), nullptr);
    ASSERT_EQ(page->OnGetFocus(), page->GetCtrlAt(WhiteBalanceMenu::WindowDisplay));
    // This switches whatever row has the focus, so the focus is asserted first; on another row the
    // keys would change a different setting.
    SwitchFocusedRow();
    ASSERT_EQ(Settings().OnGetWB_WindowDisplay(), 1);
    EXPECT_EQ(Shown(*page), (std::vector<int32_t> {WhiteBalanceMenu::WindowDisplay, WhiteBalanceMenu::TwoPoint,
                                                   WhiteBalanceMenu::CopyToAllInputs}));
    EXPECT_EQ(page->OnGetItemsNum(), 3);
    EXPECT_EQ(page->OnGetBounds().Height(), 128);
    EXPECT_TRUE(Greyed(*page).empty());
    Hit(KEY_BACK);
    EXPECT_EQ(Settings().OnGetWB_WindowDisplay(), 0);
    EXPECT_EQ(Settings().GetCurrentSource(0), viewing) << "the source before the pattern";
    EXPECT_NE(OpenPageOf<ExpertPictureMenu>(), nullptr);

    // With the external input the window pattern cannot be chosen, while the other rows stay free.
    // The programmed source is forgotten in the fixture's TearDown, so it is not cleared here.
    SourceType(9);
    Kit::Pin<WhiteBalanceMenu> external = OpenPage<WhiteBalanceMenu>();
    EXPECT_EQ(Greyed(*external), (std::set<int32_t> {WhiteBalanceMenu::WindowDisplay}));
}

TEST_F(BaseColorAdjustmentMenuTest, TheTableKeepsItsHeightAndTheBarReturnsToItsRow)
{
    Kit::Pin<BaseColorAdjustmentMenu> page = OpenOnRow<BaseColorAdjustmentMenu>(5, 4);
    ASSERT_NE(page.Get(), nullptr);
    EXPECT_EQ(page->OnGetBounds().Height(), 258);
    EXPECT_EQ(page->OnGetItemsNum(), 7);
    // Seven rows fit in the table's height, so neither scroll arrow is needed.
    EXPECT_FALSE(page->UpArrow->OnGetVisible());
    EXPECT_FALSE(page->DownArrow->OnGetVisible());
    // Reset is the seventh row: six rows of 27 lie above it and the first starts at 60, which
    // gives 60 + 162 = 222.
    EXPECT_EQ(page->RowAt(BaseColorAdjustmentMenu::Reset)->OnGetBounds().Top, 60 + 6 * 27);
    // The heading's line holds the small face's ascent and descent above
    // the first row.
    EXPECT_EQ(page->Headings[1]->OnGetBounds(), (Kit::Rect {253, 39, 368, 60}));
    EXPECT_TRUE(page->Headings[1]->OnGetVisible());

    // The row shows several numbers of one colour, but RIGHT hands the bar the hue option. Row 4
    // on opening is yellow, hence the yellow hue.
    Hit(KEY_RIGHT);
    auto* bar = Kit::Cast<NonMenuSystem::BaseColorAdjustmentBar>(NonMenu()->OnGetFocus());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->OptionType, RuziRiv::OPTION_TYPE_BASECOLOR_ADJUST_YELLOW_HUE);
    Hit(KEY_BACK);
    Kit::Pin<BaseColorAdjustmentMenu> again = OpenPageOf<BaseColorAdjustmentMenu>();
    ASSERT_NE(again.Get(), nullptr);
    // The focus must be on the row the bar was opened from, not on the first row of the page.
    EXPECT_EQ(again->GetFocusedCtrl(), again->RowAt(BaseColorAdjustmentMenu::Yellow));
}

}  // namespace
