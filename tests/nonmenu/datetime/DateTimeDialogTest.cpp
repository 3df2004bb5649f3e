// The date-and-time dialog and its two editors: the automatic-update boxes,
// the month lengths and leap years of the date editor, the 12-hour clock of
// the time editor, and what reaches the set's clock when an editor closes.

#include "tests/nonmenu/system/NonMenuTestSupport.h"

#include "core/structures/LocalTime.h"
#include "facade/ruziriv/Settings.h"
#include "kit/runtime/ClassRegistry.h"
#include "nonmenu/datetime/DateSettingDialog.h"
#include "nonmenu/datetime/DateTimeDialog.h"
#include "nonmenu/datetime/TimeSettingDialog.h"
#include "tests/kit/graphics/GraphicsTestSupport.h"

namespace {

using namespace NonMenuTest;
using namespace ::Core;
using NonMenuSystem::DateSettingDialog;
using NonMenuSystem::DateTimeDialog;
using NonMenuSystem::TimeSettingDialog;

// Dates are kept here the way people write them: the full year and months from 1. LocalTime counts
// years from 1900 and months from 0, so January 31, 2012 becomes Year 112, Month 0, Day 31.
// SetClock and ReadClock convert between the two. The tests fill this struct by position, so the
// order of its fields matters.
struct Calendar {
    int Year;
    int Month;  // 1 to 12
    int Day;
    int Hour;
    int Minute;
};

class DateTimeDialogTest : public NonMenuFixture {
protected:
    void TearDown() override
    {
        // The fixture object outlives TearDown, so the pin has to be dropped by hand to let go of
        // the dialog before the base fixture cleans up.
        dialog = Kit::Pin<DateTimeDialog>();
        NonMenuFixture::TearDown();
    }
    RuziRiv::Wrapper& Settings() { return MainApp::Settings(); }
    void SetClock(const Calendar& clock)
    {
        // The new time object is held by nothing but a raw pointer, so it is created, filled and
        // handed over within a single turn.
        KitTest::RunTurn([&] {
            auto* time = Kit::New<Structures::LocalTime>();
            time->Year = clock.Year - 1900;
            time->Month = clock.Month - 1;
            time->Day = clock.Day;
            time->Hour = clock.Hour;
            time->Minute = clock.Minute;
            Settings().SetCurrentTime(time);
        });
    }
    Calendar ReadClock()
    {
        // The fields are copied out inside the turn, so the LocalTime pointer is not used after
        // the turn has ended.
        Calendar clock {};
        KitTest::RunTurn([&] {
            Structures::LocalTime* time = Settings().GetCurrentTime();
            clock = {time->Year + 1900, time->Month + 1, time->Day, time->Hour, time->Minute};
        });
        return clock;
    }
    // Opens the dialog from the menus with the set's status and clock.
    DateTimeDialog* OpenDialog(int32_t status)
    {
        // The status is written before the dialog is created, so the boxes show what the dialog
        // picked up while opening and not a later change.
        KitTest::RunTurn([&] { Settings().SetAutoTimeUpdate(status); });
        // The value box marks the dialog as opened from the menus. The time-out case further down
        // depends on that origin: it expects an editor to close after one minute.
        auto* state = Kit::New<SubSystem::State>(Kit::FindClass("NonMenuSystem::DateTimeDialog"),
                                                 Kit::New<RuziRiv::UserRefInt>(0, Constants::MSG_FROM_MENUSYSTEM));
        dialog = Kit::Cast<DateTimeDialog>(ChangeState(state).Get());
        return dialog.Get();
    }
    // From the check box, up to the date button (and right to the time
    // button), then OK.
    void OpenEditor(bool time)
    {
        // This path needs the focus on the channel box and enabled buttons, so it has to follow
        // OpenDialog(0) directly. With an automatic source set, Up would leave the focus on the
        // channel box, and OK would toggle that box instead of opening an editor.
        Dispatch(Key(KEY_UP));
        if (time)
            Dispatch(Key(KEY_RIGHT));
        Dispatch(Key(KEY_OK));
    }
    template <class Editor>
    Editor* Open()
    {
        // Takes whatever form has the focus now, so it belongs right after OpenEditor. The tests
        // check the result for null before they use it.
        return Kit::Cast<Editor>(NonMenu()->OnGetFocus());
    }
    Core::View* Focus() { return dialog->OnGetFocus(); }
    // The count covers the whole call log, so a test that compares it clears the log first, once
    // its own setup is done.
    size_t ClockWrites() { return Sim::TestMode::CallCount("VELK_SetLocalTime"); }

