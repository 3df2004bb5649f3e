// The guide's programme list: its rows' date, time and recording-type icon,
// paging through the guide table without wrapping, and the timer messages
// the guide passes on.

#include "GuideListTestSupport.h"

#include "channels/guidelists/EPGProgramList.h"
#include "facade/ruziriv/EPGEventsInfo_DB.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "platform/db/Db.h"
#include "platform/velk/Velk.h"
#include "recording/record/EPGRecordTimerDialog.h"
#include "resources/bitmaps/GuideBitmaps.h"

#include <gmock/gmock.h>

#include <cstring>

namespace {

using ListForm::EPGProgramList;
using ListForm::EPGProgramListItem;

// Drives the guide's programme list by messages and key presses, then compares its rows with the
// table the settings hold and with the simulated set's call log. Open() embeds a list and gives it
// a channel, which loads the first page into that table; later keys add pages to it. A table index
// and a programme's place in the list are the same number, so Title(n) is what the focus should
// show at FocusedIndex n. The timer tests first store a timer and its schedule entry, then reload
// the list so the row picks both up.
class GuideProgramList : public GuideTest::Fixture {
protected:
    // The recorder's slots are connected before the channel is set, so the reports of the first
    // load reach them too. A second turn runs before anything is read, and Forget() comes last so
    // that a test checking the call log sees only what its own keys caused.
    EPGProgramList* Open(int32_t major, int32_t minor)
    {
        auto* list = Kit::New<EPGProgramList>();
        list->FocusMove = Kit::SlotOf(Slots.Get(), &GuideTest::Recorder::Moved);
        list->OnProgramChanged = Kit::SlotOf(Slots.Get(), &GuideTest::Recorder::Program);
        Embed(list);
        KitTest::RunTurn([&] { list->OnSetm_channel(Kit::New<Structures::VirtualChannel>(major, minor)); });
        KitTest::RunTurn();
        Forget();
        return list;
    }
    EPGProgramList* Programs() { return static_cast<EPGProgramList*>(List.Get()); }
    RuziRiv::EPGEventsInfo_DB* Table() { return Settings().OnGetEPGProgramList(); }
    std::string Title(int32_t index) { return Table()->Events[index]->Title.ToUtf8(); }
    // Gives an empty string when no programme row has the focus, so a comparison fails instead of
    // the test dereferencing null.
    std::string FocusedTitle()
    {
        EPGProgramListItem* row = FocusedRow<EPGProgramListItem>();
        return row ? row->OnGetText().ToUtf8() : std::string();
    }
    // Counts the programmes loaded so far, not the rows on screen: after the second page it is 16
    // while eight rows are shown.
    int32_t Num() { return List->OnGetDataSource()->Num; }
    // Timer 5 records the second programme of 2-1 once; the list is
    // reloaded to show it.
    void ScheduleSecondProgramme()
    {
        Kit::Pin<Structures::TimerData> timer = Kit::New<Structures::TimerData>();
        timer->TimerId = 5;
        timer->Enabled = true;
        timer->StartTime = Table()->Events[1]->Start.Get();
        // The timer's duration is sixty times the programme's, so a programme of 30 gives 1800.
        // The dialog test expects the same factor.
        timer->Duration = Table()->Events[1]->Duration * 60;
        // Type 4 is the one-time recording, which the list later shows with the EPG_RecordTypeOnce
        // icon.
        timer->TimesType = 4;
        timer->ChannelMajor = 2;
        timer->ChannelMinor = 1;
        timer->SourceType = 2;
        // The schedule entry and the timer are two separate records, and each must be stored. A
        // failed ASSERT returns from this helper only, so the calling test would still run on.
        ASSERT_EQ(Settings().DB_InsertScheduledData(timer, "Show", "About it"), 0);
        ASSERT_EQ(Settings().SetTimer(timer), 0);
        // Setting the same channel again reads the table anew and puts the focus back on the first
        // programme, so one DOWN reaches the row with timer 5.
        KitTest::RunTurn([&] { Programs()->OnSetm_channel(Kit::New<Structures::VirtualChannel>(2, 1)); });
        KitTest::RunTurn();
    }
    // The result is null while the dialog is not open, which the refusal test uses to tell the two
    // outcomes apart.
    Record::EPGRecordTimerDialog* TimerDialog()
    {
        return Kit::Cast<Record::EPGRecordTimerDialog>(Find(WinIDs::WIN_ID_EPGRecordTimerDialog));
    }
};

TEST_F(GuideProgramList, TheStartShowsAsMonthDayAnd12HourTime)
{
    struct Case {
        int32_t Month, Day, Hour, Minute;
        const char* Date;
        const char* Time;
    };
    // Months count from 0 and days from 1, so {7, 25, 14, 5} is 25 August at 14:05 and shows as
    // 02:05PM. Hours 0 and 12 both have to show as 12, the first with AM and the second with PM.
    const Case cases[] = {
        {7, 25, 14, 5, "Aug 25", "02:05PM"},
        {0, 5, 0, 30, "Jan 05", "12:30AM"},
        {11, 31, 12, 0, "Dec 31", "12:00PM"},
        // A month outside the calendar has no abbreviation.
        {12, 1, 9, 15, " 01", "09:15AM"},
    };
    Kit::Pin<EPGProgramListItem> row = Kit::New<EPGProgramListItem>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Date);
        auto* start = Kit::New<Structures::LocalTime>();
        start->Month = c.Month;
        start->Day = c.Day;
        start->Hour = c.Hour;
        start->Minute = c.Minute;
        row->OnSetStartTime(start);
        EXPECT_EQ(row->DateLabel->OnGetString().ToUtf8(), c.Date);
        EXPECT_EQ(row->TimeLabel->OnGetString().ToUtf8(), c.Time);
    }
    // The labels still hold the last case's text here, so the check proves that a null start
    // clears them.
    row->OnSetStartTime(nullptr);
    EXPECT_TRUE(row->DateLabel->OnGetString().IsEmpty());
    EXPECT_TRUE(row->TimeLabel->OnGetString().IsEmpty());
}

