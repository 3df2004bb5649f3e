/*
 * Shows a data source page by page on a fixed pool of cells and keeps the focused cell and the
 * absolute cursor in step. ShowFirstPage sets up the source and the page count; afterwards the
 * keys reach the scroll methods, which move the focus within the page or go through ShowPage,
 * FocusItem and Reload, in that order. Cells are filled by their distance from the focused one, so
 * cursor and focus must agree before a reload.
 */
#include "lists/listform/GridView.h"

#include <algorithm>
#include <vector>

#include "kit/core/Event.h"
#include "lists/listform/ItemPool.h"

namespace ListForm {

GridView::GridView()
{
    OnSetItemsPerRow(7);
    // An embedded grid never closes itself: the owner's time-out rules.
    OnTimeOut = Kit::SlotValue {};
}

Kit::XObject* GridView::HandleKeyDown(Core::KeyEvent& key)
{
    const int code = key.Code;
    if (code == IncreaseItemKey_)
        ScrollItems(+1);
    else if (code == DecreaseItemKey_)
        ScrollItems(-1);
    else if (code == IncreaseRowKey_)
        ScrollRows(+1);
    else if (code == DecreaseRowKey_)
        ScrollRows(-1);
    else if (code == PageUpKey_)
        ScrollPages(-1);
    else if (code == PageDownKey_)
        ScrollPages(+1);
    else
        return KeyRoutingForm::HandleKeyDown(key);
    // Reached even when the scroll moved nothing, so a grid key pressed at the edge is kept and
    // does not go on to the owner.
    Kit::Signal(FocusMove, this);
    return this;
}

void GridView::OnSetBounds(Kit::Rect bounds)
{
    const Kit::Point size = OnGetSize();
    KeyRoutingListForm::OnSetBounds(bounds);
    if (OnGetSize() != size)
        PostRefresh();
}

void GridView::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    KeyRoutingForm::Initialize(parameter);
    // Rows and items per row must be set before this: a later change does not alter PageSize. The
    // defaults give 4 x 7 = 28 cells.
    PageSize = TotalRows_ * OnGetItemsPerRow();
}

void GridView::Refresh()
{
    const std::vector<Forms::Ctrl*> cells = GetWindow();
    if (cells.empty() || (ArrangeMode_ != 0 && ArrangeMode_ != 1))
        return;
    const Kit::Point size = cells.front()->OnGetSize();
    const int32_t columns = OnGetItemsPerRow();
    size_t next = 0;
    // The outer loop runs over rows in mode 0 and over columns in mode 1. With 4 rows of 7, cell 5
    // lands in row 0, column 5 in mode 0, but in row 1, column 1 in mode 1.
    const int32_t outer = ArrangeMode_ == 0 ? TotalRows_ : columns;
    const int32_t inner = ArrangeMode_ == 0 ? columns : TotalRows_;
    for (int32_t i = 0; i < outer && next < cells.size(); ++i)
        for (int32_t j = 0; j < inner && next < cells.size(); ++j) {
            const int32_t row = ArrangeMode_ == 0 ? i : j;
            const int32_t column = ArrangeMode_ == 0 ? j : i;
            cells[next++]->OnSetOrigin(
                {ItemXOffset_ + column * (size.X + ItemXInterval_), ItemYOffset_ + row * (size.Y + ItemYInterval_)});
        }
}

int32_t GridView::MoveCursor(int32_t delta, int32_t mode)
{
    return DataSource_ ? DataSource_->MoveCursor(delta, mode) : 0;
}

Kit::XObject* GridView::GetItemData(int32_t offset)
{
    return DataSource_ ? DataSource_->GetItemData(&GetClass(), offset) : nullptr;
}

int32_t GridView::GetItemsCount()
{
    return DataSource_ ? DataSource_->Num : 0;
}

int32_t GridView::GetCursor()
{
    return DataSource_ ? DataSource_->Cursor : 0;
}

void GridView::forceReload()
{
    Kit::NoCollection holding;
    const std::vector<Forms::Ctrl*> cells = GetWindow();
    if (cells.empty())
        return;
    if (GetFocusIndex() < 0 && IsItemValid(0))
        OnSetFocus(cells.front());
    // Items are asked for relative to the cursor, which belongs to the focused cell: with the
    // focus on cell 3, cell 0 gets offset -3 and cell 5 gets +2. Without a focus, cell 0 shows the
    // cursor's item.
    const int32_t focus = std::max(GetFocusIndex(), 0);
    for (size_t position = 0; position < cells.size(); ++position)
        cells[position]->SetData(GetItemData(static_cast<int32_t>(position) - focus));
    if (!OnGetFixed() && !IsItemValid(0))
        OnSetFocus(nullptr);
}

