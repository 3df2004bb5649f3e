// The yes/no questions and the one-button notice: what each type asks, which
// button has the focus, where the answers lead, and the keys they take.

#include "tests/nonmenu/system/NonMenuTestSupport.h"

#include "core/agent/MessageAgent.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "facade/ruziriv/Settings.h"
#include "nonmenu/system/ConfirmMultiOptionDialog.h"
#include "nonmenu/system/ConfirmOneOptionDialog.h"
#include "nonmenu/system/HelpBar.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "tests/kit/graphics/GraphicsTestSupport.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace NonMenuTest;
using namespace Core;
using NonMenuSystem::ConfirmMultiOptionDialog;
using NonMenuSystem::Form;

class ConfirmDialogTest : public NonMenuFixture {
protected:
    void SetUp() override
    {
        GraphicsTest::UiFont();
        NonMenuFixture::SetUp();
        // Replaces the real forms with stubs, which record their opening in OpenedForms. Each form
        // has its own stub number, so a test can tell which one was opened: Stub<1> for the
        // checking message, Stub<4> for the updating dialog.
        NonMenuSystem::SetFormClass(Form::CheckingMessage, &Stub<1>::ClassOf());
        NonMenuSystem::SetFormClass(Form::ThreeDDisplayMode, &Stub<2>::ClassOf());
        NonMenuSystem::SetFormClass(Form::EnterPinDialog, &Stub<3>::ClassOf());
        NonMenuSystem::SetFormClass(Form::UpdatingDialog, &Stub<4>::ClassOf());
    }
    // Opens a question of that type, as the opener does: with its origin and
    // the screen to come back to.
    Kit::Pin<ConfirmMultiOptionDialog> Ask(int32_t type, int32_t origin = Constants::MSG_FROM_NONMENUSYSTEM,
                                           const Kit::Class* previous = nullptr)
    {
        auto* state = Kit::New<SubSystem::State>(&ConfirmMultiOptionDialog::ClassOf(),
                                                 Kit::New<RuziRiv::UserRefInt>(type, origin));
        // Set before ChangeState, since the dialog takes it over while opening: a reset asked from
        // the quick menu has this screen as its next state at once.
        state->PrevState = previous;
        Kit::Pin<ConfirmMultiOptionDialog> dialog = Kit::Cast<ConfirmMultiOptionDialog>(ChangeState(state).Get());
        return dialog;
    }
    // Hands the key directly to the dialog, without going through the application's focus. The
    // result is the handler that took the key; null means the dialog let it pass.
    Kit::XObject* Press(ConfirmMultiOptionDialog* dialog, int code)
    {
        Kit::XObject* handler = nullptr;
        Kit::Pin<Events::VELK_EVENT_KEY> key = Key(code);
        KitTest::RunTurn([&] { handler = dialog->HandleEvent(key.Get()); });
        return handler;
    }
    void Answer(ConfirmMultiOptionDialog* dialog, bool yes)
    {
        // Activates the button whichever one has the focus, so a test of the answers does not
        // depend on the focus a type starts with.
        KitTest::RunTurn([&] { dialog->DoActivate(yes ? dialog->YesButton.Get() : dialog->NoButton.Get()); });
    }
    static std::string Utf8(const Kit::String& text) { return text.ToUtf8(); }
};

