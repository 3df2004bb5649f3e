/*
 * Moves the focus among a form's enabled child controls, by child order or by geometry, shifts
 * data between them, and composes the form onto the target. The Select methods find a candidate
 * and end in Select, which hands it to OnSetFocus and answers whether the focus landed there.
 * Arrow keys run through SelectByArrow to the virtual SelectUpper, SelectLower, SelectLeft and
 * SelectRight, and from there to FindNeighbour. Draw either paints straight through the painter or
 * renders into a per-thread buffer that is then laid over the target.
 */
#include "kit/forms/Form.h"

#include <cstdlib>
#include <deque>
#include <tuple>
#include <vector>

#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "kit/forms/ScrollBar.h"
#include "kit/graphics/Backdrop.h"
#include "kit/graphics/Painter.h"
#include "kit/resources/PixelMemory.h"

namespace Forms {

namespace {

Ctrl* AsEnabledCtrl(Core::View* view)
{
    Ctrl* ctrl = Kit::Cast<Ctrl>(view);
    return ctrl && ctrl->OnGetEnabled() ? ctrl : nullptr;
}

// A rectangle seen along a direction: `Main` grows in the direction of travel,
// `Cross` runs across it. Both as [start, end).
struct Span {
    int32_t MainStart, MainEnd, CrossStart, CrossEnd;
};

// Up and Left negate and swap the edges, so that travel always increases Main: going up, a
// rectangle with Top 10 and Bottom 30 becomes [-30, -10).
Span Along(const Kit::Rect& r, Direction direction)
{
    switch (direction) {
    case Direction::Down:
        return {r.Top, r.Bottom, r.Left, r.Right};
    case Direction::Up:
        return {-r.Bottom, -r.Top, r.Left, r.Right};
    case Direction::Right:
        return {r.Left, r.Right, r.Top, r.Bottom};
    default:
        return {-r.Right, -r.Left, r.Top, r.Bottom};
    }
}

}  // namespace

Ctrl* Form::GetFirstCtrl()
{
    return GetNextCtrl(nullptr);
}

Ctrl* Form::GetLastCtrl()
{
    return GetPrevCtrl(nullptr);
}

Ctrl* Form::GetNextCtrl(Ctrl* ctrl)
{
    // Null starts just outside the list, so the first step lands on child 0. A control that is not
    // a child gives null instead of restarting at the front.
    int32_t index = ctrl ? IndexOfChild(ctrl) : -1;
    if (ctrl && index < 0)
        return nullptr;
    while (++index < ChildCount())
        if (Ctrl* next = AsEnabledCtrl(ChildAt(index)))
            return next;
    return nullptr;
}

Ctrl* Form::GetPrevCtrl(Ctrl* ctrl)
{
    int32_t index = ctrl ? IndexOfChild(ctrl) : ChildCount();
    if (ctrl && index < 0)
        return nullptr;
    while (--index >= 0)
        if (Ctrl* previous = AsEnabledCtrl(ChildAt(index)))
            return previous;
    return nullptr;
}

int32_t Form::GetIndexOf(Ctrl* ctrl)
{
    const int32_t position = IndexOfChild(ctrl);
    if (position < 0)
        return -1;
    int32_t count = 0;
    for (int32_t i = 0; i < position; ++i)
        if (Kit::IsA(ChildAt(i), &Ctrl::ClassOf()))
            ++count;
    return count;
}

Ctrl* Form::GetFocusedCtrl()
{
    return Kit::Cast<Ctrl>(OnGetFocus());
}

bool Form::Select(Ctrl* ctrl)
{
    if (!ctrl || ctrl == OnGetFocus())
        return false;
    OnSetFocus(ctrl);
    // Read back, since the answer must tell whether the focus really landed on ctrl.
    return OnGetFocus() == ctrl;
}

bool Form::SelectFirst()
{
    return Select(GetFirstCtrl());
}

bool Form::SelectLast()
{
    return Select(GetLastCtrl());
}

bool Form::SelectNext()
{
    Ctrl* focused = GetFocusedCtrl();
    return Select(focused ? GetNextCtrl(focused) : GetFirstCtrl());
}

bool Form::SelectPrev()
{
    Ctrl* focused = GetFocusedCtrl();
    return Select(focused ? GetPrevCtrl(focused) : GetLastCtrl());
}

bool Form::SelectUpper()
{
    return SelectToward(Direction::Up);
}

bool Form::SelectLower()
{
    return SelectToward(Direction::Down);
}

bool Form::SelectLeft()
{
    return SelectToward(Direction::Left);
}

bool Form::SelectRight()
{
    return SelectToward(Direction::Right);
}

bool Form::SelectToward(Direction direction)
{
    Ctrl* focused = GetFocusedCtrl();
    return Select(focused ? FindNeighbour(focused, direction) : GetFirstCtrl());
}

Ctrl* Form::FindNeighbour(Ctrl* ctrl, Direction direction)
{
    if (!ctrl || IndexOfChild(ctrl) < 0)
        return nullptr;
    const Span from = Along(ctrl->OnGetBounds(), direction);
    // Lexicographic: not sharing a row or column, distance, off-centre, index.
    using Key = std::tuple<int, int64_t, int64_t, int32_t>;
    Ctrl* best = nullptr;
    Key bestKey;
    for (int32_t index = 0; index < ChildCount(); ++index) {
        Ctrl* candidate = AsEnabledCtrl(ChildAt(index));
        if (!candidate || candidate == ctrl)
            continue;
        const Span to = Along(candidate->OnGetBounds(), direction);
        // Further along: near edge and centre beyond the focused control's.
        if (to.MainStart <= from.MainStart || to.MainStart + to.MainEnd <= from.MainStart + from.MainEnd)
            continue;
        const int64_t mainGap = std::max(0, to.MainStart - from.MainEnd);
        const int64_t crossGap =
            std::max(0, std::max(to.CrossStart, from.CrossStart) - std::min(to.CrossEnd, from.CrossEnd));
        const bool overlaps = std::min(to.CrossEnd, from.CrossEnd) > std::max(to.CrossStart, from.CrossStart);
        // The sum of two edges is twice the centre, so this is twice the offset between the
        // centres, without halving. It is summed in 64 bits to keep it from overflowing.
        const int64_t offCentre =
            std::llabs(static_cast<int64_t>(to.CrossStart) + to.CrossEnd - from.CrossStart - from.CrossEnd);
        // Tuples compare from left to right, so a control sharing the row or column beats a nearer
        // one that does not. With a mainGap of 10 and a crossGap of 5, a control off to the side
        // scores 10 + 2 * 5 = 20. The index makes each key unique.
        const Key key {overlaps ? 0 : 1, overlaps ? mainGap : mainGap + 2 * crossGap, offCentre, index};
        if (!best || key < bestKey) {
            best = candidate;
            bestKey = key;
        }
    }
    return best;
}

void Form::ShiftPrev()
{
    Kit::NoCollection guard;
    for (Ctrl* ctrl = GetFirstCtrl(); ctrl;) {
        Ctrl* next = GetNextCtrl(ctrl);
        if (!next)
            break;
        // Front to back, each control is read before it is overwritten: data A, B, C becomes B, C,
        // C.
        ctrl->SetData(next->GetData(nullptr));
        ctrl = next;
    }
}

void Form::ShiftNext()
{
    Kit::NoCollection guard;
    // Starts at the end for the same reason: A, B, C becomes A, A, B, while a walk from the front
    // would spread A over all of them.
    for (Ctrl* ctrl = GetLastCtrl(); ctrl;) {
        Ctrl* previous = GetPrevCtrl(ctrl);
        if (!previous)
            break;
        ctrl->SetData(previous->GetData(nullptr));
        ctrl = previous;
    }
}

ScrollBar* Form::OnGetScrollBar()
{
    return static_cast<ScrollBar*>(ScrollBar_.Get());
}

void Form::OnSetScrollBar(ScrollBar* bar)
{
    ScrollBar_ = bar;
}

bool Form::SelectByArrow(uint16_t code, bool* moved)
{
    bool result = false;
    switch (code) {
    case Core::KEY_UP:
        result = SelectUpper();
        break;
    case Core::KEY_DOWN:
        result = SelectLower();
        break;
    case Core::KEY_LEFT:
        result = SelectLeft();
        break;
    case Core::KEY_RIGHT:
        result = SelectRight();
        break;
    default:
        return false;
    }
    if (moved)
        *moved = result;
    return true;
}

Kit::XObject* Form::HandleKeyDown(Core::KeyEvent& key)
{
    bool moved = false;
    // A code that is no arrow leaves moved false, so the key stays unhandled.
    SelectByArrow(key.Code, &moved);
    return moved ? this : nullptr;
}

void Form::OnSetOverlay(bool overlay)
{
    if (overlay == Overlay_)
        return;
    Overlay_ = overlay;
    Invalidate();
}

void Form::Draw(Graphics::Painter& painter, Kit::Rect clip, Kit::Point offset, uint8_t opacity)
{
    // Any form up the owner chain counts, not just the direct owner, so a form inside a plain
    // group of another form is also drawn in place.
    bool inForm = false;
    for (Core::View* owner = OnGetOwner(); owner && !inForm; owner = owner->OnGetOwner())
        inForm = Kit::Cast<Form>(owner) != nullptr;
    const Kit::Point origin = painter.Origin();
    const Kit::Rect visible = clip.Intersect(painter.Clip());
    // From here on in target pixels, while visible is in the painter's own coordinates.
    const Kit::Rect area = visible.Offset(origin).Intersect(painter.TargetBounds());
    if ((inForm && !Overlay_) || area.IsEmpty() || painter.IsClear(visible)) {
        Ctrl::Draw(painter, clip, offset, opacity);
        return;
    }
    // Over other forms, or an overlay over its owner's views: drawn alone on
    // clear pixels, then laid over them. An overlay is drawn while its
    // outermost form is, so each depth has a buffer of its own.
    thread_local std::deque<Resources::PixelVector> buffers;
    thread_local size_t depth = 0;
    if (buffers.size() <= depth)
        buffers.resize(depth + 1);
    // This reference stays in use while nested overlays may append buffers. Growing a deque at its
    // end leaves its elements in place, which a vector would not.
    Resources::PixelVector& pixels = buffers[depth];
    // Made once the size of the whole target, whatever the form's size, and
    // kept: a larger form later takes no fresh memory.
    const Kit::Rect whole = painter.TargetBounds();
    pixels.reserve(static_cast<size_t>(whole.Width()) * static_cast<size_t>(whole.Height()));
    // Cleared each time, since the buffer still holds the last form drawn at this depth.
    pixels.assign(static_cast<size_t>(area.Width()) * static_cast<size_t>(area.Height()), 0u);
    const Resources::PixelBuffer layer {pixels.data(), area.Width(), area.Height(), area.Width()};
    {
        ++depth;
        Graphics::Painter alone(layer);
        // Puts the area's corner at the buffer's (0, 0): with origin.X 50 and area.Left 60 the
        // shift is -10, so local x 10, target column 60, lands in column 0.
        alone.Translate(origin.X - area.Left, origin.Y - area.Top);
        alone.ClipTo(clip);
        Ctrl::Draw(alone, clip, offset, opacity);
        --depth;
    }
    // What waits to be filled under the form is stored before it is read.
    painter.StorePending();
    Graphics::LayOverForms(painter.Target().Sub(area), layer);
}

}  // namespace Forms
