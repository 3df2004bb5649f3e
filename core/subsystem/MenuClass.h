#pragma once

#include <cstdint>
#include <utility>

#include "core/primitives/KeyRoutingScrollForm.h"

namespace SubSystem {

class MenuSystemClass;

// The base of the menu pages: a scroll form whose item controls are laid out
// in a row or a column, which keeps track of the focused item (1-based), and
// whose 60-second time-out runs only while the page has the focus.
class MenuClass : public Primitives::KeyRoutingScrollForm {
    KIT_CLASS(SubSystem, MenuClass, Primitives::KeyRoutingScrollForm)
public:
    static constexpr int32_t MenuTimeOut = 60000;
    // ArrangeMode values; any other value leaves the layout to the page.
    enum : uint16_t { ArrangeRow = 0, ArrangeColumn = 1 };

    MenuClass();

    // Slots for the item controls (activation and focus) and the time-out;
    // the base does nothing.
    virtual void DoActivate(Kit::XObject* sender);
    virtual void DoFocus(Kit::XObject* sender);
    virtual void DoTimeout(Kit::XObject* sender);
    // Stores the index and focuses the control at position index - 1, if any.
    virtual void OnSetCurrentItemIndex(int32_t index);
    // The focused control's position + 1 (the previous value moves to
    // LastItemIndex), or 0 when no control has the focus.
    virtual int32_t OnGetCurrentItemIndex();

    // The kit's focus handling; the time-out runs exactly while the page has
    // the focus and counts the full 60 s again whenever it regains it.
    void HandleFocus(bool focused) override;
    // Lays the item controls out by ArrangeMode (sizes are kept).
    void Refresh() override;
    // A change of size lays the items out again after the current event.
    void OnSetBounds(Kit::Rect bounds) override;
    // Moves the content; a child is visible exactly while it lies wholly
    // inside the page.
    void DoScrollContent(int32_t dx, int32_t dy) override;

    // The control at a position among the form's controls (0-based), or null.
    Forms::Ctrl* GetCtrlAt(int32_t position);

    uint16_t OnGetArrangeMode() { return ArrangeMode_; }
    void OnSetArrangeMode(uint16_t mode) { ArrangeMode_ = mode; }
    MenuSystemClass* OnGetMenuSystem();
    void OnSetMenuSystem(MenuSystemClass* system);
    int32_t OnGetMenuLevel() { return MenuLevel_; }
    void OnSetMenuLevel(int32_t level) { MenuLevel_ = level; }
    int32_t OnGetItemXOffset() { return ItemXOffset_; }
    void OnSetItemXOffset(int32_t offset) { ItemXOffset_ = offset; }
    int32_t OnGetItemYOffset() { return ItemYOffset_; }
    void OnSetItemYOffset(int32_t offset) { ItemYOffset_ = offset; }
    int32_t OnGetItemInterval() { return ItemInterval_; }
    void OnSetItemInterval(int32_t interval) { ItemInterval_ = interval; }
    int32_t OnGetLastItemIndex() { return LastItemIndex_; }
    void OnSetLastItemIndex(int32_t index) { LastItemIndex_ = index; }
    Kit::String OnGetName() { return Name_; }
    void OnSetName(Kit::String name) { Name_ = std::move(name); }
    int32_t OnGetItemsNum() { return ItemsNum_; }
    void OnSetItemsNum(int32_t count) { ItemsNum_ = count; }

protected:
    // The stored CurrentItemIndex, for pages that keep a plain value.
    int32_t CurrentItemIndex_ = 0;

private:
    void RunRefresh(Kit::XObject* sender);

    uint16_t ArrangeMode_ = ArrangeRow;
    Kit::Ref<Kit::XObject> MenuSystem_ {this};
    int32_t MenuLevel_ = 1;
    int32_t ItemXOffset_ = 0;
    int32_t ItemYOffset_ = 0;
    int32_t ItemInterval_ = 0;
    int32_t LastItemIndex_ = 0;
    Kit::String Name_;
    int32_t ItemsNum_ = 0;
};

}  // namespace SubSystem
