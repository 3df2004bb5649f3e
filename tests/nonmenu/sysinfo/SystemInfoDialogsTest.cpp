// The support page with its hidden service code, the system-information
// list dialog and the software licence page: where each returns to, the
// service code kept as a setting, and the licence file read at every opening
// and cut at its limit.

#include "facade/ruziriv/Settings.h"
#include "tests/nonmenu/system/NonMenuTestSupport.h"

#include "core/agent/MessageAgent.h"
#include "core/persistent/PersistentData.h"
#include "kit/system/Paths.h"
#include "kit/views/TextFit.h"
#include "nonmenu/sysinfo/SoftwareLicencesDialog.h"
#include "nonmenu/sysinfo/SystemInfoDialog.h"
#include "nonmenu/sysinfo/ZornSystemInfoDialog.h"
#include "nonmenu/system/HelpBar.h"
#include "tests/kit/graphics/GraphicsTestSupport.h"

#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace NonMenuTest;
using namespace Core;
using NonMenuSystem::Form;
using NonMenuSystem::SoftwareLicencesDialog;
using NonMenuSystem::SystemInfoDialog;
using NonMenuSystem::ZornSystemInfoDialog;

// Opens the support page, the system-information list and the licence page through the non-menu
// system, presses keys and checks where each one leads. A test registers a stub or listener class
// with SetFormClass before the key that should open that form, and most then find the opening
// recorded in OpenedForms with its class and origin. OpenedForms and the form registrations
// outlive one opening, so a test that opens dialogs again clears or replaces them first. Pages are
// held by Kit::Pin because the tests still ask a page IsOpen() after it has closed.
class SystemInfoDialogsTest : public NonMenuFixture {
protected:
    void SetUp() override
    {
        GraphicsTest::UiFont();
        NonMenuFixture::SetUp();
    }

    static PersistentData::PersistentData& Store() { return *MainApp::PersistentData.Get(); }

    // Opens a dialog as a menu item does: through the non-menu system, with
    // the origin tag and the screen to return to.
    template <class Dialog>
    Kit::Pin<Dialog> Open(int32_t origin = Constants::MSG_FROM_MENUSYSTEM, const Kit::Class* previous = nullptr)
    {
        // The origin travels inside the state as a boxed integer. PrevState has to be filled in
        // before ChangeState, because that call opens the dialog from this state; null means there
        // is no screen to return to.
        auto* state = Kit::New<SubSystem::State>(&Dialog::ClassOf(), Kit::New<RuziRiv::UserRefInt>(0, origin));
        state->PrevState = previous;
        Kit::Pin<Dialog> dialog = Kit::Cast<Dialog>(ChangeState(state).Get());
        KitTest::RunTurn();
        return dialog;
    }
    void Keys(std::initializer_list<int> codes)
    {
        for (int code : codes)
            Press(code);
    }
    int32_t HelpMask()
    {
        // A missing help bar answers 0, the same as a bar without buttons, so a test that cares
        // about the difference looks for the bar itself.
        auto* bar = Kit::Cast<NonMenuSystem::HelpBar>(Find(WinIDs::WIN_ID_HelpBar));
        return bar ? static_cast<int32_t>(bar->OnGetHelpButtonMask()) : 0;
    }
    // The licence file of the set's application partition; null removes it.
    static void LicenceFile(const std::string* text)
    {
        const std::string path = Kit::ResolvePath(SoftwareLicencesDialog::LicenceFile);
        // An ofstream creates a file but not its directory, so the directory is made first. The
        // removing path ignores the result of std::remove, as a file that was never there is just
        // as good.
        Kit::MakeDirectories(Kit::ResolvePath("/QAVE"));
        if (!text) {
            std::remove(path.c_str());
            return;
        }
        // The temporary stream is closed at the end of this statement, so the whole text is on
        // disk before a page opens. Binary mode keeps each line break one byte, which the expected
        // lengths count on.
        std::ofstream(path, std::ios::binary) << *text;
    }
};

