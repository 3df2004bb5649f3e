// The linked list model under the media lists: static, dynamic and external
// lists, lazy counting with hidden items, insertion and removal, the cursor,
// change notification and the contract panics.

#include "media/listwidgets/DataSource.h"
#include "core/events/ProcessState.h"
#include "kit/runtime/Kit.h"
#include "platform/harness/TestMode.h"
#include "tests/kit/runtime/RuntimeSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// A dynamic list that hides the items whose UID it names.
class FilteredList : public ListWidgets::DataSource {
    KIT_CLASS(MediaTest, FilteredList, ListWidgets::DataSource)
public:
    // Insert and Remove stop with a message on a list that is not dynamic, so the type is set
    // before a test can touch the list.
    FilteredList() { Type = Dynamic; }
    bool ItemIsVisible(ListWidgets::DataItem* item) override { return Hidden.count(item->UID) == 0; }
    // Changing this set does not tell the list anything; call Invalidate afterwards so that it
    // counts again.
    std::set<int32_t> Hidden;
};

// An external list of `Size` items, each fetched as a new object.
class FetchedList : public ListWidgets::DataSource {
    KIT_CLASS(MediaTest, FetchedList, ListWidgets::DataSource)
public:
    FetchedList()
    {
        Type = External;
        // Nothing is inserted into an external list, so the count is given by hand: valid indices
        // are 0 to 4.
        Count = 5;
    }
    // An external list must override this, as the base version stops with a message. Each call
    // makes a new object, so two fetches of one index differ as pointers and only the UID, which
    // carries the index, ties them together.
    ListWidgets::DataItem* GetItemAtAbsolute(int32_t index) override
    {
        if (index < 0 || index >= Count)
            return nullptr;
        auto* item = Kit::New<ListWidgets::DataItem>();
        item->UID = index;
        // Gives the fetched item its way back to the list; it is in no chain of links that could
        // lead there.
        item->group = this;
        return item;
    }
};

class Watcher : public Kit::XObject {
    KIT_CLASS(MediaTest, Watcher, Kit::XObject)
public:
    // Counts calls only; the object passed along is ignored.
    void Seen(Kit::XObject*) { ++Calls; }
    int Calls = 0;
};

// Holds one list at a time: Make replaces it and At searches the present one, so a test can start
// afresh by calling Make again.
class DataSourceTest : public ::testing::Test {
public:
    void SetUp() override
    {
        Sim::TestMode::Enable(true);
        Sim::TestMode::Reset();
        globalDorv = this;  // the layer's handle, as the layer sets it
    }
    void TearDown() override
    {
        // The pin goes first so that ReclaimMemory can take the list and its items, and the
        // layer's handle is cleared only after that.
        List = Kit::Pin<FilteredList>();
        Kit::ReclaimMemory();
        globalDorv = nullptr;
        Sim::TestMode::Reset();
    }

    // A dynamic list of `count` items with UIDs 0 .. count - 1, built by
    // appending as the media code does.
    FilteredList* Make(int count)
    {
        // Drops the pin on the list made before, so items found in that list should not be used
        // after another Make.
        List = Kit::New<FilteredList>();
        for (int i = 0; i < count; ++i) {
            auto* item = Kit::New<ListWidgets::DataItem>();
            item->UID = i;
            item->Caption = Kit::String("Item ") + Kit::String::FromInt(i);
            // The first item must go in with no neighbour and each later one after the last. For
            // three items the calls are Insert(0, null, null), Insert(1, null, item 0) and
            // Insert(2, null, item 1); a null neighbour on a filled list stops with "First and
            // Last must be null".
            List->Insert(item, nullptr, i == 0 ? nullptr : List->OnGetLast());
        }
        return List;
    }
    // Follows the links instead of calling GetItemByUID, which does not find hidden items. Answers
    // null when no item has the UID.
    ListWidgets::DataItem* At(int uid)
    {
        for (ListWidgets::DataItem* item = List->OnGetFirst(); item; item = item->OnGetNext())
            if (item->UID == uid)
                return item;
        return nullptr;
    }

    Kit::Pin<FilteredList> List;
};

