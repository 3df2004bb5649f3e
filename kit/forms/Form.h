#pragma once

#include <cstdint>

#include "kit/forms/Ctrl.h"

namespace Forms {

class ScrollBar;

// The directions of the geometric navigation.
enum class Direction { Up, Down, Left, Right };

// A form: a control that holds controls and moves the focus among them.
//
// Sequential navigation walks the controls in the order of the form's children
// (the order they were added, unless restacked), skipping every child that is
// not an enabled control; it does not wrap. Geometric navigation picks the
// neighbour of the focused control in a direction: among the enabled controls
// lying further that way (their near edge and their centre beyond the focused
// control's), those sharing a row or column with it (overlapping across the
// direction) win over the others; then the nearest along the direction, then
// the one best centred across it, then the lowest in the stacking order.
// Controls that share no row or column count their distance along the
// direction plus twice their distance across it.
//
// The base HandleKeyDown moves the focus with the arrow keys (up, down, left,
// right pressed) and reports the key handled when the focus moved.
//
// A form that lies in no other form is drawn over the forms beneath it by the
// backdrop rule (kit/graphics/Backdrop.h): its solid body hides them, so a
// dialog opened over another form shows none of that form's text through it.
// A form inside another one is drawn plainly among its owner's views, unless
// it is an overlay: a pane or notice laid over its owner's views for a while
// (an information pane over a list, an error box over the fields it is
// about), which the same rule lays over them so that none of their text can
// be read through its body.
class Form : public Ctrl {
    KIT_CLASS(Forms, Form, Ctrl)
public:
    Ctrl* GetFirstCtrl();
    Ctrl* GetLastCtrl();
    Ctrl* GetNextCtrl(Ctrl* ctrl);
    Ctrl* GetPrevCtrl(Ctrl* ctrl);
    // The number of controls, enabled or not, before `ctrl`; -1 when it is
    // not a child.
    int32_t GetIndexOf(Ctrl* ctrl);
    // The focused child when it is a control.
    Ctrl* GetFocusedCtrl();

    // Each answers whether the focus moved; at the ends nothing moves. Without
    // a focused control, SelectNext and the geometric moves focus the first
    // control and SelectPrev the last.
    bool SelectFirst();
    bool SelectLast();
    bool SelectNext();
    bool SelectPrev();
    virtual bool SelectUpper();
    virtual bool SelectLower();
    virtual bool SelectLeft();
    virtual bool SelectRight();
    // Moves the focus for an arrow key (UP, DOWN, LEFT, RIGHT: SelectUpper,
    // SelectLower, SelectLeft, SelectRight); answers whether the key was an
    // arrow, and through `moved` whether the focus moved.
    bool SelectByArrow(uint16_t code, bool* moved = nullptr);
    // The geometric neighbour of `ctrl` (a child) in a direction, or null.
    Ctrl* FindNeighbour(Ctrl* ctrl, Direction direction);

    // Passes data from control to control through GetData/SetData, over the
    // enabled controls in order: ShiftPrev gives each control the data of the
    // one after it (the last keeps its own), ShiftNext gives each the data of
    // the one before it (the first keeps its own). The caller then refills the
    // control at the open end.
    void ShiftPrev();
    void ShiftNext();

    // The form's own scroll bar (usually one of its children); the form does
    // not scroll it or with it.
    ScrollBar* OnGetScrollBar();
    void OnSetScrollBar(ScrollBar* bar);
    // Feeds the form's scroll bars; forms that scroll override it. The base
    // does nothing.
    virtual void updateScrollBars() {}

    // An overlay is laid over its owner's views by the backdrop rule.
    bool OnGetOverlay() { return Overlay_; }
    void OnSetOverlay(bool overlay);
    bool IsLaidOver() override { return Overlay_; }

    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    void Draw(Graphics::Painter& painter, Kit::Rect clip, Kit::Point offset, uint8_t opacity) override;

private:
    bool Select(Ctrl* ctrl);
    bool SelectToward(Direction direction);

    Kit::Ref<Core::View> ScrollBar_ {this};
    bool Overlay_ = false;
};

}  // namespace Forms
