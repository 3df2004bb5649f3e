#include "core/widgetmanager/WidgetManager.h"

#include <string>

#include "core/primitives/KeyRoutingForm.h"

namespace WidgetManager {

namespace {

// A form takes part in the layer rule while it is on screen: a child of some
// group.
bool IsShown(Primitives::KeyRoutingForm* form)
{
    return form && form->OnGetOwner();
}

bool IsHigherLayer(int32_t layer, int32_t than)
{
    return static_cast<uint32_t>(layer) > static_cast<uint32_t>(than);
}

// Set at start-up on the GUI thread, read there.
WidgetManager* (*InstalledRegistry)() = nullptr;

}  // namespace

WidgetManager* Registry()
{
    return InstalledRegistry ? InstalledRegistry() : nullptr;
}

void InstallRegistry(WidgetManager* (*registry)())
{
    InstalledRegistry = registry;
}

template <class Predicate>
Primitives::KeyRoutingForm* WidgetManager::FirstForm(Predicate predicate)
{
    if (!Head)
        return nullptr;
    for (Structures::DuLinkNode* node = Head->next; node && node != Head.Get(); node = node->next)
        if (auto* form = Kit::Cast<Primitives::KeyRoutingForm>(node->data); form && predicate(form))
            return form;
    return nullptr;
}

void WidgetManager::Visit1(Kit::XObject* argument, Structures::DuLinkNode* node)
{
    auto* inserted = Kit::Cast<Primitives::KeyRoutingForm>(argument);
    auto* form = Kit::Cast<Primitives::KeyRoutingForm>(node ? node->data.Get() : nullptr);
    // A form inserted again is not its own rival.
    if (!inserted || form == inserted || !IsShown(form))
        return;
    if (form->OnGetLayer() == inserted->OnGetLayer()) {
        form->Close();
        return;
    }
    if (IsHigherLayer(form->OnGetLayer(), inserted->OnGetLayer()) && inserted->OnGetParent() &&
        form->OnGetParent() == inserted->OnGetParent()) {
        Primitives::KeyRoutingForm* candidate = RestackCandidate_;
        if (!candidate || IsHigherLayer(candidate->OnGetLayer(), form->OnGetLayer()))
            RestackCandidate_ = form;
    }
}

void WidgetManager::Visit2(Kit::XObject* argument, Structures::DuLinkNode* node)
{
    auto* mask = Kit::Cast<Structures::RefInt>(argument);
    auto* form = Kit::Cast<Primitives::KeyRoutingForm>(node ? node->data.Get() : nullptr);
    if (mask && IsShown(form) && (form->OnGetLayer() & mask->Value) != 0)
        form->Close();
}

void WidgetManager::Visit3(Kit::XObject*, Structures::DuLinkNode* node)
{
    auto* form = Kit::Cast<Primitives::KeyRoutingForm>(node ? node->data.Get() : nullptr);
    if (form)
        Kit::Trace(std::string("Class") + form->GetClass().Name + "WinID" + std::to_string(form->OnGetWinID()));
}

bool WidgetManager::MatchCriteria(Kit::XObject* data, Kit::XObject* criteria)
{
    auto* form = Kit::Cast<Primitives::KeyRoutingForm>(data);
    auto* wanted = Kit::Cast<Structures::RefInt>(criteria);
    return form && form->OnGetWinID() == (wanted ? wanted->Value : 0);
}

void WidgetManager::InsertForm(Primitives::KeyRoutingForm* form)
{
    if (!form)
        return;
    Kit::NoCollection holding;
    // Closing a rival may open another form and so insert it meanwhile; that
    // insertion has its own candidate and leaves this one's alone.
    Primitives::KeyRoutingForm* outer = RestackCandidate_;
    RestackCandidate_ = nullptr;
    Traverse(form, 1);
    Insert(0, form);
    Primitives::KeyRoutingForm* candidate = RestackCandidate_;
    RestackCandidate_ = outer;
    if (!candidate)
        return;
    // Only downwards: directly behind the candidate in its group.
    Core::Group* group = candidate->OnGetOwner();
    if (!group)
        return;
    const int32_t at = group->IndexOfChild(candidate);
    if (group->IndexOfChild(form) > at)
        group->Restack(form, at);
}

void WidgetManager::DeleteForm(Primitives::KeyRoutingForm* form)
{
    if (form)
        DeleteData(form);
}

void WidgetManager::CloseLayers(int32_t mask)
{
    TraverseBack(Kit::New<Structures::RefInt>(mask), 2);
}

Primitives::KeyRoutingForm* WidgetManager::FindForm(int32_t winId)
{
    // The forms in the list's order, as FindNode would match them, without
    // a criteria object made for every look-up (the key filters ask on
    // every key).
    return FirstForm([winId](Primitives::KeyRoutingForm* form) { return form->OnGetWinID() == winId; });
}

bool WidgetManager::HasWidget(Structures::ArrayInt* ids)
{
    if (!ids)
        return false;
    const int32_t count = ids->ValidCount();
    return FirstForm([ids, count](Primitives::KeyRoutingForm* form) {
        for (int32_t i = 0; i < count; ++i)
            if (form->OnGetWinID() == ids->Items[i])
                return true;
        return false;
    });
}

bool WidgetManager::HasWidgetExcept(Structures::ArrayInt* ids)
{
    const int32_t count = ids ? ids->ValidCount() : 0;
    return FirstForm([ids, count](Primitives::KeyRoutingForm* form) {
        for (int32_t i = 0; i < count; ++i)
            if (form->OnGetWinID() == ids->Items[i])
                return false;
        return true;
    });
}

bool WidgetManager::HasWidgetInGroup(int32_t winId)
{
    const uint32_t group = static_cast<uint32_t>(winId) >> 24;
    return FirstForm(
        [group](Primitives::KeyRoutingForm* form) { return static_cast<uint32_t>(form->OnGetWinID()) >> 24 == group; });
}

void WidgetManager::DumpForms()
{
    Kit::Trace("Dump forms in Widget Manager");
    Traverse(nullptr, 3);
}

}  // namespace WidgetManager
