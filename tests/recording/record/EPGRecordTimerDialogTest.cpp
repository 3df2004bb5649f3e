// The guide's record timer dialog: its buttons for a new, an edited and a
// deletable timer, moving between them, Done storing the timer (and
// recording the programme on air at once), and Delete asking first.

#include "tests/recording/lists/RecordListTestSupport.h"

#include "core/structures/Message.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "recording/record/EPGRecordTimerDialog.h"
#include "recording/record/TimerRules.h"

#include <string>

namespace {

using namespace RecordListTest;

class EPGRecordTimerDialogTest : public RecordListFixture {
protected:
    // Opens the dialog on a free timer as the guide's programme list does,
    // for a programme starting `fromNow` seconds from now.
    Record::EPGRecordTimerDialog* OpenOn(int32_t sourceType, int32_t fromNow, bool update = false,
                                         bool canDelete = false)
    {
        KitTest::RunTurn([&] { ASSERT_GE(Settings().GetFirstAvailableTimerId(), 0); });
        auto* dialog = OpenForm<Record::EPGRecordTimerDialog>(sourceType);
        if (!dialog)
            return nullptr;
        KitTest::RunTurn([&] {
            dialog->OnSetcanDelete(canDelete);
            if (update)
                dialog->OnSetIsUpdate(true);
            dialog->OnSetIsShortcut(false);
            dialog->StartTime = FromNow(fromNow);
            dialog->Duration = 1800;
            dialog->OnSetCaption("Evening News");
            dialog->ApplySourceType();
        });
        return dialog;
    }
};

TEST_F(EPGRecordTimerDialogTest, DoneAndDeleteFollowUpdateAndCanDelete)
{
    const struct {
        bool update, canDelete;
        const char* done;
        int32_t doneLeft;
        bool deleteShown;
    } cases[] = {
        {false, false, "Done", 141, false},
        {true, false, "Update", 141, false},
        {true, true, "Update", 55, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.done + std::to_string(c.canDelete));
        auto* dialog = OpenOn(Record::RecordSourceGuide, 3600, c.update, c.canDelete);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->DoneButton->OnGetText().ToUtf8(), c.done);
        EXPECT_EQ(dialog->DoneButton->OnGetBounds().Left, c.doneLeft);
        EXPECT_EQ(dialog->DeleteButton->OnGetVisible(), c.deleteShown);
        EXPECT_EQ(dialog->DeleteButton->OnGetEnabled(), c.deleteShown);
        // Type has the focus; three steps down reach the button row (Delete
        // stands under the end delay when it is there); left and right move
        // between Done and Delete, and right of a lone Done is nothing.
        EXPECT_EQ(dialog->OnGetFocus(), dialog->TypeButton.Get());
        for (int i = 0; i < 3; ++i)
            Press(Core::KEY_DOWN);
        Core::View* done = dialog->DoneButton.Get();
        Core::View* remove = dialog->DeleteButton.Get();
        EXPECT_EQ(dialog->OnGetFocus(), c.deleteShown ? remove : done);
        Press(Core::KEY_LEFT);
        EXPECT_EQ(dialog->OnGetFocus(), done);
        Press(Core::KEY_RIGHT);
        EXPECT_EQ(dialog->OnGetFocus(), c.deleteShown ? remove : done);
        Press(Core::KEY_UP);
        EXPECT_EQ(dialog->OnGetFocus(), dialog->EndDelayButton.Get());
        CloseAll();
    }
}

TEST_F(EPGRecordTimerDialogTest, DoneStoresTheTimerAndRecordsOnlyTheProgrammeOnAir)
{
    const struct {
        int32_t sourceType;
        int32_t fromNow;
        size_t recordings;
    } cases[] = {
        {Record::RecordSourceGuide, 3600, 0},  // a later programme: stored only
        {Record::RecordSourceStart, -600, 1},  // the programme on air: recorded at once
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sourceType);
        auto* dialog = OpenOn(c.sourceType, c.fromNow);
        ASSERT_NE(dialog, nullptr);
        const int32_t timer = Settings().OnGetActiveTimerId();
        Forget();
        KitTest::RunTurn([&] { dialog->DoneSlot(); });
        EXPECT_FALSE(dialog->IsOpen());
        EXPECT_EQ(Sim::TestMode::CallCount("DB_Insert_Scheduled_Data"), 1u);
        EXPECT_EQ(Sim::TestMode::CallLog("DB_CheckOut_Timer"),
                  (std::vector<std::string> {"DB_CheckOut_Timer(" + std::to_string(timer) + ")"}));
        EXPECT_EQ(Sim::TestMode::CallCount("VELK_RECORDING_START"), c.recordings);
        ASSERT_NE(Settings().TimerRecord, nullptr);
        EXPECT_EQ(Settings().TimerRecord->SourceType, Record::RecordSourceGuide);
        EXPECT_TRUE(Settings().TimerRecord->Enabled);
        CloseAll();
        if (c.recordings)
            KitTest::RunTurn([] { Settings().StopRecord(0); });
    }
}

TEST_F(EPGRecordTimerDialogTest, AFailedScheduleEntryResetsTheTimer)
{
    auto* dialog = OpenOn(Record::RecordSourceGuide, 3600);
    ASSERT_NE(dialog, nullptr);
    const int32_t timer = Settings().OnGetActiveTimerId();
    Sim::TestMode::SetResult("DB_Insert_Scheduled_Data", 1);
    Forget();
    KitTest::RunTurn([&] { dialog->DoneSlot(); });
    EXPECT_EQ(Sim::TestMode::CallCount("DB_CheckOut_Timer"), 0u);
    KitTest::RunTurn([&] { Settings().OnSetActiveTimerId(timer); });
    ASSERT_NE(Settings().TimerRecord, nullptr);
    EXPECT_FALSE(Settings().TimerRecord->Enabled);
}

TEST_F(EPGRecordTimerDialogTest, DeleteClosesAndAsksFirst)
{
    auto* dialog = OpenOn(Record::RecordSourceGuide, 3600, true, true);
    ASSERT_NE(dialog, nullptr);
    for (int i = 0; i < 3; ++i)
        Press(Core::KEY_DOWN);
    ASSERT_EQ(dialog->OnGetFocus(), dialog->DeleteButton.Get());
    Press(Core::KEY_OK);
    EXPECT_FALSE(dialog->IsOpen());
    auto* question = Find(WinIDs::WIN_ID_ConfirmMultiOptionsDialog);
    ASSERT_NE(question, nullptr);
}

}  // namespace
