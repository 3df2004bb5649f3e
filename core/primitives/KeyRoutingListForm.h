#pragma once

#include <cstdint>
#include <vector>

#include "core/primitives/KeyRoutingForm.h"

namespace Primitives {

// A virtual list: the form's enabled controls (the window, N of them, in
// child order, ItemsPerRow to a row) show a window onto a longer sequence of
// items that a subclass supplies relative to a cursor. With the focus on
// control F, control j shows the item at offset j - F from the cursor, so the
// focused control shows the cursor's item. Scrolling moves the focus inside
// the window where it can and shifts the window's content where it must; a
// one-item shift passes the data from control to control and fetches one item.
//
// Subclasses implement the data contract (MoveCursor, GetItemData,
// GetItemsCount, GetCursor) and the controls' GetData/SetData.
class KeyRoutingListForm : public KeyRoutingForm {
    KIT_CLASS(Primitives, KeyRoutingListForm, KeyRoutingForm)
public:
    // MoveCursor modes.
    enum : int32_t { MoveToFirst = 0, MoveBy = 1, MoveToLast = 2 };

    KeyRoutingListForm();

    // Moves the data source's cursor (to the first item, by delta items, or to
    // the last item) and answers how many items it moved (negative: back).
    virtual int32_t MoveCursor(int32_t delta, int32_t mode);
    // The item at `offset` from the cursor, or null when there is none.
    virtual Kit::XObject* GetItemData(int32_t offset);
    virtual int32_t GetItemsCount();
    // The cursor's position in the items; -1 in the base.
    virtual int32_t GetCursor();

    bool IsItemValid(int32_t offset) { return GetItemData(offset) != nullptr; }
    // The control to focus instead of `focus` in a window of `count`
    // controls, so that no control above the first item stays empty and the
    // window is filled from above (in whole rows) when items run out below.
    int32_t AdjustFocus(int32_t focus, int32_t count);

    // Gives every control its item at once (focus adjusted unless Fixed).
    virtual void forceReload();
    // Posts forceReload and the indicator update: both run after the current
    // event.
    void Reload();
    void Init();
    // Moves the cursor by items, rows or pages; each answers what MoveCursor
    // moved.
    virtual int32_t ScrollItems(int32_t n);
    virtual int32_t ScrollRows(int32_t n);
    virtual int32_t ScrollPages(int32_t n);
    void ScrollToFirst();
    void ScrollToLast();
    // Shifts the window's content by n items (one item: pass the data on and
    // fetch one; more: reload). Only while a control has the focus.
    void DoScrollItems(int32_t n);

    // Enables PrevIndicator while items precede the first control and
    // NextIndicator while items follow the last one; feeds the form's scroll
    // bar with the item count, the window size and the cursor.
    void updateScrollBars() override;
    // Hands the control state on to both indicators.
    void UpdateCtrlState(uint16_t state) override;

    // The window: the enabled controls in child order.
    std::vector<Forms::Ctrl*> GetWindow();
    // The focused control's index in the window, -1 when none has the focus.
    int32_t GetFocusIndex();

    bool OnGetFixed() { return Fixed_; }
    void OnSetFixed(bool fixed);
    int32_t OnGetItemsPerRow() { return ItemsPerRow_; }
    void OnSetItemsPerRow(int32_t count) { ItemsPerRow_ = count < 1 ? 1 : count; }
    Core::View* OnGetNextIndicator() { return NextIndicator_; }
    void OnSetNextIndicator(Core::View* indicator);
    Core::View* OnGetPrevIndicator() { return PrevIndicator_; }
    void OnSetPrevIndicator(Core::View* indicator);

private:
    void FocusAt(const std::vector<Forms::Ctrl*>& window, int32_t index);
    void PostIndicatorUpdate();
    void RunReload(Kit::XObject* sender);
    void RunIndicatorUpdate(Kit::XObject* sender);

    bool Fixed_ = false;
    int32_t ItemsPerRow_ = 1;
    Kit::Ref<Core::View> NextIndicator_ {this};
    Kit::Ref<Core::View> PrevIndicator_ {this};
};

}  // namespace Primitives
