#pragma once

#include "core/primitives/KeyRoutingGroup.h"

namespace Primitives {
class KeyRoutingForm;
}

namespace Structures {
class Message;
}

namespace SubSystem {

class State;
class SubSystemClass;

// Decides, in one place, which subsystems an event goes to: the group that
// holds the subsystems offers each event along its route, and a subsystem
// handed an event by one of its forms asks it whether the event is its own.
class EventRouter {
public:
    virtual bool RoutesTo(Core::Event* event, const SubSystemClass& system) const = 0;

protected:
    ~EventRouter() = default;
};

// A UI subsystem: a key-routing group that hosts the forms it owns. Forms it
// adds are registered in the program's widget registry
// (WidgetManager::Registry(), which applies the layer rule)
// and unregistered when removed, unless ManageWidget is cleared. When the
// focused form goes, a form that claims the focus (PreemptiveFocus) is
// preferred. Forms are opened on request through ChangeState; a request for a
// form of another subsystem is passed on to it as MSG_CHANGE_STATE.
class SubSystemClass : public Primitives::KeyRoutingGroup {
    KIT_CLASS(SubSystem, SubSystemClass, Primitives::KeyRoutingGroup)
public:
    void Add(Core::View* view) override;
    void Remove(Core::View* view) override;
    // The view to focus when `view` gives up the focus: the nearest form
    // above it that claims the focus, else the nearest one below, else the
    // kit's choice.
    Core::View* FindFocusable(Core::View* view) override;

    // Makes (or takes) the form of the request and answers it; null for a
    // request without a form class or whose form is not a key-routing form.
    // A form of this subsystem gets the request's previous and next state
    // where its own are empty; a form of another subsystem is passed on to
    // that subsystem. Subsystems override it to open their own forms too
    // (OpenForm).
    virtual Primitives::KeyRoutingForm* ChangeState(State* state);

    // The group that decides which subsystems an event goes to; set by the
    // group that holds the subsystems before it opens them.
    void OnSetRouter(EventRouter* router) { Router_ = router; }

    bool OnGetManageWidget() { return ManageWidget_; }
    void OnSetManageWidget(bool manage) { ManageWidget_ = manage; }

protected:
    // Whether the router sends the event to this subsystem: an event on its
    // route is the subsystem's own to handle, any other one is merely passed
    // down the focus chain to its forms. False without a router.
    bool IsRouted(Core::Event* event) const { return Router_ && event && Router_->RoutesTo(event, *this); }
    // True when the form belongs to exactly this subsystem's class.
    bool IsOwnForm(Primitives::KeyRoutingForm* form);
    // The form a state asks for: its instance, or a new one of its class (null
    // when that is not a key-routing form). A form of this subsystem takes the
    // state's previous and next states unless it has its own. Call it where no
    // collection can run (the new form is held only by the caller).
    Primitives::KeyRoutingForm* FormOfState(State* state);
    // Opens a form of this subsystem: initialises it with this subsystem as
    // parent and `data` as payload, places it (PlaceForm), opens it and, when
    // its FocusOnOpen is set, gives it the focus.
    void OpenForm(Primitives::KeyRoutingForm* form, Kit::XObject* data);
    // Where the subsystem puts a form before opening it; the base leaves it.
    virtual void PlaceForm(Primitives::KeyRoutingForm* form);
    // Takes over a request passed on by another subsystem (MSG_CHANGE_STATE):
    // the owner gives this subsystem the focus and ChangeState opens the form.
    // Answers whether the message was such a request.
    bool HandleChangeState(Structures::Message* message);

private:
    bool ManageWidget_ = true;
    // Not held: the router holds this subsystem.
    EventRouter* Router_ = nullptr;
};

}  // namespace SubSystem
