#include "core/primitives/KeyRoutingForm.h"

#include <algorithm>
#include <vector>

#include "core/primitives/KeyRoutingParameter.h"
#include "kit/core/Root.h"
#include "kit/views/Text.h"

namespace Primitives {

namespace {

// Whether a view shows, counting those that `hidden` (what a pane covered)
// holds as shown unless their own screen hid them meanwhile.
bool Shows(Core::View* view, const Kit::RefList<Core::View>& hidden)
{
    return view->OnGetVisible() || (hidden.Contains(view) && view->OnGetVisibleUncovered());
}

// True when `area` (in the coordinates of the view's owner) meets the
// letters of a text of `view`: the view itself or one inside it.
bool MeetsText(Core::View* view, Kit::Rect area, const Kit::RefList<Core::View>& hidden)
{
    if (!Shows(view, hidden))
        return false;
    if (auto* text = Kit::Cast<Views::Text>(view))
        return !text->OnGetString().IsEmpty() && text->GetTextArea().Intersects(area);
    auto* group = Kit::Cast<Core::Group>(view);
    if (!group || !view->GetExtent().Intersects(area))
        return false;
    const Kit::Point at = view->OnGetBounds().Origin();
    for (int32_t index = 0; index < group->ChildCount(); ++index)
        if (Core::View* child = group->ChildAt(index); child && MeetsText(child, area.Offset(-at.X, -at.Y), hidden))
            return true;
    return false;
}

// The views of `group` drawn before `pane` (or all of them when the pane is
// not its child) that would show half from under `area` (in the group's
// coordinates): a text whose letters it covers only in part, and a control
// (a row, a button) that it covers only in part and that has a text under
// it, whole. The insides of forms and plain groups are looked at one by
// one; frames, pictures and lines stay. `hidden` is what the pane hides now.
void FindCut(Core::Group* group, Core::View* pane, Kit::Rect area, const Kit::RefList<Core::View>& hidden,
             std::vector<Core::View*>& cut)
{
    for (int32_t index = 0; index < group->ChildCount(); ++index) {
        Core::View* view = group->ChildAt(index);
        if (view == pane)
            return;
        if (!view || !Shows(view, hidden) || !view->GetExtent().Intersects(area))
            continue;
        auto* inner = Kit::Cast<Core::Group>(view);
        auto* text = Kit::Cast<Views::Text>(view);
        if (inner && (Kit::Cast<Forms::Form>(view) || !Kit::Cast<Forms::Ctrl>(view))) {
            const Kit::Point at = view->OnGetBounds().Origin();
            FindCut(inner, pane, area.Offset(-at.X, -at.Y), hidden, cut);
        } else if (text ? MeetsText(text, area, hidden) && !area.Contains(text->GetTextArea())
                        : inner && !area.Contains(view->GetExtent()) && MeetsText(view, area, hidden)) {
            cut.push_back(view);
        }
    }
}

void UpdateCutViewsIn(Core::Group* group)
{
    for (int32_t index = 0; index < group->ChildCount(); ++index) {
        Core::View* view = group->ChildAt(index);
        if (auto* form = Kit::Cast<KeyRoutingForm>(view))
            form->UpdateCutViews();
        if (auto* inner = Kit::Cast<Core::Group>(view))
            UpdateCutViewsIn(inner);
    }
}

}  // namespace

KeyRoutingForm::KeyRoutingForm()
{
    Core::Timer* timer = Kit::New<Core::Timer>();
    timer->OnSetBegin(DefaultTimeOut);
    timer->OnSetPeriod(0);
    timer->OnTrigger = Kit::SlotOf(this, &KeyRoutingForm::TimeOutSlot);
    TimeOutTimer_ = timer;
}

void KeyRoutingForm::Initialize(KeyRoutingParameter* parameter)
{
    if (parameter)
        Parent_ = parameter->Parent.Get();
}

void KeyRoutingForm::Refresh() {}

void KeyRoutingForm::Open()
{
    if (!Parent_)
        return;
    Parent_->Add(this);
    UpdateCutViews();
    if (IsModal_)
        if (Core::Root* root = GetRoot())
            root->BeginModal(this);
    SetTimeout(true);
}

void KeyRoutingForm::Close()
{
    if (!IsOpen())
        return;
    SetTimeout(false);
    // Ended whatever IsModal says now: a form made modal when it opened must
    // not come back modal when it opens again.
    if (Core::Root* root = GetRoot())
        root->EndModal(this);
    Parent_->Remove(this);
    UpdateCutViews();
}

void KeyRoutingForm::UpdateCutViews()
{
    if (!HidesCutViews_ && CutViews_.IsEmpty())
        return;
    std::vector<Core::View*> cut;
    if (HidesCutViews_ && IsOpen() && OnGetVisible()) {
        // Its parent's views drawn before it, then those of the groups
        // around (the forms of other subsystems under a notice).
        Core::View* node = this;
        Kit::Rect area = GetExtent();
        for (Core::Group* group = Parent_; group; node = group, group = group->OnGetOwner()) {
            FindCut(group, node, area, CutViews_, cut);
            area = area.Offset(group->OnGetBounds().Origin());
        }
    }
    // Only what changed changes, so that a screen at rest stays at rest. A
    // view is covered, not hidden: what its own screen did with it meanwhile
    // (a row hidden as its list shrank) holds once it is uncovered.
    for (int32_t index = CutViews_.Count() - 1; index >= 0; --index)
        if (Core::View* view = CutViews_[index]; std::find(cut.begin(), cut.end(), view) == cut.end()) {
            CutViews_.RemoveAt(index);
            if (view)
                view->OnSetCovered(false);
        }
    for (Core::View* view : cut) {
        if (!CutViews_.Contains(view))
            CutViews_.Append(view);
        view->OnSetCovered(true);
    }
}

void KeyRoutingForm::UpdateCutViews(Core::Group* root)
{
    if (root)
        UpdateCutViewsIn(root);
}

bool KeyRoutingForm::IsOpen()
{
    return Parent_ && Parent_->IndexOfChild(this) >= 0;
}

bool KeyRoutingForm::TakesKeys()
{
    return FocusOnOpen_ || (OnGetOwner() && OnGetOwner()->OnGetFocus() == this);
}

Kit::XObject* KeyRoutingForm::HandleKeyDown(Core::KeyEvent&)
{
    return nullptr;
}

void KeyRoutingForm::HandleMessage(Structures::Message*) {}

void KeyRoutingForm::TimeOutSlot(Kit::XObject*)
{
    Kit::Signal(OnTimeOut, this);
}

void KeyRoutingForm::SetTimeout(bool on)
{
    // A time-out of 0 would fire at once; it means "no time-out" instead.
    if (on && TimeOutValue_ <= 0)
        on = false;
    if (TimeOutTimer_->OnGetEnabled() != on)
        TimeOutTimer_->OnSetEnabled(on);
}

void KeyRoutingForm::ResetTimeout(Kit::XObject*)
{
    if (!TimeOutTimer_->OnGetEnabled())
        return;
    if (TimeOutValue_ <= 0)
        TimeOutTimer_->OnSetEnabled(false);
    else
        TimeOutTimer_->Restart();
}

bool KeyRoutingForm::IsTimeoutRunning()
{
    return TimeOutTimer_->OnGetEnabled();
}

void KeyRoutingForm::OnSetTimeOutValue(int32_t value)
{
    TimeOutValue_ = value;
    TimeOutTimer_->OnSetBegin(value);
    TimeOutTimer_->OnSetPeriod(0);
}

}  // namespace Primitives
