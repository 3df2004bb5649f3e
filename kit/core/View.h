#pragma once

#include <cstdint>

#include "kit/runtime/Kit.h"

namespace Graphics {
class Painter;
}

namespace Core {

class Event;
class Group;
class KeyEvent;
class Root;

// The state bits of a view, for iteration and broadcast filters: a filter
// passes the views that have every bit it names.
enum ViewState : uint32_t {
    ViewVisible = 1,
    ViewEnabled = 2,
    // The view is its owner's focused child.
    ViewFocused = 4,
    // The view lies on the focus path from the root.
    ViewOnFocusPath = 8,
};

// The base of everything on the screen. A view has bounds in its owner's
// coordinates, is visible or hidden, enabled or disabled (a disabled view is
// drawn but never takes the focus), has an opacity that multiplies the
// opacity of what it draws, and belongs to at most one group, its owner.
//
// Changing what a view shows invalidates the area it covers; the root redraws
// the union of the invalidated areas at the next screen update, back to
// front, each view clipped to its own extent and to its owners.
class View : public Kit::XObject {
    KIT_CLASS(Core, View, Kit::XObject)
public:
    // Bounds in the owner's coordinates. The setter is the one place where a
    // view's geometry changes; subclasses override it to lay themselves out
    // and call the base to store the value.
    Kit::Rect OnGetBounds() { return Bounds_; }
    virtual void OnSetBounds(Kit::Rect bounds);
    // Shortcuts that keep the size or the origin (both go through OnSetBounds).
    Kit::Point OnGetOrigin() { return Bounds_.Origin(); }
    void OnSetOrigin(Kit::Point origin);
    Kit::Point OnGetSize() { return Bounds_.Size(); }
    void OnSetSize(Kit::Point size);

    // Shown: the owner shows it and no form drawn over it has covered it.
    bool OnGetVisible() { return Visible_ && !Covered_; }
    // What the view's own screen wants; a covered view keeps it for when it
    // is uncovered.
    void OnSetVisible(bool visible);
    // Whether it shows once uncovered.
    bool OnGetVisibleUncovered() { return Visible_; }
    bool OnGetCovered() { return Covered_; }
    // Hidden while a form above cuts it (KeyRoutingForm's cut views).
    void OnSetCovered(bool covered);
    bool OnGetEnabled() { return Enabled_; }
    void OnSetEnabled(bool enabled);
    // 0 (invisible) to 255 (opaque); values outside are clamped.
    int32_t OnGetOpacity() { return Opacity_; }
    void OnSetOpacity(int32_t opacity);

    Group* OnGetOwner();
    // The root the view is attached to through its owners, or null.
    Root* GetRoot();
    // The ViewState bits that hold now.
    uint32_t GetViewState();
    // True when the view lies on the focus path: every owner up to the root
    // has it (or the owner below) as its focused child.
    bool HasFocus();

    // The area the view draws into, in the owner's coordinates: its bounds,
    // unless a view draws around them (curves, lines).
    virtual Kit::Rect GetExtent() { return Bounds_; }
    // Moves the view by `delta` (through OnSetBounds by default).
    virtual void MoveView(Kit::Point delta);

    // True for a view laid over the views drawn before it for a while (a
    // pane or notice over its owner's views): what it covers is hidden while
    // it shows, not cut. The base answers false.
    virtual bool IsLaidOver() { return false; }

    // Marks the whole extent for redrawing.
    void Invalidate();
    // Marks an area (in the owner's coordinates) for redrawing.
    void InvalidateArea(Kit::Rect area);

    // Draws the view. `offset` is where the owner's (0, 0) lies in the
    // painter's coordinates, so the view covers Bounds.Offset(offset);
    // `clip` is the area to draw (the painter is already clipped to it and to
    // the view's extent); `opacity` is the view's own opacity multiplied by
    // its owners'. The base draws nothing.
    virtual void Draw(Graphics::Painter& painter, Kit::Rect clip, Kit::Point offset, uint8_t opacity);

    // Offered an event on its way along the focus path (or in a broadcast);
    // answers the object that handled it, or null to let it pass on. The base
    // hands every key-down to HandleKeyDown and lets everything else pass.
    virtual Kit::XObject* HandleEvent(Event* event);
    // Offered every key-down that reaches the base HandleEvent; answers the
    // handler, or null to let the key pass on like any unhandled event. Views
    // that only act on key-downs override this instead of HandleEvent. The
    // base handles none.
    virtual Kit::XObject* HandleKeyDown(KeyEvent& key);
    // Called when the view enters (true) or leaves (false) the focus path.
    // Overrides must call the base: a group passes it on to its focused child.
    virtual void HandleFocus(bool focused);

protected:
    // Called when one of the view's ViewState bits may have changed (focus,
    // visibility, enabling). Controls recompute their look here.
    virtual void StateChanged() {}

private:
    friend class Group;

    Kit::Rect Bounds_;
    // Always a Core::Group; kept as a view so that this header needs no Group.
    Kit::Ref<View> Owner_ {this};
    int32_t Opacity_ = 255;
    // Shows or hides the view through one of its two flags, redrawing and
    // telling the view only when being shown changes.
    void SetShownFlag(bool& flag, bool value);

    bool Visible_ = true;
    bool Covered_ = false;
    bool Enabled_ = true;
};

}  // namespace Core
