/*
 * Keeps a stack of child views, one of which may hold the group's focus, and routes drawing, focus
 * and events through it. Children are drawn from index 0 up, so the last lies on top; Broadcast
 * asks them in the opposite order. DispatchEvent instead follows the Focus_ links down to the
 * deepest view and offers the event from there upwards. The child list, Owner_ and Focus_ must
 * agree: a view has one owner, and Focus_ is null or a child.
 */
#include "kit/core/Group.h"

#include <algorithm>
#include <vector>

#include "kit/graphics/Color.h"
#include "kit/graphics/Painter.h"

namespace Core {

namespace {

// Every bit of the filter must be set; filter 0 lets any view pass.
bool Passes(View* view, uint32_t filter)
{
    return (view->GetViewState() & filter) == filter;
}

}  // namespace

void Group::Add(View* view)
{
    if (!view || view == this)
        return;
    for (Group* owner = OnGetOwner(); owner; owner = owner->OnGetOwner())
        if (owner == view) {
            Kit::Trace("Core::Group: a group cannot hold one of its owners");
            return;
        }
    if (view->Owner_ == this) {
        RestackTop(view);
        return;
    }
    // Leaving the old group first keeps the view in one list and lets that group hand its focus
    // on.
    if (Group* old = view->OnGetOwner())
        old->Remove(view);
    Children_.Append(view);
    view->Owner_ = this;
    view->Invalidate();
}

void Group::Remove(View* view)
{
    if (IndexOfChild(view) < 0)
        return;
    Kit::NoCollection guard;
    // Chosen now because the search starts from the view's place in the list, which the removal
    // takes away.
    View* successor = Focus_ == view ? FindFocusable(view) : nullptr;
    view->Invalidate();
    if (Focus_ == view)
        OnSetFocus(nullptr);
    Children_.Remove(view);
    view->Owner_ = nullptr;
    // Focus handlers may have run above, so the successor may have left the group or another child
    // may have the focus.
    if (successor && successor->Owner_ == this && !Focus_)
        OnSetFocus(successor);
}

void Group::Restack(View* view, int32_t index)
{
    const int32_t from = IndexOfChild(view);
    if (from < 0)
        return;
    index = std::clamp(index, 0, ChildCount() - 1);
    if (index == from)
        return;
    // The index counts after the removal: moving A to 2 in A B C D gives B C A D.
    Children_.RemoveAt(from);
    Children_.Insert(index, view);
    view->Invalidate();
}

View* Group::FindNextView(View* view, uint32_t filter)
{
    int32_t index = view ? IndexOfChild(view) : -1;
    if (view && index < 0)
        return nullptr;
    while (View* next = Children_.At(++index))
        if (Passes(next, filter))
            return next;
    return nullptr;
}

View* Group::FindPrevView(View* view, uint32_t filter)
{
    int32_t index = view ? IndexOfChild(view) : ChildCount();
    if (view && index < 0)
        return nullptr;
    while (View* previous = Children_.At(--index))
        if (Passes(previous, filter))
            return previous;
    return nullptr;
}

void Group::OnSetFocus(View* view)
{
    if (view && view->Owner_ != this)
        return;
    // Naming a disabled child therefore clears the focus instead of leaving it where it was.
    if (view && !view->Enabled_)
        view = nullptr;
    if (view == Focus_)
        return;
    Kit::NoCollection guard;
    View* old = Focus_;
    Focus_ = view;
    // Only a group that has the focus itself passes focus changes on; otherwise the children just
    // learn that their state changed.
    const bool onPath = HasFocus();
    if (old) {
        if (onPath)
            old->HandleFocus(false);
        else
            old->StateChanged();
    }
    // A handler above may already have moved the focus on.
    if (!view || Focus_ != view)
        return;
    if (onPath)
        view->HandleFocus(true);
    else
        view->StateChanged();
}

View* Group::FindFocusable(View* view)
{
    // Later siblings come before earlier ones, nearest first: for index 1 of four the order is 2,
    // 3, 0.
    const int32_t index = IndexOfChild(view);
    for (int32_t i = index + 1; i < ChildCount(); ++i)
        if (Children_[i]->Enabled_)
            return Children_[i];
    for (int32_t i = index - 1; i >= 0; --i)
        if (Children_[i]->Enabled_)
            return Children_[i];
    return nullptr;
}

Kit::XObject* Group::DispatchEvent(Event* event)
{
    return DispatchFrom(this, this, event);
}

Kit::XObject* Group::DispatchFrom(View* start, View* last, Event* event)
{
    if (!event || !start)
        return nullptr;
    Kit::NoCollection guard;
    // The path is fixed before anybody sees the event, so a handler that
    // closes a form does not change who comes next. Focus paths are short:
    // they are kept on the stack unless one is deeper than it holds.
    constexpr std::size_t kShortPath = 16;
    View* shortPath[kShortPath];
    std::vector<View*> longPath;
    std::size_t length = 0;
    View* leaf = start;
    while (Group* group = Kit::Cast<Group>(leaf)) {
        if (!group->Focus_)
            break;
        leaf = group->Focus_;
    }
    // Climbs from the deepest focused view through the owners and stops after last, or at the
    // topmost owner if last is not met.
    for (View* view = leaf; view; view = view == last ? nullptr : view->OnGetOwner()) {
        if (length < kShortPath) {
            shortPath[length] = view;
        } else {
            // The 17th view moves the path to the vector: the first 16 are copied, the rest
            // appended.
            if (longPath.empty())
                longPath.assign(shortPath, shortPath + kShortPath);
            longPath.push_back(view);
        }
        ++length;
    }
    View* const* path = length <= kShortPath ? shortPath : longPath.data();
    for (std::size_t i = 0; i < length; ++i)
        if (Kit::XObject* handler = path[i]->HandleEvent(event))
            return handler;
    return nullptr;
}

Kit::XObject* Group::Broadcast(Event* event, uint32_t filter)
{
    if (!event)
        return nullptr;
    Kit::NoCollection guard;
    // A copy, so handlers can add or remove children without upsetting the walk.
    std::vector<View*> children;
    children.reserve(static_cast<size_t>(ChildCount()));
    for (View* child : Children_)
        children.push_back(child);
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        View* child = *it;
        if (!child || !Passes(child, filter))
            continue;
        Group* group = Kit::Cast<Group>(child);
        // A nested group asks its children before itself; one that fails the filter shuts out its
        // whole subtree.
        if (Kit::XObject* handler = group ? group->Broadcast(event, filter) : child->HandleEvent(event))
            return handler;
    }
    return HandleEvent(event);
}