TEST_F(GuideProgramList, TheRecordTypeChoosesTheIconAndTheTimerItsVariant)
{
    struct Case {
        int32_t Type;
        Resources::Bitmap* Enabled;
        Resources::Bitmap* Disabled;
    };
    const Case cases[] = {
        {1, &Bitmaps::EPG_RecordTypeEveryday, &Bitmaps::EPG_RecordTypeEveryday0},
        {2, &Bitmaps::EPG_RecordTypeDaily, &Bitmaps::EPG_RecordTypeDaily0},
        {3, &Bitmaps::EPG_RecordTypeWeekendly, &Bitmaps::EPG_RecordTypeWeekendly0},
        {4, &Bitmaps::EPG_RecordTypeOnce, &Bitmaps::EPG_RecordTypeOnce0},
        {5, &Bitmaps::EPG_RecordTypeWeekly, &Bitmaps::EPG_RecordTypeWeekly0},
    };
    Kit::Pin<EPGProgramListItem> row = Kit::New<EPGProgramListItem>();
    for (const Case& c : cases) {
        for (bool enabled : {true, false}) {
            SCOPED_TRACE(std::to_string(c.Type) + (enabled ? " enabled" : " disabled"));
            // The flag is set before the type because the icon is chosen by both: type 2 with the
            // flag off gives EPG_RecordTypeDaily0.
            row->TimerEnabled = enabled;
            row->OnSetRecordType(c.Type);
            EXPECT_EQ(row->RecordIcon->OnGetBitmap(), enabled ? c.Enabled : c.Disabled);
            EXPECT_TRUE(row->RecordIcon->OnGetVisible());
            // A type outside the table keeps the icon shown.
            for (int32_t other : {6, -1}) {
                row->OnSetRecordType(other);
                EXPECT_EQ(row->RecordIcon->OnGetBitmap(), enabled ? c.Enabled : c.Disabled);
                EXPECT_TRUE(row->RecordIcon->OnGetVisible());
            }
        }
    }
    // Type 0 means no recording: it takes the bitmap away as well as hiding the icon.
    row->OnSetRecordType(0);
    EXPECT_EQ(row->RecordIcon->OnGetBitmap(), nullptr);
    EXPECT_FALSE(row->RecordIcon->OnGetVisible());
    // The unknown type is tried from the hidden state this time. Since such a type leaves the icon
    // as it was, it must not bring it back.
    row->OnSetRecordType(7);
    EXPECT_FALSE(row->RecordIcon->OnGetVisible());
}

