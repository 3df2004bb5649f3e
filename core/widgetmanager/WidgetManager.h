#pragma once

#include <cstdint>

#include "core/primitives/KeyRoutingForm.h"
#include "core/structures/DuLinkList.h"
#include "core/structures/RefInt.h"
#include "core/widgetmanager/Layers.h"

namespace WidgetManager {

// The widget registry: every key-routing form that a subsystem has put on
// screen, oldest first. The subsystems register a form when they add it and
// unregister it when they remove it (closing a form removes it).
//
// Registering applies the layer rule: the open form of the same layer closes,
// and the new form is stacked directly below the lowest open form of a higher
// layer under the same parent. The registry also closes groups of layers at
// once and answers which windows are open.
class WidgetManager : public Structures::DuLinkList {
    KIT_CLASS(WidgetManager, WidgetManager, Structures::DuLinkList)
public:
    // The layer rule for the form being inserted (argument: that form).
    void Visit1(Kit::XObject* argument, Structures::DuLinkNode* node) override;
    // Closes the form when its layer is in the mask (argument: a RefInt).
    void Visit2(Kit::XObject* argument, Structures::DuLinkNode* node) override;
    // Traces the form's line of DumpForms.
    void Visit3(Kit::XObject* argument, Structures::DuLinkNode* node) override;
    // A form whose WinID is the criteria's RefInt value (0 for anything else).
    bool MatchCriteria(Kit::XObject* data, Kit::XObject* criteria) override;

    // Applies the layer rule and registers the form (once); null is ignored.
    // The form has already been added on top of its parent group.
    virtual void InsertForm(Primitives::KeyRoutingForm* form);
    // Unregisters the form; null is ignored.
    virtual void DeleteForm(Primitives::KeyRoutingForm* form);

    // Closes every registered form with a layer bit in mask, newest first.
    void CloseLayers(int32_t mask);
    // The oldest registered form with that window id, or null.
    Primitives::KeyRoutingForm* FindForm(int32_t winId);
    // True when a registered form's WinID is one of the first Count ids.
    bool HasWidget(Structures::ArrayInt* ids);
    // True when a registered form's WinID is none of the first Count ids; with
    // no ids, true when any form is registered.
    bool HasWidgetExcept(Structures::ArrayInt* ids);
    // True when a registered form's WinID is in the group of winId (the same
    // top byte).
    bool HasWidgetInGroup(int32_t winId);
    // Traces the registered forms, oldest first.
    void DumpForms();

private:
    template <class Predicate>
    Primitives::KeyRoutingForm* FirstForm(Predicate predicate);

    // The lowest open form of a higher layer under the inserted form's
    // parent, found while InsertForm walks the list.
    Kit::Ref<Primitives::KeyRoutingForm> RestackCandidate_ {this};
};

// The program's one widget registry, which the subsystems register their
// forms with: MainApp::WidgetManager, an instance of the product's registry
// class (facade/ruziriv/WidgetManager.h), which this layer does not name. The
// composition root installs its getter at start-up; until then there is no
// registry and a subsystem registers no form.
WidgetManager* Registry();
void InstallRegistry(WidgetManager* (*registry)());

}  // namespace WidgetManager
