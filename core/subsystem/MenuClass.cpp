/*
 * Lays out a menu page's item controls, follows which one has the focus and runs the page's
 * time-out. Refresh walks the children and places the controls one after another; a change of size
 * reaches it through a posted signal, so the layout runs after the resize has finished. Item
 * indices are 1-based here while GetCtrlAt counts from 0, so 0 stands for no item.
 */
#include "core/subsystem/MenuClass.h"

#include "core/subsystem/MenuSystemClass.h"

namespace SubSystem {

MenuClass::MenuClass()
{
    OnSetTimeOutValue(MenuTimeOut);
    // The slot names a virtual method, so a page handles the time-out by overriding DoTimeout,
    // without setting OnTimeOut again.
    OnTimeOut = Kit::SlotOf(this, &MenuClass::DoTimeout);
}

void MenuClass::DoActivate(Kit::XObject*) {}
void MenuClass::DoFocus(Kit::XObject*) {}
void MenuClass::DoTimeout(Kit::XObject*) {}

Forms::Ctrl* MenuClass::GetCtrlAt(int32_t position)
{
    if (position < 0)
        return nullptr;
    // The position is counted down only on children that are controls: with a control, a plain
    // view and a control, position 1 gives the third child.
    for (int32_t i = 0; i < ChildCount(); ++i)
        if (auto* ctrl = Kit::Cast<Forms::Ctrl>(ChildAt(i)); ctrl && position-- == 0)
            return ctrl;
    return nullptr;
}

void MenuClass::OnSetCurrentItemIndex(int32_t index)
{
    // The index is stored even when no control matches; 0 looks up position -1, finds null and
    // leaves the focus where it was.
    CurrentItemIndex_ = index;
    if (Forms::Ctrl* ctrl = GetCtrlAt(index - 1))
        OnSetFocus(ctrl);
}

int32_t MenuClass::OnGetCurrentItemIndex()
{
    Forms::Ctrl* focused = GetFocusedCtrl();
    if (!focused) {
        CurrentItemIndex_ = 0;
        return 0;
    }
    // Reading has a side effect: a second call without a focus move makes LastItemIndex_ equal to
    // the current index, so call this once per change. Without a focused control LastItemIndex_ is
    // kept.
    LastItemIndex_ = CurrentItemIndex_;
    CurrentItemIndex_ = GetIndexOf(focused) + 1;
    return CurrentItemIndex_;
}

MenuSystemClass* MenuClass::OnGetMenuSystem()
{
    // The cast needs no check because OnSetMenuSystem, the one writer of this private reference,
    // takes only a MenuSystemClass.
    return static_cast<MenuSystemClass*>(MenuSystem_.Get());
}

void MenuClass::OnSetMenuSystem(MenuSystemClass* system)
{
    MenuSystem_ = system;
}

void MenuClass::HandleFocus(bool focused)
{
    KeyRoutingScrollForm::HandleFocus(focused);
    SetTimeout(focused);
}

void MenuClass::Refresh()
{
    if (ArrangeMode_ != ArrangeRow && ArrangeMode_ != ArrangeColumn)
        return;
    // Placed in the content's own coordinates: a scrolled page keeps its
    // scroll position.
    const Kit::Point scroll = OnGetScrollPos();
    Kit::Point next {ItemXOffset_, ItemYOffset_};
    for (int32_t i = 0; i < ChildCount(); ++i) {
        auto* ctrl = Kit::Cast<Forms::Ctrl>(ChildAt(i));
        if (!ctrl)
            continue;
        const Kit::Point size = ctrl->OnGetSize();
        const Kit::Rect place {next.X, next.Y, next.X + size.X, next.Y + size.Y};
        // With a vertical scroll of 40, offset 10, interval 5 and items 30 high, a column has
        // content positions 10 and 45 and bounds starting at -30 and 5.
        ctrl->OnSetBounds(place.Offset(-scroll.X, -scroll.Y));
        if (ArrangeMode_ == ArrangeRow)
            next.X = place.Right + ItemInterval_;
        else
            next.Y = place.Bottom + ItemInterval_;
    }
}

void MenuClass::OnSetBounds(Kit::Rect bounds)
{
    // The old size must be read before the base applies the new bounds; a mere move then posts no
    // layout.
    const Kit::Point size = OnGetSize();
    KeyRoutingScrollForm::OnSetBounds(bounds);
    if (bounds.Size() != size)
        Kit::PostSignal(Kit::SlotOf(this, &MenuClass::RunRefresh), this);
}

void MenuClass::DoScrollContent(int32_t dx, int32_t dy)
{
    // The base scrolls first, because the visibility test below reads the extents after the move.
    // Excluded children keep the visibility they have.
    KeyRoutingScrollForm::DoScrollContent(dx, dy);
    const Kit::Rect page = GetPageArea();
    for (int32_t i = 0; i < ChildCount(); ++i)
        if (Core::View* child = ChildAt(i); !IsExcluded(child))
            child->OnSetVisible(page.Contains(child->GetExtent()));
}

void MenuClass::RunRefresh(Kit::XObject*)
{
    Refresh();
}

}  // namespace SubSystem
