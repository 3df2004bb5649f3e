// The third-level page base on the virtual clock: its frame and page of eight
// rows, scrolling and wrapping, the row remembered per level, the ways back,
// the opening of a row's target, the help line and the time-out.

#include "tests/menus/ThirdMenuTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace Core;
using MenuTest::PagesOpened;
using MenuTest::RowsPage;

class ThirdMenuTest : public MenuTest::PageFixture {
protected:
    // Whether each row shows, as a string of 0 and 1.
    template <class Page>
    static std::string Shown(Page* page, int32_t rows)
    {
        std::string shown;
        // The caller gives the number of rows, as rows scrolled out of view are to be counted too.
        for (int32_t i = 0; i < rows; ++i)
            shown += page->Row(i)->OnGetVisible() ? '1' : '0';
        return shown;
    }
};

// A page that opens the level-4 page from its third row, and a greyed row
// with a target.
class ParentPage : public RowsPage<5> {
    KIT_CLASS(MenuTest, ParentPage, RowsPage<5>)
public:
    // Builds on five plain rows. Row() counts from 0 and the focus from 1, so Row(2) is the row
    // with Focused() equal to 3.
    ParentPage()
    {
        Row(2)->OnSetNextState(&RowsPage<2, 4>::ClassOf());
        // Comes out again as the value handed to the opened page.
        Row(2)->OptionType = 0x1234;
        Row(3)->OnSetNextState(&RowsPage<2, 4>::ClassOf());
        // The row has a working target like the one before it, so if nothing opens the greying is
        // the reason.
        Row(3)->OnSetIsDisabled(true);
        auto* slider = Kit::New<MenuSystem::AdjustItemSlider>();
        // Becomes the sixth row. Its target opens with left or right, and its argument must reach
        // the opened page unchanged.
        AddRow(slider, Strings::SID_BASS, 0x02000002, &RowsPage<2, 4>::ClassOf());
        // Reaches the opened page as a false flag, which the activation test checks.
        slider->OnSetSliderMiddlePoint(false);
        // The base was made for five rows; the count has to include the slider for the focus to
        // reach it.
        OnSetItemsNum(6);
    }
};

// Rows are 26 apart, so the eighth starts at 40 + 7 * 26 = 222. Of eleven rows, three are hidden
// at first.
TEST_F(ThirdMenuTest, ElevenRowsShowEightScrollWithTheFocusAndWrapRound)
{
    Kit::Pin<RowsPage<11>> page = OpenPage<RowsPage<11>>();
    ASSERT_NE(page.Get(), nullptr);
    EXPECT_EQ(page->OnGetBounds(), (Kit::Rect {160, 0, 686, 258}));
    EXPECT_EQ(page->Row(0)->OnGetBounds(), (Kit::Rect {18, 40, 508, 65}));
    EXPECT_EQ(page->Row(7)->OnGetBounds(), (Kit::Rect {18, 222, 508, 247}));
    EXPECT_EQ(Shown(page.Get(), 11), "11111111000");
    EXPECT_FALSE(page->UpArrow->OnGetVisible());
    EXPECT_TRUE(page->DownArrow->OnGetVisible());

    // Eight steps from row 1 reach row 9, one more than fits. The page moves by a single row, so
    // rows 2 to 9 show and there is more in both directions.
    for (int i = 0; i < 8; ++i)
        Hit(KEY_DOWN);
    EXPECT_EQ(page->Focused(), 9);
    EXPECT_EQ(Shown(page.Get(), 11), "01111111100");
    EXPECT_TRUE(page->UpArrow->OnGetVisible());
    EXPECT_TRUE(page->DownArrow->OnGetVisible());

    // Row 11 is the last, so nothing is left below and the lower arrow goes, until one more step
    // wraps to the top.
    Hit(KEY_DOWN);
    Hit(KEY_DOWN);
    EXPECT_EQ(page->Focused(), 11);
    EXPECT_FALSE(page->DownArrow->OnGetVisible());
    Hit(KEY_DOWN);
    EXPECT_EQ(page->Focused(), 1);
    EXPECT_EQ(Shown(page.Get(), 11), "11111111000");
    EXPECT_FALSE(page->UpArrow->OnGetVisible());
    Hit(KEY_UP);
    EXPECT_EQ(page->Focused(), 11) << "up from the first row wraps to the last";
    EXPECT_EQ(page->OnGetWinID(), 0x1000900 + 11 + 0x30);
}

