// The channel option and lock lists over the simulated line-up: the start on
// the watched channel, the red key's ring toggle, all in or out of the ring
// in one call, renaming from the keyboard's answer, and the lock toggles.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "channels/channellists/ChannelLockItem.h"
#include "channels/channellists/ChannelLockList.h"
#include "channels/channellists/ChannelOptionItem.h"
#include "channels/channellists/ChannelOptionList.h"
#include "core/agent/MessageAgent.h"
#include "core/structures/Message.h"
#include "core/structures/RefInt.h"
#include "platform/velk/Velk.h"
#include "resources/bitmaps/Bitmaps.h"
#include "tests/channels/channellists/ChannelListTestSupport.h"

namespace {

using ListForm::ChannelLockItem;
using ListForm::ChannelOptionItem;
using testing::ElementsAre;
using testing::StartsWith;

// Reads the ring from the middleware, apart from the row's check box, so a test can show that both
// changed together.
bool InRing(int32_t major, int32_t minor)
{
    int8_t inRing = 0;
    EXPECT_EQ(VELK_IsChannelInRing(0, major, minor, &inRing), 0);
    return inRing != 0;
}

bool Locked(int32_t major, int32_t minor)
{
    int8_t lock = 0;
    EXPECT_EQ(VELK_GetChannelLock(major, minor, &lock), 0);
    return lock != 0;
}

// Opens the option list with a recorder on its focus signal and looks at three things: what the
// rows show, which middleware calls were made, and what the middleware then holds. Each test
// starts from a clean call log and an empty recorder.
class ChannelOptionList : public ChannelListTest::Fixture {
protected:
    ListForm::ChannelOptionList* Open()
    {
        auto* list = Kit::New<ListForm::ChannelOptionList>();
        // The slot is connected before the list is shown, so the signals of the opening are
        // recorded too and have to be cleared below.
        list->FocusMove = Kit::SlotOf(Slots.Get(), &ListTest::Recorder::Moved);
        Show(list);
        Turn();
        // Calls also empties the log, so the result is dropped on purpose: filling the list makes
        // calls of its own, which would spoil the exact comparisons later.
        Calls("VELK_");
        Slots->Calls.clear();
        return list;
    }
    ListForm::ChannelOptionList* List() { return static_cast<ListForm::ChannelOptionList*>(Shown.Get()); }
    // The keyboard's answer: the text after done, nothing after back.
    void Answer(const char* text)
    {
        // A null text stands for leaving the keyboard with back; the message is sent all the same,
        // so the list has to cope with an answer that has no label.
        auto* message = Kit::New<Structures::Message>(Constants::MSG_LABEL_CHANGE,
                                                      text ? Kit::New<Structures::RefString>(text) : nullptr);
        Turn([&] { MainApp::MessageAgent.Get()->Dispatch(message, nullptr); });
    }
    std::vector<bool> Checks()
    {
        std::vector<bool> checks;
        // Judges by the bitmap on screen and not by the row's flag, so a row that changed without
        // being redrawn is noticed.
        for (ChannelOptionItem* row : RowsOf<ChannelOptionItem>())
            checks.push_back(row->CheckImage->OnGetBitmap() == &Bitmaps::CheckBoxCheck);
        return checks;
    }
};

TEST_F(ChannelOptionList, ItOpensOnTheWatchedChannelOrElseOnTheFirstRow)
{
    ASSERT_EQ(Settings()->SetChannel(7, 1, true, false), 0);
    Open();
    EXPECT_EQ(Focused(), "7-1");
    ASSERT_NE(FocusedRow<ChannelOptionItem>(), nullptr);
    EXPECT_EQ(FocusedRow<ChannelOptionItem>()->OnGetChannelLabel().ToUtf8(), "KABC-HD");
    Turn([&] { Shown->Close(); });
    // The first list leaves the root before Open shows another one in the same test.
    Root->Remove(Shown);

    // No channel on: the first row.
    Sim::TestMode::SetResult("VELK_GetCurrentChannel", VELK_ERROR);
    Open();
    EXPECT_EQ(Shown->GetFocusedCtrl(), Shown->GetWindow().front());
}

TEST_F(ChannelOptionList, TheRedKeyFlipsTheCheckBoxAndTheRing)
{
    ASSERT_EQ(Settings()->SetChannel(7, 1, true, false), 0);
    Open();
    ChannelOptionItem* row = FocusedRow<ChannelOptionItem>();
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->IsEnabled);

