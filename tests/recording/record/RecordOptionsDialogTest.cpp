// The record options: each record-now length stores a complete Once timer of
// the current channel and records at once; no free timer shows its message;
// up and down wrap round the five buttons.

#include "tests/recording/lists/RecordListTestSupport.h"

#include "kit/runtime/ClassRegistry.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "platform/harness/ScriptCommands.h"
#include "recording/dialogs/ConflictTimerDialog.h"
#include "recording/record/RecordOptionsDialog.h"
#include "recording/record/RecordTimerDialog.h"
#include "recording/record/TimerRules.h"

namespace {

using namespace RecordListTest;

// The tests open the dialog through the shared fixture and drive it with key presses. They read
// the outcome from the simulated middleware's call log, from the settings object and from
// whichever form holds the focus. Middleware results are forced only after the dialog is open, so
// that the key press under test is what meets them. A timer checked after its turn has ended is
// pinned inside that turn first.
class RecordOptionsDialogTest : public RecordListFixture {
protected:
    // The extra turn lets work that a key handler puts off finish before the test looks at forms
    // or calls.
    void PressKey(int32_t code)
    {
        Press(code);
        KitTest::RunTurn();
    }
};

TEST_F(RecordOptionsDialogTest, EachLengthRecordsAOnceTimerOfTheCurrentChannelNow)
{
    struct Case {
        int32_t Downs;
        int32_t Seconds;
    };
    // Downs counts the steps from the first button, so 0 is half an hour (1800 s) and 3 is four
    // hours (14400 s). A fourth step would reach the manual choice, which is no length.
    const Case cases[] = {{0, 1800}, {1, 3600}, {2, 7200}, {3, 14400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Seconds);
        CloseAll();
        auto* dialog = OpenForm<Record::RecordOptionsDialog>(1);
        ASSERT_NE(dialog, nullptr);
        for (int32_t i = 0; i < c.Downs; ++i)
            PressKey(Core::KEY_DOWN);
        // Cleared after the navigation and in every pass, so the counts of one below hold just
        // what this OK caused.
        Sim::TestMode::ClearCallLog();
        PressKey(Core::KEY_OK);
        EXPECT_FALSE(dialog->IsOpen());
        EXPECT_EQ(Sim::TestMode::CallCount("VELK_RECORDING_START_WITH_TRY"), 1u);
        EXPECT_EQ(Sim::TestMode::CallCount("DB_CheckOut_Timer"), 1u);
        // The set records: the tuner says so.
        EXPECT_EQ(Settings().GetLiveTVState(0), RuziRiv::LiveTVState::Recording);
        Kit::Pin<Structures::TimerData> stored;
        Kit::Pin<Structures::LocalTime> now;
        int32_t channel = 0;
        KitTest::RunTurn([&] {
            // With buffering off, GetTimer is asked for the stored timer and not the record being
            // edited. The flag goes back on straight after the read, before other code runs.
            Settings().TimerBuffered = false;
            stored = Settings().GetTimer(Settings().OnGetActiveTimerId());
            Settings().TimerBuffered = true;
            now = Settings().GetCurrentTime();
            channel = Settings().OnGetCurrentChannel();
        });
        ASSERT_NE(stored.Get(), nullptr);
        EXPECT_EQ(stored->Duration, c.Seconds);
        EXPECT_EQ(stored->TimesType, Record::TimesTypeOnce);
        // The mask has one bit for each weekday with Sunday as bit 0, so on a Friday (5) a Once
        // timer holds 1 << 5, which is 32.
        EXPECT_EQ(stored->DaysOfWeek, 1 << now->WeekDay);
        EXPECT_TRUE(stored->Enabled);
        EXPECT_EQ(Wrapper::UniteChannelNum(stored->ChannelMajor, stored->ChannelMinor), channel);
        ASSERT_NE(stored->StartTime.Get(), nullptr);
        // Both sides become minutes of the day, 21:30 being 1290, so differing seconds do not
        // matter.
        EXPECT_EQ(stored->StartTime->Hour * 60 + stored->StartTime->Minute, now->Hour * 60 + now->Minute);
        // The recording ends with its timer; the next case starts afresh.
        Sim::TestMode::AdvanceClock(static_cast<int64_t>(c.Seconds + 120) * 1000);
        Advance(200);
    }
}

TEST_F(RecordOptionsDialogTest, NoFreeTimerShowsItsMessageAndCloses)
{
    auto* dialog = OpenForm<Record::RecordOptionsDialog>(1);
    ASSERT_NE(dialog, nullptr);
    // The lookup of a free timer id now fails, so OK has to give up before anything is stored or
    // recorded.
    Sim::TestMode::SetResult("DB_Get_TimerId", 1);
    PressKey(Core::KEY_OK);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_EQ(MessageShown(), NonMenuSystem::DirectMsgTypeInvalidTimerId);
    EXPECT_EQ(Sim::TestMode::CallCount("VELK_RECORDING_START_WITH_TRY"), 0u);
}

// With the stick pulled out, Record now gets the no-disk message and no
// recording starts; plugged in again, the disk is there.
TEST_F(RecordOptionsDialogTest, APulledStickGetsTheNoDiskMessageAndRecordsNothing)
{
    ASSERT_TRUE(Sim::PlugMediumByHand("usba", false));
    {
        // The reports are collected while this block lasts, so the test decides when the
        // application hears of the refusal. RunDue lets the simulation produce it, the count
        // proves that exactly one came, and HandOn passes it on. The message is looked for only
        // after that.
        TestSupport::MiddlewareReports statuses(VelkEvent::RecordStatus);
        auto* dialog = OpenForm<Record::RecordOptionsDialog>(1);
        ASSERT_NE(dialog, nullptr);
        PressKey(Core::KEY_OK);
        Sim::TestMode::RunDue();
        ASSERT_EQ(statuses.Count(), 1u);
        HandOn(statuses);
    }
    EXPECT_EQ(MessageShown(), NonMenuSystem::DirectMsgTypeRecordUSBNotConnect);
    EXPECT_EQ(Settings().GetLiveTVState(0), RuziRiv::LiveTVState::Live);
    EXPECT_FALSE(std::filesystem::exists(Kit::ResolvePath(std::string(UsbDisk) + "/rec0001.mpg")));
    EXPECT_FALSE(Settings().IsUSBDiskMounted());
    CloseAll();

    ASSERT_TRUE(Sim::PlugMediumByHand("usba", true));
    EXPECT_TRUE(Settings().IsUSBDiskMounted());
}

TEST_F(RecordOptionsDialogTest, UpAndDownWrapRoundTheButtons)
{
    auto* dialog = OpenForm<Record::RecordOptionsDialog>(1);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->OnGetFocus(), dialog->Buttons[0]);
    // Up from index 0 must land on index 4 and Down from there on 0 again, which covers both ends
    // of the row.
    PressKey(Core::KEY_UP);
    EXPECT_EQ(dialog->OnGetFocus(), dialog->Buttons[4]);
    PressKey(Core::KEY_DOWN);
    EXPECT_EQ(dialog->OnGetFocus(), dialog->Buttons[0]);
}

TEST_F(RecordOptionsDialogTest, TheManualChoiceOpensANewTimerThatReturnsHere)
{
    auto* dialog = OpenForm<Record::RecordOptionsDialog>(1);
    ASSERT_NE(dialog, nullptr);
    // One step up wraps from the first button to the last, the manual choice.
    PressKey(Core::KEY_UP);
    PressKey(Core::KEY_OK);
    // The pin holds the timer dialog so that it can still be asked whether it is open after Back
    // has closed it.
    Kit::Pin<Record::RecordTimerDialog> timer = Kit::Cast<Record::RecordTimerDialog>(NonMenu()->OnGetFocus());
    ASSERT_NE(timer.Get(), nullptr);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_EQ(Settings().OnGetTimerDuration(), 3600);
    PressKey(Core::KEY_BACK);
    EXPECT_FALSE(timer->IsOpen());
    // Only the class of the focused form is checked, so a newly opened options dialog satisfies
    // this as well as the earlier one.
    EXPECT_NE(Kit::Cast<Record::RecordOptionsDialog>(NonMenu()->OnGetFocus()), nullptr);
}

}  // namespace
