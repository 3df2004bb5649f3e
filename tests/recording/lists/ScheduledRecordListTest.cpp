// The scheduled recordings list: its rows from the schedule database and the
// timers, the editor that OK opens on a row and the refusals, and the update
// after a timer was saved.

#include "tests/recording/lists/RecordListTestSupport.h"

#include "core/structures/Message.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "recording/dialogs/ScheduledRecordDialog.h"
#include "recording/lists/RecordRows.h"
#include "recording/lists/ScheduledRecordList.h"
#include "recording/record/EPGRecordTimerDialog.h"
#include "recording/record/RecordTimerDialog.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/bitmaps/GuideBitmaps.h"
#include "resources/bitmaps/RecordBitmaps.h"

namespace {

using namespace RecordListTest;
using ListForm::ScheduledRecordListCourier;
using ListForm::ScheduledRecordListItem;

// Checks the list of planned recordings from two sides: a single row fed by hand with couriers,
// and the whole list opened in its dialog over timers stored by Schedule. The tests that open the
// list store their timers first, because the rows are read from the schedule as it opens. Keys
// then go through the list to an editor or a refusal message, and the active timer id in the
// settings is the state shared by list, editors and tests.
class ScheduledRecordList : public RecordListFixture {
protected:
    // Returns null when the dialog did not open, so callers assert before using the list. The
    // fixture's Dialog pin keeps the form; the list is handed out as a plain pointer.
    ListForm::ScheduledRecordList* OpenList()
    {
        auto* dialog = OpenForm<Record::ScheduledRecordDialog>();
        return dialog ? dialog->List.Get() : nullptr;
    }
    ScheduledRecordListItem* Focused(ListForm::ScheduledRecordList* list)
    {
        return Kit::Cast<ScheduledRecordListItem>(list->OnGetFocus());
    }
};

TEST_F(ScheduledRecordList, RowTextsAndIcons)
{
    struct Case {
        int32_t Duration;
        const char* Text;
    };
    // Hours and minutes are cut, not rounded: 59 seconds give 00:00. Hours do not wrap at a day
    // and may take three digits, as 360000 / 3600 = 100 shows.
    for (const Case& c : {Case {5400, "01:30"}, Case {59, "00:00"}, Case {360000, "100:00"}, Case {7200, "02:00"}})
        EXPECT_EQ(ListForm::RecordRows::DurationText(c.Duration).ToUtf8(), c.Text) << c.Duration;

    Kit::Pin<ScheduledRecordListItem> row = Kit::New<ScheduledRecordListItem>();
    Kit::Pin<ScheduledRecordListCourier> courier = Kit::New<ScheduledRecordListCourier>();
    struct Status {
        int32_t Value;
        Resources::Bitmap* Icon;
    };
    // One row takes all these in turn, so the order counts: 13 follows a failed status and must
    // clear the icon that 12 left behind.
    const Status statuses[] = {{6, &Bitmaps::RecordStatusFailed},
                               {9, &Bitmaps::RecordStatusFailed},
                               {12, &Bitmaps::RecordStatusFailed},
                               {13, nullptr},
                               {2, nullptr},
                               {3, nullptr},
                               {1, &Bitmaps::RecordStatusInRecording},
                               {18, &Bitmaps::RecordStatusWillRecord}};
    for (const Status& s : statuses) {
        courier->Status = s.Value;
        row->SetData(courier);
        EXPECT_EQ(row->StatusImage->OnGetBitmap(), s.Icon) << "status " << s.Value;
    }

    // A repeat type outside the table keeps the icon the row showed.
    courier->TimesType = 5;
    row->SetData(courier);
    EXPECT_EQ(row->RepeatImage->OnGetBitmap(), &Bitmaps::EPG_RecordTypeWeekly);
    courier->TimesType = 6;
    row->SetData(courier);
    EXPECT_EQ(row->RepeatImage->OnGetBitmap(), &Bitmaps::EPG_RecordTypeWeekly);
    // Zero clears the icon, unlike 6, which leaves the weekly icon set by 5. The order 5, 6, 0 is
    // needed to tell the two apart.
    courier->TimesType = 0;
    row->SetData(courier);
    EXPECT_EQ(row->RepeatImage->OnGetBitmap(), nullptr);

    // A date from the calendar: "Wed, Dec 30" and the 12-hour time.
    auto* start = Kit::New<Structures::LocalTime>();
    // Weekdays count from Sunday as 0 and months from January as 0, so 3 and 11 are Wed and Dec,
    // while the day of the month is the plain number.
    start->WeekDay = 3;
    start->Month = 11;
    start->Day = 30;
    start->Hour = 12;
    start->Minute = 30;
    courier->RecordStartTime = start;
    row->SetData(courier);
    EXPECT_EQ(row->DateText->OnGetString().ToUtf8(), "Wed, Dec 30");
    EXPECT_EQ(row->TimeText->OnGetString().ToUtf8(), "12:30PM");

    // Anything but a schedule courier shows the fall-back text.
    row->SetData(Kit::New<ListForm::ListCourier>());
    EXPECT_EQ(row->OnGetText().ToUtf8(), "No Information Available");
    // The same row held a start time a moment ago; the fall-back must drop it along with the
    // texts.
    EXPECT_EQ(row->RecordStartTime.Get(), nullptr);
}

TEST_F(ScheduledRecordList, RowsComeFromTheScheduleAndEachFetchSelectsItsTimer)
{
    Schedule(3, 3600, 5400, 4, 1, 7, 1, "Late News");
    // Starts 14400 seconds from now, after timer 3 has ended at 3600 + 5400 = 9000, so the two do
    // not overlap and the middleware accepts both.
    Schedule(5, 4 * 3600, 1800, 5, 2, 7, 1, "Movie");
    // No row has id 9, so finding 3 or 5 active later proves that fetching the rows changed it.
    KitTest::RunTurn([] { Settings().OnSetActiveTimerId(9); });
    auto* list = OpenList();
    ASSERT_NE(list, nullptr);
    const auto rows = Rows<ScheduledRecordListItem>(list);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->TimerId, 3);
    EXPECT_EQ(rows[0]->Title.ToUtf8(), "Late News");
    EXPECT_EQ(rows[0]->DurationText->OnGetString().ToUtf8(), "01:30");
    EXPECT_EQ(rows[0]->RepeatImage->OnGetBitmap(), &Bitmaps::EPG_RecordTypeOnce);
    EXPECT_EQ(rows[0]->ActiveImage->OnGetBitmap(), &Bitmaps::CheckBoxCheck);
    EXPECT_EQ(rows[1]->SourceType, 2);
    EXPECT_EQ(rows[1]->RepeatImage->OnGetBitmap(), &Bitmaps::EPG_RecordTypeWeekly);
    // Fetching rows left a row's timer active (kept as the list does it).
    const int32_t active = Settings().OnGetActiveTimerId();
    EXPECT_TRUE(active == 3 || active == 5) << active;

