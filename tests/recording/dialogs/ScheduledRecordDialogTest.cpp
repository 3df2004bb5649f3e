// The upcoming schedules: the texts of the focused entry's details, deleting
// an entry after the question (and refusing the one that records), the two
// panes that replace each other, and the volume keys.

#include "tests/recording/lists/RecordListTestSupport.h"

#include "facade/ruziriv/DB_RecordedInfo.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "recording/dialogs/Last3RecordShowsDialog.h"
#include "recording/dialogs/RecordPlaybackDialog.h"
#include "recording/dialogs/RecordedShowsDialog.h"
#include "recording/dialogs/ScheduleTexts.h"
#include "recording/dialogs/ScheduledRecordDialog.h"
#include "recording/dialogs/ScheduledRecordInfo.h"
#include "recording/lists/RecordPlaybackList.h"
#include "recording/lists/RecordedShowsList.h"
#include "recording/lists/ScheduledRecordList.h"
#include "recording/record/TimerRules.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace RecordListTest;

// Monday 5 March 2012, 22:45.
Structures::LocalTime* March5()
{
    // The year counts from 1900 and the month from 0, so 112 and 2 stand for March 2012. The
    // weekday is not set here, and the Monday in the expected texts is the one that belongs to
    // this date.
    auto* time = Kit::New<Structures::LocalTime>();
    time->Year = 112;
    time->Month = 2;
    time->Day = 5;
    time->Hour = 22;
    time->Minute = 45;
    return time;
}

TEST(ScheduleTexts, RepeatMarginsAndMethod)
{
    KitTest::RunTurn([] {
        // Durations are in seconds. The first, 135 × 60, is 2 hours 15 minutes, which takes 22:45
        // past midnight to 01:00; the end shows its time without a date. The entry with no repeat
        // type has an empty day part, hence the leading blank in its text.
        const struct {
            int32_t timesType;
            int32_t duration;
            const char* text;
        } schedules[] = {
            {Record::TimesTypeOnce, 135 * 60, "Monday Mar 05, 2012 at 10:45PM - 01:00AM"},
            {Record::TimesTypeWeekly, 3600, "Every Monday at 10:45PM - 11:45PM"},
            {Record::TimesTypeEveryday, 900, "Every day at 10:45PM - 11:00PM"},
            {Record::TimesTypeDaily, 900, "Monday to Friday at 10:45PM - 11:00PM"},
            {Record::TimesTypeWeekendly, 900, "Saturday and Sunday at 10:45PM - 11:00PM"},
            {Record::TimesTypeNone, 900, " at 10:45PM - 11:00PM"},
        };
        for (const auto& c : schedules)
            EXPECT_EQ(Record::ScheduleText(c.timesType, Kit::Pin<Structures::LocalTime>(March5()), c.duration).ToUtf8(),
                      c.text);
        // A missing start time gives an empty text, not a partial one.
        EXPECT_TRUE(Record::ScheduleText(Record::TimesTypeOnce, nullptr, 900).IsEmpty());

        // Margins are cut down to whole minutes, so 59 seconds still counts as on time. The two
        // sides have different limits: an early start is named up to 10 minutes and a late end up
        // to 60. Beyond its limit, or below zero, a margin gives an empty text.
        const struct {
            int32_t seconds;
            const char* early;
            const char* delay;
        } margins[] = {
            {0, "On Time", "On Time"},
            {59, "On Time", "On Time"},
            {60, "1 min. Early", "1 min. Delay"},
            {600, "10 min. Early", "10 min. Delay"},
            {660, "", "11 min. Delay"},
            {3600, "", "60 min. Delay"},
            {3660, "", ""},
            {-60, "", ""},
        };
        for (const auto& m : margins) {
            EXPECT_EQ(Record::StartEarlyText(m.seconds).ToUtf8(), m.early) << m.seconds;
            EXPECT_EQ(Record::EndDelayText(m.seconds).ToUtf8(), m.delay) << m.seconds;
        }
        EXPECT_EQ(Record::MethodText(1).ToUtf8(), "Timer");
        EXPECT_EQ(Record::MethodText(2).ToUtf8(), "Guide");
        // A method number other than the two known ones gives an empty text.
        EXPECT_EQ(Record::MethodText(3).ToUtf8(), "");
    });
}