TEST_F(ThirdMenuTest, AShortPageShrinksToItsRowsAndShowsNoArrows)
{
    Kit::Pin<RowsPage<4>> page = OpenPage<RowsPage<4>>();
    ASSERT_NE(page.Get(), nullptr);
    // Four missing rows take four steps off the full height: 258 - 4 * 26 = 154. The body shrinks
    // with it, while the title band keeps its 35.
    EXPECT_EQ(page->OnGetBounds(), (Kit::Rect {160, 0, 686, 154}));
    EXPECT_EQ(page->TitleBand->OnGetBounds(), (Kit::Rect {0, 0, 526, 35}));
    EXPECT_EQ(page->Body->OnGetBounds(), (Kit::Rect {0, 35, 526, 154}));
    EXPECT_FALSE(page->UpArrow->OnGetVisible());
    EXPECT_FALSE(page->DownArrow->OnGetVisible());
    EXPECT_EQ(page->OnGetLayer(), Layers::LAYER_C);
}

TEST_F(ThirdMenuTest, UpAndDownSkipRowsThatAreNotEnabledButNotGreyedOnes)
{
    Kit::Pin<RowsPage<4>> page = OpenPage<RowsPage<4>>();
    // Two kinds of switched-off row: row 2 is not enabled and is passed over, row 4 is only greyed
    // and still takes the focus.
    KitTest::RunTurn([&] {
        page->Row(1)->OnSetEnabled(false);
        page->Row(3)->OnSetIsDisabled(true);
    });
    Hit(KEY_DOWN);
    EXPECT_EQ(page->Focused(), 3);
    Hit(KEY_DOWN);
    EXPECT_EQ(page->Focused(), 4);
    // The way back passes over row 2 as well: from 4 to 3, then to 1.
    Hit(KEY_UP);
    Hit(KEY_UP);
    EXPECT_EQ(page->Focused(), 1);
}

TEST_F(ThirdMenuTest, APageRemembersItsRowPerLevelAndStartsWithoutOneWhenTheRowIsGone)
{
    KitTest::RunTurn([&] { Menus()->SetMenuIndex(3, 3); });
    Kit::Pin<RowsPage<4>> page = OpenPage<RowsPage<4>>();
    EXPECT_EQ(page->Focused(), 3);
    Close(page.Get());

    // Row 9 does not exist on a page of four, so no row gets the focus and Focused() gives 0.
    KitTest::RunTurn([&] { Menus()->SetMenuIndex(3, 9); });
    page = OpenPage<RowsPage<4>>();
    EXPECT_EQ(page->Focused(), 0);
    Hit(KEY_UP);
    EXPECT_EQ(page->Focused(), 4) << "up starts at the last row";
    // UP has given the page a focus, so it is closed and opened again to try DOWN from a new
    // opening.
    Close(page.Get());
    page = OpenPage<RowsPage<4>>();
    Hit(KEY_DOWN);
    EXPECT_EQ(page->Focused(), 1) << "down starts at the first row";
}

TEST_F(ThirdMenuTest, AKeyHandedOnByTheOpenerIsHandledAtOnce)
{
    KitTest::RunTurn([&] { Menus()->SetMenuIndex(3, 2); });
    // The key travels in the opener's parameter and no key is pressed here. The page starts on the
    // remembered row 2 and must be on 3 by the time it is open.
    Kit::Pin<Events::VELK_EVENT_KEY> down = Key(KEY_DOWN);
    Kit::Pin<RowsPage<4>> page = OpenPage<RowsPage<4>>(Box(0, Constants::MSG_FROM_NONMENUSYSTEM, down.Get()));
    ASSERT_NE(page.Get(), nullptr);
    EXPECT_EQ(page->Focused(), 3);
}