    // The focused row's copy for the dialog.
    EXPECT_EQ(list->ProgramTitle.ToUtf8(), "Late News");
    EXPECT_EQ(list->ProgramDuration, 5400);
}

TEST_F(ScheduledRecordList, OkOpensTheEditorOfTheRowsTimerKind)
{
    // The timers differ in source type: the one with 1 opens RecordTimerDialog, the one with 2
    // EPGRecordTimerDialog.
    Schedule(3, 3600, 5400, 4, 1, 7, 1, "Late News");
    Schedule(5, 4 * 3600, 1800, 5, 2, 7, 1, "Movie");
    auto* list = OpenList();
    ASSERT_NE(list, nullptr);

    Press(Core::KEY_OK);
    auto* manual = Kit::Cast<Record::RecordTimerDialog>(Find(WinIDs::WIN_ID_RecordTimerDialog));
    ASSERT_NE(manual, nullptr);
    EXPECT_TRUE(manual->IsUpdate);
    EXPECT_FALSE(manual->IsShortcut);
    EXPECT_EQ(manual->Duration, 5400);
    // OK also makes the row's timer the active one, and TimerRecord then carries that timer's
    // values.
    EXPECT_EQ(Settings().OnGetActiveTimerId(), 3);
    EXPECT_EQ(Settings().TimerRecord->Duration, 5400);
    Close(manual);

    Press(Core::KEY_DOWN);
    Press(Core::KEY_OK);
    auto* guide = Kit::Cast<Record::EPGRecordTimerDialog>(Find(WinIDs::WIN_ID_EPGRecordTimerDialog));
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->IsUpdate);
    EXPECT_FALSE(guide->canDelete);
    // Schedule gives the title only to the schedule database, not to the timer itself, so the
    // caption can't come from the timer data.
    EXPECT_EQ(guide->Caption.ToUtf8(), "Movie");
    EXPECT_EQ(Settings().OnGetActiveTimerId(), 5);
    EXPECT_EQ(guide->RecordSourceType, 2);
}