TEST_F(DataSourceTest, AnEmptyDynamicListHasNothingAndItsCursorAlternates)
{
    Make(0);
    EXPECT_EQ(List->OnGetCount(), 0);
    EXPECT_EQ(List->OnGetFirst(), nullptr);
    EXPECT_EQ(List->OnGetLast(), nullptr);
    EXPECT_EQ(List->OnGetCurrent(), nullptr);
    // Unset, the cursor derives 0 (no current item); holding 0 it is clamped
    // to count - 1 = -1; and so on.
    EXPECT_EQ(List->OnGetCursor(), 0);
    // Reading the cursor here also stores what was derived, so these three reads depend on their
    // order.
    EXPECT_EQ(List->OnGetCursor(), -1);
    EXPECT_EQ(List->OnGetCursor(), 0);
}

TEST_F(DataSourceTest, AppendingMovesLastAndLinksBothWays)
{
    Make(3);
    auto* extra = Kit::New<ListWidgets::DataItem>();
    extra->UID = 9;
    List->Insert(extra, nullptr, List->OnGetLast());
    EXPECT_EQ(List->OnGetLast(), extra);
    EXPECT_EQ(List->OnGetCount(), 4);
    EXPECT_EQ(extra->group.Get(), List.Get());
    EXPECT_EQ(extra->OnGetPrev(), At(2));
    // Inserting in the middle: the recount repairs the old successor's Prev.
    auto* middle = Kit::New<ListWidgets::DataItem>();
    middle->UID = 7;
    // Goes in after UID 0, which makes the order 0, 7, 1, 2, 9.
    List->Insert(middle, nullptr, At(0));
    // This read must stay ahead of the Prev check below, because counting is what sets the link
    // from UID 1 back to the new item.
    EXPECT_EQ(List->OnGetCount(), 5);
    EXPECT_EQ(At(1)->OnGetPrev(), middle);
    EXPECT_EQ(List->GetIndexOf(extra), 4);
}

