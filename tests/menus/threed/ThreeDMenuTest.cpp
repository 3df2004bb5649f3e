// The 3D pages: the PIN row that creates the 3D PIN first and asks for it
// afterwards, the safety page behind it, the lock that switches the timer
// lock off, the depth greyed outside the 2D-to-3D state, and the ways in
// through the 3D PIN dialog and the deletion question.

#include "tests/menus/ThirdMenuTestSupport.h"

#include "menus/threed/ThreeDMenu.h"
#include "nonmenu/system/ConfirmMultiOptionDialog.h"
#include "nonmenu/system/EnterPinDialog.h"
#include "nonmenu/system/NonMenuConstants.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Core;
using ThreeD::ThreeDMenu;
using ThreeD::ThreeDPinMenu;
using ThreeD::ThreeDSafetyMenu;

// Opens the 3D setup pages of the simulated set and checks which rows are greyed, where a row
// leads and what a key or an answer changes in the settings. Each test first puts its state in
// place, as a stored PIN, settings or a programmed middleware answer, and only then opens the page
// and reads its rows. Table-driven tests close everything after each case, so the next one opens
// its page on the new state. That state is shared through the store and the settings, so the
// fixture puts it back after every test.
std::string Greyed(MenuSystem::ThirdMenu* page)
{
    std::string greyed;
    // One digit per row in index order, '1' for greyed, so "0010" means only the third of four
    // rows is greyed. Every control on the page must be a SubMenuItem, because the cast result is
    // used directly.
    for (int32_t i = 0; i < page->OnGetItemsNum(); ++i)
        greyed += Kit::Cast<MenuSystem::SubMenuItem>(page->GetCtrlAt(i))->OnGetIsDisabled() ? '1' : '0';
    return greyed;
}

class ThreeDMenuTest : public MenuTest::PageFixture {
protected:
    void TearDown() override
    {
        // The reset runs in a program turn of its own and before the base TearDown, while the
        // fixture is still up.
        KitTest::RunTurn([] {
            EXPECT_EQ(Store().PutString("PIN3D", ""), UDSM_OK);
            Settings().OnSetThreeDLock(0);
            Settings().OnSetThreeDTimerLock(0);
        });
        Sim::TestMode::ClearProgram("VELK_3DTV_GetVideoStatus");
        PageFixture::TearDown();
    }
    // The middleware's 3D status: input format, mode and display.
    // No key gives an input a 3D format: the middleware's 3D status is programmed.
    static void VideoStatus(int32_t input, int32_t mode, int32_t display)
    {
        // This only programs the answer and does not make the set read it, so call it before
        // opening the page that depends on it.
        Sim::TestMode::SetResult("VELK_3DTV_GetVideoStatus", 0);
        Sim::TestMode::SetOutInt("VELK_3DTV_GetVideoStatus", 0, input);
        Sim::TestMode::SetOutInt("VELK_3DTV_GetVideoStatus", 1, mode);
        Sim::TestMode::SetOutInt("VELK_3DTV_GetVideoStatus", 2, display);
    }
    // A row without a next state gives "-", so a wrong target fails the string comparison instead
    // of dereferencing null.
    static const char* NameOf(const Kit::Class* cls) { return cls ? cls->Name : "-"; }
};