TEST_F(ConfirmDialogTest, EachTypeAsksItsQuestion)
{
    // Has to be set before the dialogs are made, because the 3D question builds it into its text
    // as "90 minutes".
    MainApp::Settings().Accumulated3DTime = 90;
    struct Case {
        int32_t Type;
        int32_t Origin;
        std::string Caption;
        std::string Warning;
        std::string Yes;
        bool FocusOnYes;
        int32_t Layer;
        int32_t TimeOut;
        bool Shortcut;
    };
    const int32_t menu = Constants::MSG_FROM_MENUSYSTEM;
    const int32_t nonMenu = Constants::MSG_FROM_NONMENUSYSTEM;
    const std::string reset = "Are you sure you want to reset to default settings?";
    // A type without a text of its own, such as 99, falls back to the general reset question. The
    // origin changes the time-out: type 17 gets 60 s from a menu and 15 s otherwise. Some types
    // differ regardless, as 63 with 60 s and 65 with 30 s do from a non-menu origin. The resets
    // and deletions start on No, so a hasty OK loses nothing. The texts are compared exactly,
    // double spaces included.
    const Case cases[] = {
        {17, menu, "Reset", reset, "OK", false, 0x20, 60000, true},
        {17, nonMenu, "Reset", reset, "OK", false, 0x20, 15000, true},
        {1, nonMenu, "Reset", reset, "OK", false, 0x20, 15000, true},
        {99, nonMenu, "Reset", reset, "OK", false, 0x20, 15000, true},
        {34, menu, "Delete PIN", "Are you sure you want to delete your PIN?", "OK", false, 0x20, 60000, false},
        {4, menu, "", "The 3D viewing time, 90 minutes has elapsed.\nDo you wish to continue viewing?\n", "OK", false,
         0x20, 60000, false},
        {57, nonMenu, "Start Timeshift", "Are you sure to start timeshift?", "Yes", true, 0x20, 15000, false},
        {59, nonMenu, "Delete File", "Are you sure to delete this movie?", "Yes", false, 0x20, 15000, false},
        {61, nonMenu, "Delete Recorded Show", "Are you sure to delete this show?", "Yes", false, 0x80, 15000, false},
        {63, nonMenu, "Power Down By Timer Expired", "", "Yes", true, 0x20, 60000, false},
        {64, nonMenu, "Timer Record Warning",
         "The channel  of the tuner 1 will start recording in 15 seconds, are you sure to start this recording? If "
         "select No button, this recording will be cancelled.",
         "Yes", true, 0x20, 15000, false},
        {65, nonMenu, "Record Sleep Warning", "", "Yes", true, 0x20, 30000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.Type) + (c.Origin == menu ? " from a menu" : ""));
        CloseAll();
        Kit::Pin<ConfirmMultiOptionDialog> dialog = Ask(c.Type, c.Origin);
        ASSERT_TRUE(dialog && dialog->IsOpen());
        EXPECT_EQ(Utf8(dialog->Caption), c.Caption);
        // An empty Warning in the table means that the text is not checked, not that it must be
        // empty. Types 63 and 65 use this.
        if (!c.Warning.empty()) {
            EXPECT_EQ(Utf8(dialog->WarningInfo), c.Warning);
        }
        EXPECT_EQ(Utf8(dialog->YesButton->OnGetText()), c.Yes);
        // The cast gives both branches of the conditional a common type; a pin on one side and a
        // plain pointer on the other would not do.
        EXPECT_EQ(dialog->OnGetFocus(),
                  c.FocusOnYes ? static_cast<Core::View*>(dialog->YesButton) : dialog->NoButton.Get());
        EXPECT_EQ(dialog->OnGetLayer(), c.Layer);
        EXPECT_EQ(dialog->OnGetTimeOutValue(), c.TimeOut);
        EXPECT_EQ(dialog->IsShortcut, c.Shortcut);
        EXPECT_EQ(dialog->OnGetSize().X, 530);
    }
}

TEST_F(ConfirmDialogTest, LeftAndRightMoveBetweenTheButtonsAndWrap)
{
    Kit::Pin<ConfirmMultiOptionDialog> dialog = Ask(NonMenuSystem::ConfirmTypeStartTimeshift);
    ASSERT_EQ(dialog->OnGetFocus(), dialog->YesButton.Get());
    // Yes is on the left and has the focus first, so the first Left wraps round to No and the next
    // Right wraps back to Yes. The last two steps are the plain moves between neighbours.
    const std::pair<int, RuziRiv::Button*> steps[] = {{KEY_LEFT, dialog->NoButton},
                                                      {KEY_RIGHT, dialog->YesButton},
                                                      {KEY_RIGHT, dialog->NoButton},
                                                      {KEY_LEFT, dialog->YesButton}};
    for (const auto& [code, focused] : steps) {
        EXPECT_NE(Press(dialog.Get(), code), nullptr);
        EXPECT_EQ(dialog->OnGetFocus(), focused);
    }
    EXPECT_LT(dialog->YesButton->OnGetBounds().Left, dialog->NoButton->OnGetBounds().Left) << "Yes is on the left";
}

