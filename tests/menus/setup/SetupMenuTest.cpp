// The SETUP page and the pages below it: rows greyed by the source and the
// application in front, the targets of the protected rows by the PINs
// stored, the rows of the AV connection page by series, the channel browser
// page's layout and the hidden HDMI input mode page.

#include "tests/menus/ThirdMenuTestSupport.h"

#include "facade/ruziriv/HelpTexts.h"
#include "menus/setup/AVConnectionMenu.h"
#include "menus/setup/ChBrowserSetupMenu.h"
#include "menus/setup/PreferencesMenu.h"
#include "menus/setup/SetupMenu.h"
#include "nonmenu/sysinfo/SoftwareLicencesDialog.h"
#include "nonmenu/system/ConfirmMultiOptionDialog.h"
#include "nonmenu/system/NonMenuConstants.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Core;
using MenuSystem::SetupMenu;

// Key code held down while the menu button is pressed to reach the hidden page. The test lets it
// go again once the page has had time to open.
constexpr int32_t HeldInfo = 0x35;

class SetupMenuTest : public MenuTest::PageFixture {
protected:
    // Google Test runs this after a failed ASSERT as well, so the series is put back even when a
    // test stops halfway.
    void TearDown() override
    {
        // The AV connection test sets the series to 0 and 2. It goes back to 4 before the base
        // fixture takes the rest down.
        Settings().SeriesType = 4;
        PageFixture::TearDown();
    }
    // Gives one digit per row in row order, 1 for a greyed row, so "0001" means that only the
    // fourth of four rows is greyed. The cast result is used directly, so each row counted by
    // OnGetItemsNum() has to be a SubMenuItem.
    static std::string Greyed(MenuSystem::ThirdMenu* page)
    {
        std::string greyed;
        for (int32_t i = 0; i < page->OnGetItemsNum(); ++i)
            greyed += Kit::Cast<MenuSystem::SubMenuItem>(page->GetCtrlAt(i))->OnGetIsDisabled() ? '1' : '0';
        return greyed;
    }
    // Puts a bar after each caption, the last one included, so an expected string has to end in a
    // bar too. A missing, extra or moved row shows up in one comparison.
    static std::string Captions(MenuSystem::ThirdMenu* page)
    {
        std::string captions;
        for (int32_t i = 0; i < page->OnGetItemsNum(); ++i)
            captions += Kit::Cast<MenuSystem::SubMenuItem>(page->GetCtrlAt(i))->OnGetText().ToUtf8() + "|";
        return captions;
    }
    // A row without a target gives "-" instead of a null pointer, so a failed string comparison
    // prints something readable.
    static const char* NameOf(const Kit::Class* cls) { return cls ? cls->Name : "-"; }
};

// Both strings cover the same eleven rows. Source 5 greys rows 2, 3, 4 and 6; source 1 with an
// application in front leaves those open and greys rows 8 and 11.
TEST_F(SetupMenuTest, SetupGreysTheTunerRowsOffTheTunerAndTheUpgradeUnderAnApplication)
{
    SourceType(5);
    Kit::Pin<SetupMenu> page = OpenPage<SetupMenu>();
    ASSERT_NE(page.Get(), nullptr);
    EXPECT_EQ(page->OnGetWinID(), WinIDs::WIN_ID_SetupMenu);
    EXPECT_EQ(Greyed(page.Get()), "01110100000");
    // The first page is closed before the source changes, so the second string comes from a page
    // opened under the new conditions.
    CloseAll();

    SourceType(1);
    FrontApp(4, "pandora");
    page = OpenPage<SetupMenu>();
    EXPECT_EQ(Greyed(page.Get()), "00000001001");
}

