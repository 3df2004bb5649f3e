// The carousel main menu on the virtual clock: which item stands where, the
// rising cascade, a turn's fades and wrap-round, the keys it swallows while
// moving, the level change with its fan, the animation counter and the
// Wallpaper item.

#include "tests/menus/carousel/CarouselTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Core;

using MenuSystem::MainMenuItem;

// The tests choose their step by what they look at: Press leaves a move under way, Tick runs one
// effect period, and Hit or a long Advance lets the move end.
class MainMenuTest : public CarouselTest::Fixture {};

TEST_F(MainMenuTest, TheMiddlePositionShowsTheCurrentItemBetweenItsNeighbours)
{
    for (int32_t current : {1, 3, 5}) {
        SCOPED_TRACE(current);
        MenuSystem::MainMenu* menu = OpenCarousel(current);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->OnGetFirstPositionIndex(), 0);
        EXPECT_EQ(menu->OnGetPositionsNum(), 5);
        for (int32_t position = 0; position < 5; ++position) {
            // The item is counted from 0, `current` from 1, and position 2 is the middle. Adding 5
            // keeps the left side from going negative: for current 1, position 0 gives (0 + 0 - 2
            // + 5) % 5 = 3 and position 2 gives 0.
            const int32_t item = ((current - 1) + position - 2 + 5) % 5;
            EXPECT_EQ(menu->PositionIndexToItemIndex(position), item) << position;
            EXPECT_EQ(menu->ItemAt(item)->OnGetBounds(), menu->ItemRect(menu->MoveOrigin(position + 1))) << position;
        }
        EXPECT_EQ(FocusedItem(menu), current);
        // The middle icon has size 4 and the one at the left end size 0, so the size follows the
        // position and not the item.
        EXPECT_EQ(menu->Item(current - 1)->OnGetImageSize(), 4);
        EXPECT_EQ(menu->Item(menu->PositionIndexToItemIndex(0))->OnGetImageSize(), 0);
        EXPECT_FALSE(menu->OnGetSpare()->OnGetVisible());
        CloseAll();
    }
}

TEST_F(MainMenuTest, TheIconsRiseOneTickAfterTheirLeftNeighbour)
{
    // Opened without settling, because the usual 1000 ms would have finished the rise before the
    // first check.
    MenuSystem::MainMenu* menu = OpenCarousel(1, false);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->OnGetAnimating());
    EXPECT_EQ(FocusedItem(menu), 0) << "no icon has the focus while they rise";
    // The first icon's first frame starts the second one's rise, and so on
    // along the arc: no icon is ahead of its left neighbour, and the last
    // one trails the first.
    EXPECT_GT(menu->EffectAt(0)->OnGetFramesDone(), 0);
    // The second effect is enabled but has no frame done yet, while those from the third on still
    // wait to be enabled.
    EXPECT_TRUE(menu->EffectAt(1)->OnGetEnabled());
    for (int32_t position = 1; position < 5; ++position)
        EXPECT_EQ(menu->EffectAt(position)->OnGetFramesDone(), 0) << position;
    for (int32_t position = 2; position < 5; ++position)
        EXPECT_FALSE(menu->EffectAt(position)->OnGetEnabled()) << position;
    // Neighbours may be level with each other, so they are compared with "not ahead". The last
    // icon against the first is strict, since four hand-overs lie between them.
    for (int tick = 0; tick < 4; ++tick) {
        Tick();
        for (int32_t position = 1; position < 5; ++position)
            EXPECT_LE(menu->EffectAt(position)->OnGetFramesDone(), menu->EffectAt(position - 1)->OnGetFramesDone())
                << tick << " " << position;
        EXPECT_LT(menu->EffectAt(4)->OnGetFramesDone(), menu->EffectAt(0)->OnGetFramesDone()) << tick;
    }
    Advance(1000);
    EXPECT_FALSE(menu->OnGetAnimating());
    for (int32_t position = 0; position < 5; ++position)
        EXPECT_EQ(ItemAtPosition(menu, position), menu->ItemRect(menu->MoveOrigin(position + 1))) << position;
    EXPECT_EQ(FocusedItem(menu), 1);
}

