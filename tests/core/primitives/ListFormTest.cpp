// The virtual list base: focus adjustment, scrolling by items, rows and pages,
// indicators.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/primitives/KeyRoutingCtrl.h"
#include "core/primitives/KeyRoutingListForm.h"
#include "core/structures/RefInt.h"
#include "kit/forms/ImageIndicator.h"
#include "tests/core/primitives/ScreenTestSupport.h"

namespace {

// A row that shows the number of its item (-1: empty).
class ListRow : public Primitives::KeyRoutingCtrl {
    KIT_CLASS(ListTest, ListRow, Primitives::KeyRoutingCtrl)
public:
    // Both accessors work on the same stored object, so what the list puts into a row with SetData
    // is what Shown() later reads back. Nothing is copied here.
    Kit::XObject* GetData(Kit::XObject*) override { return Item; }
    Kit::XObject* SetData(Kit::XObject* data) override
    {
        Item = data;
        return data;
    }
    int32_t Shown()
    {
        // A row without data, or with data that is not a RefInt, gives null here and so reads as
        // -1, which no real item number can equal.
        auto* item = Kit::Cast<Structures::RefInt>(Item.Get());
        return item ? item->Value : -1;
    }
    Kit::Ref<Kit::XObject> Item {this};
};

// A list over the items 0 .. Count - 1 with a cursor.
class List : public Primitives::KeyRoutingListForm {
    KIT_CLASS(ListTest, List, Primitives::KeyRoutingListForm)
public:
    // Answers the distance really travelled, not the one asked for. With Count 20, Cursor 18 and a
    // delta of 5 the target 23 is clamped to 19, so the cursor moves by 1 and 1 is returned.
    int32_t MoveCursor(int32_t delta, int32_t mode) override
    {
        // Without items the upper bound of the clamp below would be -1, under its lower bound 0,
        // which std::clamp does not allow.
        if (Count == 0)
            return 0;
        // The two jump modes ignore delta and name an absolute item; every other mode is taken as
        // a relative step.
        const int32_t target = mode == MoveToFirst ? 0 : mode == MoveToLast ? Count - 1 : Cursor + delta;
        const int32_t moved = std::clamp(target, 0, Count - 1) - Cursor;
        Cursor += moved;
        return moved;
    }
    Kit::XObject* GetItemData(int32_t offset) override
    {
        // The offset counts from the cursor, not from the first control. Offsets that fall outside
        // the list answer null, and the row concerned then shows -1.
        const int32_t item = Cursor + offset;
        return item >= 0 && item < Count ? Kit::New<Structures::RefInt>(item) : nullptr;
    }
    int32_t GetItemsCount() override { return Count; }
    int32_t GetCursor() override { return Cursor; }

    int32_t Count = 0;
    int32_t Cursor = 0;
};

class KeyRoutingListFormTest : public ScreenTest::Fixture {
protected:
    void TearDown() override
    {
        // The pin has to go before the base tears down, because the base expects every object the
        // test made to be reclaimed.
        Form = Kit::Pin<List>();
        ScreenTest::Fixture::TearDown();
    }
    // A window of `rows` controls over `count` items, the cursor on `cursor`,
    // the focus on control `focus` (-1: none); reloaded once.
    void Make(int32_t count, int32_t cursor, int32_t rows, int32_t focus, int32_t perRow = 1, bool fixed = false)
    {
        Form = Kit::New<List>();
        // The mode is set ahead of the first reload, since that reload already depends on it: an
        // empty list drops its focus only when it is not fixed.
        Form->OnSetFixed(fixed);
        Form->Count = count;
        Form->Cursor = cursor;
        Form->OnSetItemsPerRow(perRow);
        for (int32_t i = 0; i < rows; ++i)
            Form->Add(Kit::New<ListRow>());
        // The focus asked for is only a starting point. The reload in the turn below may move it,
        // as it does for a short or an empty list.
        if (focus >= 0)
            Form->OnSetFocus(Form->GetWindow()[static_cast<size_t>(focus)]);
        Turn();  // the posted reload
    }
    std::vector<int32_t> Shown()
    {
        std::vector<int32_t> shown;
        // The cast holds because Make() puts nothing but ListRow controls into the window.
        for (Forms::Ctrl* ctrl : Form->GetWindow())
            shown.push_back(static_cast<ListRow*>(ctrl)->Shown());
        return shown;
    }
    static std::vector<int32_t> Range(int32_t first, int32_t count)
    {
        std::vector<int32_t> items;
        for (int32_t i = 0; i < count; ++i)
            items.push_back(first + i);
        return items;
    }