int32_t GridView::ScrollItems(int32_t n)
{
    const int32_t moved = MoveCursor(n, MoveBy);
    const int32_t focus = GetFocusIndex();
    if (!OnGetFixed() && focus >= 0) {
        const int32_t p = focus + n;
        const int32_t count = ItemNum_;
        if (p >= 0 && p < count) {
            OnSetFocus(GetWindow()[static_cast<size_t>(p)]);
        } else if (PageCount >= 2 && PageSize > 0) {
            // With 28 cells a page and 60 items there are 3 pages. A step of +40 from item 0 gives
            // p = 40, page 0 + 1 + 12 / 28 = 1 and cell 12, so item 40. A step of -1 from the
            // first cell of page 1 gives p = -1; the division yields 0, so page 0 and its last
            // cell.
            int32_t target = p >= count ? CurrentPage + 1 + (p - count) / PageSize : CurrentPage - 1 + p / PageSize;
            if (target >= PageCount || target < 0) {
                // -1 stands for no page to go to, so the focus stays. When wrapping, -1 of 3 pages
                // becomes 2, and 3 becomes 0.
                if (!WrapAround_)
                    target = -1;
                else
                    target += target < 0 ? PageCount : -PageCount;
            }
            if (target >= 0) {
                ShowPage(target);
                if (p >= count) {
                    // A key's step lands on the page's first cell; an owner's
                    // longer one (restoring the item a viewer last showed) on
                    // its item's own cell.
                    const int32_t cell = std::min((p - count) % PageSize, ItemNum_ - 1);
                    FocusItem(target * PageSize + cell, cell);
                } else
                    FocusItem(target * PageSize + ItemNum_ - 1, ItemNum_ - 1);
                Reload();
            }
        } else if (WrapAround_ && count > 0) {
            // A single page wraps within itself: with 5 cells, p = 5 becomes cell 0 and p = -1
            // becomes cell 4.
            const int32_t cell = p >= count ? p - count : count + p;
            if (cell >= 0 && cell < count)
                FocusItem(CurrentPage * PageSize + cell, cell);
        }
    }
    PostIndicators();
    return moved;
}

int32_t GridView::ScrollRows(int32_t n)
{
    const int32_t moved = MoveCursor(n * OnGetItemsPerRow(), MoveBy);
    const int32_t focus = GetFocusIndex();
    if (!OnGetFixed() && focus >= 0) {
        // Uses the distance the cursor really moved. With 7 columns and 28 cells, down from cell
        // 25 gives p = 32: cell 4 of the next page, in the same column. Up from cell 2 gives p =
        // -5: cell 23 of the page before. Rows do not wrap.
        const int32_t p = focus + moved;
        if (p >= 0 && p < ItemNum_) {
            OnSetFocus(GetWindow()[static_cast<size_t>(p)]);
        } else if (p >= PageSize && CurrentPage + 1 < PageCount) {
            ShowPage(CurrentPage + 1);
            FocusItem(CurrentPage * PageSize + p - PageSize, p - PageSize);
            Reload();
        } else if (p < 0 && CurrentPage > 0) {
            ShowPage(CurrentPage - 1);
            FocusItem(CurrentPage * PageSize + PageSize + p, PageSize + p);
            Reload();
        }
    }
    PostIndicators();
    return moved;
}

int32_t GridView::ScrollPages(int32_t n)
{
    if (PageCount < 2)
        return 0;
    const int32_t before = GetCursor();
    const int32_t focus = GetFocusIndex();
    // On the last page the key first goes to the last cell, and on page 0 back to the first; only
    // from there can a further press wrap.
    if (n > 0 && CurrentPage == PageCount - 1 && focus != ItemNum_ - 1) {
        FocusItem(CurrentPage * PageSize + ItemNum_ - 1, ItemNum_ - 1);
    } else if (n < 0 && CurrentPage == 0 && focus != 0) {
        FocusItem(0, 0);
    } else {
        int32_t target = CurrentPage + n;
        if (target < 0 || target >= PageCount) {
            if (!WrapAround_ || !WrapAroundPage_)
                return 0;
            target += target < 0 ? PageCount : -PageCount;
        }
        ShowPage(target);
        if (!OnGetFixed() && focus >= 0) {
            FocusItem(target * PageSize, 0);
            Reload();
        }
        PostIndicators();
    }
    // After a wrap the answer has the opposite sign: from item 59 forward to item 0 it is -59.
    return GetCursor() - before;
}