TEST_F(ConfirmDialogTest, TheUpdateQuestionsWaitForAnAnswerAndThe3DQuestionOnlyLetsEscapeThrough)
{
    for (int32_t type : {NonMenuSystem::ConfirmTypeUpdateStart, NonMenuSystem::ConfirmTypeUpdateCheck}) {
        SCOPED_TRACE("type " + std::to_string(type));
        CloseAll();
        Kit::Pin<ConfirmMultiOptionDialog> dialog = Ask(type);
        // A non-null handler shows that the question takes the key, and IsOpen that it does
        // nothing with it. A key let through could reach something behind the dialog that would
        // close it.
        for (int code : {KEY_ESCAPE, KEY_EXIT, KEY_BACK, KEY_5}) {
            EXPECT_NE(Press(dialog.Get(), code), nullptr);
            EXPECT_TRUE(dialog->IsOpen());
        }
        // Two minutes is twice the longest time-out in the table of types above.
        Advance(120000);
        EXPECT_TRUE(dialog->IsOpen()) << "no time-out";
    }

    CloseAll();
    Kit::Pin<ConfirmMultiOptionDialog> threeD =
        Ask(NonMenuSystem::ConfirmType3DTimerExpire, Constants::MSG_FROM_MENUSYSTEM);
    // These keys are swallowed as well, the menu key included, so the 3D question cannot be left
    // by opening a menu over it. Exit is the one tried here that closes it.
    for (int code : {KEY_BACK, KEY_5, KEY_MENU}) {
        EXPECT_NE(Press(threeD.Get(), code), nullptr);
        EXPECT_TRUE(threeD->IsOpen());
    }
    Press(threeD.Get(), KEY_EXIT);
    EXPECT_FALSE(threeD->IsOpen());
}

TEST_F(ConfirmDialogTest, FromAMenuBothAnswersHandTheScreenBackToTheMenu)
{
    Kit::Pin<MenuListener> menus = Kit::New<MenuListener>();
    // The listener hears the messages sent to the menus. It also stands in as the menu form, so
    // that handing the screen back finds a menu there.
    MainApp::MessageAgent.Get()->Register(menus.Get());
    NonMenuSystem::SetFormClass(Form::MenuSystem, &MenuListener::ClassOf());
    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        // Cleared for each answer, so that the comparison sees what this answer alone has sent.
        menus->Heard.clear();
        OpenedForms.clear();
        // A previous screen is given on purpose. With a menu as the origin it must not be
        // reopened, whereas the same question from the quick menu does reopen it.
        Kit::Pin<ConfirmMultiOptionDialog> dialog =
            Ask(NonMenuSystem::ConfirmTypeResetAllPictureSettings, Constants::MSG_FROM_MENUSYSTEM, &Stub<5>::ClassOf());
        Answer(dialog.Get(), yes);
        EXPECT_FALSE(dialog->IsOpen());
        EXPECT_EQ(menus->Heard, (std::vector<int32_t> {1, 3}));
        EXPECT_TRUE(OpenedForms.empty()) << "nothing else opens";
    }
    // The agent belongs to the application and not to this test, so the listener has to be taken
    // off it before its pin goes away.
    MainApp::MessageAgent.Get()->UnRegister(menus.Get());
}

