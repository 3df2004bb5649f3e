/*
 * Stores content, page and position, and calls ArrangeTracker once per change, with zeros when
 * there is nothing to scroll.
 */
#include "kit/forms/ScrollBar.h"

namespace Forms {

void ScrollBar::SetValues(int32_t content, int32_t page, int32_t pos)
{
    if (content == Content_ && page == Page_ && pos == Pos_)
        return;
    Content_ = content;
    Page_ = page;
    Pos_ = pos;
    if (CanScroll())
        ArrangeTracker(Pos_, Page_, Content_);
    else
        ArrangeTracker(0, 0, 0);
}

void ScrollBar::ArrangeTracker(int32_t, int32_t, int32_t) {}

}  // namespace Forms