void GridView::AddItem(Forms::Ctrl* view)
{
    if (view)
        Add(view);
}

void GridView::RemoveItem(Forms::Ctrl* view)
{
    if (!view)
        return;
    Remove(view);
    PostRefresh();
}

void GridView::OnSetItemNum(int32_t n)
{
    n = std::clamp(n, 0, std::max(PageSize, 0));
    if (n == ItemNum_)
        return;
    int32_t previous = ItemNum_;
    ItemNum_ = n;
    // The item class must be set before the first call. ItemNum_ is already stored here, and only
    // a negative previous value has the cells built.
    if (!ItemClass_)
        return;
    if (previous < 0) {
        BuildPool(Pool_, ItemClass_, PageSize, OnActivateOption, OnFocusOption, OnUnfocusOption,
                  [this](Forms::Ctrl* view) { AddItem(view); });
        // Placed while all the new cells are still enabled, as Refresh skips disabled ones. Taking
        // the pool's count as the previous number then makes ShowPoolItems hide the cells from n
        // on.
        Refresh();
        previous = Pool_.Count();
    }
    ShowPoolItems(Pool_, previous, n);
}

void GridView::OnSetDataSource(ListDataSource* source)
{
    if (source == DataSource_.Get())
        return;
    DataSource_ = source;
    Reload();
}

int32_t GridView::OnGetCurrentItemIndex()
{
    const int32_t focus = GetFocusIndex();
    const int32_t current = focus >= 0 ? focus + 1 : 0;
    // Reading has a side effect: the old position moves to LastItemIndex_ when the focus has
    // changed cells. Without a focus LastItemIndex_ is left alone.
    if (focus >= 0 && current != CurrentItemIndex_)
        LastItemIndex_ = CurrentItemIndex_;
    CurrentItemIndex_ = current;
    return current;
}

void GridView::OnSetCurrentItemIndex(int32_t i)
{
    CurrentItemIndex_ = i;
    if (Forms::Ctrl* cell = Pool_[i - 1])
        OnSetFocus(cell);
}

void GridView::ShowFirstPage(int32_t count)
{
    if (!DataSource_)
        OnSetDataSource(Kit::New<ListDataSource>());
    DataSource_->Num = std::max(count, 0);
    DataSource_->Cursor = 0;
    // Rounds up: 60 items at 28 a page give 87 / 28 = 3 pages.
    PageCount = PageSize > 0 ? (DataSource_->Num + PageSize - 1) / PageSize : 0;
    ShowPage(0);
    FocusItem(0, 0);
    Reload();
}

void GridView::ShowPage(int32_t page)
{
    CurrentPage = page;
    // A rest of 0 means the last page is full: 60 items leave 4 cells on it, 56 items leave 28.
    const int32_t rest = PageSize > 0 ? GetItemsCount() % PageSize : 0;
    OnSetItemNum(page == PageCount - 1 && rest != 0 ? rest : PageSize);
}

void GridView::FocusItem(int32_t item, int32_t cell)
{
    // The cursor goes first, so anything run by the focus change already finds the new item.
    MoveCursor(item, ListDataSource::MoveAbsolute);
    const std::vector<Forms::Ctrl*> cells = GetWindow();
    if (cell >= 0 && cell < static_cast<int32_t>(cells.size()))
        OnSetFocus(cells[static_cast<size_t>(cell)]);
}

void GridView::PostRefresh()
{
    Kit::PostSignal(Kit::SlotOf(this, &GridView::RunRefresh), this);
}

void GridView::PostIndicators()
{
    Kit::PostSignal(Kit::SlotOf(this, &GridView::RunIndicators), this);
}

void GridView::RunRefresh(Kit::XObject*)
{
    Refresh();
}

void GridView::RunIndicators(Kit::XObject*)
{
    updateScrollBars();
}

}  // namespace ListForm
