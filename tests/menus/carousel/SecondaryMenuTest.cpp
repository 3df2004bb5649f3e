// The carousel's secondary fans on the virtual clock: the positions a fan
// uses, its turn, its memory, the drop that snaps a fan still opening, and
// what each icon opens.

#include "tests/menus/carousel/CarouselTestSupport.h"

#include "menus/apps/ApplicationPages.h"
#include "menus/picture/PictureMenus.h"
#include "nonmenu/system/EnterPinDialog.h"
#include "resources/bitmaps/CarouselBitmaps.h"
#include "resources/strings/Strings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Core;
using MenuSystem::SecondaryMenu;

// A fan as full as the arc.
class SevenFan : public SecondaryMenu {
    KIT_CLASS(CarouselTest, SevenFan, SecondaryMenu)
public:
    // The items are identical and carry no target, since the test reads only their count and
    // places. Seven items take positions 0 to 6, so no place on the arc is left empty.
    SevenFan()
    {
        for (int32_t i = 0; i < 7; ++i)
            AddItem(Strings::SID_PHOTO, &Bitmaps::L2PhotoMenu, nullptr);
    }
};

class SecondaryMenuTest : public CarouselTest::Fixture {
protected:
    // Opens the carousel on `item`, drops its fan and turns the fan right
    // `turns` times.
    SecondaryMenu* DropFan(int32_t item, int32_t turns = 0)
    {
        // Without a carousel there is no fan to drop. Callers assert on the null before they touch
        // the result.
        if (!OpenCarousel(item))
            return nullptr;
        // OK hands the keys from the carousel to its fan. Before it, RIGHT would turn the carousel
        // to its next icon instead of turning the fan.
        Hit(KEY_OK);
        for (int32_t i = 0; i < turns; ++i)
            Hit(KEY_RIGHT);
        // The fan opens on item 1, so after the turns its focused item is `turns` + 1, provided
        // that stays within its item count.
        return Fan();
    }
    // Gives the class name of the form showing under `winId`, or an empty string when there is
    // none, so a missing target fails as a plain text mismatch instead of a null dereference.
    std::string Opened(int32_t winId)
    {
        Primitives::KeyRoutingForm* form = Find(winId);
        return form ? form->GetClass().Name : "";
    }
};

TEST_F(SecondaryMenuTest, AFanUsesTheMiddlePositionsAndShowsItsCurrentItemAtPositionThree)
{
    struct Case {
        int32_t CarouselItem;  // 0: the seven-item fan
        int32_t Items;
        // The fan is centred on position 3, so its first position is 3 - Items / 2 in whole
        // numbers: 7 items start at 0, 5 at 1 and 3 at 2.
        int32_t First;
    };
    for (const Case& c : {Case {0, 7, 0}, Case {1, 5, 1}, Case {5, 3, 2}}) {
        SCOPED_TRACE(c.Items);
        SecondaryMenu* fan = nullptr;
        // SevenFan belongs to this test and has no carousel icon, so case 0 opens it straight from
        // a state. The other cases take the fan that the carousel shows above its icon.
        if (c.CarouselItem) {
            OpenCarousel(c.CarouselItem);
            fan = Fan();
        } else {
            Kit::Pin<Primitives::KeyRoutingForm> form;
            KitTest::RunTurn([&] { form = Menus()->ChangeState(Kit::New<SubSystem::State>(&SevenFan::ClassOf())); });
            // The rectangles below are resting places, so the opening has to be over before they
            // are compared.
            Advance(1000);
            fan = Kit::Cast<SecondaryMenu>(form.Get());
        }
        ASSERT_NE(fan, nullptr);
        EXPECT_EQ(fan->OnGetBounds(), (Kit::Rect {0, 0, 960, 540}));
        EXPECT_EQ(fan->OnGetPositionsNum(), c.Items);
        EXPECT_EQ(fan->OnGetFirstPositionIndex(), c.First);
        // Item indexes count from 0 here, while FocusedItem counts from 1. Both checks mean the
        // first item, which sits in the middle of the arc.
        EXPECT_EQ(fan->PositionIndexToItemIndex(3), 0);
        // While the carousel has the keys, the items rest on the ShiftOrigin places. Once the fan
        // is entered they rest on the MoveOrigin places, which the later tests compare.
        for (int32_t position = c.First; position < c.First + c.Items; ++position)
            EXPECT_EQ(ItemAtPosition(fan, position), fan->ItemRect(fan->ShiftOrigin(position))) << position;
        EXPECT_EQ(FocusedItem(fan), 1);
        EXPECT_FALSE(fan->HasFocus()) << "a resting fan leaves the keys to the carousel";
        CloseAll();
    }
}

