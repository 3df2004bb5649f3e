#include "core/primitives/ScreenCheck.h"

#include <cstdint>
#include <cstdio>
#include <functional>

#include "core/primitives/KeyRoutingForm.h"
#include "kit/core/Root.h"
#include "kit/views/Text.h"
#include "kit/views/TextFit.h"
#include "resources/winids/WinIDs.h"

namespace Primitives {

namespace {

// True when the view and every owner up to the root are visible and not
// wholly transparent.
bool Shows(Core::View* view)
{
    Core::View* at = view;
    for (; at; at = at->OnGetOwner()) {
        if (!at->OnGetVisible() || at->OnGetOpacity() == 0)
            return false;
        if (Kit::Cast<Core::Root>(at))
            return true;
    }
    return false;
}

// The outermost key-routing form that holds `view` (or is it), or null.
KeyRoutingForm* OuterForm(Core::View* view)
{
    KeyRoutingForm* outer = nullptr;
    for (Core::View* at = view; at; at = at->OnGetOwner())
        if (auto* form = Kit::Cast<KeyRoutingForm>(at))
            outer = form;
    return outer;
}

// Calls `visit` for every outermost key-routing form under `group`, in
// drawing order.
void ForEachOuterForm(Core::Group* group, const std::function<void(KeyRoutingForm*)>& visit)
{
    for (int32_t index = 0; index < group->ChildCount(); ++index) {
        Core::View* view = group->ChildAt(index);
        if (auto* form = Kit::Cast<KeyRoutingForm>(view))
            visit(form);
        else if (auto* inner = Kit::Cast<Core::Group>(view))
            ForEachOuterForm(inner, visit);
    }
}

// Calls `visit` for every key-routing form under `group`, at any depth.
void ForEachForm(Core::Group* group, const std::function<void(KeyRoutingForm*)>& visit)
{
    for (int32_t index = 0; index < group->ChildCount(); ++index) {
        Core::View* view = group->ChildAt(index);
        if (auto* form = Kit::Cast<KeyRoutingForm>(view))
            visit(form);
        if (auto* inner = Kit::Cast<Core::Group>(view))
            ForEachForm(inner, visit);
    }
}

// Calls `visit` for every text view with a string in `view` (or `view`
// itself), hidden or not.
void ForEachText(Core::View* view, const std::function<void(Views::Text*)>& visit)
{
    if (auto* text = Kit::Cast<Views::Text>(view)) {
        if (!text->OnGetString().IsEmpty())
            visit(text);
    } else if (auto* group = Kit::Cast<Core::Group>(view)) {
        for (int32_t index = 0; index < group->ChildCount(); ++index)
            if (Core::View* child = group->ChildAt(index))
                ForEachText(child, visit);
    }
}

std::string Hex(int32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", static_cast<unsigned>(value));
    return text;
}

// True when `over` lies in a lower layer than `own`: it ought to be drawn
// under it. A form without a layer (one no registry holds) is not compared.
bool LowerLayer(KeyRoutingForm* over, KeyRoutingForm* own)
{
    const auto overLayer = static_cast<uint32_t>(over->OnGetLayer());
    const auto ownLayer = static_cast<uint32_t>(own->OnGetLayer());
    return overLayer != 0 && ownLayer != 0 && overLayer < ownLayer;
}

std::string UnderLowerLayer(Views::Text* text, Core::View* cover, KeyRoutingForm* over, KeyRoutingForm* own)
{
    std::string line = Views::DescribeClippedText(text, {Views::ClipKind::Hidden, 0, 0, cover});
    line.erase(0, std::string("text clipped: ").size());
    return line + ", layer " + Hex(over->OnGetLayer()) + " over " + Hex(own->OnGetLayer());
}

// The screen rectangle of `view`'s extent (its owners' clipping aside).
Kit::Rect OnScreen(Core::View* view)
{
    Kit::Point origin {0, 0};
    for (Core::Group* owner = view->OnGetOwner(); owner; owner = owner->OnGetOwner())
        origin = origin + owner->OnGetBounds().Origin();
    return view->GetExtent().Offset(origin);
}

// True when `form` lies under `group` with at least one group between them
// (a subsystem that `group` hands keys to), and every group between has the
// focus on the way to it.
bool FocusLeadsTo(Core::View* group, Core::View* form)
{
    for (Core::View* at = form; at; at = at->OnGetOwner()) {
        Core::Group* owner = at->OnGetOwner();
        if (owner == group)
            return at != form;
        if (!owner || owner->OnGetFocus() != at)
            return false;
    }
    return false;
}

// The help bar when it shows, or null.
KeyRoutingForm* ShownHelpBar(Core::Root* root)
{
    KeyRoutingForm* strip = nullptr;
    ForEachOuterForm(root, [&strip](KeyRoutingForm* form) {
        if (form->OnGetWinID() == WinIDs::WIN_ID_HelpBar && Shows(form))
            strip = form;
    });
    return strip;
}

}  // namespace

KeyRoutingForm* KeyForm(Core::Root* root)
{
    KeyRoutingForm* top = nullptr;
    if (!root)
        return top;
    ForEachOuterForm(root, [&top](KeyRoutingForm* form) {
        if (!Shows(form) || !form->TakesKeys())
            return;
        if (!top || static_cast<uint32_t>(form->OnGetLayer()) >= static_cast<uint32_t>(top->OnGetLayer()))
            top = form;
    });
    return top;
}

std::string CheckFocus(Core::Root* root)
{
    if (!root || !Shows(root))
        return {};
    // The views the keys pass on their way in, as the root dispatches them.
    Core::View* start = root->GetModal();
    Core::View* target = start ? start : root;
    while (auto* group = Kit::Cast<Core::Group>(target)) {
        Core::View* focused = group->OnGetFocus();
        if (!focused)
            break;
        target = focused;
    }
    KeyRoutingForm* expected = KeyForm(root);
    KeyRoutingForm* taking = OuterForm(target);
    // The help bar names the keys of the screen under it: left alone, it
    // names keys that nothing takes.
    if (!expected)
        if (KeyRoutingForm* strip = ShownHelpBar(root))
            return std::string(strip->GetClass().Name) + " shows, though no form that takes keys does";
    // The outermost view on the way down to the form that takes the keys (or
    // to the end of the way) that does not show, if any: what lies inside
    // the form is its own to show (a list still loading its first page).
    Core::View* hidden = nullptr;
    for (Core::View* at = taking ? taking : target; at; at = at->OnGetOwner())
        if (!at->OnGetVisible() || at->OnGetOpacity() == 0)
            hidden = at;
    if (taking == expected && !hidden)
        return {};
    // The path ends above every form: a key goes out from there through the
    // owners, and the active application hands it to the subsystems its
    // route names. The key form is reached when, from one of those owners,
    // the groups down to it hold the focus on the way to it.
    if (!taking && !hidden && expected)
        for (Core::View* at = target; at; at = at->OnGetOwner())
            if (FocusLeadsTo(at, expected))
                return {};
    std::string line = "the keys go to ";
    if (taking)
        line += taking->GetClass().Name;
    else
        line += std::string("live TV (") + target->GetClass().Name + ")";
    if (hidden && hidden == taking)
        line += ", which is hidden";
    else if (hidden)
        line += std::string(" in the hidden ") + hidden->GetClass().Name;
    if (taking != expected)
        line += expected ? std::string(", not to ") + expected->GetClass().Name + ", the top form that takes keys"
                         : std::string(", though no form that takes keys shows");
    return line;
}

std::vector<std::string> CheckTexts(Core::Root* root, Kit::Rect area)
{
    std::vector<std::string> lines;
    if (!root || !Shows(root))
        return lines;
    // The texts that show: each whole, and none under a form of a lower layer.
    Views::CheckTextsIn(root, area, [&lines](Views::Text* text, const Views::TextCheck& check) {
        if (check.Clipped()) {
            std::string line = Views::DescribeClippedText(text, check);
            lines.push_back(line.erase(0, std::string("text clipped: ").size()));
            return;
        }
        if (check.Kind != Views::ClipKind::Hidden || !check.Cover)
            return;
        KeyRoutingForm* own = OuterForm(text);
        KeyRoutingForm* over = OuterForm(check.Cover);
        if (own && over && own != over && LowerLayer(over, own))
            lines.push_back(UnderLowerLayer(text, check.Cover, over, own));
    });
    // The texts a pane hides because it covers them in part: only a pane of
    // their own form or a higher layer may lie over them.
    ForEachForm(root, [&](KeyRoutingForm* pane) {
        if (pane->GetCutViews().IsEmpty() || !Shows(pane) || !OnScreen(pane).Intersects(area))
            return;
        KeyRoutingForm* over = OuterForm(pane);
        for (int32_t index = 0; index < pane->GetCutViews().Count(); ++index)
            if (Core::View* cut = pane->GetCutViews()[index])
                ForEachText(cut, [&](Views::Text* text) {
                    KeyRoutingForm* own = OuterForm(text);
                    if (own && own != over && LowerLayer(over, own))
                        lines.push_back(UnderLowerLayer(text, pane, over, own));
                });
    });
    return lines;
}

std::string DescribeForms(Core::Root* root)
{
    std::string line;
    if (root)
        ForEachOuterForm(root, [&line](KeyRoutingForm* form) {
            line += (line.empty() ? "" : ", ") + std::string(form->GetClass().Name) + " " + Hex(form->OnGetLayer()) +
                    (Shows(form) ? "" : " hidden");
        });
    return line.empty() ? "none" : line;
}

std::string DescribeFocus(Core::Root* root)
{
    std::string line;
    Core::View* view = root;
    while (auto* group = Kit::Cast<Core::Group>(view)) {
        view = group->OnGetFocus();
        if (!view)
            break;
        line += (line.empty() ? "" : " > ") + std::string(view->GetClass().Name);
    }
    if (Core::View* modal = root ? root->GetModal() : nullptr)
        line += std::string(" (modal: ") + modal->GetClass().Name + ")";
    return line.empty() ? "the root" : line;
}

}  // namespace Primitives
