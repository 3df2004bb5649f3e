// The list form over a fixture list of numbered items: wrap-around, rows
// hidden when the items are few, the one-item shift that fetches one item,
// the slots, the cursor position and the static mode.

#include <gtest/gtest.h>

#include "core/primitives/KeyRoutingParameter.h"
#include "kit/core/KeyCodes.h"
#include "tests/lists/listform/ListTestSupport.h"

#include <cstdint>

namespace {

int FetchesShown = 0;

// A courier straight from the fixture list's getter.
class FetchedCourier : public ListForm::ListCourier {
    KIT_CLASS(ListTest, FetchedCourier, ListForm::ListCourier)
};

// A row that counts the fetched couriers it is given (rows passed on by the
// one-item shift arrive as plain couriers).
class CountingItem : public ListForm::ListItem {
    KIT_CLASS(ListTest, CountingItem, ListForm::ListItem)
public:
    Kit::XObject* SetData(Kit::XObject* data) override
    {
        if (Kit::Cast<FetchedCourier>(data))
            ++FetchesShown;
        return ListItem::SetData(data);
    }
};

// Five rows over the items "0" .. Count - 1.
class CountingList : public ListForm::ListClass {
    KIT_CLASS(ListTest, CountingList, ListForm::ListClass)
public:
    CountingList()
    {
        MaxItemNum = 5;
        OnSetItemClass(&CountingItem::ClassOf());
    }
    int32_t GetItemsNum(Primitives::KeyRoutingParameter*) override { return Count; }
    int32_t GetFocusItemIndex() override { return Start; }
    Kit::XObject* GetItemData(int32_t offset) override
    {
        ListForm::ListDataSource* source = OnGetDataSource();
        const int32_t index = source ? source->Cursor + offset : -1;
        if (index < 0 || index >= source->Num)
            return nullptr;
        auto* courier = Kit::New<FetchedCourier>();
        courier->Text = Kit::String::FromUtf8(std::to_string(index));
        courier->Index = index;
        return courier;
    }
    int32_t Count = 0;
    int32_t Start = 0;
};

class ListClassTest : public ListTest::Fixture {
protected:
    CountingList* Make(int32_t count, int32_t start = 0, bool wrap = true)
    {
        auto* list = Kit::New<CountingList>();
        list->Count = count;
        list->Start = start;
        list->OnSetWrapAround(wrap);
        list->OnFocusOption = Kit::SlotOf(Slots.Get(), &ListTest::Recorder::Focus);
        list->FocusMove = Kit::SlotOf(Slots.Get(), &ListTest::Recorder::Moved);
        Show(list);
        Turn();
        Slots->Calls.clear();
        Slots->Senders.clear();
        return list;
    }
    int32_t Cursor() { return Shown->OnGetDataSource()->Cursor; }
};

TEST_F(ListClassTest, WrapAroundAtEitherEndOnlyWhenSet)
{
    for (bool wrap : {true, false}) {
        SCOPED_TRACE(wrap ? "wrapping" : "not wrapping");
        Make(8, 7, wrap);
        EXPECT_EQ(Focused(), "7");
        EXPECT_EQ(Press(Core::KEY_DOWN), Shown.Get());
        Turn();
        EXPECT_EQ(Cursor(), wrap ? 0 : 7);
        EXPECT_EQ(Focused(), wrap ? "0" : "7");
        EXPECT_EQ(Rows(), wrap ? (std::vector<std::string> {"0", "1", "2", "3", "4"})
                               : (std::vector<std::string> {"3", "4", "5", "6", "7"}));
        EXPECT_EQ(Slots->Calls.back(), "move");

        Press(Core::KEY_UP);
        Turn();
        EXPECT_EQ(Cursor(), wrap ? 7 : 6);
        Root->Remove(Shown);
    }
}

// The start comes from the opener's parameter: one outside the items is the
// nearest item.
TEST_F(ListClassTest, AStartOutsideTheItemsIsTheNearestItem)
{
    struct Case {
        int32_t Count;
        int32_t Start;
        const char* Focused;
    };
    const Case cases[] = {
        {8, INT32_MAX, "7"}, {8, 8, "7"}, {8, -1, "0"}, {8, INT32_MIN, "0"}, {3, INT32_MAX, "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Count << " items from " << c.Start);
        Make(c.Count, c.Start);
        EXPECT_EQ(Focused(), c.Focused);
        Root->Remove(Shown);
    }
    // A count from the parameter as small as it gets: no items at all.
    EXPECT_EQ(Make(INT32_MIN, INT32_MAX)->OnGetItemNum(), 0);
}

TEST_F(ListClassTest, FewerItemsThanRowsHideTheRest)
{
    ListForm::ListClass* list = Make(3);
    EXPECT_EQ(list->OnGetItemNum(), 3);
    EXPECT_EQ(Rows(), (std::vector<std::string> {"0", "1", "2"}));
    for (int32_t position = 3; position < 5; ++position) {
        EXPECT_FALSE(list->GetPoolItem(position)->OnGetVisible());
        EXPECT_FALSE(list->GetPoolItem(position)->OnGetEnabled());
    }
    // The layout skips the hidden rows: the third row lies right below the second.
    EXPECT_EQ(list->GetPoolItem(2)->OnGetBounds().Top, 56);
    Press(Core::KEY_DOWN);
    Press(Core::KEY_DOWN);
    Press(Core::KEY_DOWN);  // wraps past the hidden rows
    Turn();
    EXPECT_EQ(Focused(), "0");
    EXPECT_EQ(list->OnGetCurrentItemIndex(), 1);
}

TEST_F(ListClassTest, ANegativeCountHidesEveryRow)
{
    ListForm::ListClass* list = Make(-4);
    EXPECT_EQ(list->OnGetItemNum(), 0);
    EXPECT_TRUE(list->GetWindow().empty());
    for (int32_t position = 0; position < 5; ++position)
        EXPECT_FALSE(list->GetPoolItem(position)->OnGetVisible());
    EXPECT_EQ(Press(Core::KEY_DOWN), Shown.Get());
}

TEST_F(ListClassTest, OneStepAtTheLastRowShiftsTheRowsAndFetchesOneItem)
{
    Make(20);
    for (int step = 0; step < 4; ++step)
        Press(Core::KEY_DOWN);
    Turn();
    EXPECT_EQ(Focused(), "4");
    FetchesShown = 0;
    Press(Core::KEY_DOWN);  // the focus is on the last row
    EXPECT_EQ(FetchesShown, 1);
    EXPECT_EQ(Rows(), (std::vector<std::string> {"1", "2", "3", "4", "5"}));
    Turn();
    FetchesShown = 0;
    Press(Core::KEY_UP);  // a middle row: the focus moves, nothing is fetched
    Turn();
    EXPECT_EQ(FetchesShown, 0);
    EXPECT_EQ(Focused(), "4");
}

TEST_F(ListClassTest, DataMovedUnderTheFocusSignalsTheListOnceBeforeFocusMove)
{
    Make(20, 4);
    EXPECT_EQ(Focused(), "4");
    ASSERT_EQ(Shown->GetFocusedCtrl(), Shown->GetPoolItem(0));
    Press(Core::KEY_DOWN);  // focus moves to the next row: the row signals
    EXPECT_EQ(Slots->Calls, (std::vector<std::string> {"focus", "move"}));
    EXPECT_NE(Slots->Senders[0], Shown.Get());
    Turn();

    Root->Remove(Shown);
    Make(20, 15);  // the focus on the first row: the data moves under it
    ASSERT_EQ(Shown->GetFocusedCtrl(), Shown->GetPoolItem(0));
    Press(Core::KEY_UP);
    EXPECT_EQ(Slots->Calls, (std::vector<std::string> {"focus", "move"}));
    EXPECT_EQ(Slots->Senders, (std::vector<Kit::XObject*> {Shown.Get(), Shown.Get()}));
    EXPECT_EQ(Focused(), "14");
}

TEST_F(ListClassTest, CurrentItemIndexSetsADataPositionAndReadsAViewPosition)
{
    ListForm::ListClass* list = Make(40);
    list->OnSetCurrentItemIndex(15);
    Turn();
    EXPECT_EQ(Cursor(), 14);
    EXPECT_EQ(Focused(), "14");
    const int32_t shown = list->OnGetCurrentItemIndex();
    EXPECT_GE(shown, 1);
    EXPECT_LE(shown, 5);
    EXPECT_EQ(list->OnGetLastItemIndex(), 15);
}

TEST_F(ListClassTest, StaticModeMovesTheFocusAndIgnoresThePageKeys)
{
    ListForm::ListClass* list = Make(20);
    list->OnSetListMode(false);
    list->OnSetPageDownKey(Core::KEY_NEXT);
    EXPECT_EQ(Press(Core::KEY_NEXT), nullptr);
    Press(Core::KEY_UP);  // wraps inside the rows
    Turn();
    EXPECT_EQ(Focused(), "4");
    EXPECT_EQ(Cursor(), 0);

    list->OnSetListMode(true);
    EXPECT_EQ(Press(Core::KEY_NEXT), Shown.Get());
    Turn();
    EXPECT_GT(Cursor(), 0);
}

}  // namespace