    Kit::Pin<DateTimeDialog> dialog;
};

TEST_F(DateTimeDialogTest, TheStatusTicksTheBoxesAndAnAutomaticSourceDisablesTheButtons)
{
    struct Case {
        // Status 1 stands for the channel, 2 for the network and 3 for both. The value 7 contains
        // both of those bits and still ticks neither box, so the expected result is not a plain
        // bit test.
        int32_t Status;
        bool Channel;
        bool Network;
        bool Disabled;
    };
    const Case cases[] = {
        {0, false, false, false}, {1, true, false, true},  {2, false, true, true},
        {3, true, true, true},    {7, false, false, true},  // unknown: the boxes stay, the buttons are disabled
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Status);
        ASSERT_NE(OpenDialog(c.Status), nullptr);
        EXPECT_EQ(dialog->ChannelBox->OnGetIsChecked(), c.Channel);
        EXPECT_EQ(dialog->NetworkBox->OnGetIsChecked(), c.Network);
        EXPECT_EQ(dialog->DateButton->OnGetIsDisabled(), c.Disabled);
        EXPECT_EQ(dialog->TimeButton->OnGetIsDisabled(), c.Disabled);
        EXPECT_EQ(Focus(), dialog->ChannelBox.Get());
        // Up from the channel box reaches the date button only while enabled.
        Dispatch(Key(KEY_UP));
        // The casts give both branches of the conditional one common type, the same pointer type
        // that Focus() returns.
        EXPECT_EQ(Focus(), c.Disabled ? static_cast<Core::View*>(dialog->ChannelBox.Get())
                                      : static_cast<Core::View*>(dialog->DateButton.Get()));
        CloseAll();
    }
}

TEST_F(DateTimeDialogTest, TheBoxesWriteTheStatusAtOnce)
{
    // Status 2 starts with just the network box ticked, so the first OK unticks it and brings the
    // status to 0. The dialog is still open when the status is read back, which shows that the
    // write does not wait for closing.
    OpenDialog(2);
    Dispatch(Key(KEY_DOWN));
    ASSERT_EQ(Focus(), dialog->NetworkBox.Get());
    Dispatch(Key(KEY_OK));
    EXPECT_EQ(Settings().GetAutoTimeUpdate(), 0);
    EXPECT_FALSE(dialog->NetworkBox->OnGetIsChecked());
    EXPECT_FALSE(dialog->DateButton->OnGetIsDisabled());
    // From the network box the first Up reaches the channel box. The second reaches the date
    // button, which can take the focus again now that no automatic source is left.
    Dispatch(Key(KEY_UP));
    Dispatch(Key(KEY_UP));
    EXPECT_EQ(Focus(), dialog->DateButton.Get());

    struct Step {
        int Down;  // 0: the channel box, 1: the network box
        int32_t Status;
    };
    // The status carries over from step to step, starting at 0: ticking the channel box gives 1,
    // adding the network box gives 3, and unticking the channel box leaves 2. At least one box
    // stays ticked after each step, so the date button is expected to be disabled throughout.
    const Step steps[] = {{0, 1}, {1, 3}, {0, 2}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Status);
        Dispatch(Key(KEY_DOWN));
        // The Down above leads from the date button to the channel box in the first step and on to
        // the network box in the second, where a further Down must not move the focus away. The
        // third step begins on the network box, so Up is needed to get back to the channel box.
        if (step.Down)
            Dispatch(Key(KEY_DOWN));
        else if (Focus() == dialog->NetworkBox.Get())
            Dispatch(Key(KEY_UP));
        Dispatch(Key(KEY_OK));
        EXPECT_EQ(Settings().GetAutoTimeUpdate(), step.Status);
        EXPECT_TRUE(dialog->DateButton->OnGetIsDisabled());
    }
}

