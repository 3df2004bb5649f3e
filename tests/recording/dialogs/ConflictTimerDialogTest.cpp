// The timer conflict dialog: the focus previews the choice, Cancel writes
// nothing, Modify keeps the new timer (and records a record-now timer at
// once), a still refused Modify gives the other timers back, and no more
// conflicts are taken than the middleware has timers.

#include "tests/recording/lists/RecordListTestSupport.h"

#include "facade/ruziriv/ConflictTimerInfo.h"
#include "kit/runtime/ClassRegistry.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "recording/dialogs/ConflictTimerDialog.h"
#include "recording/record/EPGRecordTimerDialog.h"
#include "recording/record/RecordOptionsDialog.h"
#include "recording/record/RecordTimerDialog.h"
#include "recording/record/TimerRules.h"
#include "resources/winids/WinIDs.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace RecordListTest;

}  // namespace

namespace RecordListTest {

// The programme guide as a guide timer reads it: the focused programme's
// title and subtitle.
class GuideStub : public NonMenuSystem::WidgetClass, public Record::FocusedProgrammeTexts {
    // The class made here is what the guide test hands to ChangeState through
    // GuideStub::ClassOf(), so the stub is entered as a state and not merely constructed.
    KIT_CLASS(RecordListTest, GuideStub, NonMenuSystem::WidgetClass)
public:
    // The stub takes the window id of the full guide dialog, so code that looks at the id of the
    // current state finds the guide's.
    GuideStub()
    {
        OnSetWinID(WinIDs::WIN_ID_FullEPGDialog);
        OnSetLayer(64);
        OnSetTimeOutValue(0);
    }
    // Both texts are fixed, and the guide test searches for these same words in the logged
    // database insert; change them here and there together.
    Kit::String GetFocusedProgramTitle() override { return "Evening News"; }
    Kit::String GetFocusedProgramSubtitle() override { return "Headlines and weather"; }
};

}  // namespace RecordListTest

namespace {

// Each test fills the schedule with Busy, has a new timer refused so that the conflict dialog
// takes the focus, and then drives that dialog by keys alone. Results are read at two levels:
// Copies shows the dialog's working list, Stored the timers as the settings give them unbuffered.
class ConflictTimerDialogTest : public RecordListFixture {
protected:
    void SetUp() override
    {
        RecordListFixture::SetUp();
        // The tests never open this dialog themselves: it comes up out of a refused save, so its
        // class has to be registered before any of them runs.
        Kit::RegisterClass(Record::ConflictTimerDialog::ClassOf());
    }
    void TearDown() override
    {
        // Members of a fixture outlive TearDown, so the pins are emptied by hand before the base
        // fixture takes its surroundings down.
        Timer = nullptr;
        Conflict = nullptr;
        RecordListFixture::TearDown();
    }
    // The extra turn lets work that the key left for later run before the test looks at the
    // result.
    void PressKey(int32_t code)
    {
        Press(code);
        KitTest::RunTurn();
    }
    // The timers 1 and 2 (as many as `count`), 25 minutes each on 7-1 one
    // after the other within the next hour.
    void Busy(int32_t count)
    {
        // Timer 1 runs from 60 to 1560 seconds from now and timer 2 from 1800 to 3300: they leave
        // 240 seconds between them, do not conflict with each other, and both fall within the new
        // timer's hour.
        for (int32_t id = 1; id <= count; ++id)
            Schedule(id, 60 + (id - 1) * 1740, 1500, Record::TimesTypeOnce, Record::RecordSourceTimer, 7, 1, "Busy");
    }
    // A new manual timer on 7-1 from now for an hour, saved: refused with
    // the conflicts over it.
    Record::ConflictTimerDialog* SaveOverlappingTimer()
    {
        // A free timer id must be found before the form is opened.
        KitTest::RunTurn([] { ASSERT_GE(Settings().GetFirstAvailableTimerId(), 0); });
        Timer = OpenForm<Record::RecordTimerDialog>(Record::RecordSourceTimer);
        if (!Timer)
            return nullptr;
        KitTest::RunTurn([&] {
            Settings().OnSetTimerSource(0);
            Settings().OnSetTimerChannel(Wrapper::UniteChannelNum(7, 1));
            Settings().OnSetTimerTimesType(Record::TimesTypeOnce);
            Timer->ApplySourceType();
            // DoneSlot is the save itself, so the source, channel and repeat type are set and
            // applied before it.
            Timer->DoneSlot();
        });
        // The focus is read one turn after the save, when the conflict dialog has had its chance
        // to open. If something else holds the focus, the cast gives null, which the callers check
        // for.
        KitTest::RunTurn();
        Conflict = Kit::Cast<Record::ConflictTimerDialog>(NonMenu()->OnGetFocus());
        return Conflict.Get();
    }
    // Reads a timer with buffering switched off, so that the answer does not come from the edits
    // in progress. Buffering is on after the call, whatever it was before.
    static Kit::Pin<Structures::TimerData> Stored(int32_t id)
    {
        Kit::Pin<Structures::TimerData> timer;
        KitTest::RunTurn([&] {
            Settings().TimerBuffered = false;
            timer = Settings().GetTimer(id);
            Settings().TimerBuffered = true;
        });
        return timer;
    }
    // Gives the enabled flags of the conflicting timers in list order, or an empty vector when
    // there is no conflict list. These are the copies the focus preview changes, so they can
    // differ from what Stored returns.
    static std::vector<bool> Copies()
    {
        std::vector<bool> active;
        if (RuziRiv::ConflictTimerInfo* info = Settings().ConflictTimerList)
            for (int32_t i = 0; i < info->NumEvents; ++i)
                active.push_back(info->Events[i]->Timer->Enabled);
        return active;
    }

