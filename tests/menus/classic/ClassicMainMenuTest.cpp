// The main menu wheel on the virtual clock: where its items rest, how a turn
// moves and fades them and wraps round, the keys it swallows while turning,
// the animation counter, the shortened wheel of a recording set and the help
// icon.

#include "tests/menus/MenuTestSupport.h"

#include "resources/bitmaps/MenuBitmaps.h"

#include <gtest/gtest.h>

namespace {

using namespace Core;
using MenuSystem::ClassicMainMenu;

class ClassicMainMenuTest : public MenuTest::Fixture {
protected:
    // The counter lives in the shared settings, not in the menu, so it can still be read after the
    // menu has closed.
    int32_t Animations() { return Settings().AnimationCount; }
    // Takes the item number counted from 1, while ItemAt counts from 0. The menu has to be open,
    // as MainMenu() is used without a null check.
    Kit::Rect ItemBounds(int32_t item) { return MainMenu()->ItemAt(item - 1)->OnGetBounds(); }
};

TEST_F(ClassicMainMenuTest, TheCurrentItemRestsAtTheSecondPlaceBetweenItsNeighbours)
{
    ClassicMainMenu* menu = OpenMainMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->OnGetItemsNum(), 7);
    EXPECT_EQ(FocusedItem(), 1);
    // The places are 85 apart with tops at 15, 100, 185, 270, 355 and 440. With item 1 at 100,
    // item 7 stands at 15 and items 2 to 5 fill the rest down to 440. Item 6 finds no place and is
    // hidden.
    EXPECT_EQ(ItemBounds(1), (Kit::Rect {60, 100, 160, 170}));
    EXPECT_EQ(ItemBounds(7), (Kit::Rect {60, 15, 160, 85})) << "the item before the current one";
    EXPECT_EQ(ItemBounds(5), (Kit::Rect {60, 440, 160, 510}));
    EXPECT_FALSE(menu->ItemAt(5)->OnGetVisible()) << "seven items, six places";
    EXPECT_EQ(Animations(), 0) << "the focused icon has played to its rest";
}

TEST_F(ClassicMainMenuTest, TurningWrapsRoundBothWays)
{
    OpenMainMenu();
    // UP brings the item before the current one to the second place, so item 1 gives way to item
    // 7. Item 6 comes into view at the top, items 1 to 4 move down to the lower places and item 5
    // drops out.
    Turn(KEY_UP);
    EXPECT_EQ(FocusedItem(), 7);
    EXPECT_EQ(ItemBounds(7), (Kit::Rect {60, 100, 160, 170}));
    EXPECT_EQ(ItemBounds(6), (Kit::Rect {60, 15, 160, 85}));
    EXPECT_TRUE(MainMenu()->ItemAt(5)->OnGetVisible());
    EXPECT_FALSE(MainMenu()->ItemAt(4)->OnGetVisible());
    Turn(KEY_DOWN);
    EXPECT_EQ(FocusedItem(), 1);
    Turn(KEY_DOWN);
    EXPECT_EQ(FocusedItem(), 2);
    EXPECT_EQ(MainMenu()->OnGetLastItemIndex(), 2);
    // A turn fades items as they come and go. All seven must be fully opaque afterwards, the
    // hidden one included, or it would reappear faded.
    for (int32_t item = 1; item <= 7; ++item)
        EXPECT_EQ(MainMenu()->ItemAt(item - 1)->OnGetOpacity(), 255) << item;
}

TEST_F(ClassicMainMenuTest, ATurnTakesSixFramesAndSwallowsTheKeysPressedMeanwhile)
{
    OpenMainMenu();
    // Press leaves the turn running where Turn would see it through, so the wheel can be examined
    // halfway.
    Press(KEY_DOWN);
    EXPECT_TRUE(MainMenu()->OnGetAnimating());
    EXPECT_EQ(FocusedItem(), 0) << "no item has the focus while the wheel turns";
    Advance(100);
    Press(KEY_DOWN);
    Press(KEY_UP);
    // Item 2 is on its way from the third place, top 185, to the second, top 100. Both bounds are
    // strict, so it must have left the one and not yet reached the other.
    const Kit::Rect moving = ItemBounds(2);
    EXPECT_LT(moving.Top, 185);
    EXPECT_GT(moving.Top, 100);
    // The turn, then the new item's icon playing to its rest.
    Advance(800);
    EXPECT_FALSE(MainMenu()->OnGetAnimating());
    EXPECT_EQ(FocusedItem(), 2) << "the keys pressed during the turn did nothing";
    EXPECT_EQ(Animations(), 0);
}

TEST_F(ClassicMainMenuTest, ClosingDuringATurnLeavesNoAnimationCounted)
{
    OpenMainMenu();
    Press(KEY_DOWN);
    Advance(100);
    // Makes sure something is being counted when the menu closes. Otherwise the zero at the end
    // would prove nothing.
    ASSERT_GT(Animations(), 0);
    Press(KEY_MENU);
    EXPECT_EQ(MainMenu(), nullptr);
    // Gives whatever the interrupted turn left behind time to run out before the counter is read.
    Advance(500);
    EXPECT_EQ(Animations(), 0);
}