TEST_F(ConfirmDialogTest, FromTheQuickMenuYesReopensThePageThatAsked)
{
    Kit::Pin<ConfirmMultiOptionDialog> dialog =
        Ask(NonMenuSystem::ConfirmTypeResetAllPictureSettings, Constants::MSG_FROM_QUICKMENU, &Stub<5>::ClassOf());
    EXPECT_FALSE(dialog->IsShortcut);
    EXPECT_EQ(dialog->OnGetNextState(), &Stub<5>::ClassOf()) << "a reset returns where it came from";
    Answer(dialog.Get(), true);
    EXPECT_FALSE(dialog->IsOpen());
    ASSERT_EQ(OpenedForms.size(), 1u);
    // The page comes back as the class passed in as previous, with value 0 and the quick menu
    // still as its origin, so it opens as it did the first time.
    EXPECT_EQ(OpenedForms[0].Class, &Stub<5>::ClassOf());
    EXPECT_EQ(OpenedForms[0].Value, 0);
    EXPECT_EQ(OpenedForms[0].Origin, Constants::MSG_FROM_QUICKMENU);
}

TEST_F(ConfirmDialogTest, TheUpdateQuestionsChainToTheNextStep)
{
    struct Case {
        int32_t Type;
        const Kit::Class* Next;
        int32_t Value;
    };
    const Case cases[] = {
        {NonMenuSystem::ConfirmTypeUpdateExist, &Stub<1>::ClassOf(), 0},
        {NonMenuSystem::ConfirmTypeUpdateStart, &Stub<4>::ClassOf(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.Type));
        CloseAll();
        // Emptied after CloseAll and before the answer, so that the size of 1 below stands for the
        // step that Yes opened.
        OpenedForms.clear();
        Kit::Pin<ConfirmMultiOptionDialog> dialog = Ask(c.Type, Constants::MSG_FROM_MENUSYSTEM);
        Answer(dialog.Get(), true);
        ASSERT_EQ(OpenedForms.size(), 1u);
        EXPECT_EQ(OpenedForms[0].Class, c.Next);
        EXPECT_EQ(OpenedForms[0].Value, c.Value);
    }

    // Type 50 asks the last question next: type 6.
    CloseAll();
    Kit::Pin<ConfirmMultiOptionDialog> check = Ask(NonMenuSystem::ConfirmTypeUpdateCheck);
    Answer(check.Get(), true);
    // Both questions are of the same class and window id, so the search could return the old one.
    // The pin on check keeps that object alive, which makes comparing the addresses below
    // meaningful.
    auto* last = Kit::Cast<ConfirmMultiOptionDialog>(Find(WinIDs::WIN_ID_ConfirmMultiOptionsDialog));
    ASSERT_NE(last, nullptr);
    EXPECT_NE(last, check.Get());
    EXPECT_EQ(last->ConfirmType, NonMenuSystem::ConfirmTypeUpdateStart);
    // The new question was opened from another question, so its previous state is its own class.
    EXPECT_EQ(last->OnGetPrevState(), &ConfirmMultiOptionDialog::ClassOf());
}

TEST_F(ConfirmDialogTest, ResetTVDoesNotCloseOnYesAndTheAnswersStopTheStandbyTimer)
{
    // The timer is switched on by hand, so that finding it off after the answer shows that No
    // stopped it.
    KitTest::RunTurn([&] { NonMenu()->StandbyTimer->OnSetEnabled(true); });
    Kit::Pin<ConfirmMultiOptionDialog> standby = Ask(NonMenuSystem::ConfirmTypeTimerStandby);
    Answer(standby.Get(), false);
    EXPECT_FALSE(standby->IsOpen());
    EXPECT_FALSE(NonMenu()->StandbyTimer->OnGetEnabled());

    // Yes does not step on: the power state machine takes the factory reset
    // and clears the UI.
    CloseAll();
    Kit::Pin<ConfirmMultiOptionDialog> reset = Ask(NonMenuSystem::ConfirmTypeResetAll, Constants::MSG_FROM_MENUSYSTEM);
    Answer(reset.Get(), true);
    // The dialog does end up closed, but through the clearing of the UI that the factory reset
    // brings, which the trace below confirms was received.
    EXPECT_FALSE(reset->IsOpen());
    EXPECT_TRUE(Traced("Active App receive the factory reset Event"));
}

