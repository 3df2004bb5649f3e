// The sleep timer dialog: its caption and width with and without a sleep
// time running, the wrap-around of its choices, what a choice sets.

#include "facade/ruziriv/Settings.h"
#include "tests/nonmenu/system/NonMenuTestSupport.h"

#include "core/subsystem/KeyRoles.h"
#include "nonmenu/system/SleepTimerDialog.h"

namespace {

using namespace NonMenuTest;
using namespace ::Core;
using NonMenuSystem::SleepTimerDialog;

// Opens the sleep timer dialog with its remote key and checks how it reflects and changes the
// sleep time held by the settings object. PressSleep opens the dialog, Choose walks the focus to a
// choice and confirms it, and the tests then read the settings or open the dialog again to see the
// result. The dialog is found under the picture size dialog's window id, so the cast in Dialog is
// what tells the two apart. FocusedText and Choose use that result unchecked and need the dialog
// to be open.
class SleepTimerDialogTest : public NonMenuFixture {
protected:
    RuziRiv::Wrapper& Settings() { return MainApp::Settings(); }
    SleepTimerDialog* Dialog() { return Kit::Cast<SleepTimerDialog>(Find(WinIDs::WIN_ID_PictureSizeDialog)); }
    // The sleep key opens the dialog.
    SleepTimerDialog* PressSleep()
    {
        Dispatch(Key(SubSystem::KeySleepTimer));
        return Dialog();
    }
    Kit::String FocusedText()
    {
        auto* button = Kit::Cast<RuziRiv::Button>(Dialog()->OnGetFocus());
        return button ? button->OnGetText() : Kit::String();
    }
    // Moves the focus to the choice of `minutes` and presses OK.
    void Choose(int32_t minutes)
    {
        // The focus wraps around, so ChoiceCount steps are enough to pass every choice from any
        // starting point. If no tag matches, the loop simply ends and OK confirms whatever has the
        // focus then.
        for (int n = 0; n < SleepTimerDialog::ChoiceCount; ++n) {
            auto* button = Kit::Cast<RuziRiv::Button>(Dialog()->OnGetFocus());
            if (button && button->OnGetTag() == minutes)
                break;
            Dispatch(Key(KEY_DOWN));
        }
        Dispatch(Key(KEY_OK));
    }
};

TEST_F(SleepTimerDialogTest, TheCaptionAndWidthSayWhetherASleepTimeRuns)
{
    struct Case {
        int32_t Remaining;
        const char* Caption;
        int32_t Width;
    };
    const Case cases[] = {
        {0, "Sleep", 292},
        {37, "Sleep: STB will turn off in 37 minutes", 450},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Remaining);
        // Has to be set before the key is pressed, so that the dialog opens with this remaining
        // time.
        Settings().RemainSleepTime = c.Remaining;
        SleepTimerDialog* dialog = PressSleep();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->CaptionText->OnGetString(), Kit::String(c.Caption));
        EXPECT_EQ(dialog->OnGetSize(), (Kit::Point {c.Width, 292}));
        EXPECT_EQ(dialog->OnGetOrigin(), (Kit::Point {60, 60}));
        // The choices stand centred under the divider, 4 pixels apart.
        const Kit::Rect first = dialog->Choices.At(0)->OnGetBounds();
        const Kit::Rect second = dialog->Choices.At(1)->OnGetBounds();
        // The buttons keep their width and only their left edge follows the dialog: it lies 79
        // pixels further right at a width of 450 than at 292.
        EXPECT_EQ(first.Left, (c.Width - SleepTimerDialog::ButtonWidth) / 2);
        EXPECT_EQ(first.Top, dialog->Divider->OnGetBounds().Bottom + 14);
        EXPECT_EQ(second.Top, first.Bottom + 4);
        CloseAll();
    }
}

TEST_F(SleepTimerDialogTest, UpAndDownWrapAroundTheChoices)
{
    PressSleep();
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(FocusedText(), Kit::String("Leave STB On"));
    Dispatch(Key(KEY_UP));
    EXPECT_EQ(FocusedText(), Kit::String("120 minutes"));
    Dispatch(Key(KEY_DOWN));
    EXPECT_EQ(FocusedText(), Kit::String("Leave STB On"));
    Dispatch(Key(KEY_DOWN));
    EXPECT_EQ(FocusedText(), Kit::String("15 minutes"));
}

TEST_F(SleepTimerDialogTest, AChoiceSetsTheSleepTimerAndClosesTheDialog)
{
    PressSleep();
    Choose(30);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(Settings().GetSleepTimer(), 30);
    // No clock time has passed since the choice, so the remaining time still equals the full 30
    // minutes.
    EXPECT_EQ(Settings().OnGetRemainSleepTime(), 30);

    // Leaving the set on cancels the sleep time: the next dialog says no
    // sleep time runs, and the set stays on.
    PressSleep();
    ASSERT_NE(Dialog(), nullptr);
    // The wide form, 450 pixels, shows that the dialog sees the sleep time as running.
    EXPECT_EQ(Dialog()->OnGetSize().X, 450);
    Choose(0);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(Settings().GetSleepTimer(), 0);
    ASSERT_NE(PressSleep(), nullptr);
    EXPECT_EQ(Dialog()->CaptionText->OnGetString(), Kit::String("Sleep"));
    // Goes just past a full minute, so that a countdown still running by the minute would have had
    // time to act.
    Advance(61000);
    EXPECT_NE(App(), nullptr) << "the set did not go to standby";
}

TEST_F(SleepTimerDialogTest, ThePictureSizeDialogReplacesIt)
{
    PressSleep();
    // Pinned before the other window opens: afterwards the shared id no longer leads to this
    // dialog, and the pin is what lets the test ask whether it closed.
    Kit::Pin<SleepTimerDialog> dialog = Dialog();
    ASSERT_NE(dialog.Get(), nullptr);
    Kit::Pin<Probe> pictureSize = Open(WinIDs::WIN_ID_PictureSizeDialog, Layers::LAYER_E, NonMenu());
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_TRUE(pictureSize->IsOpen());
}

}  // namespace