    Kit::Pin<List> Form;
};

TEST_F(KeyRoutingListFormTest, AdjustFocusKeepsTheWindowFilled)
{
    struct Case {
        int32_t Count, Cursor, Rows, PerRow, Asked, Focus;
    };
    // The answer is the control that should show the cursor's item. For 20 items with the cursor
    // on 18 and 8 controls, focus 0 would leave six controls empty, so it becomes 6 and the window
    // shows 12 to 19. With 4 per row the shift is a multiple of 4: 8 rather than 6. An index
    // outside the window keeps its column: 13 is column 1, which in the last row is control 9.
    const Case cases[] = {
        {3, 2, 8, 1, 6, 2},                           // three items: no empty control above the focus
        {20, 10, 8, 1, 0, 0},                         // enough items below
        {20, 18, 8, 1, 0, 6},                         // near the end: filled from above
        {20, 18, 12, 4, 0, 8},                        // ... in whole rows
        {100, 50, 12, 4, -1, 3},                      // above the window: same column, first row
        {100, 50, 12, 4, 13, 9},                      // below the window: same column, last row
        {100, 50, 12, 4, -4, 0}, {0, 0, 8, 1, 5, 0},  // no items at all
    };
    for (const Case& c : cases) {
        Make(c.Count, c.Cursor, c.Rows, -1, c.PerRow);
        EXPECT_EQ(Form->AdjustFocus(c.Asked, c.Rows), c.Focus)
            << c.Count << " items, cursor " << c.Cursor << ", asked " << c.Asked;
    }
}

TEST_F(KeyRoutingListFormTest, ReloadFocusesTheCursorAndFillsTheControlsAroundIt)
{
    // Only two items precede the cursor, so control 6 cannot keep the focus without empty rows
    // above it. It drops to 2, and the five controls after the last item stay empty.
    Make(3, 2, 8, 6);
    EXPECT_EQ(Form->GetFocusIndex(), 2);
    EXPECT_EQ(Shown(), (std::vector<int32_t> {0, 1, 2, -1, -1, -1, -1, -1}));

    Make(20, 5, 8, -1);  // without a focus the first control takes it
    EXPECT_EQ(Form->GetFocusIndex(), 0);
    EXPECT_EQ(Shown(), Range(5, 8));
}

TEST_F(KeyRoutingListFormTest, AnEmptyListLosesTheFocusUnlessFixed)
{
    for (bool fixed : {false, true}) {
        // Control 1 has the focus before the reload, so the fixed list is seen to keep it rather
        // than to pick a new one.
        Make(0, 0, 4, 1, 1, fixed);
        EXPECT_EQ(Form->GetFocusIndex(), fixed ? 1 : -1) << "fixed " << fixed;
        EXPECT_EQ(Shown(), (std::vector<int32_t> {-1, -1, -1, -1}));
    }
}

TEST_F(KeyRoutingListFormTest, ScrollingMovesTheFocusWhereItCanAndTheContentWhereItMust)
{
    enum Op { Items, Rows, Pages, First, Last };
    struct Case {
        const char* Name;
        int32_t Count, Cursor, Focus;
        bool Fixed;
        Op Operation;
        int32_t N;
        int32_t Moved;  // what the operation answers (First/Last: not checked)
        int32_t FocusAfter, FirstShown;
    };
    // In each row FirstShown + FocusAfter is the cursor after the operation. "Three down" starts
    // at item 6 on control 6; the cursor reaches 9, the focus can go no further than control 7,
    // and so the window begins at item 2. A page is the 8 controls of the window, and near the end
    // it shrinks to the items left: from 95 only 4.
    const Case cases[] = {
        {"one down: the focus moves", 20, 10, 0, false, Items, 1, 1, 1, 10},
        {"one down, fixed: the content moves", 20, 10, 0, true, Items, 1, 1, 0, 11},
        {"one down at the bottom control", 20, 10, 7, false, Items, 1, 1, 7, 4},
        {"one up at the top control", 20, 10, 0, false, Items, -1, -1, 0, 9},
        {"past the end", 20, 18, 6, false, Items, 5, 1, 7, 12},
        {"three down", 20, 6, 6, false, Items, 3, 3, 7, 2},
        {"a row down", 100, 50, 7, false, Rows, 1, 1, 7, 44},
        {"a page down", 100, 3, 3, false, Pages, 1, 8, 3, 8},
        {"a page up", 100, 11, 3, false, Pages, -1, -8, 3, 0},
        {"a page down near the end", 100, 95, 3, false, Pages, 1, 4, 7, 92},
        {"to the last of 100", 100, 0, 0, false, Last, 0, 0, 7, 92},
        {"to the last, fixed", 100, 0, 0, true, Last, 0, 0, 0, 99},
        {"to the first", 100, 50, 3, false, First, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Make(c.Count, c.Cursor, 8, c.Focus);
        // The numbers of a case hold only if the first reload left the focus where the case puts
        // it, so a mismatch ends the test here.
        ASSERT_EQ(Form->GetFocusIndex(), c.Focus);
        // Set after the first reload, so that fixed and free cases start from the same window and
        // differ only in the operation.
        Form->OnSetFixed(c.Fixed);
        int32_t moved = 0;
        // The operation runs inside a turn, so work it posts is done before the rows are read.
        Turn([&] {
            switch (c.Operation) {
            case Items:
                moved = Form->ScrollItems(c.N);
                break;
            case Rows:
                moved = Form->ScrollRows(c.N);
                break;
            case Pages:
                moved = Form->ScrollPages(c.N);
                break;
            case First:
                Form->ScrollToFirst();
                break;
            case Last:
                Form->ScrollToLast();
                break;
            }
        });
        if (c.Operation != First && c.Operation != Last) {
            EXPECT_EQ(moved, c.Moved);
        }
        EXPECT_EQ(Form->GetFocusIndex(), c.FocusAfter);
        std::vector<int32_t> expected = Range(c.FirstShown, 8);
        // Rows past the last item are empty. In the fixed jump to the last item the range 99 to
        // 106 becomes 99 followed by seven times -1.
        for (int32_t& item : expected)
            if (item >= c.Count)
                item = -1;
        EXPECT_EQ(Shown(), expected);
        // The focused control always shows the cursor's item.
        EXPECT_EQ(Shown()[static_cast<size_t>(c.FocusAfter)], Form->Cursor);
    }
}

TEST_F(KeyRoutingListFormTest, IndicatorsShowWhetherItemsLieBeyondTheWindow)
{
    Make(20, 0, 8, 0);
    auto* prev = Kit::New<Forms::ImageIndicator>();
    auto* next = Kit::New<Forms::ImageIndicator>();
    Form->Add(prev);
    Form->Add(next);
    Form->OnSetPrevIndicator(prev);
    Form->OnSetNextIndicator(next);
    // The indicators join after the reload in Make(), so another turn is needed before their state
    // can be read.
    Turn();
    EXPECT_FALSE(prev->OnGetEnabled());
    EXPECT_TRUE(next->OnGetEnabled());

    Turn([&] { Form->ScrollItems(9); });  // items 2 .. 9, the cursor on the last control
    EXPECT_TRUE(prev->OnGetEnabled());
    EXPECT_TRUE(next->OnGetEnabled());

    // The window now holds items 12 to 19, with nothing below it.
    Turn([&] { Form->ScrollToLast(); });
    EXPECT_TRUE(prev->OnGetEnabled());
    EXPECT_FALSE(next->OnGetEnabled());
}

}  // namespace