TEST_F(DataSourceTest, RemovingFirstOrCurrentClearsTheCurrentItem)
{
    struct Case {
        const char* Name;
        // The UID of the item to remove, not its position; the two agree only in a freshly made
        // list.
        int Remove;
        int Current;  // -1: none chosen
        int First;
        int CurrentAfter;
    };
    // With no item chosen, the current item is the first one. In the second row UID 2 is both
    // current and removed, so the current item falls back to UID 0; in the first row UID 0 goes
    // and UID 1 becomes first and current.
    const Case cases[] = {
        {"first, nothing chosen", 0, -1, 1, 1},
        {"current in the middle", 2, 2, 0, 0},
        {"last while the first is current", 4, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new list for each row, so no row sees what an earlier one removed.
        Make(5);
        if (c.Current >= 0)
            At(c.Current)->Select();
        // Looked up before the removal, since At cannot find the item once it is out of the chain.
        ListWidgets::DataItem* removed = At(c.Remove);
        List->Remove(removed);
        EXPECT_EQ(List->OnGetCount(), 4);
        EXPECT_EQ(List->OnGetFirst()->UID, c.First);
        EXPECT_EQ(List->OnGetCurrent()->UID, c.CurrentAfter);
        EXPECT_EQ(removed->group.Get(), nullptr);
        EXPECT_EQ(removed->Prev.Get(), nullptr);
        EXPECT_EQ(removed->Next.Get(), nullptr);
        // Asking for the index of an item that is not in the list answers -1, while removing such
        // an item stops the program.
        EXPECT_EQ(List->GetIndexOf(removed), -1);
    }
}

TEST_F(DataSourceTest, HiddenItemsLeaveTheCountAndVisibleIndicesButNotTheChain)
{
    Make(5);
    List->Hidden = {1, 4};
    // Needed because Hidden was changed without the list noticing. UIDs 0, 2 and 3 stay visible,
    // hence the count of 3.
    List->Invalidate();
    EXPECT_EQ(List->OnGetCount(), 3);
    // Absolute positions count visible items only: 0, 1 and 2 are UIDs 0, 2 and 3, and position 3
    // is past the end.
    EXPECT_EQ(List->GetItemAtAbsolute(2), At(3));
    EXPECT_EQ(List->GetItemAtAbsolute(3), nullptr);
    // GetIndexOf counts along the whole chain and gives 3; GetIndexOfVisible leaves out the hidden
    // UID 1 and gives 2.
    EXPECT_EQ(List->GetIndexOf(At(3)), 3);
    EXPECT_EQ(List->GetIndexOfVisible(At(3)), 2);
    // Last is the last item, visible or not; a hidden item is still found by
    // position but not by UID.
    EXPECT_EQ(List->OnGetLast(), At(4));
    EXPECT_EQ(List->GetItemByUID(4), nullptr);
    EXPECT_EQ(List->GetItemByUID(3), At(3));
}

TEST_F(DataSourceTest, MovingTheCursorWrapsOnceAndAnswersTheUnwrappedDistance)
{
    struct Case {
        // Moved is the target before wrapping, less Start. Mode 0 takes Delta as the target, 1
        // adds it to Start and 2 adds it to the count.
        int32_t Start, Delta, Mode, Cursor, Moved;
    };
    // For example, {2, 0, 2} aims at 5 + 0 = 5, which wraps to 0, and answers 5 - 2 = 3; {4, 1, 1}
    // aims at 5, lands on 0 and answers 1, not -4.
    const Case cases[] = {
        {4, 1, 1, 0, 1},    // past the last: to the first
        {0, -1, 1, 4, -1},  // before the first: to the last
        {2, 0, 2, 0, 3},    // count + 0 wraps to 0
        {2, -2, 2, 3, 1},   // two from the end
        {1, 3, 0, 3, 2},    // absolute
        {3, 2, 9, 0, -3},   // any other mode: to 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Start << " " << c.Delta << " " << c.Mode);
        Make(5);
        List->OnSetCursor(c.Start);
        EXPECT_EQ(List->MoveCursor(c.Delta, c.Mode), c.Moved);
        EXPECT_EQ(List->OnGetCursor(), c.Cursor);
    }
    Make(5);
    List->OnSetCursor(4);
    EXPECT_EQ(List->GetItemAtRelative(1), At(0)) << "a relative read wraps too";
    EXPECT_EQ(List->OnGetCursor(), 4) << "and leaves the cursor";
}

TEST_F(DataSourceTest, TheCursorFollowsTheCurrentItemUntilSet)
{
    Make(5);
    At(3)->Select();
    // No cursor was set in this test, so the answer comes from the position of the selected item.
    EXPECT_EQ(List->OnGetCursor(), 3);
    EXPECT_TRUE(At(3)->IsSelected());
    EXPECT_FALSE(At(2)->IsSelected());
}

TEST_F(DataSourceTest, ExternalItemsAreTheSameByIndex)
{
    Kit::Pin<FetchedList> list = Kit::New<FetchedList>();
    ListWidgets::DataItem* a = list->GetItemAtAbsolute(2);
    ListWidgets::DataItem* b = list->GetItemAtAbsolute(2);
    ASSERT_NE(a, b);
    EXPECT_TRUE(a->IsSameAsItem(b));
    EXPECT_FALSE(a->IsSameAsItem(list->GetItemAtAbsolute(3)));
    // Selecting one object selects its twin as well, because items of an external list are
    // compared by index and not by address.
    a->Select();
    EXPECT_TRUE(b->IsSelected());
    // Links are fetched by index; the index is the UID.
    EXPECT_EQ(a->OnGetNext()->UID, 3);
    EXPECT_EQ(a->OnGetPrev()->UID, 1);
    EXPECT_EQ(list->GetIndexOf(b), 2);
    EXPECT_EQ(list->OnGetLast()->UID, 4);
}

TEST_F(DataSourceTest, ChangesReachTheObserversOnce)
{
    Make(2);
    Kit::Pin<Watcher> watcher = Kit::New<Watcher>();
    Kit::AttachObserver(Kit::SlotOf(watcher.Get(), &Watcher::Seen), List.Get());
    // Both changes are made within one turn, so that they are delivered together as a single call.
    KitTest::RunTurn([&] {
        List->OnSetChanged(true);
        List->Invalidate();
    });
    EXPECT_EQ(watcher->Calls, 1);
    EXPECT_FALSE(List->OnGetChanged());
    // The slot is built anew from the same object and method, which is enough to find the one
    // attached above.
    Kit::DetachObserver(Kit::SlotOf(watcher.Get(), &Watcher::Seen), List.Get());
}

TEST_F(DataSourceTest, PrintCursorHandsTheCaptionPathToTheQaOutput)
{
    Make(3);
    Kit::Pin<ListWidgets::DataItem> folder = Kit::New<ListWidgets::DataItem>();
    folder->Caption = "Photos";
    List->Parent = folder.Get();
    At(1)->Select();
    List->PrintCursor();
    // The new list is empty and has no parent, so there is no caption to hand over and the call
    // carries null.
    Make(0);
    List->PrintCursor();
    EXPECT_EQ(Sim::TestMode::CallLog("DorvGuiSettingsPrintQaOutput"),
              (std::vector<std::string> {R"(DorvGuiSettingsPrintQaOutput(&, "Photos.Item 1 *"))",
                                         "DorvGuiSettingsPrintQaOutput(&, null)"}));
}

using DataSourceDeathTest = DataSourceTest;

// The suite's name ends in DeathTest, which makes googletest run it before the ordinary suites.
TEST_F(DataSourceDeathTest, ContractViolationsStopWithTheirMessage)
{
    struct Case {
        const char* Message;
        // Takes the fixture so that a case can build its list with Make and find items with At; a
        // case that needs neither ignores it.
        std::function<void(DataSourceTest&)> Do;
    };
    // Most rows break one rule on an otherwise valid list. The cursor row uses the nearest bad
    // value: a list of three accepts 0 to 2, so 3 is the first refused.
    const Case cases[] = {
        {"Insert is only for dynamic lists",
         [](DataSourceTest&) {
             Kit::New<ListWidgets::DataSource>()->Insert(Kit::New<ListWidgets::DataItem>(), nullptr, nullptr);
         }},
        {"Remove is only for dynamic lists",
         [](DataSourceTest&) { Kit::New<ListWidgets::DataSource>()->Remove(Kit::New<ListWidgets::DataItem>()); }},
        {"Before and after cannot both be set",
         [](DataSourceTest& t) { t.Make(2)->Insert(Kit::New<ListWidgets::DataItem>(), t.At(0), t.At(1)); }},
        {"Before not implemented",
         [](DataSourceTest& t) { t.Make(2)->Insert(Kit::New<ListWidgets::DataItem>(), t.At(0), nullptr); }},
        {"First and Last must be null",
         [](DataSourceTest& t) { t.Make(1)->Insert(Kit::New<ListWidgets::DataItem>(), nullptr, nullptr); }},
        {"Item not part of list", [](DataSourceTest& t) { t.Make(2)->Remove(Kit::New<ListWidgets::DataItem>()); }},
        {"Item cannot be null", [](DataSourceTest& t) { t.Make(2)->GetNext(nullptr); }},
        {"Item cannot be null", [](DataSourceTest& t) { t.Make(2)->GetIndexOfVisible(nullptr); }},
        {"External must implement GetItemAtAbsolute",
         [](DataSourceTest&) {
             auto* list = Kit::New<ListWidgets::DataSource>();
             list->Type = ListWidgets::DataSource::External;
             list->GetItemAtAbsolute(0);
         }},
        {"Impossible", [](DataSourceTest&) { Kit::New<FetchedList>()->OnSetFirst(nullptr); }},
        {"Cursor out of range", [](DataSourceTest& t) { t.Make(3)->OnSetCursor(3); }},
        {"This cannot be set to false", [](DataSourceTest& t) { t.Make(1)->OnSetChanged(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Message);
        // The statement runs in a child process, so List here is untouched by it. The message is
        // matched as a pattern against the child's error output.
        EXPECT_DEATH(c.Do(*this), c.Message);
    }
}

}  // namespace
