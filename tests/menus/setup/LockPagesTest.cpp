// The parental-lock and PIN pages below PREFERENCES: the ways in through
// the parental PIN (the game-timer way on its own row), and BACK to where
// the page came from, the Timer fan or PREFERENCES.

#include "tests/menus/ThirdMenuTestSupport.h"

#include "menus/setup/ParentalLocksMenu.h"
#include "menus/setup/PreferencesMenu.h"
#include "nonmenu/system/EnterPinDialog.h"
#include "nonmenu/system/NonMenuConstants.h"

#include <gtest/gtest.h>

namespace {

using namespace Core;
using MenuSystem::ParentalLocksMenu;
using MenuSystem::PINSettingMenu;

// Stands for the Timer fan of the quick menu.
class TimerFan : public NonMenuSystem::WidgetClass {
    KIT_CLASS(LockPagesTest, TimerFan, NonMenuSystem::WidgetClass)
public:
    TimerFan()
    {
        // The class is local to this test and unknown to the menus, so the Timer menu's window id
        // is what marks it as the fan.
        OnSetWinID(WinIDs::WIN_ID_TimerMenu);
        OnSetTimeOutValue(0);
        OnSetFocusOnOpen(false);
    }
};

// Every test runs with the PIN 2468 in the store, which EnterPin types. It is emptied again
// afterwards, so other tests start with no PIN set by this one.
class ParentalLocksMenuTest : public MenuTest::PageFixture {
protected:
    void SetUp() override
    {
        PageFixture::SetUp();
        KitTest::RunTurn([] { EXPECT_EQ(Store().PutString("Password", "2468"), UDSM_OK); });
    }
    void TearDown() override
    {
        KitTest::RunTurn([] { EXPECT_EQ(Store().PutString("Password", ""), UDSM_OK); });
        PageFixture::TearDown();
    }
    // Opens the parental PIN dialog of `type` as the menus do and types the
    // right PIN.
    void EnterPin(int32_t type)
    {
        Kit::Pin<NonMenuSystem::EnterPinDialog> dialog = OpenFromMenu<NonMenuSystem::EnterPinDialog>(type);
        // A failed ASSERT leaves only this helper, not the test that called it. The caller has to
        // check for itself that a page was reached.
        ASSERT_NE(dialog.Get(), nullptr);
        for (int key : {KEY_2, KEY_4, KEY_6, KEY_8})
            Press(key);
        // The dialog is given time to act on the last digit and open the next page before the
        // caller looks at the focus.
        Advance(300);
    }
};

// The type given to the PIN dialog alone decides where the right PIN leads. Two types open the
// same page and differ only in the row that has the focus. The Focused numbers count from one, so
// the GameTimer value, which counts from zero, is raised by one.
TEST_F(ParentalLocksMenuTest, TheParentalPinLeadsToThePagesAndTheGameTimerToItsRow)
{
    struct Case {
        const char* Name;
        int32_t Type;
        const Kit::Class* Page;
        int32_t WinID;
        int32_t Focused;
    };
    const Case cases[] = {
        {"parental lock", NonMenuSystem::EnterPinTypeParentalLock, &ParentalLocksMenu::ClassOf(),
         WinIDs::WIN_ID_ParentalLocks, 1},
        {"game timer", NonMenuSystem::EnterPinTypeGameTimer, &ParentalLocksMenu::ClassOf(),
         WinIDs::WIN_ID_ParentalLocks, ParentalLocksMenu::GameTimer + 1},
        {"PIN setting", NonMenuSystem::EnterPinTypePinSetting, &PINSettingMenu::ClassOf(),
         WinIDs::WIN_ID_PINSettingMenu, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Sets the remembered row back to the first, so the focus found below is due to the
        // dialog's type and not to an earlier case.
        Menus()->SetMenuIndex(4, 1);
        EnterPin(c.Type);
        auto* page = Kit::Cast<MenuSystem::ThirdMenu>(Menus()->OnGetFocus());
        ASSERT_NE(page, nullptr);
        // The cast above accepts any third-level page, so the exact class is compared as well.
        EXPECT_EQ(&page->GetClass(), c.Page);
        EXPECT_EQ(page->OnGetWinID(), c.WinID);
        EXPECT_EQ(page->OnGetCurrentItemIndex(), c.Focused);
        CloseAll();
    }
}

// Coming from the fan makes the page a shortcut, and back must then not build PREFERENCES. Without
// the fan it must. The same flag therefore gives the expected result of both checks.
TEST_F(ParentalLocksMenuTest, BackShowsTheTimerFanAgainOrRebuildsPreferences)
{
    for (bool fan : {true, false}) {
        SCOPED_TRACE(fan ? "from the Timer fan" : "from PREFERENCES");
        // Stays empty in the second round; in the first it holds the fan while the page is opened
        // over it.
        Kit::Pin<Primitives::KeyRoutingForm> timer;
        if (fan)
            timer = ChangeState(Kit::New<SubSystem::State>(&TimerFan::ClassOf()));
        Kit::Pin<ParentalLocksMenu> page = OpenPage<ParentalLocksMenu>();
        ASSERT_NE(page.Get(), nullptr);
        EXPECT_EQ(page->OnGetIsShortcut(), fan);
        Hit(KEY_BACK);
        EXPECT_FALSE(page->IsOpen());
        EXPECT_EQ(OpenPageOf<MenuSystem::PreferencesMenu>() != nullptr, !fan);
        CloseAll();
    }
}

}  // namespace