    Kit::Pin<Record::RecordTimerDialog> Timer;
    // Holds the dialog while tests use the plain pointer from SaveOverlappingTimer, which they
    // still ask for IsOpen after the dialog has closed.
    Kit::Pin<Record::ConflictTimerDialog> Conflict;
};

TEST_F(ConflictTimerDialogTest, TheFocusPreviewsTheChoiceAndCancelWritesNothing)
{
    Busy(2);
    Record::ConflictTimerDialog* dialog = SaveOverlappingTimer();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Owner.Get(), Timer.Get());
    // The dialog opens with the focus on Modify, so its preview is already in force: both old
    // timers off, the new one on.
    EXPECT_EQ(Copies(), (std::vector<bool> {false, false}));
    EXPECT_EQ(Settings().OnGetEnableTimer(), 1);
    PressKey(Core::KEY_RIGHT);  // Back: nothing changes
    EXPECT_EQ(Copies(), (std::vector<bool> {false, false}));
    PressKey(Core::KEY_RIGHT);  // Cancel
    EXPECT_EQ(Copies(), (std::vector<bool> {true, true}));
    EXPECT_EQ(Settings().OnGetEnableTimer(), 0);
    PressKey(Core::KEY_LEFT);
    PressKey(Core::KEY_LEFT);  // Modify again
    EXPECT_EQ(Copies(), (std::vector<bool> {false, false}));
    EXPECT_EQ(Settings().OnGetEnableTimer(), 1);

    // From Modify, two steps right pass Back and land on Cancel. The log is cleared only then, so
    // the zero counts below speak of the OK press alone.
    PressKey(Core::KEY_RIGHT);
    PressKey(Core::KEY_RIGHT);
    Sim::TestMode::ClearCallLog();
    PressKey(Core::KEY_OK);
    EXPECT_EQ(Sim::TestMode::CallCount("VELK_SetTimer"), 0u);
    EXPECT_EQ(Sim::TestMode::CallCount("DB_"), 0u);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_FALSE(Timer->IsOpen());
    EXPECT_TRUE(Stored(1)->Enabled);
    EXPECT_TRUE(Stored(2)->Enabled);
}

TEST_F(ConflictTimerDialogTest, BackReturnsToTheTimerWithItsEdits)
{
    Busy(1);
    Record::ConflictTimerDialog* dialog = SaveOverlappingTimer();
    ASSERT_NE(dialog, nullptr);
    PressKey(Core::KEY_RIGHT);
    PressKey(Core::KEY_OK);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_TRUE(Timer->IsOpen());
    EXPECT_EQ(NonMenu()->OnGetFocus(), Timer.Get());
}

TEST_F(ConflictTimerDialogTest, ModifyKeepsTheNewTimerAndMakesTheOthersInactive)
{
    Busy(2);
    Record::ConflictTimerDialog* dialog = SaveOverlappingTimer();
    ASSERT_NE(dialog, nullptr);
    // The new timer's id is noted while the dialog is still open, since the stored timer is looked
    // up by it after everything has closed.
    const int32_t id = Settings().OnGetActiveTimerId();
    PressKey(Core::KEY_OK);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_FALSE(Timer->IsOpen());
    EXPECT_FALSE(Stored(1)->Enabled);
    EXPECT_FALSE(Stored(2)->Enabled);
    EXPECT_TRUE(Stored(id)->Enabled);
}