TEST_F(MainMenuTest, TurningWrapsRoundAndFadesTheItemsAtBothEnds)
{
    MenuSystem::MainMenu* menu = OpenCarousel(1);
    ASSERT_NE(menu, nullptr);
    // Left: the items travel right; the item at the last position (item 3)
    // leaves on the right while its ghost comes in on the left.
    MainMenuItem* leaving = menu->Item(2);
    Forms::Ctrl* ghost = menu->OnGetSpare();
    std::vector<int32_t> entering;
    std::vector<int32_t> fading;
    Press(KEY_LEFT);
    // One sample is taken before each tick, so the length of the two lists also fixes how many
    // frames a turn lasts.
    while (menu->OnGetAnimating()) {
        entering.push_back(ghost->OnGetOpacity());
        fading.push_back(leaving->OnGetOpacity());
        Tick();
    }
    // Six frames in steps of 40: the ghost goes from 55 up to 255 while the leaving item goes from
    // 215 down to 15. The fade stops at 15 and not at 0.
    EXPECT_EQ(entering, (std::vector<int32_t> {55, 95, 135, 175, 215, 255}));
    EXPECT_EQ(fading, (std::vector<int32_t> {215, 175, 135, 95, 55, 15}));
    Advance(1000);
    // LEFT from item 1 wraps round to item 5.
    EXPECT_EQ(menu->OnGetCurrentItemIndex(), 5);
    EXPECT_EQ(FocusedItem(menu), 5);
    EXPECT_EQ(menu->OnGetLastItemIndex(), 5);
    EXPECT_FALSE(ghost->OnGetVisible());
    EXPECT_EQ(leaving->OnGetBounds(), menu->ItemRect(menu->MoveOrigin(1))) << "item 3 came round to the left end";
    // The leaving item ended its fade at 15. It must be back at 255, or it would stand almost
    // unseen at the left end.
    for (int32_t item = 0; item < 5; ++item)
        EXPECT_EQ(menu->Item(item)->OnGetOpacity(), 255) << item;

    Hit(KEY_RIGHT);
    EXPECT_EQ(FocusedItem(menu), 1);
    Advance(1000);
    EXPECT_EQ(Animations(), 0) << "the focused icon has played to its rest";
}

TEST_F(MainMenuTest, KeysDuringATurnAreSwallowedWithoutRestartingTheTimeOut)
{
    MenuSystem::MainMenu* menu = OpenCarousel(1);
    ASSERT_NE(menu, nullptr);
    Press(KEY_LEFT);
    Advance(200);
    // The two keys below only test the swallowing if the turn is still running 200 ms after it
    // began.
    ASSERT_TRUE(menu->OnGetAnimating());
    Press(KEY_RIGHT);
    Press(KEY_LEFT);
    Advance(1000);
    EXPECT_EQ(menu->OnGetCurrentItemIndex(), 5) << "one turn only";
    // The time-out counts from the first LEFT: the swallowed keys came 200 ms
    // later and must not have pushed it back.
    Advance(60000 - 1200 + 100);
    // By now 200 + 1000 + 58900 = 60100 ms have passed since the first LEFT, but only 59900 since
    // the swallowed keys. A time-out restarted by them would still have the carousel open.
    EXPECT_EQ(Carousel(), nullptr);
    EXPECT_EQ(Fan(), nullptr);
}