TEST_F(SecondaryMenuTest, AFanTurnsWithItsGhostAndReopensOnItsFirstItem)
{
    // Item 5 carries the Timer fan. Its three items use positions 2 to 4, the range the loop below
    // walks.
    SecondaryMenu* fan = DropFan(5);
    ASSERT_NE(fan, nullptr);
    ASSERT_EQ(fan->GetClass().Name, std::string("MenuSystem::TimerMenu"));
    // Press with a separate Advance leaves the turn running, so the ghost can be seen on the arc
    // before it is hidden again.
    Press(KEY_LEFT);
    EXPECT_TRUE(fan->OnGetSpare()->OnGetVisible()) << "every item is on the arc: the ghost enters";
    Advance(1000);
    // LEFT from item 1 wraps round to the last of the three.
    EXPECT_EQ(FocusedItem(fan), 3);
    EXPECT_FALSE(fan->OnGetSpare()->OnGetVisible());
    // MoveOrigin is indexed one higher than the position: positions 2, 3 and 4 rest on origins 3,
    // 4 and 5.
    for (int32_t position = 2; position <= 4; ++position)
        EXPECT_EQ(ItemAtPosition(fan, position), fan->ItemRect(fan->MoveOrigin(position + 1))) << position;
    // The first RIGHT wraps from item 3 to item 1, the second reaches item 2. Leaving the fan on
    // an item other than the first is what gives the reopening check below its meaning.
    Hit(KEY_RIGHT);
    Hit(KEY_RIGHT);
    EXPECT_EQ(FocusedItem(fan), 2);

    // Up again, away to the Settings icon and back: the Timer fan opens anew
    // on its first item.
    Hit(KEY_DOWN);
    // DOWN has given the keys back to the carousel, so RIGHT now changes the icon and with it the
    // fan.
    Hit(KEY_RIGHT);
    ASSERT_NE(Fan(), nullptr);
    EXPECT_EQ(Fan()->GetClass().Name, std::string("MenuSystem::SettingsMenu"));
    Hit(KEY_LEFT);
    // The fan is looked up anew after the carousel has moved. `fan` still names the one dropped at
    // the start.
    ASSERT_NE(Fan(), nullptr);
    EXPECT_EQ(Fan()->GetClass().Name, std::string("MenuSystem::TimerMenu"));
    EXPECT_EQ(FocusedItem(Fan()), 1);
    Advance(1000);
    EXPECT_EQ(Animations(), 0) << "the focused icon has played to its rest";
}

TEST_F(SecondaryMenuTest, GoingDownWhileTheFanStillOpensStartsFromItsRestingArc)
{
    // With false the fan need not be up when the call returns, so the loop below can catch it in
    // its first moments.
    MenuSystem::MainMenu* menu = OpenCarousel(1, false);
    ASSERT_NE(menu, nullptr);
    // Stops at the first tick that has a fan, while it is still growing. The limit of 40 keeps a
    // fan that never comes from hanging the test, and the assertion after the loop reports it.
    for (int i = 0; i < 40 && !Fan(); ++i)
        Tick();
    SecondaryMenu* fan = Fan();
    ASSERT_NE(fan, nullptr);
    ASSERT_TRUE(fan->OnGetAnimating()) << "the fan still grows";
    Press(KEY_OK);
    // Five items use positions 1 to 5. The move down must start from the full resting rectangles,
    // not from the half-grown ones on screen when OK arrived.
    for (int32_t position = 1; position <= 5; ++position)
        EXPECT_EQ(fan->EffectAt(position)->OnGetStartValue(), fan->ItemRect(fan->ShiftOrigin(position))) << position;
    Advance(1000);
    for (int32_t position = 1; position <= 5; ++position)
        EXPECT_EQ(ItemAtPosition(fan, position), fan->ItemRect(fan->MoveOrigin(position + 1))) << position;
    EXPECT_EQ(Menus()->OnGetFocus(), fan);
}

