/*
 * Scrolls a form by moving its children; ScrollPos_ records how far they have been shifted. Lines,
 * pages, EnsureVisible and the posted update all pass through OnSetScrollPos, which clamps the
 * position, moves the children and feeds the bars. Changes to the children, the size or the bars
 * post UpdateScrollPos to clamp again. Scrolling_ keeps the form's own moves from posting such an
 * update through Rearrange.
 */
#include "kit/forms/ScrollForm.h"

#include <algorithm>

#include "kit/forms/ScrollBar.h"

namespace Forms {

ScrollBar* ScrollForm::OnGetVertScrollBar()
{
    return static_cast<ScrollBar*>(VertScrollBar_.Get());
}

void ScrollForm::OnSetVertScrollBar(ScrollBar* bar)
{
    VertScrollBar_ = bar;
    PostUpdate();
}

ScrollBar* ScrollForm::OnGetHorzScrollBar()
{
    return static_cast<ScrollBar*>(HorzScrollBar_.Get());
}

void ScrollForm::OnSetHorzScrollBar(ScrollBar* bar)
{
    HorzScrollBar_ = bar;
    PostUpdate();
}

bool ScrollForm::IsExcluded(Core::View* view)
{
    // An unset bar is null, so without the first test a null view would count as excluded.
    return view && (view == VertScrollBar_ || view == HorzScrollBar_ || view == OnGetScrollBar());
}

Kit::Rect ScrollForm::GetPageArea()
{
    const Kit::Rect bounds = OnGetBounds();
    return {0, 0, bounds.Width(), bounds.Height()};
}

Kit::Rect ScrollForm::GetContentArea()
{
    Kit::Rect content;
    for (int32_t i = 0; i < ChildCount(); ++i)
        if (Core::View* child = ChildAt(i); !IsExcluded(child))
            content = content.Union(child->GetExtent());
    // The children stand ScrollPos_ up and left of their unscrolled places; adding it back makes
    // the result independent of the scrolling.
    return content.Offset(ScrollPos_);
}

Kit::Point ScrollForm::OnGetMaxScrollPos()
{
    const Kit::Rect content = GetContentArea();
    const Kit::Rect page = GetPageArea();
    if (content.IsEmpty())
        return {0, 0};
    return {std::max(0, content.Right - page.Right), std::max(0, content.Bottom - page.Bottom)};
}

void ScrollForm::OnSetScrollPos(Kit::Point pos)
{
    const Kit::Point max = OnGetMaxScrollPos();
    pos = {std::clamp(pos.X, 0, max.X), std::clamp(pos.Y, 0, max.Y)};
    if (pos == ScrollPos_)
        return;
    // Old minus new: scrolling from 0 to 30 moves the children by -30.
    const Kit::Point delta = ScrollPos_ - pos;
    ScrollPos_ = pos;
    DoScrollContent(delta);
    updateScrollBars();
}

void ScrollForm::DoScrollContent(Kit::Point delta)
{
    Scrolling_ = true;
    for (int32_t i = 0; i < ChildCount(); ++i)
        if (Core::View* child = ChildAt(i); !IsExcluded(child))
            child->MoveView(delta);
    Scrolling_ = false;
}

bool ScrollForm::ScrollLines(int32_t dx, int32_t dy)
{
    // Clamping can swallow the whole step, so the answer comes from comparing positions.
    const Kit::Point before = ScrollPos_;
    OnSetScrollPos({ScrollPos_.X + dx * PixelPerLine_.X, ScrollPos_.Y + dy * PixelPerLine_.Y});
    return ScrollPos_ != before;
}

bool ScrollForm::ScrollPages(int32_t dx, int32_t dy)
{
    const Kit::Point before = ScrollPos_;
    const Kit::Rect page = GetPageArea();
    OnSetScrollPos({ScrollPos_.X + dx * page.Width(), ScrollPos_.Y + dy * page.Height()});
    return ScrollPos_ != before;
}

void ScrollForm::EnsureVisible(Core::View* view)
{
    if (!view || IndexOfChild(view) < 0 || IsExcluded(view))
        return;
    const Kit::Rect extent = view->GetExtent();
    const Kit::Rect page = GetPageArea();
    auto shift = [](int32_t start, int32_t end, int32_t pageStart, int32_t pageEnd) {
        if (start < pageStart)
            return start - pageStart;
        // The smaller shift never pushes the view's start out of the page. In a page of 100, a
        // view from 120 to 150 shifts by min(120, 50) = 50, and one from 20 to 200 by min(20, 100)
        // = 20.
        if (end > pageEnd)
            return std::min(start - pageStart, end - pageEnd);
        return 0;
    };
    const int32_t dx = shift(extent.Left, extent.Right, page.Left, page.Right);
    const int32_t dy = shift(extent.Top, extent.Bottom, page.Top, page.Bottom);
    if (dx || dy)
        OnSetScrollPos({ScrollPos_.X + dx, ScrollPos_.Y + dy});
}

void ScrollForm::OnSetAutoScroll(bool autoScroll)
{
    AutoScroll_ = autoScroll;
    if (AutoScroll_)
        EnsureVisible(OnGetFocus());
}

void ScrollForm::updateScrollBars()
{
    const Kit::Rect content = GetContentArea();
    const Kit::Rect page = GetPageArea();
    if (ScrollBar* bar = OnGetVertScrollBar())
        bar->SetValues(content.Height(), page.Height(), ScrollPos_.Y);
    if (ScrollBar* bar = OnGetHorzScrollBar())
        bar->SetValues(content.Width(), page.Width(), ScrollPos_.X);
    Form::updateScrollBars();
}

void ScrollForm::OnSetFocus(Core::View* view)
{
    Form::OnSetFocus(view);
    // Scrolls only when the base really gave the focus to view.
    if (AutoScroll_ && view && OnGetFocus() == view)
        EnsureVisible(view);
}

void ScrollForm::OnSetBounds(Kit::Rect bounds)
{
    // Taken before the base changes the bounds; merely moving the form alters neither page nor
    // content.
    const Kit::Point size = OnGetBounds().Size();
    Form::OnSetBounds(bounds);
    if (bounds.Size() != size)
        PostUpdate();
}

void ScrollForm::Add(Core::View* view)
{
    Form::Add(view);
    PostUpdate();
}

void ScrollForm::Remove(Core::View* view)
{
    Form::Remove(view);
    PostUpdate();
}

void ScrollForm::Rearrange(Core::View* child)
{
    if (!Scrolling_ && !IsExcluded(child))
        PostUpdate();
}

void ScrollForm::PostUpdate()
{
    Kit::PostSignal(Kit::SlotOf(this, &ScrollForm::UpdateScrollPos), this);
}

void ScrollForm::UpdateScrollPos(Kit::XObject*)
{
    // Setting the same position clamps it to the new maximum. If it still fits, OnSetScrollPos
    // returns before feeding the bars, hence the call below.
    OnSetScrollPos(ScrollPos_);
    updateScrollBars();
}

}  // namespace Forms
