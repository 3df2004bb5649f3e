// The record timer dialog and its duration editor: the summary under Done,
// what a save does with each middleware answer, the mended cases (a slot
// without a repeat type, a schedule entry that cannot be made), the keys
// that close it and the record source it gives back.

#include "tests/recording/lists/RecordListTestSupport.h"

#include "facade/ruziriv/Wrapper.h"
#include "kit/runtime/ClassRegistry.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "recording/dialogs/ConflictTimerDialog.h"
#include "recording/record/RecordTimerDialog.h"
#include "recording/record/TimerDurationDialog.h"
#include "recording/record/TimerRules.h"

#include <vector>

namespace {

using namespace RecordListTest;

// The tests open the dialog on a free timer, save through DoneSlot or work it with keys, and
// compare the dialog's texts, the settings and the middleware calls. A save stores the timer with
// VELK_SetTimer, then makes its schedule entry, and only then checks the timer out and starts a
// recording that is due. Several tests force one of these steps to fail and check that the later
// ones did not run. The duration editor writes each change through to the dialog and the settings
// while it is still open.
class RecordTimerDialogTest : public RecordListFixture {
protected:
    void SetUp() override
    {
        RecordListFixture::SetUp();
        // The overlap test has this dialog opened from inside a save and not through OpenForm, so
        // its class is registered beforehand.
        Kit::RegisterClass(Record::ConflictTimerDialog::ClassOf());
    }
    // Opens the dialog on the first free timer as the record options do: a
    // new timer of the current channel, starting now.
    Record::RecordTimerDialog* OpenNew()
    {
        // The free timer is picked first because the dialog and the settings calls after it work
        // on the active timer. A failed ASSERT leaves only the lambda, not OpenNew, so the callers
        // still have to check the dialog they get.
        KitTest::RunTurn([] { ASSERT_GE(Settings().GetFirstAvailableTimerId(), 0); });
        auto* dialog = OpenForm<Record::RecordTimerDialog>(Record::RecordSourceTimer);
        if (dialog)
            KitTest::RunTurn([&] {
                Settings().OnSetTimerChannel(Settings().OnGetCurrentChannel());
                dialog->ApplySourceType();
            });
        return dialog;
    }
    void PressKey(int32_t code)
    {
        Press(code);
        KitTest::RunTurn();
    }
    // Gives null when some other form has the focus, so a single check proves that the conflict
    // dialog opened and came to the front.
    static Record::ConflictTimerDialog* Conflict(NonMenuSystem::NonMenuSystem* nonMenu)
    {
        return Kit::Cast<Record::ConflictTimerDialog>(nonMenu->OnGetFocus());
    }
};

TEST_F(RecordTimerDialogTest, DoneSummarisesTheRepeatAndTheTimes)
{
    Record::RecordTimerDialog* dialog = OpenNew();
    ASSERT_NE(dialog, nullptr);
    KitTest::RunTurn([&] {
        Settings().OnSetTimerTimesType(Record::TimesTypeWeekly);
        auto* sunday = Kit::New<Structures::LocalTime>();
        // Year counts from 1900 and Month from 0, so 126, 11 and 20 mean 20 December 2026, a
        // Sunday.
        sunday->Year = 126;
        sunday->Month = 11;
        sunday->Day = 20;
        sunday->Hour = 9;
        sunday->Minute = 30;
        // As an update the dialog keeps the start and duration given here. A new timer would be
        // set to start now for an hour.
        dialog->OnSetIsUpdate(true);
        dialog->StartTime = sunday;
        dialog->Duration = 3600;
        dialog->ApplySourceType();
    });
    EXPECT_EQ(dialog->ScheduleSummary().ToUtf8(),
              "The new schedule time:   Every Sunday at 09:30AM - 10:30AM\nPress OK key to save the current schedule.");
    // Sunday is bit 0, so a weekly timer on a Sunday has the mask 1 << 0, which is 1.
    EXPECT_EQ(Settings().TimerRecord->DaysOfWeek, 1);
    EXPECT_EQ(dialog->DoneButton->OnGetText().ToUtf8(), "Update");
    // Weekly enables the date.
    EXPECT_TRUE(dialog->DateButton->OnGetEnabled());
    KitTest::RunTurn([&] {
        Settings().OnSetTimerTimesType(Record::TimesTypeEveryday);
        // The type was changed directly in the settings and not through the dialog, so the buttons
        // are refreshed by hand. An everyday timer has no single date to choose.
        dialog->RefreshGrayout();
    });
    EXPECT_FALSE(dialog->DateButton->OnGetEnabled());
}

TEST_F(RecordTimerDialogTest, ARefusedSaveShowsItsMessageAndKeepsTheDialog)
{
    struct Case {
        int32_t Result;
        int32_t Message;
    };
    const Case cases[] = {
        {41, NonMenuSystem::DirectMsgTypeInvalidTimerDuration},
        {5, NonMenuSystem::DirectMsgTypeInvalidTimerId},
        {43, NonMenuSystem::DirectMsgTypeInvalidTimerStarttime},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Result);
        CloseAll();
        Record::RecordTimerDialog* dialog = OpenNew();
        ASSERT_NE(dialog, nullptr);
        // Forced once the dialog is open, so it is the save that meets the refusal.
        Sim::TestMode::SetResult("VELK_SetTimer", c.Result, 1);
        Sim::TestMode::ClearCallLog();
        KitTest::RunTurn([&] { dialog->DoneSlot(); });
        EXPECT_EQ(MessageShown(), c.Message);
        EXPECT_TRUE(dialog->IsOpen());
        // A timer the middleware turned down must not get a schedule entry, or the schedule would
        // name a recording that has no timer.
        EXPECT_EQ(Sim::TestMode::CallCount("DB_Insert_Scheduled_Data"), 0u);
    }
}

