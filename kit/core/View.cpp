/*
 * Keeps a view's bounds, visibility, enabling and opacity, and turns changes to them into areas to
 * redraw and StateChanged calls. Moves and resizes all end in OnSetBounds, which marks the old and
 * new extents before the owner rearranges. Marked areas pass from InvalidateArea to the owner, or
 * straight into the dirty region for a root. The owner links also decide which root a view belongs
 * to and whether it is on the focus path.
 */
#include "kit/core/View.h"

#include <algorithm>

#include "kit/core/Event.h"
#include "kit/core/Group.h"
#include "kit/core/Root.h"

namespace Core {

Group* View::OnGetOwner()
{
    return static_cast<Group*>(Owner_.Get());
}

void View::OnSetBounds(Kit::Rect bounds)
{
    if (bounds == Bounds_)
        return;
    // Taken before Bounds_ is replaced, since the base GetExtent answers from it and the old place
    // would otherwise stay undrawn.
    const Kit::Rect old = GetExtent();
    Bounds_ = bounds;
    // The old place and the new one apart: the dirty region joins them only
    // where that is cheaper (a focus ring jumping from the last row to the
    // first must not redraw every row between).
    InvalidateArea(old);
    InvalidateArea(GetExtent());
    if (Group* owner = OnGetOwner())
        owner->Rearrange(this);
}

void View::OnSetOrigin(Kit::Point origin)
{
    OnSetBounds(Bounds_.Offset(origin - Bounds_.Origin()));
}

void View::OnSetSize(Kit::Point size)
{
    OnSetBounds({Bounds_.Left, Bounds_.Top, Bounds_.Left + size.X, Bounds_.Top + size.Y});
}

void View::OnSetVisible(bool visible)
{
    SetShownFlag(Visible_, visible);
}

void View::OnSetCovered(bool covered)
{
    SetShownFlag(Covered_, covered);
}

void View::SetShownFlag(bool& flag, bool value)
{
    if (flag == value)
        return;
    // Both flags count: covering a view already hidden gives false before and after, so nothing is
    // redrawn or told.
    const bool was = OnGetVisible();
    // The area is marked while the view is shown: before it goes, after it
    // comes.
    if (was)
        Invalidate();
    flag = value;
    const bool now = OnGetVisible();
    if (now && !was)
        Invalidate();
    if (now != was)
        StateChanged();
}

void View::OnSetEnabled(bool enabled)
{
    if (enabled == Enabled_)
        return;
    Enabled_ = enabled;
    StateChanged();
}

void View::OnSetOpacity(int32_t opacity)
{
    opacity = std::clamp(opacity, 0, 255);
    if (opacity == Opacity_)
        return;
    Opacity_ = opacity;
    Invalidate();
}

Root* View::GetRoot()
{
    View* top = this;
    while (Group* owner = top->OnGetOwner())
        top = owner;
    return Kit::Cast<Root>(top);
}

uint32_t View::GetViewState()
{
    uint32_t state = 0;
    if (OnGetVisible())
        state |= ViewVisible;
    if (Enabled_)
        state |= ViewEnabled;
    // Looks at the direct owner only, so a view in an unfocused group can have this bit without
    // ViewOnFocusPath.
    if (Group* owner = OnGetOwner(); owner && owner->Focus_ == this)
        state |= ViewFocused;
    if (HasFocus())
        state |= ViewOnFocusPath;
    return state;
}

bool View::HasFocus()
{
    View* view = this;
    while (Group* owner = view->OnGetOwner()) {
        if (owner->Focus_ != view)
            return false;
        view = owner;
    }
    // An unbroken chain of focused children counts only when it ends at a root, not in a detached
    // group.
    return Kit::IsA(view, &Root::ClassOf());
}

void View::MoveView(Kit::Point delta)
{
    OnSetBounds(Bounds_.Offset(delta));
}

void View::Invalidate()
{
    InvalidateArea(GetExtent());
}

void View::InvalidateArea(Kit::Rect area)
{
    if (!OnGetVisible() || area.IsEmpty())
        return;
    // A view without an owner that is no root drops the area.
    if (Group* owner = OnGetOwner())
        owner->InvalidateChildArea(area);
    else if (Root* root = Kit::Cast<Root>(this))
        root->AddDirty(area);
}

void View::Draw(Graphics::Painter&, Kit::Rect, Kit::Point, uint8_t) {}

Kit::XObject* View::HandleEvent(Event* event)
{
    auto* key = Kit::Cast<KeyEvent>(event);
    return key && key->Down ? HandleKeyDown(*key) : nullptr;
}

Kit::XObject* View::HandleKeyDown(KeyEvent&)
{
    return nullptr;
}

void View::HandleFocus(bool)
{
    // The focus bits are worked out from the owners, so no field here changes.
    StateChanged();
}

}  // namespace Core
