/*
 * Turns keys, a data cursor and a fixed pool of rows into a scrolling or static list. Initialize
 * asks the hooks for the item count, string parameter and start item, builds the pool through
 * OnSetItemNum and hands the count to the data source. In scrolling mode a key goes to the
 * inherited scroll calls, while MoveCursor, GetItemData, GetItemsCount and GetCursor answer from
 * the data source; in static mode it just shifts the focus. Pool size, item class and slots must
 * be set before the first Initialize, since the pool is built there.
 */
#include "lists/listform/ListClass.h"

#include <algorithm>

#include "core/primitives/KeyRoutingParameter.h"
#include "kit/core/Event.h"
#include "lists/listform/ItemPool.h"
#include "lists/listform/ListItem.h"

namespace ListForm {

ListClass::ListClass()
{
    // An embedded list never closes itself: the owner's time-out rules.
    OnTimeOut = Kit::SlotValue {};
}

Kit::XObject* ListClass::HandleKeyDown(Core::KeyEvent& key)
{
    // Focus and cursor are noted before the key acts, so that the comparison below can tell a
    // scroll under a fixed row from a focus change.
    Forms::Ctrl* focused = GetFocusedCtrl();
    const int32_t cursor = GetCursor();
    const int code = key.Code;
    if (code == DecreaseKey_)
        HandleItemKey(-1);
    else if (code == IncreaseKey_)
        HandleItemKey(+1);
    else if (ListMode_ && PageUpKey_ != 0 && code == PageUpKey_)
        ScrollPages(-1);
    else if (ListMode_ && PageDownKey_ != 0 && code == PageDownKey_)
        ScrollPages(+1);
    else
        return KeyRoutingForm::HandleKeyDown(key);
    // The data moved under the same focused row: the row itself did not
    // signal, so the list does.
    if (DataSource_ && GetFocusedCtrl() == focused && GetCursor() != cursor)
        Kit::Signal(OnFocusOption, this);
    // Reached for a handled key even if nothing moved; keys passed to the base class have returned
    // before this.
    Kit::Signal(FocusMove, this);
    return this;
}

void ListClass::HandleItemKey(int32_t direction)
{
    if (ListMode_) {
        // A result of 0 is taken as standing at the end of the data. With 5 items and the cursor
        // on 4, down moves by 0, so the list starts again at the first item.
        if (ScrollItems(direction) == 0 && WrapAround_) {
            if (direction < 0)
                ScrollToLast();
            else
                ScrollToFirst();
        }
        return;
    }
    Forms::Ctrl* focused = GetFocusedCtrl();
    auto* target = Kit::Cast<ListItem>(GetScrolledItem(focused, direction));
    if (target && focused)
        OnSetFocus(target);
    else if (!target && WrapAround_)
        OnSetFocus(direction < 0 ? GetFirstCtrl() : GetLastCtrl());
}

void ListClass::OnSetBounds(Kit::Rect bounds)
{
    // The old size must be read before the base call overwrites it; a mere change of position then
    // posts no refresh.
    const Kit::Point size = OnGetSize();
    KeyRoutingListForm::OnSetBounds(bounds);
    if (OnGetSize() != size)
        PostRefresh();
}

void ListClass::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    KeyRoutingForm::Initialize(parameter);
    // A negative count (from the opener's parameter, say) is no items at all.
    const int32_t count = std::max(GetItemsNum(parameter), 0);
    const Kit::String text = GetStringParam();
    // Rows are capped by the pool but the data is not: 20 items with a pool of 6 give 6 rows,
    // while Num below becomes 20.
    OnSetItemNum(std::min(MaxItemNum, count));
    if (!DataSource_)
        OnSetDataSource(Kit::New<ListDataSource>());
    else
        Reload();
    DataSource_->Num = count;
    DataSource_->StringParam = text;
    InitializeItems();
    // The start may come from the opener's parameter: it is one of the items.
    const int32_t start = std::clamp(GetFocusItemIndex(), 0, std::max(count, 1) - 1);
    // Counted from 1. With 5 items a start of 9 is clamped to 4, so 5 is stored here; the list
    // then goes to the first item and scrolls on by 4.
    CurrentItemIndex_ = start + 1;
    ScrollToFirst();
    ScrollItems(start);
}

void ListClass::Refresh()
{
    // The lock must enclose the whole layout and be undone after it, as overrides enable rows just
    // for this time.
    LockDisabledItems(true);
    if (ArrangeMode_ == 0 || ArrangeMode_ == 1) {
        int32_t x = ItemXOffset_;
        int32_t y = ItemYOffset_;
        for (Forms::Ctrl* view : GetWindow()) {
            view->OnSetOrigin({x, y});
            const Kit::Rect bounds = view->OnGetBounds();
            if (ArrangeMode_ == 0)
                x = bounds.Right + ItemInterval_;
            else
                y = bounds.Bottom + ItemInterval_;
        }
    }
    LockDisabledItems(false);
}