// Modify turned the others off, but the middleware still refuses the new
// timer (another one came in meanwhile): the others are written back as they
// were, not left disabled.
TEST_F(ConflictTimerDialogTest, AStillRefusedModifyGivesTheOthersBack)
{
    Busy(1);
    Record::ConflictTimerDialog* dialog = SaveOverlappingTimer();
    ASSERT_NE(dialog, nullptr);
    // Timer 9 runs from 1800 to 3300 seconds from now, clear of timer 1 but inside the new timer's
    // hour. It arrives after the conflict list was made, so Modify does not know to turn it off.
    Schedule(9, 1800, 1500, Record::TimesTypeOnce, Record::RecordSourceTimer, 9, 1, "Late");
    const int32_t id = Settings().OnGetActiveTimerId();
    PressKey(Core::KEY_OK);
    EXPECT_EQ(MessageShown(), NonMenuSystem::DirectMsgTypeTimerOverlap);
    EXPECT_TRUE(Stored(1)->Enabled);
    EXPECT_FALSE(Stored(id)->Enabled);
    // The timer dialog underneath keeps the edits.
    EXPECT_TRUE(Timer->IsOpen());
}

TEST_F(ConflictTimerDialogTest, ARecordNowConflictResolvedByModifyRecordsAtOnce)
{
    Busy(1);
    // The record-now request is for the current channel, 7-1, and timer 1 starts there in 60
    // seconds, which is what brings up the conflict.
    KitTest::RunTurn([] { Settings().OnSetCurrentChannel(Wrapper::UniteChannelNum(7, 1)); });
    auto* options = OpenForm<Record::RecordOptionsDialog>(1);
    ASSERT_NE(options, nullptr);
    PressKey(Core::KEY_OK);
    Kit::Pin<Record::ConflictTimerDialog> dialog = Kit::Cast<Record::ConflictTimerDialog>(NonMenu()->OnGetFocus());
    ASSERT_NE(dialog.Get(), nullptr);
    EXPECT_EQ(dialog->RecordSourceType, Record::RecordSourceStart);
    EXPECT_TRUE(options->IsOpen());
    Sim::TestMode::ClearCallLog();
    PressKey(Core::KEY_OK);
    EXPECT_EQ(Sim::TestMode::CallCount("VELK_RECORDING_START_WITH_TRY"), 1u);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_FALSE(options->IsOpen());
    EXPECT_FALSE(Stored(1)->Enabled);
}

TEST_F(ConflictTimerDialogTest, NoMoreConflictsAreTakenThanThereAreTimers)
{
    Busy(1);
    // The forced count has to be in place before the save asks for the conflicts. One timer really
    // conflicts, 40 are claimed, and the list must stop at its capacity, with 32 rows shown.
    Sim::TestMode::SetOutInt("VELK_GetConflictTimers", 0, 40);
    Record::ConflictTimerDialog* dialog = SaveOverlappingTimer();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Settings().ConflictTimerList->GetNumEvents(), RuziRiv::ConflictTimerInfo::Capacity);
    EXPECT_EQ(dialog->List->OnGetDataSource()->Num, 32);
}

TEST_F(ConflictTimerDialogTest, ModifyOverAGuideTimerStoresTheGuidesTitleAndSubtitle)
{
    Busy(1);
    Kit::Pin<Primitives::KeyRoutingForm> guide = ChangeState(Kit::New<SubSystem::State>(&GuideStub::ClassOf()));
    ASSERT_NE(guide.Get(), nullptr);
    KitTest::RunTurn([] { ASSERT_GE(Settings().GetFirstAvailableTimerId(), 0); });
    Kit::Pin<Record::EPGRecordTimerDialog> timer = OpenForm<Record::EPGRecordTimerDialog>(Record::RecordSourceGuide);
    ASSERT_NE(timer.Get(), nullptr);
    KitTest::RunTurn([&] {
        Settings().OnSetTimerSource(0);
        Settings().OnSetTimerChannel(Wrapper::UniteChannelNum(7, 1));
        Settings().OnSetTimerTimesType(Record::TimesTypeOnce);
        // Only the title is given to the timer, as its caption. The subtitle is set nowhere in
        // this test, so finding it in the insert shows that it was fetched from the guide.
        timer->OnSetIsShortcut(false);
        timer->StartTime = FromNow(60);
        timer->Duration = 3600;
        timer->OnSetCaption("Evening News");
        timer->ApplySourceType();
        timer->DoneSlot();
    });
    KitTest::RunTurn();
    Conflict = Kit::Cast<Record::ConflictTimerDialog>(NonMenu()->OnGetFocus());
    ASSERT_NE(Conflict.Get(), nullptr);
    EXPECT_EQ(Conflict->RecordSourceType, Record::RecordSourceGuide);
    Sim::TestMode::ClearCallLog();
    PressKey(Core::KEY_OK);
    // With the log cleared just before OK, the single insert found here is the one Modify caused.
    const std::vector<std::string> inserts = Sim::TestMode::CallLog("DB_Insert_Scheduled_Data");
    ASSERT_EQ(inserts.size(), 1u);
    EXPECT_NE(inserts[0].find("\"Evening News\""), std::string::npos) << inserts[0];
    EXPECT_NE(inserts[0].find("\"Headlines and weather\""), std::string::npos) << inserts[0];
}

}  // namespace