// The two rows follow different rules. The scan asks for a PIN only when "Password" is filled,
// while the reset asks when either PIN is. With only the 3D PIN stored, the scan therefore still
// goes straight to its confirmation.
TEST_F(SetupMenuTest, TheProtectedRowsAskForThePinThatIsStored)
{
    struct Case {
        const char* Name;
        const char* Pin;
        const char* Pin3D;
        const char* ScanTarget;
        const char* ResetTarget;
        int32_t ResetArgument;
    };
    const Case cases[] = {
        {"no PIN", "", "", "Channels::AutoTuningConfirmDialog", "NonMenuSystem::ConfirmMultiOptionDialog", 33},
        {"3D PIN only", "", "1234", "Channels::AutoTuningConfirmDialog", "NonMenuSystem::EnterPinDialog", 4},
        {"parental PIN", "1234", "1234", "NonMenuSystem::EnterPinDialog", "NonMenuSystem::EnterPinDialog", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The PINs are stored before the page opens, and both are written in each case, so nothing
        // is left over from the case before.
        KitTest::RunTurn([&] {
            EXPECT_EQ(Store().PutString("Password", c.Pin), UDSM_OK);
            EXPECT_EQ(Store().PutString("PIN3D", c.Pin3D), UDSM_OK);
        });
        Kit::Pin<SetupMenu> page = OpenPage<SetupMenu>();
        ASSERT_NE(page.Get(), nullptr);
        EXPECT_STREQ(NameOf(page->RowAt(SetupMenu::AutoTuning)->OnGetNextState()), c.ScanTarget);
        // The scan row keeps argument 3 whichever dialog it leads to. The reset row's argument
        // changes with its target: 33 for the confirmation, 4 for the PIN dialog.
        EXPECT_EQ(page->RowAt(SetupMenu::AutoTuning)->OptionType, 3);
        EXPECT_STREQ(NameOf(page->RowAt(SetupMenu::ResetTV)->OnGetNextState()), c.ResetTarget);
        EXPECT_EQ(page->RowAt(SetupMenu::ResetTV)->OptionType, c.ResetArgument);
        CloseAll();
    }
}

// The page stays open through the change, so the help strings compared below must have been
// replaced in rows that already existed.
TEST_F(SetupMenuTest, AChangeOfMenuLanguageRenewsTheHelpOfEveryRowAndOfTheHelpBar)
{
    Kit::Pin<SetupMenu> page = OpenPage<SetupMenu>();
    ASSERT_NE(page.Get(), nullptr);
    // The page opens on its first row, where RIGHT picks another menu language. The check after it
    // makes sure that the language really left 0.
    Hit(KEY_RIGHT);
    ASSERT_NE(Kit::GetLanguage(), 0);
    const Kit::String edit = RuziRiv::HelpLabels(Strings::SID_EDIT, Strings::SID_BACK);
    // Guards the comparisons below: if the labels were still the English ones, a row that was
    // never renewed would pass as well.
    EXPECT_NE(edit, Kit::String("Edit,Back"));
    EXPECT_EQ(page->RowAt(SetupMenu::MenuLanguage)->HelpString, edit);
    // A row without the focus is checked too, since the help bar shows only the focused row's text
    // and would not reveal a stale one.
    EXPECT_EQ(page->RowAt(SetupMenu::TVSettings)->HelpString,
              RuziRiv::HelpLabels(Strings::SID_ENTER, Strings::SID_BACK));
    EXPECT_EQ(HelpBarShown()->OnGetHelpStringList(), edit);
    // Goes back to language 0, because other tests here compare captions in English.
    KitTest::RunTurn([] { Settings().SetMenuLanguage(0); });
}

// The fourth row is open in just one of these cases, source 12 with medium 0. Source 5 greys the
// first two rows as well, source 2 only the first.
TEST_F(SetupMenuTest, TVSettingsGreyByTheSourceAndTheAntennaOrCableInput)
{
    struct Case {
        int32_t Source;
        int32_t Medium;
        const char* Greyed;
    };
    const Case cases[] = {{12, 0, "0000"}, {12, 1, "0001"}, {5, 0, "1101"}, {2, 0, "1001"}};
    for (const Case& c : cases) {
        // Packs both values into one number for the failure message: source 12 with medium 1 reads
        // 121, source 5 with medium 0 reads 50.
        SCOPED_TRACE(c.Source * 10 + c.Medium);
        // The medium first: off the tuner its row is greyed.
        ChooseMediumByKeys(c.Medium);
        SourceType(c.Source);
        Kit::Pin<MenuSystem::TVSettingsMenu> page = OpenPage<MenuSystem::TVSettingsMenu>();
        ASSERT_NE(page.Get(), nullptr);
        EXPECT_EQ(Greyed(page.Get()), c.Greyed);
        CloseAll();
    }
}

// Series 0 gives five rows and series 2 gives six. The order of the captions counts, as they are
// compared as one string.
TEST_F(SetupMenuTest, TheAVConnectionPageHasTheRowsOfItsSeries)
{
    Settings().SeriesType = 0;
    Kit::Pin<MenuSystem::AVConnectionMenu> page = OpenPage<MenuSystem::AVConnectionMenu>();
    ASSERT_NE(page.Get(), nullptr);
    EXPECT_EQ(Captions(page.Get()),
              "Input Labeling|Video1/Tavrin HD1 Audio|PC/HDMI3 Audio|HDMI Settings|Digital Audio Output|");
    CloseAll();
    // The series is changed only while no page is open, and the page is opened anew to get the
    // other set of rows.
    Settings().SeriesType = 2;
    page = OpenPage<MenuSystem::AVConnectionMenu>();
    EXPECT_EQ(Captions(page.Get()),
              "Input Labeling|Side Shared Audio|Rear Shared Audio|Shared PC Input|HDMI Settings|Digital Audio Output|");
    // A full page is 258 high and holds eight rows 26 apart. Six rows leave out two steps, so the
    // height is 206.
    EXPECT_EQ(page->OnGetBounds().Height(), 258 - 2 * 26);
}

TEST_F(SetupMenuTest, TheChannelBrowserPageCentresItsResetButtonBelowTheLists)
{
    Kit::Pin<MenuSystem::ChBrowserSetupMenu> page = OpenPage<MenuSystem::ChBrowserSetupMenu>();
    ASSERT_NE(page.Get(), nullptr);
    EXPECT_EQ(page->OnGetBounds().Height(), 258);
    const Kit::Rect list = page->RowAt(MenuSystem::ChBrowserSetupMenu::KelsaLinkList)->OnGetBounds();
    // Six steps of 28 from the top at 40 give 208, and the gap of 3 after the last row comes off:
    // 205.
    EXPECT_EQ(list.Bottom, 40 + 6 * 28 - 3);
    // The button is 25 high and centred between the list's bottom and the page's: (258 + 205 - 25)
    // / 2 = 219, so it ends at 244 with 14 free on either side. From 193 to 333 it is 140 wide,
    // the middle of a width of 526.
    EXPECT_EQ(page->RowAt(MenuSystem::ChBrowserSetupMenu::Reset)->OnGetBounds(),
              (Kit::Rect {193, (258 + list.Bottom - 25) / 2, 333, (258 + list.Bottom - 25) / 2 + 25}));
}

TEST_F(SetupMenuTest, TheHiddenGestureOpensTheHdmiInputModePage)
{
    Kit::Pin<MenuSystem::HDMISettingsMenu> page = OpenPage<MenuSystem::HDMISettingsMenu>();
    ASSERT_NE(page.Get(), nullptr);
    // Moves off the first row, so that the row remembered below can be told from the default 1.
    Hit(KEY_DOWN);
    Velk::SetKeyHeld(HeldInfo, true);
    // The second argument makes this the set's own menu button and not the remote's. The info key
    // must already be held when it arrives.
    Press(KEY_MENU, true);
    Advance(100);
    Velk::SetKeyHeld(HeldInfo, false);
    Kit::Pin<MenuSystem::HDMIInputModeMenu> mode = OpenPageOf<MenuSystem::HDMIInputModeMenu>();
    ASSERT_NE(mode.Get(), nullptr);
    // The page left behind has its row kept under level 5, and 2 is where DOWN put the focus.
    EXPECT_EQ(Menus()->GetMenuIndex(5), 2);
    Hit(KEY_BACK);
    ASSERT_NE(OpenPageOf<MenuSystem::HDMISettingsMenu>(), nullptr);
}

TEST_F(SetupMenuTest, TheDialogsOfSetupAndPreferencesLeadBackToThem)
{
    // The licence page's BACK and the quick setup question's "No" reopen
    // SETUP; deleting the PIN (asked from the quick menu, which the answer
    // does not return to) goes on to PREFERENCES.
    SourceType(1);
    Kit::Pin<SetupMenu> page = OpenPage<SetupMenu>();
    ASSERT_NE(page.Get(), nullptr);
    // SoftwareLicences counts from 0 and the focus starts on row 1, so this many steps down land
    // on row SoftwareLicences + 1.
    for (int32_t i = 0; i < SetupMenu::SoftwareLicences; ++i)
        Hit(KEY_DOWN);
    Hit(KEY_OK);
    ASSERT_NE(Kit::Cast<NonMenuSystem::SoftwareLicencesDialog>(NonMenu()->OnGetFocus()), nullptr);
    // SETUP has to be gone while the dialog is up. Otherwise finding it after BACK would not show
    // that it was reopened.
    EXPECT_EQ(OpenPageOf<SetupMenu>(), nullptr);
    Hit(KEY_BACK);
    ASSERT_NE(OpenPageOf<SetupMenu>(), nullptr);
    EXPECT_EQ(OpenPageOf<SetupMenu>()->OnGetCurrentItemIndex(), SetupMenu::SoftwareLicences + 1);

    // SETUP came back on the licences row, so the distance to the quick setup row is just the
    // difference of the two indexes.
    for (int32_t i = SetupMenu::SoftwareLicences; i > SetupMenu::QuickSetup; --i)
        Hit(KEY_UP);
    Hit(KEY_OK);
    auto* question = Kit::Cast<NonMenuSystem::ConfirmMultiOptionDialog>(NonMenu()->OnGetFocus());
    ASSERT_NE(question, nullptr);
    // Answers by activating the button itself, so the test does not depend on which button has the
    // focus at first.
    KitTest::RunTurn([&] { question->DoActivate(question->NoButton.Get()); });
    Advance(100);
    ASSERT_NE(OpenPageOf<SetupMenu>(), nullptr);
    CloseAll();

    // A PIN must be stored first, or the check that none exists afterwards would hold without any
    // deletion.
    KitTest::RunTurn([] { EXPECT_EQ(Store().PutString("Password", "1234"), UDSM_OK); });
    // Opened directly with the question's type and the quick menu as its origin, as no SETUP row
    // leads to this combination here.
    Kit::Pin<NonMenuSystem::ConfirmMultiOptionDialog> deletion =
        Kit::Cast<NonMenuSystem::ConfirmMultiOptionDialog>(ChangeState(Kit::New<SubSystem::State>(
            &NonMenuSystem::ConfirmMultiOptionDialog::ClassOf(),
            Kit::New<RuziRiv::UserRefInt>(NonMenuSystem::ConfirmTypeDeletePin, Constants::MSG_FROM_QUICKMENU))));
    ASSERT_NE(deletion.Get(), nullptr);
    KitTest::RunTurn([&] { deletion->DoActivate(deletion->YesButton.Get()); });
    Advance(100);
    EXPECT_FALSE(Settings().IsPinExisting());
    EXPECT_NE(OpenPageOf<MenuSystem::PreferencesMenu>(), nullptr);
}

}  // namespace