TEST_F(SystemInfoDialogsTest, TheServiceCodeOpensTheServiceMenuAndClosesTheSupportPage)
{
    NonMenuSystem::SetFormClass(Form::OrvelDCRMenu, &Stub<1>::ClassOf());
    struct Case {
        const char* Name;
        const char* Stored;  // null: the settings file has no code
        std::vector<int> Digits;
        int32_t Origin;
        bool Opens;
    };
    // In the second case the default code comes one digit late. The first four digits are checked
    // and dropped together, so the fifth starts a new entry and nothing opens; a check of the last
    // four digits typed would have matched. The last case stores a code with a letter in it, and
    // the default counts again.
    const Case cases[] = {
        {"the default code", nullptr, {KEY_7, KEY_1, KEY_9, KEY_4}, Constants::MSG_FROM_MENUSYSTEM, true},
        {"checked at four digits", nullptr, {KEY_1, KEY_7, KEY_1, KEY_9, KEY_4}, Constants::MSG_FROM_MENUSYSTEM, false},
        {"from the quick menu", nullptr, {KEY_7, KEY_1, KEY_9, KEY_4}, Constants::MSG_FROM_QUICKMENU, true},
        {"a code of the settings file", "2580", {KEY_2, KEY_5, KEY_8, KEY_0}, Constants::MSG_FROM_MENUSYSTEM, true},
        {"which replaces the default", "2580", {KEY_7, KEY_1, KEY_9, KEY_4}, Constants::MSG_FROM_MENUSYSTEM, false},
        {"a damaged code: the default", "12a4", {KEY_7, KEY_1, KEY_9, KEY_4}, Constants::MSG_FROM_MENUSYSTEM, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        OpenedForms.clear();
        // The store keeps its value from one case to the next, so a case without a code has to
        // remove the key for the page to fall back on its default.
        if (c.Stored)
            EXPECT_EQ(Store().PutString(SystemInfoDialog::ServiceCodeKey, c.Stored), UDSM_OK);
        else
            Store().RemoveString(SystemInfoDialog::ServiceCodeKey);
        Kit::Pin<SystemInfoDialog> page = Open<SystemInfoDialog>(c.Origin);
        for (int digit : c.Digits)
            Press(digit);
        EXPECT_EQ(page->IsOpen(), !c.Opens);
        // This is an assertion that ends the test, because the next lines index OpenedForms[0].
        ASSERT_EQ(OpenedForms.size(), c.Opens ? 1u : 0u);
        if (c.Opens) {
            EXPECT_EQ(OpenedForms[0].Origin, c.Origin);
            Primitives::KeyRoutingForm* menu = Find(0x2000101);
            ASSERT_NE(menu, nullptr);
            EXPECT_EQ(menu->OnGetPrevState(), &SystemInfoDialog::ClassOf()) << "the service menu returns here";
        } else {
            // Five digits leave 5 % 4 = 1 in the buffer, and four wrong ones leave 0.
            EXPECT_EQ(page->CodeBuffer.Length(), static_cast<int32_t>(c.Digits.size() % 4))
                << "the buffer is emptied at four digits";
        }
        CloseAll();
    }
}

TEST_F(SystemInfoDialogsTest, TheSupportPageShowsTheModelAndReturnsOnOK)
{
    NonMenuSystem::SetFormClass(Form::SetupMenu, &Stub<2>::ClassOf());
    Kit::Pin<SystemInfoDialog> page = Open<SystemInfoDialog>(Constants::MSG_FROM_MENUSYSTEM, &Stub<2>::ClassOf());
    // The rectangle is given as left, top, right and bottom: a page 702 wide and 463 high at (130,
    // 39) ends at (832, 502).
    EXPECT_EQ(page->OnGetBounds(), (Kit::Rect {130, 39, 130 + 702, 39 + 463}));
    EXPECT_EQ(HelpMask(), SystemInfoDialog::HelpMask);
    const std::string model = page->ModelText->OnGetString().ToUtf8();
    EXPECT_EQ(model, "Model Name: " + MainApp::Settings().GetModelInfo()->ModelName.ToUtf8());
    EXPECT_EQ(page->VersionText->OnGetString().ToUtf8(),
              "Software Version: " + MainApp::Settings().GetFirmwareVersion().ToUtf8());
    Press(KEY_OK);
    EXPECT_FALSE(page->IsOpen());
    ASSERT_EQ(OpenedForms.size(), 1u);
    EXPECT_EQ(OpenedForms[0].Class, &Stub<2>::ClassOf());

    // Without a screen to return to, OK clears the screen, help bar and all.
    OpenedForms.clear();
    // The setup menu's stub is still registered here, so the empty OpenedForms below shows that
    // the page does not fall back on it when PrevState is null and the origin is the non-menu
    // system.
    page = Open<SystemInfoDialog>(Constants::MSG_FROM_NONMENUSYSTEM);
    // The bar must be seen now, or its absence after OK would prove nothing.
    ASSERT_NE(Find(WinIDs::WIN_ID_HelpBar), nullptr);
    Press(KEY_OK);
    EXPECT_FALSE(page->IsOpen());
    EXPECT_EQ(Find(WinIDs::WIN_ID_HelpBar), nullptr);
    EXPECT_TRUE(OpenedForms.empty());
}

TEST_F(SystemInfoDialogsTest, TheLicencePageReadsTheFileAtEveryOpeningUpToItsLimit)
{
    struct Case {
        const char* Name;
        bool Present;
        std::string Text;
        size_t Shown;
    };
    // The cases run in order on one path: the third overwrites the second's file, so a text kept
    // from the earlier opening would show 21 characters instead of 12. The last text is 300000
    // one-byte characters, of which 262144 (256 x 1024) are shown and 37856 dropped.
    const Case cases[] = {
        {"missing: an empty page", false, "", 0},
        {"a short text", true, "Licence one\nLine two\n", 21},
        {"read again: the new text", true, "Licence two\n", 12},
        {"a longer file is cut", true, std::string(300000, 'x'), 262144},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        LicenceFile(c.Present ? &c.Text : nullptr);
        Kit::Pin<SoftwareLicencesDialog> page = Open<SoftwareLicencesDialog>();
        EXPECT_EQ(page->Page->OnGetString().Length(), static_cast<int32_t>(c.Shown));
        EXPECT_EQ(page->Page->OnGetString().ToUtf8(), c.Text.substr(0, c.Shown));
        EXPECT_EQ(HelpMask(), SoftwareLicencesDialog::HelpMask);
        CloseAll();
    }
}

TEST_F(SystemInfoDialogsTest, ScrollingTheLicenceKeepsThePageOpenAndWholeLinesOnIt)
{
    GraphicsTest::UiFont();
    std::string text;
    for (int line = 0; line < 60; ++line)
        text += "Line " + std::to_string(line) + " of the licence, typed out\n";
    LicenceFile(&text);
    Kit::Pin<SoftwareLicencesDialog> page = Open<SoftwareLicencesDialog>(Constants::MSG_FROM_NONMENUSYSTEM);
    EXPECT_EQ(Views::CheckText(page->Page->Text).Kind, Views::ClipKind::None);
    const int32_t timeOut = page->OnGetTimeOutValue();
    // Each wait stops 1000 short of the time-out, but the three together run past it for any
    // time-out above 1500. The page can only stay open if every key starts the count again.
    for (int step = 0; step < 3; ++step) {
        Advance(timeOut - 1000);
        Press(KEY_DOWN);
        ASSERT_TRUE(page->IsOpen()) << "scroll " << step;
        EXPECT_EQ(Views::CheckText(page->Page->Text).Kind, Views::ClipKind::None) << "scroll " << step;
    }
    EXPECT_EQ(page->Page->OnGetScrollPos().Y, 3 * 22) << "one line of 22 pixels per key";
    // At the end of the text the page still ends on a whole line.
    for (int step = 0; step < 60; ++step)
        Press(KEY_DOWN);
    EXPECT_EQ(Views::CheckText(page->Page->Text).Kind, Views::ClipKind::None);
    // No key is pressed in this wait, so the time-out runs its full length and closes the page.
    Advance(timeOut + 100);
    EXPECT_FALSE(page->IsOpen());
}

TEST_F(SystemInfoDialogsTest, TheLicencePageReturnsToTheSetupMenuOnOK)
{
    for (bool withMenu : {true, false}) {
        SCOPED_TRACE(withMenu ? "the setup menu" : "no menu");
        OpenedForms.clear();
        // The registration made in the first round would still stand in the second, so null is
        // registered to take it away.
        NonMenuSystem::SetFormClass(Form::SetupMenu, withMenu ? &Stub<3>::ClassOf() : nullptr);
        Kit::Pin<SoftwareLicencesDialog> page = Open<SoftwareLicencesDialog>();
        Press(KEY_OK);
        EXPECT_FALSE(page->IsOpen());
        EXPECT_EQ(OpenedForms.size(), withMenu ? 1u : 0u);
        if (!withMenu) {
            EXPECT_EQ(Find(WinIDs::WIN_ID_HelpBar), nullptr) << "the screen is cleared";
        }
        CloseAll();
    }
}

TEST_F(SystemInfoDialogsTest, TheListDialogMovesBetweenListAndButtonAndReturnsToTheQuickMenu)
{
    NonMenuSystem::SetFormClass(Form::QuickMenu, &Stub<4>::ClassOf());
    Kit::Pin<ZornSystemInfoDialog> dialog = Open<ZornSystemInfoDialog>(Constants::MSG_FROM_QUICKMENU);
    EXPECT_EQ(dialog->OnGetFocus(), dialog->List.Get());
    EXPECT_GT(dialog->List->GetItemsNum(nullptr), 0);
    struct Step {
        int Key;
        bool OnButton;
    };
    // Focus does not wrap: LEFT on the list and RIGHT on the button leave it where it is. The
    // steps end on the button, which is where the OK below is pressed.
    const Step steps[] = {
        {KEY_LEFT, false}, {KEY_RIGHT, true}, {KEY_RIGHT, true}, {KEY_LEFT, false}, {KEY_RIGHT, true}};
    for (const Step& step : steps) {
        Press(step.Key);
        EXPECT_EQ(dialog->OnGetFocus() == dialog->OkButton.Get(), step.OnButton);
    }
    Press(KEY_OK);
    EXPECT_FALSE(dialog->IsOpen());
    ASSERT_EQ(OpenedForms.size(), 1u);
    EXPECT_EQ(OpenedForms[0].Class, &Stub<4>::ClassOf());
    EXPECT_EQ(OpenedForms[0].Origin, Constants::MSG_FROM_QUICKMENU);

    CloseAll();
    OpenedForms.clear();
    // This time focus is still on the list when BACK is pressed, and the way back to the quick
    // menu is the same.
    dialog = Open<ZornSystemInfoDialog>(Constants::MSG_FROM_QUICKMENU);
    Press(KEY_BACK);
    EXPECT_FALSE(dialog->IsOpen());
    ASSERT_EQ(OpenedForms.size(), 1u);
    EXPECT_EQ(OpenedForms[0].Class, &Stub<4>::ClassOf());
}

TEST_F(SystemInfoDialogsTest, TheListDialogOpenedFromAMenuHandsTheScreenBackToIt)
{
    Kit::Pin<MenuListener> menus = Kit::New<MenuListener>();
    MainApp::MessageAgent.Get()->Register(menus.Get());
    NonMenuSystem::SetFormClass(Form::MenuSystem, &MenuListener::ClassOf());
    Kit::Pin<ZornSystemInfoDialog> dialog = Open<ZornSystemInfoDialog>(Constants::MSG_FROM_MENUSYSTEM);
    // The dialog opens with focus on the list, so RIGHT is needed to reach the button before OK.
    Keys({KEY_RIGHT, KEY_OK});
    EXPECT_FALSE(dialog->IsOpen());
    // The whole vector is compared, so an extra message or another order fails as well.
    EXPECT_EQ(menus->Heard, (std::vector<int32_t> {1, 3}));
    // The agent is shared by the application, so the listener is taken off again. The checks above
    // are EXPECTs, which carry on after a failure and so still reach this line.
    MainApp::MessageAgent.Get()->UnRegister(menus.Get());
}

}  // namespace
