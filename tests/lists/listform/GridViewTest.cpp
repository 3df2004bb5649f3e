// The grid over a fixture grid of numbered items, 4 x 7 cells to a page:
// paging at the edges of a page, wrap-around, the page keys, one-page wrap,
// an owner's long step.

#include <gtest/gtest.h>

#include "core/primitives/KeyRoutingParameter.h"
#include "kit/core/KeyCodes.h"
#include "lists/listform/GridView.h"
#include "tests/lists/listform/ListTestSupport.h"

namespace {

constexpr int PageUp = 99;
constexpr int PageDown = 100;

// A grid of ListItem cells over the items "0" .. Count - 1.
class NumberGrid : public ListForm::GridView {
    KIT_CLASS(ListTest, NumberGrid, ListForm::GridView)
public:
    NumberGrid() { OnSetItemClass(&ListForm::ListItem::ClassOf()); }
    void Initialize(Primitives::KeyRoutingParameter* parameter) override
    {
        GridView::Initialize(parameter);
        ShowFirstPage(Count);
    }
    Kit::XObject* GetItemData(int32_t offset) override
    {
        const int32_t index = GetCursor() + offset;
        if (index < 0 || index >= GetItemsCount())
            return nullptr;
        auto* courier = Kit::New<ListForm::ListCourier>();
        courier->Text = Kit::String::FromUtf8(std::to_string(index));
        courier->Index = index;
        return courier;
    }
    int32_t Count = 0;
};

class GridViewTest : public ScreenTest::Fixture {
protected:
    void TearDown() override
    {
        if (Grid)
            Root->Remove(Grid);
        Grid = Kit::Pin<NumberGrid>();
        ScreenTest::Fixture::TearDown();
    }
    void Make(int32_t count, bool wrap)
    {
        if (Grid)
            Root->Remove(Grid);
        Grid = Kit::New<NumberGrid>();
        Grid->Count = count;
        Grid->OnSetWrapAround(wrap);
        Root->Add(Grid);
        Root->OnSetFocus(Grid);
        Turn([&] { Grid->Initialize(nullptr); });
        Turn();
    }
    // Presses `code` and answers the page shown, the cursor and the focused
    // cell's text.
    std::tuple<int32_t, int32_t, std::string> After(int code)
    {
        Press(code);
        Turn();
        return {Grid->CurrentPage, Grid->GetCursor(), Focused()};
    }
    std::string Focused()
    {
        auto* cell = Kit::Cast<ListForm::ListItem>(Grid->GetFocusedCtrl());
        return cell ? cell->OnGetText().ToUtf8() : std::string();
    }
    void Focus(int32_t item)
    {
        Grid->ShowPage(item / Grid->PageSize);
        Grid->MoveCursor(item, 0);
        Grid->OnSetCurrentItemIndex(item % Grid->PageSize + 1);
        Grid->Reload();
        Turn();
    }

    Kit::Pin<NumberGrid> Grid;
};

TEST_F(GridViewTest, PagesHoldTwentyEightCellsAndRowMovesCrossPages)
{
    Make(30, false);
    EXPECT_EQ(Grid->PageCount, 2);
    EXPECT_EQ(Grid->OnGetItemNum(), 28);
    EXPECT_EQ(Focused(), "0");
    Focus(27);  // bottom row of page 0, column 6
    EXPECT_EQ(After(Core::KEY_DOWN), std::make_tuple(1, 29, std::string("29")));
    EXPECT_EQ(Grid->OnGetItemNum(), 2);
    EXPECT_EQ(Grid->OnGetCurrentItemIndex(), 2);
    EXPECT_EQ(After(Core::KEY_UP), std::make_tuple(0, 22, std::string("22")));
}

TEST_F(GridViewTest, ItemMovesPastTheLastPageWrapOnlyWhenSet)
{
    for (bool wrap : {true, false}) {
        SCOPED_TRACE(wrap ? "wrapping" : "not wrapping");
        Make(30, wrap);
        Focus(29);
        EXPECT_EQ(After(Core::KEY_RIGHT),
                  wrap ? std::make_tuple(0, 0, std::string("0")) : std::make_tuple(1, 29, std::string("29")));
    }
}

TEST_F(GridViewTest, LeftOnTheFirstCellShowsThePreviousPageOnItsLastCell)
{
    Make(70, false);
    EXPECT_EQ(Grid->PageCount, 3);
    Focus(56);
    EXPECT_EQ(After(Core::KEY_LEFT), std::make_tuple(1, 55, std::string("55")));
}

// An owner restoring a remembered item (the photo a viewer showed last)
// steps forward by more than a page: the page of that item shows with the
// focus on its very cell.
TEST_F(GridViewTest, ALongStepForwardFocusesItsItemsOwnCell)
{
    Make(70, false);
    const struct {
        int32_t Step;
        int32_t Page;
    } cases[] = {{28, 1}, {45, 1}, {60, 2}, {69, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Step);
        Focus(0);
        Turn([&] { Grid->ScrollItems(c.Step); });
        Turn();
        EXPECT_EQ(std::make_tuple(Grid->CurrentPage, Grid->GetCursor(), Focused()),
                  std::make_tuple(c.Page, c.Step, std::to_string(c.Step)));
    }
}

TEST_F(GridViewTest, PageKeysStopAtTheEndsWithoutPageWrap)
{
    Make(70, true);
    Grid->OnSetWrapAroundPage(false);
    EXPECT_EQ(After(PageUp), std::make_tuple(0, 0, std::string("0")));
    EXPECT_EQ(After(PageDown), std::make_tuple(1, 28, std::string("28")));
    EXPECT_EQ(After(PageDown), std::make_tuple(2, 56, std::string("56")));
    // On the last page the focus first goes to the last cell, then it stays.
    EXPECT_EQ(After(PageDown), std::make_tuple(2, 69, std::string("69")));
    EXPECT_EQ(After(PageDown), std::make_tuple(2, 69, std::string("69")));
    Grid->OnSetWrapAroundPage(true);
    EXPECT_EQ(After(PageDown), std::make_tuple(0, 0, std::string("0")));
}

TEST_F(GridViewTest, AOnePageGridWrapsInsideThePage)
{
    Make(10, true);
    Focus(9);
    EXPECT_EQ(After(Core::KEY_RIGHT), std::make_tuple(0, 0, std::string("0")));
    EXPECT_EQ(After(Core::KEY_DOWN), std::make_tuple(0, 7, std::string("7")));
    EXPECT_EQ(After(PageDown), std::make_tuple(0, 7, std::string("7")));
}

}  // namespace