TEST_F(ScheduledRecordList, OkIsRefusedOnAnInputAndOnTheTimerThatRecords)
{
    Schedule(3, 3600, 5400, 4, 1);
    auto* list = OpenList();
    ASSERT_NE(list, nullptr);

    SourceType(5);  // an HDMI input is shown
    Press(Core::KEY_OK);
    EXPECT_EQ(MessageShown(), NonMenuSystem::DirectMsgTypeDisableTimerSetting);
    EXPECT_EQ(Find(WinIDs::WIN_ID_RecordTimerDialog), nullptr);
    CloseAll();

    Sim::TestMode::ClearProgram();
    // Lets go of the first dialog before a second one opens; the old list pointer is replaced
    // right after.
    Dialog = Kit::Pin<Primitives::KeyRoutingForm>();
    list = OpenList();
    ASSERT_NE(list, nullptr);
    // Timer 3 is the only row, so OK now meets the active timer and is refused with a different
    // message than on the input.
    KitTest::RunTurn([] { Settings().SetActiveTimer(1, 3); });
    Press(Core::KEY_OK);
    EXPECT_EQ(MessageShown(), NonMenuSystem::DirectMsgTypeActiveTimerId);
    EXPECT_EQ(Find(WinIDs::WIN_ID_RecordTimerDialog), nullptr);
}

TEST_F(ScheduledRecordList, ASavedTimerShowsAtOnceInTheFocusedRow)
{
    Schedule(3, 3600, 5400, 4, 1);
    auto* list = OpenList();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(Focused(list), nullptr);

    // A timer dialog saves timer 3 as an everyday timer at 21:45.
    KitTest::RunTurn([&] {
        RuziRiv::Wrapper& settings = Settings();
        // The setters below take no id and work on the active timer, so it has to be selected
        // first.
        settings.OnSetActiveTimerId(3);
        Kit::Pin<Structures::TimerData> before = Kit::New<Structures::TimerData>();
        // Copied before the edits, because the database update needs the old values next to the
        // new ones.
        settings.CopyTimerData(before, settings.TimerRecord);
        Structures::LocalTime* start = FromNow(7200);
        start->Hour = 21;
        start->Minute = 45;
        settings.OnSetTimerStartTime(start);
        settings.OnSetTimerTimesType(1);
        // One bit for each weekday, bit 0 to bit 6, the same form as 1 << WeekDay in Schedule.
        settings.OnSetTimerDaysOfWeek(0x7F);
        ASSERT_EQ(settings.SetTimer(nullptr), 0);
        settings.DB_UpdateScheduledData(before, settings.TimerRecord);
        list->HandleMessage(Kit::New<Structures::Message>(Constants::MSG_UPDATE_RECORD_TYPE));
        // At once, before the list reloads.
        ScheduledRecordListItem* row = Focused(list);
        // Checked inside the turn, before the reload can run. A failed assertion here leaves only
        // the lambda, so the checks after it still run.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->TimeText->OnGetString().ToUtf8(), "09:45PM");
        EXPECT_EQ(row->RepeatImage->OnGetBitmap(), &Bitmaps::EPG_RecordTypeEveryday);
    });
    // And after the reload from the schedule.
    ScheduledRecordListItem* row = Focused(list);
    // The focused row is looked up afresh instead of reusing the pointer from before the reload.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->TimeText->OnGetString().ToUtf8(), "09:45PM");
    EXPECT_EQ(row->RepeatImage->OnGetBitmap(), &Bitmaps::EPG_RecordTypeEveryday);

    // A message of another kind changes nothing.
    KitTest::RunTurn([&] { list->HandleMessage(Kit::New<Structures::Message>(Constants::MSG_NO_MEDIA_FILES)); });
    EXPECT_EQ(Focused(list)->TimeText->OnGetString().ToUtf8(), "09:45PM");
}

}  // namespace