TEST_F(GuideProgramList, DownPastTheEighthProgrammeLoadsTheNextPage)
{
    EPGProgramList* list = Open(2, 1);
    // A page is eight programmes, and the list starts with just the first one.
    ASSERT_EQ(Num(), 8);
    EXPECT_EQ(Rows().size(), 8u);
    EXPECT_EQ(FocusedTitle(), Title(0));
    EXPECT_EQ(list->FocusedIndex, 0);

    // Up on the first programme does not wrap to the last.
    Press(Core::KEY_UP);
    EXPECT_EQ(FocusedTitle(), Title(0));
    for (int step = 0; step < 7; ++step)
        Press(Core::KEY_DOWN);
    EXPECT_EQ(FocusedTitle(), Title(7));
    EXPECT_EQ(list->FocusedIndex, 7);

    // The count is cleared so that it covers only the step which crosses the page edge; that step
    // must report the programme once, even though it also loads.
    Slots->Programs = 0;
    Press(Core::KEY_DOWN);
    EXPECT_EQ(Num(), 16);
    EXPECT_EQ(FocusedTitle(), Title(8));
    EXPECT_EQ(list->FocusedIndex, 8);
    EXPECT_EQ(Slots->Programs, 1);
    // The view moves by one row, not by a page: with eight rows and programme 8 at the bottom,
    // programme 1 is at the top.
    EXPECT_EQ(Rows().back(), Title(8));
    EXPECT_EQ(Rows().front(), Title(1));
    // The waiting circle shown for the load is gone.
    EXPECT_FALSE(CircleShown());

    // A new channel starts over from its first page.
    KitTest::RunTurn([&] { list->OnSetm_channel(Kit::New<Structures::VirtualChannel>(4, 1)); });
    KitTest::RunTurn();
    EXPECT_EQ(Num(), 8);
    EXPECT_EQ(list->FocusedIndex, 0);
    EXPECT_EQ(FocusedTitle(), Title(0));
    // The channel is packed as major times 65536 plus minor, so 4-1 becomes 262145.
    EXPECT_EQ(List->OnGetDataSource()->Param, 4 * 65536 + 1);
}

TEST_F(GuideProgramList, AtTheEndOfTheGuideTheKeysDoNothing)
{
    // Five is less than a page, so the first load already meets the end of the guide. The guide
    // has to be filled before Open(), which loads at once.
    GuideKnows(5, "Last Days");
    EPGProgramList* list = Open(99, 1);
    ASSERT_EQ(Num(), 5);
    EXPECT_EQ(Rows().size(), 5u);
    // Four steps lead from index 0 to index 4, the last programme.
    for (int step = 0; step < 4; ++step)
        Press(Core::KEY_DOWN);
    EXPECT_EQ(list->FocusedIndex, 4);
    Forget();
    for (int code : {Core::KEY_DOWN, Core::KEY_NEXT})
        Press(code);
    EXPECT_EQ(list->FocusedIndex, 4) << "no wrap to the first programme";
    EXPECT_EQ(Num(), 5);
    EXPECT_TRUE(Sim::TestMode::CallLog("DB_Get_Program").empty()) << "the end of the guide is not asked again";

    // No programme at all: no rows.
    KitTest::RunTurn([&] { list->OnSetm_channel(Kit::New<Structures::VirtualChannel>(99, 1)); });
    KitTest::RunTurn();
    // This reload brings nothing, so the list has to drop its five rows rather than keep the old
    // ones.
    EXPECT_EQ(Num(), 0);
    EXPECT_TRUE(Rows().empty());
}

