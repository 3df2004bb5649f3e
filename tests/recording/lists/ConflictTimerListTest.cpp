// The conflict timer list: the margin texts, three rows at a time over the
// timers the middleware reports in conflict, paging, and the active marks
// that follow the copies' state.

#include "tests/recording/lists/RecordListTestSupport.h"

#include "facade/ruziriv/ConflictTimerInfo.h"
#include "recording/dialogs/ConflictTimerDialog.h"
#include "recording/lists/ConflictTimerList.h"
#include "recording/lists/RecordRows.h"
#include "recording/lists/ScheduledRecordList.h"
#include "resources/bitmaps/Bitmaps.h"

namespace {

using namespace RecordListTest;
using ListForm::ConflictTimerListItem;

class ConflictTimerList : public RecordListFixture {
protected:
    // `count` enabled half-hour timers on the first tuner, an hour apart, then
    // one more over all of them that the middleware refuses.
    void Conflicts(int32_t count)
    {
        for (int32_t id = 1; id <= count; ++id)
            Schedule(id, id * 3600, 1800, 4, 1, 7, 1, "Busy Hour");
        KitTest::RunTurn([&] {
            auto* timer = Kit::New<Structures::TimerData>();
            timer->TimerId = count + 1;
            timer->Enabled = true;
            timer->StartTime = FromNow(3600);
            timer->Duration = count * 3600;
            timer->TimesType = 4;
            timer->DaysOfWeek = 1 << timer->StartTime->WeekDay;
            timer->ChannelMajor = 7;
            timer->ChannelMinor = 1;
            EXPECT_EQ(Settings().SetTimer(timer), 39);
        });
    }
};

TEST_F(ConflictTimerList, MarginTexts)
{
    struct Case {
        int32_t Seconds;
        bool Early;
        const char* Text;
    };
    const Case cases[] = {
        {0, true, "On Time"}, {59, true, "On Time"},  {60, true, "1 min -"},      {600, true, "10 mins -"},
        {660, true, ""},      {-60, true, ""},        {60, false, "1 min +"},     {3600, false, "60 mins +"},
        {3660, false, ""},    {59, false, "On Time"}, {1800, false, "30 mins +"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListForm::RecordRows::MarginText(c.Seconds, c.Early).ToUtf8(), c.Text)
            << c.Seconds << (c.Early ? " early" : " late");
}

TEST_F(ConflictTimerList, ThreeRowsOfTheConflictsPageOnAndShowTheCopiesState)
{
    Conflicts(4);
    KitTest::RunTurn([] { Settings().OnSetActiveTimerId(9); });
    auto* dialog = OpenForm<Record::ConflictTimerDialog>(1);
    ASSERT_NE(dialog, nullptr);
    ListForm::ConflictTimerList* list = dialog->List;
    auto rows = Rows<ConflictTimerListItem>(list);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(list->OnGetDataSource()->Num, 4);
    EXPECT_TRUE(list->DownArrow->OnGetEnabled());
    EXPECT_EQ(rows[0]->DurationText->OnGetString().ToUtf8(), "00:30");
    EXPECT_EQ(rows[0]->StartEarlyText->OnGetString().ToUtf8(), "On Time");
    // The name column shows the timer's channel.
    EXPECT_EQ(rows[0]->OnGetText().ToUtf8(), "KABC-HD");
    // The rows come from the copies: the active timer stays as it was.
    EXPECT_EQ(Settings().OnGetActiveTimerId(), 9);

    // The owner forwards the page keys.
    const int32_t first = rows[0]->TimerId;
    Kit::Pin<Core::KeyEvent> next = Kit::New<Core::KeyEvent>();
    next->Initialize(Core::KEY_NEXT, true);
    KitTest::RunTurn([&] { list->HandleEvent(next); });
    KitTest::RunTurn();
    rows = Rows<ConflictTimerListItem>(list);
    ASSERT_FALSE(rows.empty());
    EXPECT_NE(rows[0]->TimerId, first);

    // Switching the copies off and on flips every mark.
    for (bool active : {false, true}) {
        KitTest::RunTurn([&] {
            Settings().ConflictTimerList->SetTimerActiveState(active);
            list->Reload();
        });
        KitTest::RunTurn();
        for (ConflictTimerListItem* row : Rows<ConflictTimerListItem>(list))
            EXPECT_EQ(row->ActiveImage->OnGetBitmap(), active ? &Bitmaps::CheckBoxCheck : &Bitmaps::CheckBox);
    }
}

TEST_F(ConflictTimerList, NoConflictsNoRows)
{
    auto* dialog = OpenForm<Record::ConflictTimerDialog>(1);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(Rows<ConflictTimerListItem>(dialog->List).empty());
}

}  // namespace