TEST_F(SecondaryMenuTest, EachIconOpensItsTargetOrNothingWhenGreyed)
{
    struct Case {
        const char* Name;
        int32_t CarouselItem;
        int32_t Turns;
        // A plain function pointer, so the lambdas in the table cannot capture. Null means that
        // the case needs no preparation.
        void (*Before)();
        int32_t WinId;       // where the target shows; 0: nothing opens
        const char* Target;  // its class
        int32_t Check;       // 1: a level-4 page, 2: row 7, 3: PIN type 7, 4: message 32
    };
    const Case cases[] = {
        {"PICTURE", 1, 0, nullptr, WinIDs::WIN_ID_PictureMenu, "MenuSystem::PictureMenu", 0},
        {"Network Setup", 2, 1, nullptr, WinIDs::WIN_ID_NetworkSetupMenu, "MenuSystem::NetworkSetupMenu", 1},
        {"Sleep Timer", 5, 1, nullptr, WinIDs::WIN_ID_ApplicationsMenu, "MenuSystem::ApplicationsMenu", 2},
        {"GameTimer without a PIN", 5, 2, nullptr, 0, "", 0},
        {"GameTimer with a PIN", 5, 2, [] { EXPECT_EQ(Store().PutString("Password", "1234"), UDSM_OK); },
         WinIDs::WIN_ID_PinEntry, "NonMenuSystem::EnterPinDialog", 3},
        {"Photo under an application", 3, 0, [] { FrontApp(5, "netflix"); }, 0, "", 0},
        {"NET TV in 3D", 2, 0,
         [] {
             // No key gives an input a 3D format: the middleware's 3D status is programmed.
             Sim::TestMode::SetOutInt("VELK_3DTV_GetVideoStatus", 0, 3);
             Sim::TestMode::SetOutInt("VELK_3DTV_GetVideoStatus", 1, 3);
             Sim::TestMode::SetOutInt("VELK_3DTV_GetVideoStatus", 2, 1);
         },
         0, "", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The preparation runs before the carousel opens, so the fan is built with the password,
        // application or 3D status already in place.
        if (c.Before)
            KitTest::RunTurn(c.Before);
        SecondaryMenu* fan = DropFan(c.CarouselItem, c.Turns);
        ASSERT_NE(fan, nullptr);
        // The pin keeps the fan alive after OK, because its visibility is still read once a target
        // has opened.
        Kit::Pin<SecondaryMenu> held(fan);
        Hit(KEY_OK);
        // Three outcomes are told apart. A target hides the fan and the carousel but leaves both
        // in existence; check 4 closes the carousel and shows a message; otherwise the icon is
        // greyed and the fan keeps the focus.
        if (c.WinId) {
            EXPECT_EQ(Opened(c.WinId), c.Target);
            EXPECT_FALSE(fan->OnGetVisible()) << "the fan hides for its target";
            ASSERT_NE(Carousel(), nullptr);
            EXPECT_FALSE(Carousel()->OnGetVisible());
        } else if (c.Check == 4) {
            EXPECT_EQ(Carousel(), nullptr) << "the screen is cleared";
            EXPECT_EQ(MessageShown(), NonMenuSystem::DirectMsgTypeNAInTVMode);
        } else {
            // FocusedItem counts from 1 and Item from 0. After two turns GameTimer is focused item
            // 3, which is Item(2).
            EXPECT_TRUE(fan->Item(FocusedItem(fan) - 1)->OnGetIsDisabled());
            EXPECT_TRUE(fan->OnGetVisible()) << "a greyed icon opens nothing";
            EXPECT_EQ(Menus()->OnGetFocus(), fan);
        }
        // PICTURE joins in with check 0 to prove the opposite: its page must not count as a
        // shortcut, whereas Network Setup must.
        if (c.Check == 1 || c.WinId == WinIDs::WIN_ID_PictureMenu) {
            auto* page = Kit::Cast<MenuSystem::ThirdMenu>(Find(c.WinId));
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(page->OnGetIsShortcut(), c.Check == 1) << "level " << page->OnGetMenuLevel();
        }
        if (c.Check == 2) {
            auto* page = Kit::Cast<MenuSystem::ApplicationsMenu>(Find(c.WinId));
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(page->OnGetCurrentItemIndex(), 7) << "the Sleep Timer row";
        }
        if (c.Check == 3) {
            auto* dialog = Kit::Cast<NonMenuSystem::EnterPinDialog>(Find(c.WinId));
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->OnGetEnterPinType(), 7);
        }
        CloseAll();
        // The password, the application count and the programmed outputs are undone after every
        // case, whether or not it set them. A password left behind, for instance, would enable
        // GameTimer in a case that expects it greyed.
        KitTest::RunTurn([] { Store().RemoveString("Password"); });
        Settings().ActiveApps.Get()->ActiveCount = 0;
        Sim::TestMode::ClearProgram();
    }
}