TEST_F(ThirdMenuTest, ActivatingARowOpensItsTargetWithItsArgumentAndRemembersTheRow)
{
    Kit::Pin<ParentPage> parent = OpenPage<ParentPage>();
    ASSERT_NE(parent.Get(), nullptr);
    Hit(KEY_DOWN);
    Hit(KEY_DOWN);
    Hit(KEY_DOWN);
    // Emptied just before the key, so that an entry can only come from it.
    PagesOpened.clear();
    Hit(KEY_OK);
    EXPECT_TRUE(PagesOpened.empty()) << "a greyed row opens nothing";
    EXPECT_TRUE(parent->IsOpen());

    // Two steps from the greyed row 4 lead to row 6, the slider.
    Hit(KEY_DOWN);
    Hit(KEY_DOWN);
    Hit(KEY_RIGHT);
    ASSERT_EQ(PagesOpened.size(), 1u) << "a slider row opens its bar with left or right";
    EXPECT_EQ(PagesOpened[0].Value, 0x02000002);
    EXPECT_EQ(PagesOpened[0].Origin, Constants::MSG_FROM_MENUSYSTEM);
    EXPECT_FALSE(PagesOpened[0].Flag) << "the slider's middle point";
    // The opened page is told which class it came from, and that is what BACK rebuilds.
    EXPECT_EQ(PagesOpened[0].PrevState, &ParentPage::ClassOf());
    // The row is written into the level's memory as the page leaves, so the rebuilt parent can
    // start on it.
    EXPECT_EQ(Menus()->GetMenuIndex(3), 6);
    Hit(KEY_BACK);

    // The parent has been closed in between, so the new page is fetched before any further row is
    // checked.
    parent = OpenPageOf<ParentPage>();
    ASSERT_NE(parent.Get(), nullptr) << "back rebuilds the parent";
    EXPECT_EQ(parent->Focused(), 6);
    Hit(KEY_UP);
    Hit(KEY_UP);
    Hit(KEY_UP);
    PagesOpened.clear();
    Hit(KEY_OK);
    ASSERT_EQ(PagesOpened.size(), 1u);
    EXPECT_EQ(PagesOpened[0].Class, (&RowsPage<2, 4>::ClassOf()));
    EXPECT_EQ(PagesOpened[0].Value, 0x1234);
    EXPECT_FALSE(parent->IsOpen());
    EXPECT_EQ(Menus()->GetMenuIndex(3), 3);
}