TEST_F(ConfirmDialogTest, ALongerQuestionGrowsTheDialogAndAShorterOneDoesNotShrinkIt)
{
    // Created without being opened, so the height is the one it was built with and no question
    // type has filled in a text yet.
    Kit::Pin<ConfirmMultiOptionDialog> dialog = Kit::New<ConfirmMultiOptionDialog>();
    const int32_t built = dialog->OnGetSize().Y;
    const Kit::String longQuestion =
        "A question long enough to take several lines of the dialog, so that the dialog has to grow to show it, "
        "with its buttons still below the last line of the question and nothing cut off at the bottom, "
        "however many lines the question takes in the dialog's font.";
    KitTest::RunTurn([&] { dialog->OnSetWarningInfo(longQuestion); });
    const int32_t grown = dialog->OnGetSize().Y;
    EXPECT_GT(grown, built);
    // The height follows from the text: the question's own height plus a fixed 110. A question 200
    // high would make the dialog 310 high.
    EXPECT_EQ(grown, dialog->Warning->OnGetBounds().Height() + 80 + 30);
    KitTest::RunTurn([&] { dialog->OnSetWarningInfo("Short?"); });
    // A shorter text keeps the height reached before, so the formula above holds only when the
    // dialog has had to grow.
    EXPECT_EQ(dialog->OnGetSize().Y, grown);
    EXPECT_EQ(dialog->OnGetSize().X, 530) << "the width is kept";
    EXPECT_GE(dialog->YesButton->OnGetBounds().Top, dialog->Warning->OnGetBounds().Top);
}

TEST_F(ConfirmDialogTest, TheOneButtonNoticeShowsItsHelpAndGoesOn)
{
    // Declared outside the turn, so that the pin keeps the notice for the checks that follow.
    Kit::Pin<NonMenuSystem::ConfirmOneOptionDialog> notice;
    KitTest::RunTurn([&] {
        notice = Kit::Cast<NonMenuSystem::ConfirmOneOptionDialog>(
            NonMenu()->ChangeState(Kit::New<SubSystem::State>(&NonMenuSystem::ConfirmOneOptionDialog::ClassOf())));
        // The focus is set link by link, from the application to the non-menu system and from
        // there to the notice, because this test opens the notice without the fixture's helper for
        // questions.
        App()->OnSetFocus(NonMenu());
        NonMenu()->OnSetFocus(notice.Get());
    });
    ASSERT_TRUE(notice && notice->IsOpen());
    EXPECT_EQ(notice->OnGetSize(), (Kit::Point {420, 230}));
    // Centred across the 420 wide notice: 120 is left free on each side of a button 180 wide, and
    // its bottom at 210 stays inside the height of 230.
    EXPECT_EQ(notice->OkButton->OnGetBounds(), (Kit::Rect {120, 183, 300, 210}));
    auto* help = Kit::Cast<NonMenuSystem::HelpBar>(Find(WinIDs::WIN_ID_HelpBar));
    ASSERT_NE(help, nullptr);
    // Compared as a whole, so a further button in the help bar would fail the test as much as a
    // missing one. The two names below belong to these two bits.
    EXPECT_EQ(help->HelpButtonMask, static_cast<uint32_t>(NonMenuSystem::HelpOk | NonMenuSystem::HelpReturn));
    EXPECT_EQ(Utf8(help->HelpStringList), "Enter,Back");

    // Set while the notice is already open, so the next screen has to be looked up when OK is
    // pressed and not when the notice opens.
    notice->OnSetNextState(&Stub<6>::ClassOf());
    OpenedForms.clear();
    Kit::Pin<Events::VELK_EVENT_KEY> ok = Key(KEY_OK);
    // The key goes to the button itself, which must then both close the notice and open the next
    // screen, exactly once.
    KitTest::RunTurn([&] { notice->OkButton->HandleEvent(ok.Get()); });
    EXPECT_FALSE(notice->IsOpen());
    ASSERT_EQ(OpenedForms.size(), 1u);
    EXPECT_EQ(OpenedForms[0].Class, &Stub<6>::ClassOf());
}

}  // namespace