TEST_F(GuideProgramList, PagingStopsAtAThousandProgrammes)
{
    // A guide that never ends.
    GuideKnows(5000, "Last Days");
    Open(99, 1);
    // At eight programmes a page, 124 pages after the first make a thousand: 8 + 124 * 8. The 130
    // presses go beyond that, so the last ones meet a full table.
    for (int press = 0; press < 130; ++press)
        Press(Core::KEY_NEXT);
    EXPECT_EQ(Num(), RuziRiv::EPGEventsInfo_DB::Capacity);
    // The flag is up although the guide still has some 4000 programmes left: a full table counts
    // as an end too.
    EXPECT_TRUE(Table()->EndReached);
    Forget();
    Press(Core::KEY_NEXT);
    Press(Core::KEY_DOWN);
    EXPECT_EQ(Num(), RuziRiv::EPGEventsInfo_DB::Capacity);
    EXPECT_TRUE(Sim::TestMode::CallLog("DB_Get_Program").empty());
}

TEST_F(GuideProgramList, TimerMessagesUpdateOrClearTheFocusedProgrammesMark)
{
    Open(2, 1);
    ScheduleSecondProgramme();

    // A row without a timer: a deleted guide timer is none of its business,
    // and the on-timer (timer 0) stays as it is.
    Forget();
    Tell(Constants::MSG_DELETE_ITEM, 4);
    EXPECT_TRUE(Sim::TestMode::CallLog("DB_CheckIn").empty());
    EXPECT_TRUE(Sim::TestMode::CallLog("DB_Delete").empty());

    Press(Core::KEY_DOWN);
    // This pointer is used to the end of the test, so the focus must not move from here on and the
    // messages have to change the row in place.
    EPGProgramListItem* row = FocusedRow<EPGProgramListItem>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->RecordType, 4);
    EXPECT_EQ(row->TimerId, 5);
    EXPECT_EQ(row->RecordIcon->OnGetBitmap(), &Bitmaps::EPG_RecordTypeOnce);

    // The timer dialog changed the active timer to a disabled daily one.
    KitTest::RunTurn([&] {
        // Tell() is given no timer for this message, so the new type and the enabled flag must be
        // in the settings before it is sent. The active timer's id is that of the focused row.
        Settings().OnSetActiveTimerId(5);
        Settings().OnSetTimerTimesType(2);
        Settings().OnSetEnableTimer(0);
    });
    Tell(Constants::MSG_UPDATE_RECORD_TYPE);
    EXPECT_EQ(row->RecordType, 2);
    EXPECT_FALSE(row->TimerEnabled);
    EXPECT_EQ(row->RecordIcon->OnGetBitmap(), &Bitmaps::EPG_RecordTypeDaily0);

    // Another kind of deletion changes nothing; the guide timer's deletion
    // gives the timer back and removes its schedule entry.
    Tell(Constants::MSG_DELETE_ITEM, 3);
    EXPECT_TRUE(row->RecordIcon->OnGetVisible());
    // The log is emptied so that the check below, which demands exactly one check-in, sees only
    // the deletion's calls.
    Forget();
    Tell(Constants::MSG_DELETE_ITEM, 4);
    EXPECT_FALSE(row->RecordIcon->OnGetVisible());
    EXPECT_EQ(row->RecordType, 0);
    EXPECT_THAT(Sim::TestMode::CallLog("DB_CheckIn"), testing::ElementsAre(testing::StartsWith("DB_CheckIn_Timer(5")));
    // The entry is looked up by channel and start time, as the timer id is no longer of use once
    // the timer is given back.
    Kit::Pin<RuziRiv::ScheduledRecordData> status =
        Settings().GetEPGProgramStatus(0, 0, 2, 1, Table()->Events[1]->Start);
    EXPECT_EQ(status->RecordType, 0) << "the schedule entry is gone";
}