TEST_F(DateTimeDialogTest, TheDateEditorFitsTheDayToTheMonthAndYear)
{
    // January 31 is chosen because the following month is shorter, so a single press on the month
    // already forces the day to change.
    SetClock({2012, 1, 31, 10, 0});
    OpenDialog(0);
    EXPECT_EQ(dialog->DateButton->OnGetText(), Kit::String("Jan 31, 2012"));
    OpenEditor(false);
    // Pinned because the editor is asked whether it is open after it has closed.
    Kit::Pin<DateSettingDialog> editor = Open<DateSettingDialog>();
    ASSERT_NE(editor.Get(), nullptr);
    EXPECT_EQ(editor->OnGetLayer(), Layers::LAYER_H);
    EXPECT_TRUE(dialog->IsOpen()) << "the dialog stays open under its editor";
    // The editor counts months from 0, unlike Calendar, while its day and year are the numbers
    // shown to the user.
    EXPECT_EQ(editor->OnGetMonthVal(), 0);
    EXPECT_EQ(editor->OnGetDateVal(), 31);
    EXPECT_EQ(editor->OnGetYearVal(), 2012);

    ::Button::ButtonClass* spinners[] = {editor->MonthSpinner.Get(), editor->DaySpinner.Get(),
                                         editor->YearSpinner.Get()};
    struct Step {
        int Spinner;  // 0 month, 1 day, 2 year
        int Key;
        const char* Shown;
    };
    // Each step goes on from the one before. February 2012 cuts day 31 to 29, and 2013 cuts it to
    // 28. A cut day does not grow back when a longer month returns, so January ends on 28 and not
    // on 31.
    const Step steps[] = {
        {0, KEY_UP, "Feb 29, 2012"},
        {2, KEY_UP, "Feb 28, 2013"},
        {2, KEY_DOWN, "Feb 28, 2012"},  // back in the leap year the day stays
        {0, KEY_DOWN, "Jan 28, 2012"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Shown);
        // Presses Right until the wanted spinner has the focus. The limit of three presses ends
        // the loop even if the focus never gets there, and the assertion after it then reports the
        // failure.
        for (int n = 0; n < 3 && editor->OnGetFocus() != spinners[step.Spinner]; ++n)
            Dispatch(Key(KEY_RIGHT));
        ASSERT_EQ(editor->OnGetFocus(), spinners[step.Spinner]);
        Dispatch(Key(step.Key));
        // The button in the dialog below follows the editor key by key, before the editor is
        // closed.
        EXPECT_EQ(dialog->DateButton->OnGetText(), Kit::String(step.Shown));
    }
    Dispatch(Key(KEY_OK));
    EXPECT_FALSE(editor->IsOpen());
    const Calendar clock = ReadClock();
    EXPECT_EQ(clock.Year, 2012);
    EXPECT_EQ(clock.Month, 1);
    EXPECT_EQ(clock.Day, 28);
}

TEST_F(DateTimeDialogTest, TheDateEditorOpensOnTheDayOfTheClockEvenALeapDay)
{
    struct Case {
        Calendar Start;
        int Day;
        int Maximum;
    };
    // Each start date is the last day of its month, so the expected day equals the spinner's
    // maximum. A limit taken from a shorter month would show up as a smaller day.
    const Case cases[] = {
        {{2012, 2, 29, 8, 0}, 29, 29},
        {{2013, 2, 28, 8, 0}, 28, 28},
        {{2012, 4, 30, 8, 0}, 30, 30},
        {{2016, 2, 29, 8, 0}, 29, 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Start.Year);
        SetClock(c.Start);
        OpenDialog(0);
        OpenEditor(false);
        Kit::Pin<DateSettingDialog> editor = Open<DateSettingDialog>();
        ASSERT_NE(editor.Get(), nullptr);
        EXPECT_EQ(editor->OnGetDateVal(), c.Day);
        EXPECT_EQ(editor->DaySpinner->OnGetMaximum(), c.Maximum);
        CloseAll();
    }
}

TEST_F(DateTimeDialogTest, TheYearWrapsBetween2010And2030)
{
    struct Case {
        int Year;
        int Key;
        int Shown;
    };
    const Case cases[] = {{2030, KEY_UP, 2010}, {2010, KEY_DOWN, 2030}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Year);
        // June 15 exists in both years, so cutting the day to the month plays no part in this
        // test.
        SetClock({c.Year, 6, 15, 8, 0});
        OpenDialog(0);
        OpenEditor(false);
        Kit::Pin<DateSettingDialog> editor = Open<DateSettingDialog>();
        ASSERT_NE(editor.Get(), nullptr);
        Dispatch(Key(KEY_LEFT));  // wraps from the month to the year
        Dispatch(Key(c.Key));
        EXPECT_EQ(editor->OnGetYearVal(), c.Shown);
        CloseAll();
    }
}