TEST_F(ThreeDMenuTest, ThePinRowCreatesThePinFirstAndTheSafetyPageNeedsIt)
{
    struct Case {
        const char* Pin;
        const char* PinTarget;
        int32_t PinArgument;
        bool SafetyGreyed;
    };
    const Case cases[] = {
        {"", "NonMenuSystem::ChangePinDialog", NonMenuSystem::ChangePinType3D, true},
        {"1357", "NonMenuSystem::EnterPinDialog", NonMenuSystem::EnterPinType3DPinSetting, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(*c.Pin ? "with a 3D PIN" : "without a 3D PIN");
        KitTest::RunTurn([&] { EXPECT_EQ(Store().PutString("PIN3D", c.Pin), UDSM_OK); });
        Kit::Pin<ThreeDMenu> page = OpenPage<ThreeDMenu>();
        ASSERT_NE(page.Get(), nullptr);
        EXPECT_EQ(page->OnGetWinID(), WinIDs::WIN_ID_ThreeDMenu);
        EXPECT_STREQ(NameOf(page->RowAt(ThreeDMenu::Pin)->OnGetNextState()), c.PinTarget);
        // The target dialog alone is not enough: OptionType says which kind of PIN it is to
        // handle, so both are checked.
        EXPECT_EQ(page->RowAt(ThreeDMenu::Pin)->OptionType, c.PinArgument);
        EXPECT_EQ(page->RowAt(ThreeDMenu::Safety)->OnGetIsDisabled(), c.SafetyGreyed);
        CloseAll();
    }
}

TEST_F(ThreeDMenuTest, TheDepthIsGreyedOutsideTheTwoDToThreeDState)
{
    struct Case {
        const char* Name;
        int32_t Input, Mode, Display;
        bool Greyed;
    };
    // The second case changes only the display (2 to 1) and the third only the mode (1 to 3),
    // which shows that the depth row needs both values.
    const Case cases[] = {
        {"2D shown as 3D, mode 1", 1, 1, 2, false},
        {"2D shown as 2D", 1, 1, 1, true},
        {"2D shown as 3D, another mode", 1, 3, 2, true},
        {"3D input", 3, 3, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        VideoStatus(c.Input, c.Mode, c.Display);
        Kit::Pin<ThreeDMenu> page = OpenPage<ThreeDMenu>();
        ASSERT_NE(page.Get(), nullptr);
        EXPECT_EQ(page->RowAt(ThreeDMenu::Depth)->OnGetIsDisabled(), c.Greyed);
        CloseAll();
    }
}

TEST_F(ThreeDMenuTest, SwitchingTheLockOffSwitchesTheTimerLockOffAndGreysIt)
{
    // Both locks start on, so the timer lock's 0 further down can only come from switching the
    // main lock off.
    KitTest::RunTurn([] {
        Settings().OnSetThreeDLock(1);
        Settings().OnSetThreeDTimerLock(1);
    });
    Kit::Pin<ThreeDSafetyMenu> page = OpenPage<ThreeDSafetyMenu>();
    ASSERT_NE(page.Get(), nullptr);
    EXPECT_EQ(Greyed(page.Get()), "0000");
    Hit(KEY_DOWN);
    Hit(KEY_RIGHT);
    EXPECT_EQ(Settings().OnGetThreeDLock(), 0);
    EXPECT_EQ(Settings().OnGetThreeDTimerLock(), 0);
    EXPECT_EQ(Greyed(page.Get()), "0010");
    // The second RIGHT turns the lock from 0 back to 1, which frees the greyed row but does not
    // restore the timer lock's earlier 1.
    Hit(KEY_RIGHT);
    EXPECT_EQ(Greyed(page.Get()), "0000");
    EXPECT_EQ(Settings().OnGetThreeDTimerLock(), 0) << "the lock on again leaves the timer lock off";
}

TEST_F(ThreeDMenuTest, TheThreeDPinAndTheDeletionLeadToTheirPages)
{
    KitTest::RunTurn([] { EXPECT_EQ(Store().PutString("PIN3D", "1357"), UDSM_OK); });
    Kit::Pin<NonMenuSystem::EnterPinDialog> dialog =
        OpenFromMenu<NonMenuSystem::EnterPinDialog>(NonMenuSystem::EnterPinType3DPinSetting);
    ASSERT_NE(dialog.Get(), nullptr);
    // The digits must match the PIN stored above. No OK follows: the fourth digit is enough to
    // lead on to the PIN page.
    for (int key : {KEY_1, KEY_3, KEY_5, KEY_7})
        Press(key);
    Advance(300);
    ASSERT_NE(OpenPageOf<ThreeDPinMenu>(), nullptr);
    EXPECT_EQ(OpenPageOf<ThreeDPinMenu>()->OnGetWinID(), WinIDs::WIN_ID_ThreeDPinMenu);
    CloseAll();

    // Asked from the quick menu, which the answer does not return to.
    Kit::Pin<NonMenuSystem::ConfirmMultiOptionDialog> deletion =
        Kit::Cast<NonMenuSystem::ConfirmMultiOptionDialog>(ChangeState(Kit::New<SubSystem::State>(
            &NonMenuSystem::ConfirmMultiOptionDialog::ClassOf(),
            Kit::New<RuziRiv::UserRefInt>(NonMenuSystem::ConfirmTypeDelete3DPin, Constants::MSG_FROM_QUICKMENU))));
    ASSERT_NE(deletion.Get(), nullptr);
    // The answer is given by activating the Yes button directly, so the test does not depend on
    // which button has the focus.
    KitTest::RunTurn([&] { deletion->DoActivate(deletion->YesButton.Get()); });
    Advance(100);
    EXPECT_FALSE(Settings().Is3DPinExisting());
    ASSERT_NE(OpenPageOf<ThreeDMenu>(), nullptr);
    // With the PIN deleted, the safety row is greyed again, as in the case without a 3D PIN.
    EXPECT_TRUE(OpenPageOf<ThreeDMenu>()->RowAt(ThreeDMenu::Safety)->OnGetIsDisabled());
}

}  // namespace