class ScheduledRecordDialogTest : public RecordListFixture {
protected:
    Record::ScheduledRecordDialog* OpenDialog() { return OpenForm<Record::ScheduledRecordDialog>(); }
    static ListForm::ScheduledRecordListItem* Focused(Record::ScheduledRecordDialog* dialog)
    {
        // The result is null when no entry has the focus, and the row belongs to the list, so it
        // is fetched again after each deletion.
        return Kit::Cast<ListForm::ScheduledRecordListItem>(dialog->List->OnGetFocus());
    }
    static int32_t Entries()
    {
        RuziRiv::DB_ScheduledInfo* schedules = Settings().ScheduledRecordList;
        // A list that is missing altogether reports -1, which keeps it apart from an empty one
        // with 0 entries.
        return schedules ? schedules->GetNumEvents() : -1;
    }
    // Answers the open question with Yes.
    void Yes()
    {
        // A failed ASSERT leaves only this helper, not the test that called it. It does keep the
        // two keys below from reaching the dialog underneath when no question is open.
        ASSERT_NE(Find(WinIDs::WIN_ID_ConfirmMultiOptionsDialog), nullptr);
        // The left key moves the choice to Yes, and OK then confirms it.
        Press(Core::KEY_LEFT);
        Press(Core::KEY_OK);
    }
};

TEST_F(ScheduledRecordDialogTest, TheDetailsShowTheFocusedEntry)
{
    // The two entries differ in title, repeat type and source, so each detail text changes when
    // the focus moves.
    Schedule(3, 3600, 5400, Record::TimesTypeOnce, Record::RecordSourceTimer, 7, 1, "Late News");
    Schedule(5, 4 * 3600, 1800, Record::TimesTypeWeekly, Record::RecordSourceGuide, 7, 1, "Movie");
    auto* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    // The details are read after a short wait, here and after each move, because they follow the
    // focus with a delay of their own.
    Advance(100);
    EXPECT_EQ(dialog->TitleText->OnGetString().ToUtf8(), "Late News");
    EXPECT_EQ(dialog->MethodText->OnGetString().ToUtf8(), "Timer");
    EXPECT_EQ(dialog->StateText->OnGetString().ToUtf8(), "Active");
    EXPECT_EQ(dialog->StartText->OnGetString().ToUtf8(), "On Time");
    // The date and time depend on the clock of the test run, so just the fixed word between them
    // is checked.
    EXPECT_NE(dialog->ScheduleText->OnGetString().ToUtf8().find(" at "), std::string::npos);
    Press(Core::KEY_DOWN);
    Advance(100);
    EXPECT_EQ(dialog->TitleText->OnGetString().ToUtf8(), "Movie");
    EXPECT_EQ(dialog->MethodText->OnGetString().ToUtf8(), "Guide");
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the text begins with the word.
    EXPECT_EQ(dialog->ScheduleText->OnGetString().ToUtf8().rfind("Every ", 0), 0u);
}

TEST_F(ScheduledRecordDialogTest, RedDeletesTheFocusedEntryAfterTheQuestion)
{
    Schedule(3, 3600, 5400, Record::TimesTypeOnce, Record::RecordSourceTimer, 7, 1, "Late News");
    Schedule(5, 4 * 3600, 1800, Record::TimesTypeWeekly, Record::RecordSourceGuide, 7, 1, "Movie");
    auto* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(Entries(), 2);

    // With the log cleared here, the comparison below holds the deletion to one call, for timer 3.
    Forget();
    Press(Core::KEY_FUNC1);
    Yes();
    EXPECT_EQ(Entries(), 1);
    EXPECT_EQ(Sim::TestMode::CallLog("DB_CheckIn_Timer"), (std::vector<std::string> {"DB_CheckIn_Timer(3)"}));
    ASSERT_NE(Focused(dialog), nullptr);
    // The focus moves to the entry that is left, so the next press of the red key deletes that one
    // without any move in between.
    EXPECT_EQ(Focused(dialog)->TimerId, 5);
    Advance(100);
    EXPECT_EQ(dialog->TitleText->OnGetString().ToUtf8(), "Movie");

    // Deleting the last entry empties the details.
    Press(Core::KEY_FUNC1);
    Yes();
    EXPECT_EQ(Entries(), 0);
    Advance(100);
    for (Views::Text* text : {dialog->TitleText.Get(), dialog->ScheduleText.Get(), dialog->StartText.Get(),
                              dialog->EndText.Get(), dialog->MethodText.Get()})
        EXPECT_TRUE(text->OnGetString().IsEmpty()) << text->OnGetString().ToUtf8();
    // An empty list does not close the dialog.
    EXPECT_TRUE(dialog->IsOpen());
}

TEST_F(ScheduledRecordDialogTest, TheEntryThatRecordsIsNotDeleted)
{
    Schedule(3, 3600, 5400, Record::TimesTypeOnce, Record::RecordSourceTimer);
    auto* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(Focused(dialog), nullptr);
    // Nothing is really recording here. The status is set on the focused row itself, so this has
    // to come after the dialog has opened and filled its list.
    Focused(dialog)->Status = 1;  // in recording
    Press(Core::KEY_FUNC1);
    EXPECT_EQ(MessageShown(), NonMenuSystem::DirectMsgTypeDeleteInRecording);
    // The refusal takes the place of the question, so there is nothing to confirm and the entry
    // stays.
    EXPECT_EQ(Find(WinIDs::WIN_ID_ConfirmMultiOptionsDialog), nullptr);
    EXPECT_EQ(Entries(), 1);
}

