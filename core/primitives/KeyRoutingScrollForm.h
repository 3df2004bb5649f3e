#pragma once

#include <cstdint>

#include "core/primitives/KeyRoutingForm.h"

namespace Forms {
class ScrollBar;
}

namespace Primitives {

// A form whose children scroll by pixels inside its own area (the page),
// keeping the focused control in view when AutoScroll is set and feeding a
// horizontal and a vertical scroll bar.
//
// ScrollPos is how far the content is scrolled: every child that is not
// excluded (the scroll bars) stands ScrollPos further up and left than where
// it was placed unscrolled, so scrolling away and back returns each child to
// its place. ScrollPos runs from (0, 0) to MaxScrollPos, the distance by which
// the unscrolled content passes the page's right and bottom edges. Whatever
// depends on the layout is posted and runs after the current event.
class KeyRoutingScrollForm : public KeyRoutingForm {
    KIT_CLASS(Primitives, KeyRoutingScrollForm, KeyRoutingForm)
public:
    // The union of the extents of the children that are not excluded, where
    // they stand now; empty when there are none.
    Kit::Rect GetContentArea();
    // The page: the form's own area at (0, 0).
    virtual Kit::Rect GetPageArea();
    // Views that neither scroll nor count as content: the two scroll bars and
    // the kit form's own one.
    virtual bool IsExcluded(Core::View* view);
    // Moves every child that is not excluded by (dx, dy).
    virtual void DoScrollContent(int32_t dx, int32_t dy);

    Kit::Point OnGetScrollPos() { return ScrollPos_; }
    // Clamps to 0 .. MaxScrollPos, moves the content and posts the bar update.
    void OnSetScrollPos(Kit::Point pos);
    Kit::Point OnGetMaxScrollPos();
    // Scroll by lines (PixelPerLine each) or by pages.
    void ScrollLines(int32_t dx, int32_t dy);
    void ScrollPages(int32_t dx, int32_t dy);
    // Scrolls just far enough for the view to lie wholly inside the page (its
    // top-left corner first when it is larger than the page).
    void EnsureVisible(Core::View* view);
    // Sets ScrollPos to itself again: clamps it to the content as it is now.
    void updateScrollPos();

    bool OnGetAutoScroll() { return AutoScroll_; }
    void OnSetAutoScroll(bool autoScroll);
    Forms::ScrollBar* OnGetVertScrollBar();
    void OnSetVertScrollBar(Forms::ScrollBar* bar);
    Forms::ScrollBar* OnGetHorzScrollBar();
    void OnSetHorzScrollBar(Forms::ScrollBar* bar);
    Kit::Point OnGetPixelPerLine() { return PixelPerLine_; }
    void OnSetPixelPerLine(Kit::Point pixels) { PixelPerLine_ = pixels; }

    void Rearrange(Core::View* child) override;
    void OnSetBounds(Kit::Rect bounds) override;
    void OnSetFocus(Core::View* view) override;
    // Without a neighbour in the direction, AutoScroll scrolls to that end of
    // the content. Each answers whether the focus or the position moved.
    bool SelectRight() override;
    bool SelectLeft() override;
    bool SelectUpper() override;
    bool SelectLower() override;
    // Content size, page size and position to each bar, then the form's own.
    void updateScrollBars() override;

protected:
    // Posts updateScrollPos and the bar update (after a layout change).
    void PostLayoutUpdate();

private:
    // The unscrolled content: the content area moved back by ScrollPos.
    Kit::Rect GetUnscrolledContent();
    void SetBar(Kit::Ref<Core::View>& field, Forms::ScrollBar* bar);
    void RunLayoutUpdate(Kit::XObject* sender);
    void RunBarUpdate(Kit::XObject* sender);

    bool Scrolling_ = false;
    bool AutoScroll_ = false;
    Kit::Ref<Core::View> VertScrollBar_ {this};
    Kit::Ref<Core::View> HorzScrollBar_ {this};
    Kit::Point PixelPerLine_ {10, 10};
    Kit::Point ScrollPos_ {0, 0};
};

}  // namespace Primitives