int32_t ListClass::MoveCursor(int32_t delta, int32_t mode)
{
    return DataSource_ ? DataSource_->MoveCursor(delta, mode) : 0;
}

Kit::XObject* ListClass::GetItemData(int32_t offset)
{
    return DataSource_ ? DataSource_->GetItemData(&GetClass(), offset) : nullptr;
}

int32_t ListClass::GetItemsCount()
{
    return DataSource_ ? DataSource_->Num : 0;
}

int32_t ListClass::GetCursor()
{
    return DataSource_ ? DataSource_->Cursor : 0;
}

void ListClass::LockDisabledItems(bool) {}

Forms::Ctrl* ListClass::GetScrolledItem(Forms::Ctrl* view, int32_t direction)
{
    if (!view)
        return nullptr;
    if (direction < 1) {
        Forms::Ctrl* previous = GetPrevCtrl(view);
        return previous ? previous : GetLastCtrl();
    }
    Forms::Ctrl* next = GetNextCtrl(view);
    return next ? next : GetFirstCtrl();
}

void ListClass::InitializeItems() {}

int32_t ListClass::GetFocusItemIndex()
{
    return 0;
}

int32_t ListClass::GetItemsNum(Primitives::KeyRoutingParameter*)
{
    return 1;
}

Kit::String ListClass::GetStringParam()
{
    return {};
}

void ListClass::OnSetItemNum(int32_t n)
{
    // A failing source may count below zero: that hides every row, never
    // walks below the first one.
    n = std::clamp(n, 0, std::max(MaxItemNum, 0));
    if (n == ItemNum_)
        return;
    int32_t previous = ItemNum_;
    // ItemNum_ starts at -1, so even a first call with 0 gets past the test above. The item class
    // has to be set by then: once ItemNum_ has left -1, no later call builds the pool.
    ItemNum_ = n;
    if (!ItemClass_)
        return;
    if (previous < 0) {
        BuildPool(Pool_, ItemClass_, MaxItemNum, OnActivateOption, OnFocusOption, OnUnfocusOption,
                  [this](Forms::Ctrl* view) { Add(view); });
        // Lays the rows out before ShowPoolItems disables the surplus. All of the new pool then
        // counts as shown: with 6 views and n = 4, positions 4 and 5 get hidden.
        Refresh();
        previous = Pool_.Count();
    }
    ShowPoolItems(Pool_, previous, n);
}

void ListClass::OnSetDataSource(ListDataSource* source)
{
    if (source == DataSource_.Get())
        return;
    DataSource_ = source;
    Reload();
}

int32_t ListClass::OnGetCurrentItemIndex()
{
    Forms::Ctrl* focused = GetFocusedCtrl();
    // Asking changes state: if the index was 2 and the row with Tag 3 now has the focus,
    // LastItemIndex_ becomes 2 and the answer is 4. Without a focused row the last index stays as
    // it is.
    const int32_t current = focused ? focused->OnGetTag() + 1 : 0;
    if (focused && current != CurrentItemIndex_)
        LastItemIndex_ = CurrentItemIndex_;
    CurrentItemIndex_ = current;
    return current;
}

void ListClass::OnSetCurrentItemIndex(int32_t i)
{
    CurrentItemIndex_ = i;
    ScrollToFirst();
    ScrollItems(i - 1);
}

Forms::Ctrl* ListClass::GetPoolItem(int32_t position)
{
    return position >= 0 && position < Pool_.Count() ? Pool_[position] : nullptr;
}

void ListClass::PostRefresh()
{
    // Posted, not called, so the layout runs later through RunRefresh, which calls the virtual
    // Refresh and so reaches a subclass's layout.
    Kit::PostSignal(Kit::SlotOf(this, &ListClass::RunRefresh), this);
}

void ListClass::RunRefresh(Kit::XObject*)
{
    Refresh();
}

void ShrinkToRows(ListClass* list, int32_t fullHeight, int32_t rowHeight, Core::View* view)
{
    if (!view)
        view = list;
    // Call this after the item number is set, as ItemNum_ is -1 before. For 4 of 6 rows, a full
    // height of 172, interval 2 and row height 27, the result is 172 - 2 * 29 = 114.
    const int32_t missing = std::max(list->MaxItemNum - list->OnGetItemNum(), 0);
    const Kit::Rect bounds = view->OnGetBounds();
    const int32_t height = fullHeight - missing * (list->OnGetItemInterval() + rowHeight);
    view->OnSetBounds({bounds.Left, bounds.Top, bounds.Right, bounds.Top + height});
}

}  // namespace ListForm