TEST_F(GuideProgramList, OkOpensTheGuideTimerDialogForANewTimerOfTheProgramme)
{
    Open(2, 1);
    const int32_t watched = Settings().OnGetCurrentChannel();
    struct Case {
        int32_t Row;
        int32_t SourceType;  // 3 for the programme on air
    };
    for (const Case& c : {Case {0, 3}, Case {1, 2}}) {
        SCOPED_TRACE(c.Row);
        if (c.Row > 0)
            Press(Core::KEY_DOWN);
        Structures::EventInfo* program = Table()->Events[c.Row];
        Press(Core::KEY_OK);
        Record::EPGRecordTimerDialog* dialog = TimerDialog();
        ASSERT_NE(dialog, nullptr);
        // The dialog's source type depends on whether the programme is on air, while the timer's
        // own source type below is 2 in both rounds.
        EXPECT_EQ(dialog->RecordSourceType, c.SourceType);
        EXPECT_FALSE(dialog->IsUpdate);
        EXPECT_FALSE(dialog->canDelete);
        EXPECT_FALSE(dialog->IsShortcut);
        EXPECT_EQ(dialog->Caption, program->Title);
        EXPECT_EQ(dialog->Duration, program->Duration * 60);
        // The first free timer (slot 0 is the on-timer's) is filled in as a
        // guide timer of the channel being watched.
        EXPECT_EQ(Settings().OnGetActiveTimerId(), 1);
        EXPECT_EQ(Settings().OnGetEnableTimer(), 1);
        EXPECT_EQ(Settings().OnGetTimerSourceType(), 2);
        EXPECT_EQ(Settings().OnGetTimerDuration(), program->Duration * 60);
        EXPECT_EQ(Settings().OnGetTimerStartTime()->Hour, program->Start->Hour);
        EXPECT_EQ(Settings().OnGetTimerStartTime()->Minute, program->Start->Minute);
        EXPECT_EQ(Settings().OnGetTimerChannel(), watched);
        // Closing the dialog does not use up the timer, so the second round finds timer 1 free
        // again.
        Close(dialog);
    }
}

TEST_F(GuideProgramList, OkRefusesWithoutAFreeTimerOrOnTheTimerBeingRecorded)
{
    Open(2, 1);
    ScheduleSecondProgramme();
    struct Case {
        const char* Name;
        int32_t Row;  // row 1 has timer 5, row 0 none
        bool NoFreeTimer;
        int32_t RecordingTuner;  // the tuner whose recording timer is `Recording`, or -1
        int32_t Recording;
        int32_t Message;  // the message shown instead of the dialog, or 0
    };
    const Case cases[] = {
        {"no free timer for a new one", 0, true, -1, 0, NonMenuSystem::DirectMsgTypeInvalidTimerId},
        {"no free timer needed to edit one", 1, true, -1, 0, 0},
        {"first tuner records it", 1, false, 0, 5, NonMenuSystem::DirectMsgTypeActiveTimerId},
        {"second tuner records it", 1, false, 1, 5, NonMenuSystem::DirectMsgTypeActiveTimerId},
        {"another timer records", 1, false, 0, 7, 0},
        // A programme without a timer names timer 0: it is never the one
        // being recorded, whatever a tuner reports.
        {"a tuner reports timer 0", 0, false, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Takes back a DB_Get_TimerId failure programmed by an earlier case, which would otherwise
        // refuse the later ones as well.
        Sim::TestMode::ClearProgram();
        if (c.NoFreeTimer)
            Sim::TestMode::SetResult("DB_Get_TimerId", DB_NOT_FOUND);
        KitTest::RunTurn([&] {
            // Both tuners are first set to -1, no recording, so that a timer left active by the
            // case before cannot cause a refusal.
            Settings().SetActiveTimer(0, -1);
            Settings().SetActiveTimer(1, -1);
            if (c.RecordingTuner >= 0)
                Settings().SetActiveTimer(c.RecordingTuner, c.Recording);
            // The item index passed here is one more than the row: row 0 is item 1 and row 1 is
            // item 2.
            Programs()->OnSetCurrentItemIndex(c.Row + 1);
        });
        KitTest::RunTurn();
        Press(Core::KEY_OK);
        EXPECT_EQ(MessageShown(), c.Message);
        Record::EPGRecordTimerDialog* dialog = TimerDialog();
        EXPECT_EQ(dialog != nullptr, c.Message == 0);
        // The message bar is closed before the next case, so that MessageShown() does not report
        // it again.
        if (auto* bar = Find(WinIDs::WIN_ID_DirectMessageBar))
            Close(bar);
        if (!dialog)
            continue;
        // The programme's own timer is edited, and may be deleted there.
        const bool edits = c.Row == 1;
        EXPECT_EQ(dialog->IsUpdate, edits);
        EXPECT_EQ(dialog->canDelete, edits);
        // Only an edit has a known timer to check; a new one takes whichever is free.
        if (edits) {
            EXPECT_EQ(Settings().OnGetActiveTimerId(), 5);
        }
        Close(dialog);
    }
}

}  // namespace
