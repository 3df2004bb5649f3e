#pragma once

#include <cstdint>

#include "core/primitives/KeyRoutingListForm.h"
#include "core/subsystem/KeyRoles.h"
#include "kit/core/KeyCodes.h"
#include "lists/listform/ListDataSource.h"

namespace ListForm {

// Items shown as a grid of cells, one page of TotalRows x ItemsPerRow at a
// time. The data never moves from cell to cell: the focus moves over the
// cells of the page, and leaving the page shows the neighbouring page, all
// of whose cells are fetched again. The cursor is the absolute index of the
// item in the focused cell; page p starts with item p x PageSize.
//
// The subclass's Initialize shows the first page (ShowFirstPage); the owner
// sets the slots before it, as for a list.
class GridView : public Primitives::KeyRoutingListForm {
    KIT_CLASS(ListForm, GridView, Primitives::KeyRoutingListForm)
public:
    GridView();

    // The item, row and page keys (key presses only), then FocusMove.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // A size change posts Refresh.
    void OnSetBounds(Kit::Rect bounds) override;
    // Stores the parent and fixes PageSize.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Places the enabled cells row by row (ArrangeMode 0) or column by
    // column (1), each the size of the first.
    void Refresh() override;
    int32_t MoveCursor(int32_t delta, int32_t mode) override;
    Kit::XObject* GetItemData(int32_t offset) override;
    int32_t GetItemsCount() override;
    int32_t GetCursor() override;
    // Focuses the first cell when none has the focus and there is an item,
    // then gives every enabled cell its item; no focus correction.
    void forceReload() override;
    // Each answers the distance the cursor moved in its first step.
    int32_t ScrollItems(int32_t n) override;
    int32_t ScrollRows(int32_t n) override;
    int32_t ScrollPages(int32_t n) override;

    // Adds a cell as the topmost child.
    void AddItem(Forms::Ctrl* view);
    // Removes a cell and posts Refresh.
    void RemoveItem(Forms::Ctrl* view);

    const Kit::Class* OnGetItemClass() { return ItemClass_; }
    void OnSetItemClass(const Kit::Class* value) { ItemClass_ = value; }
    int32_t OnGetItemNum() { return ItemNum_; }
    // Builds the PageSize cells on the first call; then shows and enables the
    // first n cells and hides the rest (n clamped to 0..PageSize).
    void OnSetItemNum(int32_t n);
    ListDataSource* OnGetDataSource() { return DataSource_; }
    void OnSetDataSource(ListDataSource* source);
    int32_t OnGetTotalRows() { return TotalRows_; }
    void OnSetTotalRows(int32_t value) { TotalRows_ = value; }
    uint16_t OnGetArrangeMode() { return ArrangeMode_; }
    void OnSetArrangeMode(uint16_t value) { ArrangeMode_ = value; }
    int32_t OnGetItemXOffset() { return ItemXOffset_; }
    void OnSetItemXOffset(int32_t value) { ItemXOffset_ = value; }
    int32_t OnGetItemYOffset() { return ItemYOffset_; }
    void OnSetItemYOffset(int32_t value) { ItemYOffset_ = value; }
    int32_t OnGetItemXInterval() { return ItemXInterval_; }
    void OnSetItemXInterval(int32_t value) { ItemXInterval_ = value; }
    int32_t OnGetItemYInterval() { return ItemYInterval_; }
    void OnSetItemYInterval(int32_t value) { ItemYInterval_ = value; }
    bool OnGetWrapAround() { return WrapAround_; }
    void OnSetWrapAround(bool value) { WrapAround_ = value; }
    bool OnGetWrapAroundPage() { return WrapAroundPage_; }
    void OnSetWrapAroundPage(bool value) { WrapAroundPage_ = value; }
    uint16_t OnGetIncreaseItemKey() { return IncreaseItemKey_; }
    void OnSetIncreaseItemKey(uint16_t value) { IncreaseItemKey_ = value; }
    uint16_t OnGetDecreaseItemKey() { return DecreaseItemKey_; }
    void OnSetDecreaseItemKey(uint16_t value) { DecreaseItemKey_ = value; }
    uint16_t OnGetIncreaseRowKey() { return IncreaseRowKey_; }
    void OnSetIncreaseRowKey(uint16_t value) { IncreaseRowKey_ = value; }
    uint16_t OnGetDecreaseRowKey() { return DecreaseRowKey_; }
    void OnSetDecreaseRowKey(uint16_t value) { DecreaseRowKey_ = value; }
    uint16_t OnGetPageUpKey() { return PageUpKey_; }
    void OnSetPageUpKey(uint16_t value) { PageUpKey_ = value; }
    uint16_t OnGetPageDownKey() { return PageDownKey_; }
    void OnSetPageDownKey(uint16_t value) { PageDownKey_ = value; }
    // The focused cell's position on the page + 1 (0: none), the previous
    // answer kept in LastItemIndex.
    int32_t OnGetCurrentItemIndex();
    // Focuses cell i - 1 when it exists; the cursor stays.
    void OnSetCurrentItemIndex(int32_t i);
    int32_t OnGetLastItemIndex() { return LastItemIndex_; }
    void OnSetLastItemIndex(int32_t value) { LastItemIndex_ = value; }

    // For the subclasses' Initialize: a data source over `count` items, the
    // page count, page 0 shown with the focus on its first cell.
    void ShowFirstPage(int32_t count);
    // Shows page p: CurrentPage and the number of its cells.
    void ShowPage(int32_t page);

    // Cells per page (TotalRows x ItemsPerRow), the number of pages and the
    // page shown.
    int32_t PageSize = 0;
    int32_t PageCount = 0;
    int32_t CurrentPage = 0;

    Kit::Slot OnActivateOption {this};
    Kit::Slot OnFocusOption {this};
    Kit::Slot OnUnfocusOption {this};
    Kit::Slot FocusMove {this};
    // For subclasses; never signalled here.
    Kit::Slot OnExit {this};

private:
    // Cursor to `item`, focus on cell `cell` of the shown page.
    void FocusItem(int32_t item, int32_t cell);
    void PostRefresh();
    void PostIndicators();
    void RunRefresh(Kit::XObject* sender);
    void RunIndicators(Kit::XObject* sender);

    const Kit::Class* ItemClass_ = nullptr;
    int32_t ItemNum_ = -1;
    Kit::Ref<ListDataSource> DataSource_ {this};
    int32_t TotalRows_ = 4;
    uint16_t ArrangeMode_ = 0;
    int32_t ItemXOffset_ = 0;
    int32_t ItemYOffset_ = 0;
    int32_t ItemXInterval_ = 0;
    int32_t ItemYInterval_ = 0;
    bool WrapAround_ = false;
    bool WrapAroundPage_ = true;
    uint16_t IncreaseItemKey_ = Core::KEY_RIGHT;
    uint16_t DecreaseItemKey_ = Core::KEY_LEFT;
    uint16_t IncreaseRowKey_ = Core::KEY_DOWN;
    uint16_t DecreaseRowKey_ = Core::KEY_UP;
    uint16_t PageUpKey_ = SubSystem::KeyPageUp;
    uint16_t PageDownKey_ = SubSystem::KeyPageDown;
    int32_t CurrentItemIndex_ = 0;
    int32_t LastItemIndex_ = 0;
    Kit::RefList<Forms::Ctrl> Pool_ {this};
};

}  // namespace ListForm