TEST_F(ScheduledRecordDialogTest, InfoAndHistoryPanesReplaceEachOther)
{
    Schedule(3, 3600, 5400, Record::TimesTypeOnce, Record::RecordSourceTimer, 7, 1, "Late News");
    auto* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);

    Press(Core::KEY_INFO);
    // The pin lets the test go on asking the pane whether it is open after the dialog has dropped
    // its own reference to it.
    Kit::Pin<Record::ScheduledRecordInfo> info = Kit::Cast<Record::ScheduledRecordInfo>(dialog->InfoPane.Get());
    ASSERT_NE(info.Get(), nullptr);
    EXPECT_TRUE(info->IsOpen());
    EXPECT_EQ(info->Title.ToUtf8(), "Late News");
    Press(Core::KEY_FUNC3);
    EXPECT_FALSE(info->IsOpen());
    // Closing the pane is not enough. The dialog must also forget it, since these fields tell
    // which pane is up.
    EXPECT_EQ(dialog->InfoPane.Get(), nullptr);
    ASSERT_NE(Kit::Cast<Record::Last3RecordShowsDialog>(dialog->HistoryPane.Get()), nullptr);
    Press(Core::KEY_INFO);
    EXPECT_EQ(dialog->HistoryPane.Get(), nullptr);
    ASSERT_NE(dialog->InfoPane.Get(), nullptr);

    // The information pane closes itself after six seconds.
    Kit::Pin<Primitives::KeyRoutingForm> pane = dialog->InfoPane.Get();
    // This is just past the six seconds, with no key pressed in between that could put the closing
    // off.
    Advance(6100);
    EXPECT_FALSE(pane->IsOpen());
    EXPECT_EQ(dialog->InfoPane.Get(), nullptr);
    EXPECT_TRUE(dialog->IsOpen());
}

TEST_F(ScheduledRecordDialogTest, TheInfoPaneShowsTheCaptionsAndRatingOfTheProgramme)
{
    // 7-2 shows "Healthy Living" (TV-G) all day without captions; 7-1 has
    // captions.
    Schedule(3, 3600, 1800, Record::TimesTypeOnce, Record::RecordSourceTimer, 7, 2, "Healthy Living");
    Schedule(5, 2 * 3600, 1800, Record::TimesTypeOnce, Record::RecordSourceTimer, 7, 1, "On 7-1");
    auto* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    const struct {
        bool Captions;
        const char* Rating;  // null: whatever 7-1 has on air then
    } rows[] = {{false, "TV-G"}, {true, nullptr}};
    // The rows stand in the order of the list. The first has the focus from the start, and the
    // second is reached by the one press of the down key in the loop.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Captions);
        if (row.Captions)
            Press(Core::KEY_DOWN);
        Press(Core::KEY_INFO);
        auto* info = Kit::Cast<Record::ScheduledRecordInfo>(dialog->InfoPane.Get());
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->CCIcon->OnGetVisible(), row.Captions);
        if (row.Rating) {
            EXPECT_TRUE(info->RatingTextView->OnGetVisible());
            EXPECT_EQ(info->RatingTextView->OnGetString().ToUtf8(), row.Rating);
        }
        // A second press closes the pane again, so the down key of the next round moves the list
        // underneath.
        Press(Core::KEY_INFO);
        EXPECT_EQ(dialog->InfoPane.Get(), nullptr);
    }
}

TEST_F(ScheduledRecordDialogTest, TheQuickListClosesSixSecondsAfterItsLastMove)
{
    // The quick list shows past recordings, so there must be some for the down key to move
    // through.
    Record(3);
    auto* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    Press(Core::KEY_FUNC3);
    Kit::Pin<Primitives::KeyRoutingForm> pane = dialog->HistoryPane.Get();
    ASSERT_NE(pane.Get(), nullptr);
    Advance(4000);
    Press(Core::KEY_DOWN);
    // Eight seconds have now passed since the pane opened but just four since the move. It is
    // still open, which shows that the move started the six seconds afresh.
    Advance(4000);
    EXPECT_TRUE(pane->IsOpen());
    // This makes 6.1 seconds since the move, just past the limit.
    Advance(2100);
    EXPECT_FALSE(pane->IsOpen());
    EXPECT_EQ(dialog->HistoryPane.Get(), nullptr);
    EXPECT_TRUE(dialog->IsOpen());
    // Once the pane has gone, the keys must reach the list of schedules again.
    EXPECT_EQ(dialog->OnGetFocus(), dialog->List.Get());
}