TEST_F(MainMenuTest, ClosingDuringAnyAnimationReleasesTheAnimationCounter)
{
    struct Case {
        const char* Name;
        int Key;  // 0: while the icons still rise
    };
    // The rising case opens the carousel without settling and presses nothing. The other two start
    // from rest and begin their move with the key.
    for (const Case& c : {Case {"rising", 0}, Case {"turning", KEY_LEFT}, Case {"lowering", KEY_OK}}) {
        SCOPED_TRACE(c.Name);
        MenuSystem::MainMenu* menu = OpenCarousel(1, c.Key != 0);
        ASSERT_NE(menu, nullptr);
        if (c.Key)
            Press(c.Key);
        Tick();
        // Makes sure that MENU arrives in the middle of a move. After it has ended there would be
        // nothing left to release.
        ASSERT_TRUE(menu->OnGetAnimating());
        ASSERT_GT(Animations(), 0);
        Press(KEY_MENU);
        EXPECT_EQ(Carousel(), nullptr);
        EXPECT_EQ(Fan(), nullptr);
        // The counter lives in the settings and not in the menu, so a count that a closed menu
        // kept would stay for the screens that follow.
        EXPECT_EQ(Animations(), 0);
        CloseAll();
    }
}

TEST_F(MainMenuTest, OkLowersTheCarouselAndDownInTheFanRaisesItAgain)
{
    for (int key : {KEY_DOWN, KEY_BACK}) {
        SCOPED_TRACE(key);
        MenuSystem::MainMenu* menu = OpenCarousel(1);
        ASSERT_NE(menu, nullptr);
        // The fan is already there while the carousel is still raised, but the carousel keeps the
        // focus until OK lowers it.
        MenuSystem::SecondaryMenu* fan = Fan();
        ASSERT_NE(fan, nullptr);
        EXPECT_EQ(fan->GetClass().Name, std::string("MenuSystem::SettingsMenu"));
        EXPECT_EQ(Menus()->OnGetFocus(), menu);

        Hit(KEY_OK);
        EXPECT_TRUE(menu->OnGetShiftDown());
        EXPECT_EQ(menu->OnGetShiftLevel(), 2);
        EXPECT_EQ(fan->OnGetShiftLevel(), 2);
        EXPECT_EQ(menu->BgLine->OnGetBounds(), MenuSystem::MainMenu::LineLowered);
        // Lowered icons stand at ShiftOrigin(position), raised ones at MoveOrigin(position + 1).
        // The fan does the reverse: it uses its move places while the carousel is down and its
        // shift places once it is up again.
        for (int32_t position = 0; position < 5; ++position)
            EXPECT_EQ(ItemAtPosition(menu, position), menu->ItemRect(menu->ShiftOrigin(position))) << position;
        MainMenuItem* middle = menu->Item(0);
        EXPECT_EQ(middle->OnGetImageSize(), 3);
        EXPECT_TRUE(middle->OnGetTextUp());
        EXPECT_TRUE(middle->CaptionView->OnGetVisible());
        // The caption may reach up to 10 pixels into the icon's bounds and still counts as
        // standing above it.
        EXPECT_LE(middle->CaptionView->OnGetBounds().Bottom, middle->IconImage->OnGetBounds().Top + 10)
            << "the caption stands above the icon";
        EXPECT_FALSE(menu->Item(menu->PositionIndexToItemIndex(0))->CaptionView->OnGetVisible());
        EXPECT_EQ(Menus()->OnGetFocus(), fan) << "the fan has the keys";
        EXPECT_EQ(FocusedItem(fan), 1);
        EXPECT_EQ(fan->Item(0)->OnGetImageSize(), 3);
        for (int32_t position = 1; position <= 5; ++position)
            EXPECT_EQ(ItemAtPosition(fan, position), fan->ItemRect(fan->MoveOrigin(position + 1))) << position;

        // Pressed without letting the animation end, because the next checks look at the start of
        // the way up. The flag and the level change at once, before anything has arrived.
        Press(key);
        EXPECT_FALSE(menu->OnGetShiftDown());
        EXPECT_EQ(menu->OnGetShiftLevel(), 1);
        // The arc line starts its way up 4 pixels above its lowered rest.
        EXPECT_EQ(menu->EffectAt(5)->OnGetStartValue(), MenuSystem::MainMenu::LineReturnStart);
        Advance(1000);
        EXPECT_EQ(menu->BgLine->OnGetBounds(), MenuSystem::MainMenu::LineRaised);
        EXPECT_EQ(Menus()->OnGetFocus(), menu);
        EXPECT_EQ(FocusedItem(menu), 1);
        EXPECT_EQ(middle->OnGetImageSize(), 4);
        EXPECT_FALSE(middle->OnGetTextUp());
        EXPECT_GE(middle->CaptionView->OnGetBounds().Top, middle->IconImage->OnGetBounds().Bottom)
            << "the caption stands under the icon again";
        for (int32_t position = 1; position <= 5; ++position)
            EXPECT_EQ(ItemAtPosition(fan, position), fan->ItemRect(fan->ShiftOrigin(position))) << position;
        // The raise itself has ended, but the focused icon then plays an animation of its own,
        // which needs this further time before the counter is at 0.
        Advance(1000);
        EXPECT_EQ(Animations(), 0) << "the focused icon has played to its rest";
        CloseAll();
    }
}