    Press(Core::KEY_FUNC1);
    EXPECT_EQ(Focused(), "7-1");
    EXPECT_FALSE(row->IsEnabled);
    EXPECT_EQ(row->CheckImage->OnGetBitmap(), &Bitmaps::CheckBox);
    // One exact call is expected: the right channel, and no second write for the same key press.
    EXPECT_THAT(Calls("VELK_RemoveChannelFromRing"), ElementsAre("VELK_RemoveChannelFromRing(0, 7, 1)"));
    EXPECT_FALSE(InRing(7, 1));
    // The focus is still on 7-1, yet the signal is sent once, so its receiver also learns of a
    // toggle that moves nothing.
    EXPECT_EQ(Slots->Calls, std::vector<std::string> {"move"});

    Press(Core::KEY_FUNC1);
    EXPECT_TRUE(row->IsEnabled);
    EXPECT_EQ(row->CheckImage->OnGetBitmap(), &Bitmaps::CheckBoxCheck);
    EXPECT_THAT(Calls("VELK_AddChannelToRing"), ElementsAre("VELK_AddChannelToRing(0, 7, 1)"));
    EXPECT_TRUE(InRing(7, 1));

    // Scrolled away and back, the row still shows the change.
    Press(Core::KEY_FUNC1);
    // Ten rows down and ten up end on the same channel, but the row object there may be another
    // one, so the check below asks for the focused row again instead of using the old pointer.
    for (int step = 0; step < 10; ++step)
        Press(Core::KEY_DOWN);
    for (int step = 0; step < 10; ++step)
        Press(Core::KEY_UP);
    EXPECT_EQ(Focused(), "7-1");
    EXPECT_FALSE(FocusedRow<ChannelOptionItem>()->IsEnabled);
}

TEST_F(ChannelOptionList, AllAndClearChangeEveryRowWithOneCallEach)
{
    Open();
    Turn([&] { List()->EnableAllChannels(false); });
    // The pair -1, -1 addresses all channels at once. The wide prefix shows that no other
    // middleware call was made, such as one for each row.
    EXPECT_THAT(Calls("VELK_"), ElementsAre(StartsWith("VELK_RemoveChannelFromRing(0, -1, -1)")));
    EXPECT_THAT(Checks(), testing::Each(false));
    // A spot check on one channel shows that the middleware took -1, -1 as all of them. This query
    // is a VELK_ call itself, so the next look at the log asks for one function by name.
    EXPECT_FALSE(InRing(2, 1));

    Turn([&] { List()->EnableAllChannels(true); });
    EXPECT_THAT(Calls("VELK_AddChannelToRing"), ElementsAre("VELK_AddChannelToRing(0, -1, -1)"));
    EXPECT_THAT(Checks(), testing::Each(true));
    EXPECT_TRUE(InRing(2, 1));
}

TEST_F(ChannelOptionList, ANewLabelRenamesTheFocusedChannelAndTheSameLabelChangesNothing)
{
    ASSERT_EQ(Settings()->SetChannel(7, 1, true, false), 0);
    Open();
    // The first answer repeats the present name and the second has no text; one look at the log
    // covers both, as neither may write.
    Answer("KABC-HD");
    Answer(nullptr);
    EXPECT_TRUE(Calls("VELK_SetChannelName").empty());

    Answer("MY SEVEN");
    // Only the start of the call is compared, which fixes the channel but not how the log prints
    // the label; the name itself is read back below.
    EXPECT_THAT(Calls("VELK_SetChannelName"), ElementsAre(StartsWith("VELK_SetChannelName(7, 1")));
    EXPECT_EQ(FocusedRow<ChannelOptionItem>()->OnGetChannelLabel().ToUtf8(), "MY SEVEN");
    VelkChannelInfo info {};
    ASSERT_EQ(VELK_GetChannelInfo(7, 1, &info), 0);
    EXPECT_STREQ(info.Name, "MY SEVEN");
    // The table keeps the new name: the same answer again writes nothing.
    Answer("MY SEVEN");
    EXPECT_TRUE(Calls("VELK_SetChannelName").empty());

    // Once closed, the list hears no more answers.
    Turn([&] { Shown->Close(); });
    Answer("OTHER");
    EXPECT_TRUE(Calls("VELK_SetChannelName").empty());
}

