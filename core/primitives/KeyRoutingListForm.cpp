/*
 * Keeps three things in step: the data source's cursor, the focused control and the items the
 * controls hold. A scroll moves the cursor first, then lets AdjustFocus decide how much of that
 * move the focus takes up, and leaves the rest to a content shift or a reload. The order matters
 * because item offsets count from the cursor, so validity checks and fetches must see it after its
 * move. Reloads and indicator updates are posted and work from the focus and cursor they find when
 * they run.
 */
#include "core/primitives/KeyRoutingListForm.h"

#include "kit/forms/ImageIndicator.h"
#include "kit/forms/ScrollBar.h"

namespace Primitives {

KeyRoutingListForm::KeyRoutingListForm()
{
    // The reload is posted, not run here: during this constructor a virtual call would reach this
    // class's own empty data methods instead of the subclass's.
    Init();
}

int32_t KeyRoutingListForm::MoveCursor(int32_t, int32_t)
{
    return 0;
}

// A null answer is what marks an offset as having no item. With the base's answers the list is
// empty: forceReload hands each control null and, unless Fixed, drops the focus.
Kit::XObject* KeyRoutingListForm::GetItemData(int32_t)
{
    return nullptr;
}

int32_t KeyRoutingListForm::GetItemsCount()
{
    return 0;
}

int32_t KeyRoutingListForm::GetCursor()
{
    return -1;
}

std::vector<Forms::Ctrl*> KeyRoutingListForm::GetWindow()
{
    std::vector<Forms::Ctrl*> window;
    for (Forms::Ctrl* ctrl = GetFirstCtrl(); ctrl; ctrl = GetNextCtrl(ctrl))
        window.push_back(ctrl);
    return window;
}

int32_t KeyRoutingListForm::GetFocusIndex()
{
    Forms::Ctrl* focused = GetFocusedCtrl();
    if (!focused || !focused->OnGetEnabled())
        return -1;
    int32_t index = 0;
    for (Forms::Ctrl* ctrl = GetFirstCtrl(); ctrl; ctrl = GetNextCtrl(ctrl), ++index)
        if (ctrl == focused)
            return index;
    return -1;
}

// An index outside the window is ignored. This also covers an empty window, for which AdjustFocus
// answers 0.
void KeyRoutingListForm::FocusAt(const std::vector<Forms::Ctrl*>& window, int32_t index)
{
    if (index >= 0 && index < static_cast<int32_t>(window.size()))
        OnSetFocus(window[static_cast<size_t>(index)]);
}

int32_t KeyRoutingListForm::AdjustFocus(int32_t focus, int32_t count)
{
    if (count <= 0)
        return 0;
    // With 3 to a row and 6 controls, focus -2 becomes 1 and focus 7 becomes 6 - 3 + 1 = 4: the
    // column is kept in both cases.
    const int32_t perRow = ItemsPerRow_;
    // Out of range: the same column of the first or the last row.
    if (focus < 0)
        focus = focus % perRow == 0 ? 0 : focus % perRow + perRow;
    if (focus >= count)
        focus = count - perRow + focus % perRow;
    if (focus < 0)
        focus = 0;  // a window narrower than one row
    // No empty controls above the focus.
    while (focus > 0 && !IsItemValid(-focus))
        --focus;
    // Empty controls below the last item: fill the window from above, in
    // whole rows, as far as earlier items allow.
    int32_t last = 0;
    // Searches from the far end, so the first hit is the last control that has an item. With 5
    // controls, focus 1 and the cursor on item 8 of 0 to 9, last is 1 and emptyBelow is 2; item 5
    // exists, so the focus goes to 3 and the window shows items 5 to 9.
    for (int32_t offset = count - focus - 1; offset >= 1; --offset)
        if (IsItemValid(offset)) {
            last = offset;
            break;
        }
    const int32_t emptyBelow = count - focus - 1 - last;
    // Takes the largest shift that still leaves an item for the first control, then rounds it down
    // to whole rows so that the column holds: a shift of 4 with 3 to a row becomes 3.
    for (int32_t shift = emptyBelow; shift >= 1; --shift)
        if (IsItemValid(-focus - shift))
            return focus + shift - shift % perRow;
    return focus;
}

void KeyRoutingListForm::forceReload()
{
    Kit::NoCollection holding;
    const std::vector<Forms::Ctrl*> window = GetWindow();
    const auto count = static_cast<int32_t>(window.size());
    if (count == 0) {
        // No view shows anything: none keeps the focus (a hidden view left
        // focused would still be acted on).
        OnSetFocus(nullptr);
        return;
    }
    int32_t focus = GetFocusIndex();
    // Without a focus the first control takes it, provided the cursor has an item. The index is
    // read back after each focus change, because the offsets below depend on where the focus
    // really is.
    if (focus < 0 && IsItemValid(0)) {
        FocusAt(window, 0);
        focus = GetFocusIndex();
    }
    if (!Fixed_ && focus >= 0) {
        const int32_t adjusted = AdjustFocus(focus, count);
        if (adjusted != focus) {
            FocusAt(window, adjusted);
            focus = GetFocusIndex();
        }
    }
    // With no focus the first control stands for the cursor. With the focus on control 2, control
    // 0 gets offset -2 and control 4 gets offset 2.
    const int32_t base = focus < 0 ? 0 : focus;
    for (int32_t j = 0; j < count; ++j)
        window[static_cast<size_t>(j)]->SetData(GetItemData(j - base));
    if (!Fixed_ && !IsItemValid(0))
        OnSetFocus(nullptr);
}

void KeyRoutingListForm::Reload()
{
    Kit::PostSignal(Kit::SlotOf(this, &KeyRoutingListForm::RunReload), this);
    PostIndicatorUpdate();
}

void KeyRoutingListForm::Init()
{
    Reload();
}

void KeyRoutingListForm::DoScrollItems(int32_t n)
{
    Kit::NoCollection holding;
    const int32_t focus = GetFocusIndex();
    if (focus < 0 || n == 0)
        return;
    const std::vector<Forms::Ctrl*> window = GetWindow();
    const auto count = static_cast<int32_t>(window.size());
    // The cursor and the focus have already moved, so the fetched offset is the end control's
    // distance from the focus. With 5 controls and the focus on 2, the last one fetches offset 2
    // here, and the first one offset -2 in the other direction.
    if (n == 1) {
        ShiftPrev();
        window.back()->SetData(GetItemData(count - focus - 1));
        PostIndicatorUpdate();
    } else if (n == -1) {
        ShiftNext();
        window.front()->SetData(GetItemData(-focus));
        PostIndicatorUpdate();
    } else {
        Reload();
    }
}

int32_t KeyRoutingListForm::ScrollItems(int32_t n)
{
    const int32_t moved = MoveCursor(n, MoveBy);
    const int32_t focus = GetFocusIndex();
    if (focus < 0)
        return moved;
    // With 4 controls, focus 2 and a move of 3 among plenty of items, AdjustFocus(5, 4) gives 3.
    // The focus takes up 1 and the content moves by 3 + 2 - 3 = 2, which means a reload.
    int32_t target = focus;
    if (!Fixed_) {
        const std::vector<Forms::Ctrl*> window = GetWindow();
        target = AdjustFocus(moved + focus, static_cast<int32_t>(window.size()));
        if (target != focus)
            FocusAt(window, target);
    }
    // The content moves only by what the focus move did not take up.
    DoScrollItems(moved + focus - target);
    return moved;
}

int32_t KeyRoutingListForm::ScrollRows(int32_t n)
{
    const int32_t moved = MoveCursor(n * ItemsPerRow_, MoveBy);
    const int32_t focus = GetFocusIndex();
    if (!Fixed_ && focus >= 0) {
        const std::vector<Forms::Ctrl*> window = GetWindow();
        // With 9 controls, 3 to a row, and focus 7, a move of 3 asks for 10 and gets 9 - 3 + 1 =
        // 7: the focus stays put and the reload brings in the next row.
        const int32_t target = AdjustFocus(moved + focus, static_cast<int32_t>(window.size()));
        if (target != focus)
            FocusAt(window, target);
    }
    Reload();
    return moved;
}

int32_t KeyRoutingListForm::ScrollPages(int32_t n)
{
    const std::vector<Forms::Ctrl*> window = GetWindow();
    const auto count = static_cast<int32_t>(window.size());
    const int32_t moved = MoveCursor(n * count, MoveBy);
    const int32_t focus = GetFocusIndex();
    if (!Fixed_ && focus >= 0 && count > 0) {
        // A full page leaves the focus where it was: with 5 controls and focus 1, moving by 5
        // gives 6 % 5 = 1, and moving by -5 gives -4, raised by 5 to 1. The raise keeps the
        // remainder from going negative, and a page cut short at either end is settled by
        // AdjustFocus.
        int32_t target = moved + focus;
        if (target < 0)
            target -= n * count;
        const int32_t adjusted = AdjustFocus(target % count, count);
        if (adjusted != focus)
            FocusAt(window, adjusted);
    }
    Reload();
    return moved;
}

void KeyRoutingListForm::ScrollToFirst()
{
    int32_t moved = MoveCursor(0, MoveToFirst);
    const int32_t focus = GetFocusIndex();
    if (!Fixed_ && focus >= 0) {
        // The focus goes to the top before the shift, since DoScrollItems reads it again. From
        // item 7 with focus 2 the cursor moves -7, the focus takes up 2, and the content moves by
        // -5.
        FocusAt(GetWindow(), 0);
        moved += focus;
    }
    DoScrollItems(moved);
}

void KeyRoutingListForm::ScrollToLast()
{
    int32_t moved = MoveCursor(0, MoveToLast);
    const int32_t focus = GetFocusIndex();
    if (!Fixed_ && focus >= 0) {
        const std::vector<Forms::Ctrl*> window = GetWindow();
        const int32_t target = AdjustFocus(moved + focus, static_cast<int32_t>(window.size()));
        if (target != focus)
            FocusAt(window, target);
        moved += focus - target;
    }
    DoScrollItems(moved);
}

void KeyRoutingListForm::updateScrollBars()
{
    const auto count = static_cast<int32_t>(GetWindow().size());
    const int32_t focus = GetFocusIndex();
    // Tests the items just outside the window: with 5 controls and the focus on 2, these are
    // offsets -3 and 3. Without a focus the previous indicator is off and the next one is judged
    // as if the first control had it.
    if (PrevIndicator_)
        PrevIndicator_->OnSetEnabled(focus >= 0 && IsItemValid(-focus - 1));
    if (NextIndicator_)
        NextIndicator_->OnSetEnabled(IsItemValid(count - (focus < 0 ? 0 : focus)));
    if (Forms::ScrollBar* bar = OnGetScrollBar())
        bar->SetValues(GetItemsCount(), count, GetCursor());
    KeyRoutingForm::updateScrollBars();
}

void KeyRoutingListForm::UpdateCtrlState(uint16_t state)
{
    KeyRoutingForm::UpdateCtrlState(state);
    for (Core::View* indicator : {NextIndicator_.Get(), PrevIndicator_.Get()}) {
        if (auto* image = Kit::Cast<Forms::ImageIndicator>(indicator))
            image->UpdateCtrlState(state);
        else if (auto* ctrl = Kit::Cast<Forms::Ctrl>(indicator))
            ctrl->UpdateCtrlState(state);
    }
}

void KeyRoutingListForm::OnSetFixed(bool fixed)
{
    Fixed_ = fixed;
    if (Fixed_)
        return;
    const int32_t focus = GetFocusIndex();
    if (focus < 0)
        return;
    const std::vector<Forms::Ctrl*> window = GetWindow();
    FocusAt(window, AdjustFocus(focus, static_cast<int32_t>(window.size())));
}

void KeyRoutingListForm::OnSetNextIndicator(Core::View* indicator)
{
    if (indicator == NextIndicator_.Get())
        return;
    NextIndicator_ = indicator;
    PostIndicatorUpdate();
}

void KeyRoutingListForm::OnSetPrevIndicator(Core::View* indicator)
{
    if (indicator == PrevIndicator_.Get())
        return;
    PrevIndicator_ = indicator;
    PostIndicatorUpdate();
}

void KeyRoutingListForm::PostIndicatorUpdate()
{
    Kit::PostSignal(Kit::SlotOf(this, &KeyRoutingListForm::RunIndicatorUpdate), this);
}

void KeyRoutingListForm::RunReload(Kit::XObject*)
{
    forceReload();
}

void KeyRoutingListForm::RunIndicatorUpdate(Kit::XObject*)
{
    updateScrollBars();
}

}  // namespace Primitives