TEST_F(SecondaryMenuTest, BackFromWhatAnIconOpenedShowsTheCarouselAndGivesTheFanTheKeys)
{
    struct Case {
        const char* Name;
        int32_t CarouselItem;
        int32_t Turns;
        int32_t WinId;
    };
    // A page of level 3, a page of level 4 (back to its usual parent were
    // it not opened from the fan) and the PIN prompt of another subsystem.
    const Case cases[] = {
        {"PICTURE", 1, 0, WinIDs::WIN_ID_PictureMenu},
        {"Network Setup", 2, 1, WinIDs::WIN_ID_NetworkSetupMenu},
        {"GameTimer", 5, 2, WinIDs::WIN_ID_PinEntry},
    };
    // GameTimer is greyed without a password, so its prompt could not open. The other two cases do
    // not depend on it.
    KitTest::RunTurn([] { EXPECT_EQ(Store().PutString("Password", "1234"), UDSM_OK); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SecondaryMenu* fan = DropFan(c.CarouselItem, c.Turns);
        ASSERT_NE(fan, nullptr);
        Kit::Pin<SecondaryMenu> held(fan);
        Hit(KEY_OK);
        ASSERT_NE(Find(c.WinId), nullptr);
        Hit(KEY_BACK);
        EXPECT_EQ(Find(c.WinId), nullptr);
        ASSERT_NE(Carousel(), nullptr);
        EXPECT_TRUE(Carousel()->OnGetVisible());
        EXPECT_TRUE(fan->OnGetVisible());
        EXPECT_TRUE(fan->HasFocus()) << "the fan has the keys again";
        // The fan comes back on the item that was opened, not on its first one: Network Setup took
        // one turn, so item 2 has the focus.
        EXPECT_EQ(FocusedItem(fan), c.Turns + 1);
        Hit(KEY_DOWN);
        EXPECT_EQ(Menus()->OnGetFocus(), Carousel()) << "and goes up again on DOWN";
        CloseAll();
    }
}

TEST_F(SecondaryMenuTest, WirelessInformationFollowsTheNetworkTypeWhenTheFanShowsAgain)
{
    // The type is set before the fan is built, so the item starts out disabled whatever the
    // setting was.
    KitTest::RunTurn([] { Settings().OnSetNetworkType(0); });
    SecondaryMenu* fan = DropFan(2);
    ASSERT_NE(fan, nullptr);
    EXPECT_TRUE(fan->Item(MenuSystem::NetworkMenu::WirelessInformationItem)->OnGetIsDisabled());
    KitTest::RunTurn([] {
        Settings().OnSetNetworkType(1);
        // The appearance message follows the new setting within the same turn, so a fan that
        // handles it already reads type 1. The same fan object is checked afterwards, with no
        // reopening in between.
        MainApp::MessageAgent.Get()->Dispatch(
            Kit::New<Structures::Message>(Constants::MSG_CHANGE_APPEARANCE, nullptr, SecondaryMenu::AppearanceVisible),
            nullptr);
    });
    EXPECT_FALSE(fan->Item(MenuSystem::NetworkMenu::WirelessInformationItem)->OnGetIsDisabled());
    KitTest::RunTurn([] { Settings().OnSetNetworkType(0); });
}

}  // namespace