TEST_F(ScheduledRecordDialogTest, VolumeKeysChangeOnlyBetweenOneAndNinetyNine)
{
    auto* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    // From 50 each key changes the volume by one. At 0 and at 100 neither key changes it, not even
    // the one that leads back into the range.
    const struct {
        int32_t volume;
        int32_t key;
        int32_t after;
    } cases[] = {
        {50, Core::KEY_VOLUME_UP, 51}, {50, Core::KEY_VOLUME_DOWN, 49}, {100, Core::KEY_VOLUME_UP, 100},
        {0, Core::KEY_VOLUME_DOWN, 0}, {0, Core::KEY_VOLUME_UP, 0},     {100, Core::KEY_VOLUME_DOWN, 100},
    };
    for (const auto& c : cases) {
        KitTest::RunTurn([&] { Settings().OnSetVolume(c.volume); });
        Press(c.key);
        EXPECT_EQ(Settings().OnGetVolume(), c.after) << c.volume << " " << c.key;
        // The text comes up on every press, also when the volume stays as it was.
        EXPECT_TRUE(dialog->VolumeText->OnGetVisible());
        EXPECT_EQ(dialog->VolumeText->OnGetString().ToUtf8(), "Volume: " + std::to_string(c.after));
    }
    // The wait runs from the last key press, after which the text takes itself down.
    Advance(2100);
    EXPECT_FALSE(dialog->VolumeText->OnGetVisible());
}

TEST_F(ScheduledRecordDialogTest, TheHistoryDeletesTheFocusedEntryAfterTheQuestion)
{
    Record(2);
    auto* history = OpenForm<Record::RecordedShowsDialog>();
    ASSERT_NE(history, nullptr);
    // This count stops the test early if the recordings did not both reach the history, as the
    // later counts build on two.
    ASSERT_EQ(Settings().RecordedShowsList->GetNumEvents(), 2);
    EXPECT_TRUE(history->GuideInfo->TitleText->OnGetVisible());
    EXPECT_TRUE(history->ChannelNumber->OnGetVisible());
    EXPECT_EQ(Rows<ListForm::RecordedShowsListItem>(history->List).size(), 2u);
    // Clearing the log here leaves out the calls made while recording and opening the dialog.
    Forget();
    Press(Core::KEY_FUNC1);
    Yes();
    // The entry goes from the history the viewer sees.
    EXPECT_EQ(Settings().RecordedShowsList->GetNumEvents(), 1);
    EXPECT_EQ(Rows<ListForm::RecordedShowsListItem>(history->List).size(), 1u);
    // The bracket ends the name, so calls whose names merely begin the same way are not counted.
    EXPECT_EQ(Sim::TestMode::CallCount("VELK_Delete_Recorded_Show("), 1u);
    EXPECT_EQ(Sim::TestMode::CallCount("VELK_Delete_File"), 0u);
    // The history is closed before the recordings list is opened, so that the two are looked at
    // one after the other.
    CloseAll();
    // The recording itself stays: both files of both recordings are on the
    // stick, and the disk's recordings still list both.
    for (const char* file : {"rec0001.mpg", "rec0001.nav", "rec0002.mpg", "rec0002.nav"})
        EXPECT_TRUE(std::filesystem::exists(Kit::ResolvePath(std::string(UsbDisk) + "/" + file))) << file;
    auto* playback = OpenForm<Record::RecordPlaybackDialog>();
    ASSERT_NE(playback, nullptr);
    // The list gets one more turn after opening before its rows are counted.
    KitTest::RunTurn();
    EXPECT_EQ(Rows<ListForm::RecordPlaybackListItem>(playback->PlaybackList).size(), 2u);
    CloseAll();
    // Opened again, the history still lacks the entry.
    history = OpenForm<Record::RecordedShowsDialog>();
    ASSERT_NE(history, nullptr);
    // A fresh dialog builds its rows anew, so a count of one shows that the entry is gone from the
    // data and not merely from the rows on screen.
    EXPECT_EQ(Rows<ListForm::RecordedShowsListItem>(history->List).size(), 1u);
    CloseAll();

    // On an HDMI input the banner shows the input alone.
    SourceType(5);
    history = OpenForm<Record::RecordedShowsDialog>();
    ASSERT_NE(history, nullptr);
    // Both parts were up for the TV channel at the start of this test, at least the number, so
    // their absence here comes from the change of input.
    EXPECT_FALSE(history->ChannelNumber->OnGetVisible());
    EXPECT_FALSE(history->ChannelFrame->OnGetVisible());
}

}  // namespace