// The editor hands over its AM/PM text in the menu language; the clock is
// the same in every language.
TEST_F(DateTimeDialogTest, TheTimeEditorWritesThe24HourClock)
{
    struct Case {
        int Language;
        Calendar Start;
        std::initializer_list<int> Keys;
        const char* Shown;
        int Hour;
        int Minute;
    };
    // The hour wraps from 11 to 12 without touching AM/PM: 11:05 AM becomes 12:05 AM, which is
    // hour 0. From 12:05 PM the next hour is 01:05 PM, stored as 13. In the fourth case, 0:59 is
    // 12:59 AM; Left wraps from the hour to the AM/PM field, and Up turns it to PM, giving hour
    // 12. The French and Spanish cases repeat two of these with lower-case markers and must store
    // the same hours.
    const Case cases[] = {
        {Kit::LanguageEnglish, {2012, 3, 1, 11, 5}, {KEY_UP}, "12:05 AM", 0, 5},
        {Kit::LanguageEnglish, {2012, 3, 1, 12, 5}, {KEY_RIGHT, KEY_UP}, "12:06 PM", 12, 6},
        {Kit::LanguageEnglish, {2012, 3, 1, 12, 5}, {KEY_UP}, "01:05 PM", 13, 5},
        {Kit::LanguageEnglish, {2012, 3, 1, 0, 59}, {KEY_LEFT, KEY_UP}, "12:59 PM", 12, 59},
        {Kit::LanguageFrench, {2012, 3, 1, 11, 5}, {KEY_UP}, "12:05 am", 0, 5},
        {Kit::LanguageSpanish, {2012, 3, 1, 12, 5}, {KEY_UP}, "01:05 pm", 13, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Shown);
        // Set before the dialog opens, so the dialog and its editor build their texts in this
        // language.
        Kit::SetLanguage(c.Language);
        SetClock(c.Start);
        OpenDialog(0);
        OpenEditor(true);
        Kit::Pin<TimeSettingDialog> editor = Open<TimeSettingDialog>();
        ASSERT_NE(editor.Get(), nullptr);
        for (int code : c.Keys)
            Dispatch(Key(code));
        EXPECT_EQ(dialog->TimeButton->OnGetText(), Kit::String(c.Shown));
        // Back is no cancel here: it closes the editor and the changed time is still written, as
        // the clock read below confirms.
        Dispatch(Key(KEY_BACK));
        EXPECT_FALSE(editor->IsOpen());
        EXPECT_TRUE(dialog->IsOpen());
        const Calendar clock = ReadClock();
        EXPECT_EQ(clock.Hour, c.Hour);
        EXPECT_EQ(clock.Minute, c.Minute);
        CloseAll();
    }
    // The last case leaves Spanish set, so English is put back for tests that compare English
    // texts.
    Kit::SetLanguage(Kit::LanguageEnglish);
}

TEST_F(DateTimeDialogTest, AnEditorWritesTheClockOnlyAfterAChangeHoweverItCloses)
{
    struct Case {
        const char* Name;
        bool Change;
        int Closing;  // a key, or 0 for the editor's time-out
        size_t Writes;
    };
    const Case cases[] = {
        {"back after a change", true, KEY_BACK, 1},
        {"time-out after a change", true, 0, 1},
        {"back without a change", false, KEY_BACK, 0},
        {"OK without a change", false, KEY_OK, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetClock({2012, 5, 10, 9, 30});
        OpenDialog(0);
        OpenEditor(true);
        Kit::Pin<TimeSettingDialog> editor = Open<TimeSettingDialog>();
        ASSERT_NE(editor.Get(), nullptr);
        if (c.Change)
            Dispatch(Key(KEY_DOWN));  // 8:30
        // Cleared after the setup and the key press, so the count covers just what happens on
        // closing. An expected 1 therefore means that the write comes with the close and happens
        // once.
        Sim::TestMode::ClearCallLog();
        if (c.Closing)
            Dispatch(Key(c.Closing));
        else
            Advance(60000);  // opened from the menus: a minute
        EXPECT_FALSE(editor->IsOpen());
        EXPECT_EQ(ClockWrites(), c.Writes);
        if (c.Change) {
            EXPECT_EQ(ReadClock().Hour, 8);
        }
        CloseAll();
    }
}

TEST_F(DateTimeDialogTest, AnEditorStartsFromTheClockAsItIsWhenItOpens)
{
    SetClock({2012, 5, 10, 9, 30});
    OpenDialog(0);
    // The clock moves on while the dialog stays open.
    SetClock({2012, 5, 10, 9, 47});
    OpenEditor(true);
    Kit::Pin<TimeSettingDialog> editor = Open<TimeSettingDialog>();
    ASSERT_NE(editor.Get(), nullptr);
    EXPECT_EQ(editor->OnGetMinVal(), 47);
    EXPECT_EQ(dialog->TimeButton->OnGetText(), Kit::String("09:47AM"));
}

}  // namespace