void Group::Draw(Graphics::Painter& painter, Kit::Rect clip, Kit::Point offset, uint8_t opacity)
{
    DrawChildren(painter, clip, OnGetBounds().Offset(offset), opacity);
}

void Group::DrawChildren(Graphics::Painter& painter, Kit::Rect clip, Kit::Rect area, uint8_t opacity)
{
    const Kit::Rect inside = clip.Intersect(area);
    if (inside.IsEmpty())
        return;
    const Kit::Point origin = area.Origin();
    for (View* child : Children_) {
        if (!child->OnGetVisible() || child->Opacity_ == 0)
            continue;
        const Kit::Rect part = child->GetExtent().Offset(origin).Intersect(inside);
        if (part.IsEmpty())
            continue;
        // Opacities multiply down the tree: 128 inside 128 gives 128 * 128 / 255, about 64.
        const auto childOpacity = static_cast<uint8_t>(Graphics::MulDiv255(opacity, child->Opacity_));
        Graphics::Painter::Scope scope(painter);
        painter.ClipTo(part);
        child->Draw(painter, part, origin, childOpacity);
    }
}

void Group::HandleFocus(bool focused)
{
    View::HandleFocus(focused);
    // Focus_ is kept when the group loses the focus, so the same child gets it back later.
    if (Focus_)
        Focus_->HandleFocus(focused);
}

void Group::InvalidateChildArea(Kit::Rect area)
{
    const Kit::Rect bounds = OnGetBounds();
    // The area arrives relative to the group's corner and leaves in the coordinates of its bounds.
    // For a 200 x 100 group at (100, 50), {150, 80, 250, 120} is cut to {150, 80, 200, 100} and
    // becomes {250, 130, 300, 150}.
    area = area.Intersect({0, 0, bounds.Width(), bounds.Height()});
    if (!area.IsEmpty())
        InvalidateArea(area.Offset(bounds.Origin()));
}

}  // namespace Core