TEST_F(ClassicMainMenuTest, ARecordingSetShowsSixItemsAndTurnsWithTheGhost)
{
    // Set before the menu opens, because the choice of items is checked on the wheel as it is
    // first built.
    LiveState(3);
    ClassicMainMenu* menu = OpenMainMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->OnGetItemsNum(), 6);
    EXPECT_EQ(menu->OnGetPlaceCount(), 6);
    // The item object still exists and Item() still finds it. It is merely not among the children
    // of the wheel.
    EXPECT_EQ(menu->IndexOfChild(menu->Item(ClassicMainMenu::LocksItem)), -1) << "Locks is left out";
    for (int32_t item = 1; item <= 6; ++item)
        EXPECT_TRUE(menu->ItemAt(item - 1)->OnGetVisible()) << item;

    Press(KEY_DOWN);
    Advance(100);
    // The six items have indexes 0 to 5, so index 6 is the ghost. With six items in six places
    // none is hidden, and the ghost stands in at the bottom for the item that leaves at the top.
    Forms::Ctrl* ghost = menu->ItemAt(6);
    ASSERT_NE(ghost, nullptr) << "the ghost is the last control";
    EXPECT_TRUE(ghost->OnGetVisible());
    EXPECT_GT(ghost->OnGetBounds().Top, 440) << "it enters from below";
    Advance(400);
    EXPECT_FALSE(ghost->OnGetVisible());
    EXPECT_EQ(FocusedItem(), 2);
    // Before the turn item 6 stood at 15, item 1 at 100 and item 5 at 440. DOWN moves each up one
    // place, and item 6 goes round from the top to the bottom.
    EXPECT_EQ(ItemBounds(6), (Kit::Rect {60, 440, 160, 510})) << "the item that left stands where the ghost arrived";
    EXPECT_EQ(ItemBounds(1), (Kit::Rect {60, 15, 160, 85}));
    EXPECT_EQ(ItemBounds(2), (Kit::Rect {60, 100, 160, 170}));
}

TEST_F(ClassicMainMenuTest, ARememberedRowOutsideTheWheelStartsOnTheFirstItem)
{
    // One value past the end, one negative, and 0, which is outside as well because rows count
    // from 1.
    for (int32_t remembered : {9, -3, 0}) {
        SCOPED_TRACE(remembered);
        Menus()->SetMenuIndex(1, remembered);
        OpenMainMenu();
        EXPECT_EQ(FocusedItem(), 1);
        EXPECT_EQ(ItemBounds(1), (Kit::Rect {60, 100, 160, 170}));
        // The remembered row is read on opening, so the menu is closed before the next value is
        // tried.
        Press(KEY_MENU);
    }
    // Row 7 of a wheel that lost its Locks item is past its end.
    Menus()->SetMenuIndex(1, 7);
    LiveState(2);
    OpenMainMenu();
    EXPECT_EQ(FocusedItem(), 1);
}

TEST_F(ClassicMainMenuTest, BackClosesEveryMenuAndKeepsTheItem)
{
    OpenMainMenu();
    Turn(KEY_UP);
    Press(KEY_BACK);
    EXPECT_EQ(MainMenu(), nullptr);
    EXPECT_FALSE(Menus()->IsMenuOpen());
    // The stored index counts from 0, so item 7 is kept as 6.
    EXPECT_EQ(Store().GetInteger("MainMenuIndex"), 6);
}

TEST_F(ClassicMainMenuTest, TheHelpIconFollowsTheRowsAndAFocusChangeResetsIt)
{
    ClassicMainMenu* menu = OpenMainMenu();
    for (auto [type, icon] : {std::pair {2, &Bitmaps::MenuHelpUD},
                              {3, &Bitmaps::MenuHelpLR},
                              {9, &Bitmaps::MenuHelpLR},
                              {1, &Bitmaps::MenuHelpOk}}) {
        KitTest::RunTurn([&] {
            MainApp::MessageAgent.Get()->Dispatch(
                Kit::New<Structures::Message>(Constants::MSG_UPDATE_MAIN_MENU_HELP, nullptr, type),
                &ClassicMainMenu::ClassOf());
        });
        EXPECT_EQ(menu->HelpIcon->OnGetBitmap(), icon) << type;
        // The label is placed from the right edge of the icon with a gap of 8, so it has to move
        // along when the icon changes.
        EXPECT_EQ(menu->ChangeLabel->OnGetBounds().Left, menu->HelpIcon->OnGetBounds().Right + 8);
    }
    // The loop ended on the OK icon. Switching to another one first makes the reset below visible.
    menu->UpdateHelp(2);
    KitTest::RunTurn([&] { Menus()->OnSetFocus(nullptr); });
    EXPECT_EQ(menu->HelpIcon->OnGetBitmap(), &Bitmaps::MenuHelpOk);
}

TEST_F(ClassicMainMenuTest, TheLocksItemAsksForANewPinWithoutOne)
{
    ClassicMainMenu* menu = OpenMainMenu();
    // Option type 1 is expected with no password stored by the test beforehand.
    EXPECT_EQ(menu->Item(ClassicMainMenu::LocksItem)->OnGetOptionType(), 1);
}

TEST_F(ClassicMainMenuTest, TheMenuTimesOutAfterAMinuteWithTheFocus)
{
    OpenMainMenu();
    // Stops one second short of the minute. After the turn another 59 seconds pass, almost two
    // minutes since opening, and the menu still stands. Two seconds more take it past a minute
    // since the turn.
    Advance(59000);
    EXPECT_NE(MainMenu(), nullptr);
    Turn(KEY_DOWN);
    Advance(59000);
    EXPECT_NE(MainMenu(), nullptr) << "a turn restarts the count";
    Advance(2000);
    EXPECT_EQ(MainMenu(), nullptr);
    EXPECT_FALSE(Menus()->IsMenuOpen());
}

}  // namespace
