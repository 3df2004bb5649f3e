#pragma once

#include <cstdint>

#include "kit/core/View.h"

namespace Core {

// A view that holds other views. The children's order is the stacking order:
// the first child is drawn first (at the back), the last one on top. Children
// are positioned in the group's coordinates (the group's top-left corner is
// their (0, 0)) and are clipped to the group's bounds.
//
// One child may be the group's focus. The focus path runs from the root
// through each group's focused child; an event dispatched to a group is
// offered to the innermost view of that path first and then outward through
// the owners, until a view handles it.
class Group : public View {
    KIT_CLASS(Core, Group, View)
public:
    // Adds a view on top of the children (taking it from its old owner).
    // Adding the group itself or one of its owners is refused.
    virtual void Add(View* view);
    // Removes a child. When it had the focus, FindFocusable chooses the child
    // that takes the focus instead.
    virtual void Remove(View* view);
    // Moves a child to position `index` of the stacking order (clamped).
    void Restack(View* view, int32_t index);
    void RestackTop(View* view) { Restack(view, ChildCount() - 1); }
    void RestackBack(View* view) { Restack(view, 0); }

    int32_t ChildCount() const { return Children_.Count(); }
    View* ChildAt(int32_t index) const { return Children_.At(index); }
    // The child's position in the stacking order, -1 for a stranger.
    int32_t IndexOfChild(const View* view) const { return Children_.IndexOf(view); }
    // The next child after `view` (the first child when view is null), or the
    // previous one before it (the last when null), whose ViewState has every
    // bit of `filter`; null when there is none. The default filter skips
    // disabled views.
    View* FindNextView(View* view, uint32_t filter = ViewEnabled);
    View* FindPrevView(View* view, uint32_t filter = ViewEnabled);

    // The focused child. Focusing a child that is disabled removes the focus
    // (a disabled view never has it); a view that is not a child is ignored.
    View* OnGetFocus() { return Focus_; }
    virtual void OnSetFocus(View* view);
    // The child to focus when `view` gives up the focus by being removed: the
    // nearest enabled child above it, else the nearest one below.
    virtual View* FindFocusable(View* view);

    // Offers the event to the innermost view of the focus path below this
    // group, then to each owner up to this group; answers the handler.
    virtual Kit::XObject* DispatchEvent(Event* event);
    // Offers the event to every view of the group whose ViewState has every
    // bit of `filter` (children from the top of the stack down, each group's
    // children before the group itself) until one handles it; answers the
    // handler. A group that does not pass the filter is skipped with its
    // children.
    virtual Kit::XObject* Broadcast(Event* event, uint32_t filter);

    // Called after the bounds of a child changed.
    virtual void Rearrange(View* child) { (void)child; }

    void Draw(Graphics::Painter& painter, Kit::Rect clip, Kit::Point offset, uint8_t opacity) override;
    void HandleFocus(bool focused) override;

protected:
    // Draws the children inside `area`, the group's bounds in the painter's
    // coordinates; groups that draw a background of their own draw it first
    // and then call this.
    void DrawChildren(Graphics::Painter& painter, Kit::Rect clip, Kit::Rect area, uint8_t opacity);
    // Marks an area in the group's own coordinates for redrawing.
    virtual void InvalidateChildArea(Kit::Rect area);
    // Offers the event to the innermost focused view below `start`, then to
    // each owner up to and including `last`.
    static Kit::XObject* DispatchFrom(View* start, View* last, Event* event);

private:
    friend class View;

    Kit::RefList<View> Children_ {this};
    Kit::Ref<View> Focus_ {this};
};

}  // namespace Core