// The way back depends on the level, the origin and whether the page was a shortcut. Either
// another page opens or the listener hears a single 1, never both in these four cases.
TEST_F(ThirdMenuTest, BackLeavesToWhereThePageCameFrom)
{
    Kit::Pin<NonMenuTest::MenuListener> listener = Kit::New<NonMenuTest::MenuListener>();
    // Registered for the whole test and taken out at its end, so the agent does not keep a
    // listener that belongs to this test.
    KitTest::RunTurn([&] { MainApp::MessageAgent.Get()->Register(listener.Get()); });

    // Level 3 from the menus: every screen that hid itself shows again.
    KitTest::RunTurn([&] { Menus()->SetMenuIndex(3, 2); });
    Kit::Pin<RowsPage<4>> page = OpenPage<RowsPage<4>>(Box(0, Constants::MSG_FROM_MENUSYSTEM));
    Hit(KEY_BACK);
    EXPECT_FALSE(page->IsOpen());
    EXPECT_EQ(listener->Heard, std::vector<int32_t>({1}));
    EXPECT_EQ(Menus()->GetMenuIndex(3), 1) << "the level starts at its first row again";

    // Level 3 from the quick menu: the page that opened it opens again.
    listener->Heard.clear();
    // The second argument is the page that asked for this one. With the quick menu as origin, BACK
    // must open it, and no message goes out.
    page = OpenPage<RowsPage<4>>(Box(0, Constants::MSG_FROM_QUICKMENU), &RowsPage<3>::ClassOf());
    PagesOpened.clear();
    Hit(KEY_BACK);
    ASSERT_EQ(PagesOpened.size(), 1u);
    EXPECT_EQ(PagesOpened[0].Class, &RowsPage<3>::ClassOf());
    EXPECT_TRUE(listener->Heard.empty());

    // Level 4 opened directly as a shortcut: as level 3.
    CloseAll();
    // A parent is named here on purpose: only the shortcut mark set next keeps BACK from opening
    // it.
    Kit::Pin<RowsPage<2, 4>> deep = OpenPage<RowsPage<2, 4>>(nullptr, &ParentPage::ClassOf());
    KitTest::RunTurn([&] { deep->OnSetIsShortcut(true); });
    PagesOpened.clear();
    Hit(KEY_BACK);
    EXPECT_TRUE(PagesOpened.empty()) << "no parent the user never saw";
    EXPECT_EQ(listener->Heard, std::vector<int32_t>({1}));

    // Level 4 from the quick menu: the parent is rebuilt with the quick
    // menu's origin.
    deep = OpenPage<RowsPage<2, 4>>(Box(0, Constants::MSG_FROM_QUICKMENU), &ParentPage::ClassOf());
    PagesOpened.clear();
    Hit(KEY_BACK);
    ASSERT_EQ(PagesOpened.size(), 1u);
    EXPECT_EQ(PagesOpened[0].Class, &ParentPage::ClassOf());
    // The origin is handed on to the parent, so that its own BACK can still find the way to the
    // quick menu.
    EXPECT_EQ(PagesOpened[0].Origin, Constants::MSG_FROM_QUICKMENU);
    KitTest::RunTurn([&] { MainApp::MessageAgent.Get()->UnRegister(listener.Get()); });
}

TEST_F(ThirdMenuTest, TheFocusedRowsHelpShowsInTheHelpBar)
{
    Kit::Pin<ParentPage> page = OpenPage<ParentPage>();
    Hit(KEY_DOWN);
    NonMenuSystem::HelpBar* bar = HelpBarShown();
    // The bar is used right after this, so the test stops here if none is shown.
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->OnGetHelpButtonMask(), 0x40200u);
    EXPECT_EQ(bar->OnGetHelpStringList(), Kit::String("Enter,Back"));
    for (int i = 0; i < 4; ++i)
        Hit(KEY_DOWN);
    // The bar is asked for again after the focus has moved, from row 2 down to the slider on row
    // 6.
    EXPECT_EQ(HelpBarShown()->OnGetHelpButtonMask(), 0x40004u) << "the slider row's help";
    EXPECT_EQ(HelpBarShown()->OnGetHelpStringList(), Kit::String("Edit,Back"));
}

// The time runs from the last key, not from the opening. By the first check about 100 seconds have
// passed, but only 50 since OK, so the page is still open.
TEST_F(ThirdMenuTest, AMinuteWithoutKeysClosesEveryMenuAndSwallowedKeysRestartIt)
{
    Kit::Pin<RowsPage<4>> page = OpenPage<RowsPage<4>>();
    Advance(50000);
    // Neither key does anything on these rows, yet both have to restart the minute.
    Hit(KEY_LEFT);
    Hit(KEY_OK);
    Advance(50000);
    EXPECT_TRUE(page->IsOpen());
    // Brings the pause since the last key to 61 seconds, just past the minute.
    Advance(11000);
    EXPECT_FALSE(page->IsOpen());
    EXPECT_FALSE(Menus()->IsMenuOpen());
}

}  // namespace
