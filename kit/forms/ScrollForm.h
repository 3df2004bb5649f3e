#pragma once

#include "kit/forms/Form.h"

namespace Forms {

// A form whose children scroll by pixels inside its bounds (the page).
//
// The content is the union of the extents of the children that are not
// excluded (the scroll bars), measured where they would stand unscrolled.
// `ScrollPos` is how far the content is scrolled: every child that is not
// excluded stands ScrollPos further up and left than unscrolled. It runs from
// (0, 0) to `MaxScrollPos`, the distance by which the content's right and
// bottom edges pass the page's (0 where they do not). When the content or the
// page changes (a child added, removed or moved, the form resized), the
// position is clamped again after the current event.
//
// The vertical and horizontal scroll bars, when set, follow the content's
// height and width, the page's, and the position.
class ScrollForm : public Form {
    KIT_CLASS(Forms, ScrollForm, Form)
public:
    Kit::Point OnGetScrollPos() { return ScrollPos_; }
    void OnSetScrollPos(Kit::Point pos);
    Kit::Point OnGetMaxScrollPos();
    // Pixels of one line step per axis (default 10 x 10).
    Kit::Point OnGetPixelPerLine() { return PixelPerLine_; }
    void OnSetPixelPerLine(Kit::Point pixels) { PixelPerLine_ = pixels; }
    // With AutoScroll, focusing a control scrolls it into view.
    bool OnGetAutoScroll() { return AutoScroll_; }
    void OnSetAutoScroll(bool autoScroll);
    ScrollBar* OnGetVertScrollBar();
    void OnSetVertScrollBar(ScrollBar* bar);
    ScrollBar* OnGetHorzScrollBar();
    void OnSetHorzScrollBar(ScrollBar* bar);

    // The content in unscrolled coordinates; empty without children.
    Kit::Rect GetContentArea();
    // The page: the form's own area at (0, 0).
    virtual Kit::Rect GetPageArea();
    // Views that neither scroll nor count as content.
    virtual bool IsExcluded(Core::View* view);

    // Move the position by lines, by pages (each answers whether it moved),
    // or just far enough for a child to be wholly in the page (its top-left
    // corner first when it is larger than the page).
    bool ScrollLines(int32_t dx, int32_t dy);
    bool ScrollPages(int32_t dx, int32_t dy);
    void EnsureVisible(Core::View* view);

    void Add(Core::View* view) override;
    void Remove(Core::View* view) override;
    void updateScrollBars() override;
    void OnSetFocus(Core::View* view) override;
    void OnSetBounds(Kit::Rect bounds) override;
    void Rearrange(Core::View* child) override;

protected:
    // Moves every child that is not excluded by `delta`.
    virtual void DoScrollContent(Kit::Point delta);

private:
    void UpdateScrollPos(Kit::XObject* sender);
    void PostUpdate();

    Kit::Ref<Core::View> VertScrollBar_ {this};
    Kit::Ref<Core::View> HorzScrollBar_ {this};
    Kit::Point ScrollPos_;
    Kit::Point PixelPerLine_ {10, 10};
    bool AutoScroll_ = false;
    bool Scrolling_ = false;
};

}  // namespace Forms
