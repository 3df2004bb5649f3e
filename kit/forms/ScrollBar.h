#pragma once

#include <cstdint>

#include "kit/core/Group.h"

namespace Forms {

// A scroll bar's model: the size of the content, the size of the page that
// shows part of it, and the position of the page in the content. Whenever one
// of them changes, the virtual ArrangeTracker places the bar's views; it gets
// (0, 0, 0) when nothing can scroll (an empty page, or content that fits the
// page). The base draws nothing of its own: skins add images as children and
// arrange them.
class ScrollBar : public Core::Group {
    KIT_CLASS(Forms, ScrollBar, Core::Group)
public:
    int32_t OnGetContent() { return Content_; }
    void OnSetContent(int32_t content) { SetValues(content, Page_, Pos_); }
    int32_t OnGetPage() { return Page_; }
    void OnSetPage(int32_t page) { SetValues(Content_, page, Pos_); }
    int32_t OnGetPos() { return Pos_; }
    void OnSetPos(int32_t pos) { SetValues(Content_, Page_, pos); }
    // Sets all three with one ArrangeTracker call (when any of them changed).
    void SetValues(int32_t content, int32_t page, int32_t pos);
    // True when the content is larger than a non-empty page.
    bool CanScroll() const { return Page_ > 0 && Content_ > Page_; }

    virtual void ArrangeTracker(int32_t pos, int32_t page, int32_t content);

private:
    int32_t Content_ = 0;
    int32_t Page_ = 0;
    int32_t Pos_ = 0;
};

}  // namespace Forms
