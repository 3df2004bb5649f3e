/*
 * Scrolls a form by moving its children: ScrollPos_ records how far they have been shifted left
 * and up, so it and their bounds must change together. Lines, pages, focus changes and directional
 * moves lead to OnSetScrollPos, which clamps the position, moves the children and posts a bar
 * update. A change of layout or size posts a pass that clamps the position again before it feeds
 * the bars. The scroll bars themselves are neither moved nor measured as content.
 */
#include "core/primitives/KeyRoutingScrollForm.h"

#include <algorithm>

#include "kit/forms/ScrollBar.h"

namespace Primitives {

Kit::Rect KeyRoutingScrollForm::GetPageArea()
{
    const Kit::Rect bounds = OnGetBounds();
    return {0, 0, bounds.Width(), bounds.Height()};
}

bool KeyRoutingScrollForm::IsExcluded(Core::View* view)
{
    return view && (view == VertScrollBar_.Get() || view == HorzScrollBar_.Get() || view == OnGetScrollBar());
}

Kit::Rect KeyRoutingScrollForm::GetContentArea()
{
    Kit::Rect content;
    for (int32_t i = 0; i < ChildCount(); ++i)
        if (Core::View* child = ChildAt(i); !IsExcluded(child))
            content = content.Union(child->GetExtent());
    return content;
}

// Adds the scroll position back, so the result does not depend on how far the form is scrolled:
// content lying at -50 to 250 with a position of 50 measures 0 to 300.
Kit::Rect KeyRoutingScrollForm::GetUnscrolledContent()
{
    const Kit::Rect content = GetContentArea();
    return content.IsEmpty() ? content : content.Offset(ScrollPos_);
}

// May be negative: content 80 high in a page of 100 gives -20. OnSetScrollPos turns this into 0,
// so callers can pass the result on as it is.
Kit::Point KeyRoutingScrollForm::OnGetMaxScrollPos()
{
    const Kit::Rect content = GetUnscrolledContent();
    const Kit::Rect page = GetPageArea();
    if (content.IsEmpty())
        return {-page.Width(), -page.Height()};
    return {content.Right - page.Right, content.Bottom - page.Bottom};
}

void KeyRoutingScrollForm::OnSetScrollPos(Kit::Point pos)
{
    const Kit::Point max = OnGetMaxScrollPos();
    // The upper bound is raised to 0 because std::clamp requires that it is not below the lower
    // one.
    pos = {std::clamp(pos.X, 0, std::max(0, max.X)), std::clamp(pos.Y, 0, std::max(0, max.Y))};
    if (pos == ScrollPos_)
        return;
    // Old minus new, taken before the position is overwritten: scrolling from 0 to 30 moves the
    // children by -30.
    const Kit::Point delta = ScrollPos_ - pos;
    ScrollPos_ = pos;
    DoScrollContent(delta.X, delta.Y);
    Kit::PostSignal(Kit::SlotOf(this, &KeyRoutingScrollForm::RunBarUpdate), this);
}

void KeyRoutingScrollForm::DoScrollContent(int32_t dx, int32_t dy)
{
    // While the flag is set, Rearrange posts no layout update, so the form's own scrolling is not
    // taken for a layout change. The former value is restored so that a nested call does not clear
    // the flag for the outer one.
    const bool outer = Scrolling_;
    Scrolling_ = true;
    for (int32_t i = 0; i < ChildCount(); ++i)
        if (Core::View* child = ChildAt(i); !IsExcluded(child))
            child->MoveView({dx, dy});
    Scrolling_ = outer;
}

void KeyRoutingScrollForm::ScrollLines(int32_t dx, int32_t dy)
{
    OnSetScrollPos({ScrollPos_.X + dx * PixelPerLine_.X, ScrollPos_.Y + dy * PixelPerLine_.Y});
}

void KeyRoutingScrollForm::ScrollPages(int32_t dx, int32_t dy)
{
    const Kit::Rect page = GetPageArea();
    OnSetScrollPos({ScrollPos_.X + dx * page.Width(), ScrollPos_.Y + dy * page.Height()});
}

void KeyRoutingScrollForm::EnsureVisible(Core::View* view)
{
    if (!view || IndexOfChild(view) < 0 || IsExcluded(view))
        return;
    const Kit::Rect extent = view->GetExtent();
    const Kit::Rect page = GetPageArea();
    if (page.Contains(extent))
        return;
    // In a page of 0 to 100, a view at 120 to 150 scrolls by its overflow of 50. One at 120 to 260
    // overflows by 160 but scrolls by 120, so its near edge wins when it does not fit. One at -30
    // to 0 scrolls by -30.
    const int32_t overflowRight = std::max(0, extent.Right - page.Right);
    const int32_t overflowBottom = std::max(0, extent.Bottom - page.Bottom);
    const int32_t dx = std::min(extent.Left - page.Left, overflowRight);
    const int32_t dy = std::min(extent.Top - page.Top, overflowBottom);
    OnSetScrollPos({ScrollPos_.X + dx, ScrollPos_.Y + dy});
}

void KeyRoutingScrollForm::updateScrollPos()
{
    // Not a no-op: the setter clamps against the current content. If content of 300 in a page of
    // 100 shrinks to 250 while the position is 200, the position becomes 150 and the children move
    // back by 50.
    OnSetScrollPos(ScrollPos_);
}

void KeyRoutingScrollForm::OnSetAutoScroll(bool autoScroll)
{
    AutoScroll_ = autoScroll;
    if (AutoScroll_)
        EnsureVisible(OnGetFocus());
}

Forms::ScrollBar* KeyRoutingScrollForm::OnGetVertScrollBar()
{
    // The field is typed as a plain view; the cast holds because SetBar stores nothing but a
    // ScrollBar or null in it.
    return static_cast<Forms::ScrollBar*>(VertScrollBar_.Get());
}

void KeyRoutingScrollForm::OnSetVertScrollBar(Forms::ScrollBar* bar)
{
    SetBar(VertScrollBar_, bar);
}

Forms::ScrollBar* KeyRoutingScrollForm::OnGetHorzScrollBar()
{
    return static_cast<Forms::ScrollBar*>(HorzScrollBar_.Get());
}

void KeyRoutingScrollForm::OnSetHorzScrollBar(Forms::ScrollBar* bar)
{
    SetBar(HorzScrollBar_, bar);
}

void KeyRoutingScrollForm::SetBar(Kit::Ref<Core::View>& field, Forms::ScrollBar* bar)
{
    if (field.Get() == bar)
        return;
    // The old bar no longer shows this form's content.
    if (auto* old = static_cast<Forms::ScrollBar*>(field.Get()))
        old->SetValues(0, 0, 0);
    field = bar;
    if (bar)
        Kit::PostSignal(Kit::SlotOf(this, &KeyRoutingScrollForm::RunBarUpdate), this);
}

void KeyRoutingScrollForm::Rearrange(Core::View* child)
{
    KeyRoutingForm::Rearrange(child);
    if (!Scrolling_ && !IsExcluded(child))
        PostLayoutUpdate();
}

void KeyRoutingScrollForm::OnSetBounds(Kit::Rect bounds)
{
    // The old size must be read before the base call replaces it. A move without a resize leaves
    // the scroll range alone and posts nothing.
    const Kit::Point size = OnGetBounds().Size();
    KeyRoutingForm::OnSetBounds(bounds);
    if (bounds.Size() != size)
        PostLayoutUpdate();
}

void KeyRoutingScrollForm::OnSetFocus(Core::View* view)
{
    KeyRoutingForm::OnSetFocus(view);
    // Scrolls only if the view really holds the focus after the base call.
    if (AutoScroll_ && view && OnGetFocus() == view)
        EnsureVisible(view);
}

// The base gets the first try at moving the selection; only when it fails does the form scroll,
// right to the edge. The answer compares positions after clamping, so it is false when the form is
// already at that edge or the content fits. The other three directions work the same way.
bool KeyRoutingScrollForm::SelectRight()
{
    if (KeyRoutingForm::SelectRight())
        return true;
    if (!AutoScroll_)
        return false;
    const Kit::Point before = ScrollPos_;
    OnSetScrollPos({OnGetMaxScrollPos().X, ScrollPos_.Y});
    return ScrollPos_ != before;
}

bool KeyRoutingScrollForm::SelectLeft()
{
    if (KeyRoutingForm::SelectLeft())
        return true;
    if (!AutoScroll_)
        return false;
    const Kit::Point before = ScrollPos_;
    OnSetScrollPos({0, ScrollPos_.Y});
    return ScrollPos_ != before;
}

bool KeyRoutingScrollForm::SelectUpper()
{
    if (KeyRoutingForm::SelectUpper())
        return true;
    if (!AutoScroll_)
        return false;
    const Kit::Point before = ScrollPos_;
    OnSetScrollPos({ScrollPos_.X, 0});
    return ScrollPos_ != before;
}

bool KeyRoutingScrollForm::SelectLower()
{
    if (KeyRoutingForm::SelectLower())
        return true;
    if (!AutoScroll_)
        return false;
    const Kit::Point before = ScrollPos_;
    OnSetScrollPos({ScrollPos_.X, OnGetMaxScrollPos().Y});
    return ScrollPos_ != before;
}

void KeyRoutingScrollForm::updateScrollBars()
{
    const Kit::Rect content = GetUnscrolledContent();
    const Kit::Rect page = GetPageArea();
    // The scrollable extent, measured from the page's origin: the content's
    // size when it starts there.
    const int32_t width = content.IsEmpty() ? 0 : content.Right - page.Left;
    // Content at 20 to 320 counts as 320, not 300. With a page of 100 this matches the largest
    // scroll position, 220.
    const int32_t height = content.IsEmpty() ? 0 : content.Bottom - page.Top;
    if (Forms::ScrollBar* bar = OnGetHorzScrollBar())
        bar->SetValues(width, page.Width(), ScrollPos_.X);
    if (Forms::ScrollBar* bar = OnGetVertScrollBar())
        bar->SetValues(height, page.Height(), ScrollPos_.Y);
    KeyRoutingForm::updateScrollBars();
}

void KeyRoutingScrollForm::PostLayoutUpdate()
{
    Kit::PostSignal(Kit::SlotOf(this, &KeyRoutingScrollForm::RunLayoutUpdate), this);
}

// The position first, then the bars, in one pass: the bars show the clamped
// position at once.
void KeyRoutingScrollForm::RunLayoutUpdate(Kit::XObject*)
{
    updateScrollPos();
    updateScrollBars();
}

void KeyRoutingScrollForm::RunBarUpdate(Kit::XObject*)
{
    updateScrollBars();
}

}  // namespace Primitives