TEST_F(RecordTimerDialogTest, AnOverlapOpensTheConflictsOverTheDialog)
{
    Record::RecordTimerDialog* dialog = OpenNew();
    ASSERT_NE(dialog, nullptr);
    // 39 is the answer for an overlap. Unlike the refusals above it leads to a list of conflicts
    // instead of a message.
    Sim::TestMode::SetResult("VELK_SetTimer", 39, 1);
    KitTest::RunTurn([&] { dialog->DoneSlot(); });
    // One more turn lets the conflict dialog open and take the focus before it is looked for.
    KitTest::RunTurn();
    Record::ConflictTimerDialog* conflict = Conflict(NonMenu());
    ASSERT_NE(conflict, nullptr);
    EXPECT_TRUE(dialog->IsOpen());
    // The conflict dialog has to know which dialog it belongs to and which timer is waiting: here
    // the default hour of 3600 seconds, set by hand.
    EXPECT_EQ(conflict->Owner.Get(), dialog);
    EXPECT_EQ(conflict->Duration, 3600);
    EXPECT_EQ(conflict->RecordSourceType, Record::RecordSourceTimer);
}

// A slot that never held a timer has no repeat type; the dialog shows
// Everyday and must store it so, with its seven days, or the timer would
// never record.
TEST_F(RecordTimerDialogTest, ANeverUsedSlotSavesAnEverydayTimerThatRecordsNow)
{
    KitTest::RunTurn([] {
        ASSERT_GE(Settings().GetFirstAvailableTimerId(), 0);
        // Set after the free timer is picked, so that the missing repeat type lands in the timer
        // the dialog is about to open on.
        Settings().OnSetTimerTimesType(Record::TimesTypeNone);
    });
    // OpenNew is avoided here because it applies the source type itself, which would hide whether
    // the dialog does so on its own.
    Record::RecordTimerDialog* dialog = OpenForm<Record::RecordTimerDialog>(Record::RecordSourceTimer);
    ASSERT_NE(dialog, nullptr);
    KitTest::RunTurn([&] { Settings().OnSetTimerChannel(Settings().OnGetCurrentChannel()); });
    // The dialog applies a new timer itself when its opener does not.
    EXPECT_EQ(Settings().OnGetTimerTimesType(), Record::TimesTypeEveryday);
    EXPECT_EQ(dialog->TypeButton->OnGetText().ToUtf8(), "Everyday");
    Sim::TestMode::ClearCallLog();
    KitTest::RunTurn([&] { dialog->DoneSlot(); });
    EXPECT_FALSE(dialog->IsOpen());
    Kit::Pin<Structures::TimerData> stored;
    KitTest::RunTurn([&] {
        // Buffering is off for this one read, so that the check sees what was stored and not the
        // record the dialog edited.
        Settings().TimerBuffered = false;
        stored = Settings().GetTimer(Settings().OnGetActiveTimerId());
        Settings().TimerBuffered = true;
    });
    ASSERT_NE(stored.Get(), nullptr);
    // 0x7F sets bits 0 to 6, one for each day from Sunday to Saturday.
    EXPECT_EQ(stored->DaysOfWeek, 0x7F);
    EXPECT_TRUE(stored->Enabled);
    EXPECT_EQ(Sim::TestMode::CallCount("DB_Insert_Scheduled_Data"), 1u);
    EXPECT_EQ(Sim::TestMode::CallCount("DB_CheckOut_Timer"), 1u);
    // The new timer starts at the present minute, lasts an hour and holds every day, so its window
    // covers the moment of saving and the recording starts at once.
    EXPECT_EQ(Sim::TestMode::CallCount("VELK_RECORDING_START_WITH_TRY"), 1u);
}

