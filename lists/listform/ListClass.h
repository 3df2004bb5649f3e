#pragma once

#include <cstdint>

#include "core/primitives/KeyRoutingListForm.h"
#include "kit/core/KeyCodes.h"
#include "lists/listform/ListDataSource.h"

namespace ListForm {

// The base of every list a dialog embeds: a fixed pool of MaxItemNum rows of
// ItemClass (children of the list, Tag = pool position) showing a window onto
// the items of a ListDataSource. In scrolling mode (ListMode) the up and down
// keys move the data cursor and the rows scroll over the data; in static mode
// they only move the focus from row to row.
//
// The owner sets the slots before the first Initialize: the rows take copies
// of OnActivateOption, OnFocusOption and OnUnfocusOption when the pool is
// built. FocusMove is signalled (sender: the list) after every key the list
// handled; OnFocusOption also with the list as sender when a key moved the
// data under an unchanged focused row.
class ListClass : public Primitives::KeyRoutingListForm {
    KIT_CLASS(ListForm, ListClass, Primitives::KeyRoutingListForm)
public:
    ListClass();

    // The item and page keys (key presses only); other keys and events are
    // left to the owner.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // A size change posts Refresh.
    void OnSetBounds(Kit::Rect bounds) override;
    // Counts the items, builds or resizes the pool, creates the data source
    // when there is none, posts a reload and puts the cursor on
    // GetFocusItemIndex.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Lays the enabled rows out after one another (ArrangeMode 0: left to
    // right, 1: top to bottom, else not at all).
    void Refresh() override;
    int32_t MoveCursor(int32_t delta, int32_t mode) override;
    // The courier of the item at `offset` from the cursor, built by the data
    // source's getter for this list's exact class.
    Kit::XObject* GetItemData(int32_t offset) override;
    int32_t GetItemsCount() override;
    int32_t GetCursor() override;

    // Hooks of the concrete lists, with the base behaviour in brackets.
    // Enables rows that show disabled items for the layout (true) and
    // disables them again (false) [nothing].
    virtual void LockDisabledItems(bool lock);
    // The row to focus after `view` in static mode: the previous enabled row
    // (direction below 1) or the next, wrapping around the pool.
    virtual Forms::Ctrl* GetScrolledItem(Forms::Ctrl* view, int32_t direction);
    // Prepares the rows once the data source is set [nothing].
    virtual void InitializeItems();
    // The item the cursor starts on [0].
    virtual int32_t GetFocusItemIndex();
    // The number of items [1].
    virtual int32_t GetItemsNum(Primitives::KeyRoutingParameter* parameter);
    // The data source's StringParam [empty].
    virtual Kit::String GetStringParam();

    const Kit::Class* OnGetItemClass() { return ItemClass_; }
    void OnSetItemClass(const Kit::Class* value) { ItemClass_ = value; }
    int32_t OnGetItemNum() { return ItemNum_; }
    // Builds the pool on the first call; then shows and enables the first n
    // rows and hides and disables the rest. n is clamped to 0..MaxItemNum.
    void OnSetItemNum(int32_t n);
    ListDataSource* OnGetDataSource() { return DataSource_; }
    // A different source is stored and a reload posted.
    void OnSetDataSource(ListDataSource* source);
    bool OnGetListMode() { return ListMode_; }
    void OnSetListMode(bool value) { ListMode_ = value; }
    bool OnGetWrapAround() { return WrapAround_; }
    void OnSetWrapAround(bool value) { WrapAround_ = value; }
    uint16_t OnGetArrangeMode() { return ArrangeMode_; }
    void OnSetArrangeMode(uint16_t value) { ArrangeMode_ = value; }
    int32_t OnGetItemXOffset() { return ItemXOffset_; }
    void OnSetItemXOffset(int32_t value) { ItemXOffset_ = value; }
    int32_t OnGetItemYOffset() { return ItemYOffset_; }
    void OnSetItemYOffset(int32_t value) { ItemYOffset_ = value; }
    int32_t OnGetItemInterval() { return ItemInterval_; }
    void OnSetItemInterval(int32_t value) { ItemInterval_ = value; }
    // The focused row's pool position + 1 (0: no focused row); the previous
    // answer is kept in LastItemIndex.
    int32_t OnGetCurrentItemIndex();
    // Puts the cursor on data item i - 1 (clamped to the data).
    void OnSetCurrentItemIndex(int32_t i);
    int32_t OnGetLastItemIndex() { return LastItemIndex_; }
    void OnSetLastItemIndex(int32_t value) { LastItemIndex_ = value; }
    uint16_t OnGetDecreaseKey() { return DecreaseKey_; }
    void OnSetDecreaseKey(uint16_t value) { DecreaseKey_ = value; }
    uint16_t OnGetIncreaseKey() { return IncreaseKey_; }
    void OnSetIncreaseKey(uint16_t value) { IncreaseKey_ = value; }
    uint16_t OnGetPageUpKey() { return PageUpKey_; }
    void OnSetPageUpKey(uint16_t value) { PageUpKey_ = value; }
    uint16_t OnGetPageDownKey() { return PageDownKey_; }
    void OnSetPageDownKey(uint16_t value) { PageDownKey_ = value; }

    // The row at pool position `position`, or null.
    Forms::Ctrl* GetPoolItem(int32_t position);

    // The size of the row pool, set by each concrete list's constructor.
    int32_t MaxItemNum = 0;

    Kit::Slot OnActivateOption {this};
    Kit::Slot OnFocusOption {this};
    Kit::Slot OnUnfocusOption {this};
    Kit::Slot FocusMove {this};
    // For concrete lists that ask their owner to leave; never signalled here.
    Kit::Slot OnExit {this};

private:
    void HandleItemKey(int32_t direction);
    void PostRefresh();
    void RunRefresh(Kit::XObject* sender);

    const Kit::Class* ItemClass_ = nullptr;
    int32_t ItemNum_ = -1;
    Kit::Ref<ListDataSource> DataSource_ {this};
    bool ListMode_ = true;
    bool WrapAround_ = true;
    uint16_t ArrangeMode_ = 1;
    int32_t ItemXOffset_ = 0;
    int32_t ItemYOffset_ = 0;
    int32_t ItemInterval_ = 0;
    int32_t CurrentItemIndex_ = 0;
    int32_t LastItemIndex_ = 0;
    uint16_t DecreaseKey_ = Core::KEY_UP;
    uint16_t IncreaseKey_ = Core::KEY_DOWN;
    uint16_t PageUpKey_ = 0;
    uint16_t PageDownKey_ = 0;
    Kit::RefList<Forms::Ctrl> Pool_ {this};
};

// Makes `view` (the list itself when null, or a dialog around it) `fullHeight`
// high less (ItemInterval + rowHeight) per row missing from the list's
// MaxItemNum, measured from the full height, so that a second call does not
// shrink it again. The top edge stays.
void ShrinkToRows(ListClass* list, int32_t fullHeight, int32_t rowHeight, Core::View* view = nullptr);

}  // namespace ListForm