// The row stands alone, in no list and with no channel table, so the key goes straight to its
// handler. The flag must flip without a middleware call or a crash.
TEST_F(ChannelOptionList, WithoutATableTheRedKeyFlipsOnlyTheCheckBox)
{
    Kit::Pin<ChannelOptionItem> row = Kit::New<ChannelOptionItem>();
    row->OnSetIsEnabled(true);
    Turn([&] { row->HandleEvent(ScreenTest::Key(Core::KEY_FUNC1)); });
    EXPECT_FALSE(row->IsEnabled);
    EXPECT_TRUE(Calls("VELK_").empty());
}

// The same arrangement for the lock list: opening noise is cleared first, then each test compares
// the lock images with the locks the middleware holds.
class ChannelLockList : public ChannelListTest::Fixture {
protected:
    ListForm::ChannelLockList* Open()
    {
        auto* list = Kit::New<ListForm::ChannelLockList>();
        list->FocusMove = Kit::SlotOf(Slots.Get(), &ListTest::Recorder::Moved);
        // The list is shown and given a turn before the two records are cleared, so that what it
        // does on opening does not count.
        Show(list);
        Turn();
        Calls("VELK_");
        Slots->Calls.clear();
        return list;
    }
    ListForm::ChannelLockList* List() { return static_cast<ListForm::ChannelLockList*>(Shown.Get()); }
    // A row shows its lock by making the image visible, so visibility is read here and not the
    // row's flag.
    std::vector<bool> Locks()
    {
        std::vector<bool> locks;
        for (ChannelLockItem* row : RowsOf<ChannelLockItem>())
            locks.push_back(row->LockImage->OnGetVisible());
        return locks;
    }
};

TEST_F(ChannelLockList, OkShowsAndHidesTheLockOfTheFocusedChannel)
{
    Open();
    ChannelLockItem* row = FocusedRow<ChannelLockItem>();
    ASSERT_NE(row, nullptr);
    // The test tunes to no channel of its own, so the numbers come from whichever row has the
    // focus.
    const int32_t major = row->Major;
    const int32_t minor = row->Minor;
    EXPECT_FALSE(row->LockImage->OnGetVisible());

    Press(Core::KEY_OK);
    EXPECT_TRUE(row->LockImage->OnGetVisible());
    EXPECT_TRUE(Locked(major, minor));
    // As with the red key in the option list, OK leaves the focus where it is but sends the signal
    // once.
    EXPECT_EQ(Slots->Calls, std::vector<std::string> {"move"});

    Press(Core::KEY_OK);
    EXPECT_FALSE(row->LockImage->OnGetVisible());
    EXPECT_FALSE(Locked(major, minor));
}

TEST_F(ChannelLockList, AllThenClearLeaveEveryRowUnlockedWithOneCallEach)
{
    Open();
    Turn([&] { List()->LockAllChannels(true); });
    // As with the ring, -1, -1 means every channel; the last argument is the new state, 1 for
    // locked and 0 for unlocked.
    EXPECT_THAT(Calls("VELK_SetChannelLock"), ElementsAre("VELK_SetChannelLock(-1, -1, 1)"));
    EXPECT_THAT(Locks(), testing::Each(true));
    EXPECT_TRUE(Locked(4, 1));

    Turn([&] { List()->LockAllChannels(false); });
    EXPECT_THAT(Calls("VELK_SetChannelLock"), ElementsAre("VELK_SetChannelLock(-1, -1, 0)"));
    EXPECT_THAT(Locks(), testing::Each(false));
    EXPECT_FALSE(Locked(4, 1));
}

TEST_F(ChannelLockList, WithoutATableOkChangesNothingButStillSignals)
{
    ListForm::ChannelLockList* list = Open();
    // The table is taken away only after the list has filled its rows, so there is still a focused
    // row to lock but nothing to look its channel up in.
    Settings()->OnSetChannelList(nullptr);
    ChannelLockItem* row = FocusedRow<ChannelLockItem>();
    Turn([&] { list->DoChannelLock(row); });
    // Without a table the row must stay unlocked, or it would show a lock that the middleware
    // never got.
    EXPECT_FALSE(row->IsLocked);
    EXPECT_TRUE(Calls("VELK_").empty());
    // The signal does not depend on the lock having changed: it is still sent exactly once.
    EXPECT_EQ(Slots->Calls, std::vector<std::string> {"move"});
}

}  // namespace