// The middleware stored the timer but its schedule entry could not be made:
// the timer is taken back, its id stays free and the dialog stays open.
TEST_F(RecordTimerDialogTest, AScheduleEntryThatCannotBeMadeTakesTheTimerBack)
{
    Record::RecordTimerDialog* dialog = OpenNew();
    ASSERT_NE(dialog, nullptr);
    const int32_t id = Settings().OnGetActiveTimerId();
    // VELK_SetTimer still succeeds, so by the time this step fails there is a stored timer to
    // undo.
    Sim::TestMode::SetResult("DB_Insert_Scheduled_Data", 1, 1);
    Sim::TestMode::ClearCallLog();
    KitTest::RunTurn([&] { dialog->DoneSlot(); });
    EXPECT_TRUE(dialog->IsOpen());
    EXPECT_EQ(Sim::TestMode::CallCount("DB_CheckOut_Timer"), 0u);
    EXPECT_EQ(Sim::TestMode::CallCount("VELK_RECORDING_START_WITH_TRY"), 0u);
    KitTest::RunTurn([&] {
        Settings().TimerBuffered = false;
        // The pointer is used only within this turn and needs no pin, unlike a timer that is
        // checked after its turn has ended.
        Structures::TimerData* stored = Settings().GetTimer(id);
        Settings().TimerBuffered = true;
        ASSERT_NE(stored, nullptr);
        EXPECT_FALSE(stored->Enabled);
        EXPECT_EQ(stored->DaysOfWeek, 0);
    });
    int32_t free = -1;
    // Asking again must give the same id, which shows that the failed save did not use up the
    // slot.
    KitTest::RunTurn([&] { free = Settings().GetFirstAvailableTimerId(); });
    EXPECT_EQ(free, id);
}

TEST_F(RecordTimerDialogTest, TheRecordKeyClosesADialogItOpenedAndNothingElse)
{
    Record::RecordTimerDialog* dialog = OpenNew();
    ASSERT_NE(dialog, nullptr);
    // A previous state means that another screen opened the dialog, and the record key must then
    // leave it open. With none set, the same key closes it.
    KitTest::RunTurn([&] { dialog->OnSetPrevState(&Record::RecordTimerDialog::ClassOf()); });
    PressKey(Core::KEY_FUNC3);
    EXPECT_TRUE(dialog->IsOpen());
    KitTest::RunTurn([&] { dialog->OnSetPrevState(nullptr); });
    PressKey(Core::KEY_FUNC3);
    EXPECT_FALSE(dialog->IsOpen());
}

TEST_F(RecordTimerDialogTest, ClosingGivesBackTheRecordSourceOnlyWhenItChanged)
{
    for (bool changed : {false, true}) {
        SCOPED_TRACE(changed);
        CloseAll();
        Record::RecordTimerDialog* dialog = OpenNew();
        ASSERT_NE(dialog, nullptr);
        // EntrySource is the source the dialog noted for itself. Adding 29 gives a value that is
        // sure to differ from it, whatever it was.
        KitTest::RunTurn(
            [&] { Settings().OnSetTimerSource(changed ? dialog->EntrySource + 29 : dialog->EntrySource); });
        Sim::TestMode::ClearCallLog();
        PressKey(Core::KEY_BACK);
        EXPECT_FALSE(dialog->IsOpen());
        // Closing switches the source back with one call, and makes no call at all when there is
        // nothing to give back.
        EXPECT_EQ(Sim::TestMode::CallCount("velk_setsource_record"), changed ? 1u : 0u);
    }
}