TEST_F(MainMenuTest, ARememberedItemBeyondTheFiveStartsOnTheFirst)
{
    struct Case {
        int32_t Memory;
        int32_t Focused;
    };
    // The wheel main menu shares the memory and has seven items; 0 puts item
    // 1 in the middle with no icon focused.
    for (const Case& c : {Case {6, 1}, Case {7, 1}, Case {-3, 1}, Case {0, 0}}) {
        SCOPED_TRACE(c.Memory);
        MenuSystem::MainMenu* menu = OpenCarousel(c.Memory);
        ASSERT_NE(menu, nullptr);
        // 6, 7 and -3 all fall back to item 1 with the focus on it. With 0 the same item stands in
        // the middle, but FocusedItem gives 0 because no icon has the focus.
        EXPECT_EQ(FocusedItem(menu), c.Focused);
        EXPECT_EQ(menu->PositionIndexToItemIndex(2), 0);
        EXPECT_FALSE(menu->OnGetSpare()->OnGetVisible());
        CloseAll();
    }
}

TEST_F(MainMenuTest, WallpaperOpensThePhotoFrameAndIsRefusedUnderANetworkApplication)
{
    // Starts one item before Wallpaper, so that the fan is seen to be there first and to go when
    // the turn reaches item 4.
    MenuSystem::MainMenu* menu = OpenCarousel(3);
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(Fan(), nullptr);
    Hit(KEY_RIGHT);
    ASSERT_EQ(FocusedItem(menu), 4);
    EXPECT_EQ(Fan(), nullptr) << "Wallpaper has no fan";

    // The carousel closes and hands the screen to the photo frame.
    Hit(KEY_OK);
    EXPECT_EQ(Carousel(), nullptr);
    EXPECT_NE(Find(WinIDs::WIN_ID_PhotoFrame), nullptr);
    EXPECT_EQ(MessageShown(), 0);
    Hit(KEY_EXIT);
    ASSERT_EQ(Find(WinIDs::WIN_ID_PhotoFrame), nullptr);

    // In front of a network application the screen is only cleared.
    menu = OpenCarousel(4);
    ASSERT_NE(menu, nullptr);
    // The application comes to the front only after the carousel has opened, so the refusal is
    // decided when OK is pressed.
    FrontApp(5, "netflix");
    Hit(KEY_OK);
    EXPECT_EQ(Carousel(), nullptr) << "the screen is cleared";
    EXPECT_EQ(Find(WinIDs::WIN_ID_PhotoFrame), nullptr);
    // The carousel closes in both halves of the test. The missing photo frame and this message are
    // what mark the refusal.
    EXPECT_EQ(MessageShown(), NonMenuSystem::DirectMsgTypeNotAvailable);
}

}  // namespace