TEST_F(RecordTimerDialogTest, TheDurationEditorKeepsFiveMinutesAtLeastAndUpdatesTheDialog)
{
    Record::RecordTimerDialog* dialog = OpenNew();
    ASSERT_NE(dialog, nullptr);
    // The focus is set directly, so the test does not depend on how many key steps lead to the
    // duration button.
    KitTest::RunTurn([&] { dialog->OnSetFocus(dialog->DurationButton); });
    PressKey(Core::KEY_OK);
    Kit::Pin<Record::TimerDurationDialog> editor = Kit::Cast<Record::TimerDurationDialog>(NonMenu()->OnGetFocus());
    ASSERT_NE(editor.Get(), nullptr);
    // The default of 3600 seconds splits into 1 hour and 0 minutes. Zero minutes are allowed as
    // long as there is an hour.
    EXPECT_EQ(editor->HourVal, 1);
    EXPECT_EQ(editor->MinVal, 0);
    PressKey(Core::KEY_DOWN);  // 0 hours: the minutes rise to 5
    EXPECT_EQ(editor->MinuteSpinner->OnGetCurrent(), 5);
    // The raised value, 5 * 60 = 300 seconds, has to reach the dialog, its button and the settings
    // while the editor is still open.
    EXPECT_EQ(dialog->Duration, 300);
    EXPECT_EQ(dialog->DurationButton->OnGetText().ToUtf8(), "00:05");
    EXPECT_EQ(Settings().OnGetTimerDuration(), 300);
    // Right moves from the hours to the minutes, so the next Down changes the minutes.
    PressKey(Core::KEY_RIGHT);
    PressKey(Core::KEY_DOWN);  // the minutes cannot go below 5 and wrap to 59
    EXPECT_GE(editor->MinuteSpinner->OnGetCurrent(), 5);
    PressKey(Core::KEY_BACK);
    EXPECT_FALSE(editor->IsOpen());
    EXPECT_TRUE(dialog->IsOpen());
}

TEST_F(RecordTimerDialogTest, TheDurationEditorTakesTypedMinutesAndKeepsFiveAtLeast)
{
    struct Case {
        const char* Name;
        std::vector<int> Digits;
        const char* Shown;
        int32_t Seconds;
    };
    // With the hours at 0, typing 1 then 5 gives 15 minutes, or 900 seconds. A lone 3 is below the
    // least length and becomes 5 minutes, or 300 seconds. 0 then 8 stays 8 minutes, or 480
    // seconds.
    const Case cases[] = {{"1 then 5", {Core::KEY_1, Core::KEY_5}, "00:15", 900},
                          {"3 alone, too short", {Core::KEY_3}, "00:05", 300},
                          {"0 then 8", {Core::KEY_0, Core::KEY_8}, "00:08", 480}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        CloseAll();
        Record::RecordTimerDialog* dialog = OpenNew();
        ASSERT_NE(dialog, nullptr);
        KitTest::RunTurn([&] { dialog->OnSetFocus(dialog->DurationButton); });
        PressKey(Core::KEY_OK);
        Kit::Pin<Record::TimerDurationDialog> editor = Kit::Cast<Record::TimerDurationDialog>(NonMenu()->OnGetFocus());
        ASSERT_NE(editor.Get(), nullptr);
        // The five minutes bind only at 0 hours, so the hour has to go before the digits can test
        // them.
        PressKey(Core::KEY_DOWN);  // 0 hours
        PressKey(Core::KEY_RIGHT);
        for (int digit : c.Digits)
            PressKey(digit);
        PressKey(Core::KEY_OK);  // the typing ends and the editor closes
        EXPECT_FALSE(editor->IsOpen());
        EXPECT_EQ(dialog->DurationButton->OnGetText().ToUtf8(), c.Shown);
        EXPECT_EQ(Settings().OnGetTimerDuration(), c.Seconds);
    }
}

}  // namespace
