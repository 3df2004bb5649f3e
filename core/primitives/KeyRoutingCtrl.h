#pragma once

#include <cstdint>

#include "kit/core/KeyCodes.h"
#include "kit/forms/Ctrl.h"
#include "kit/runtime/Kit.h"

namespace Primitives {

// A focusable control that fires OnActivate on its activation key and tells
// its owner when it gains or loses the focus.
class KeyRoutingCtrl : public Forms::Ctrl {
    KIT_CLASS(Primitives, KeyRoutingCtrl, Forms::Ctrl)
public:
    // A press of ActivateKey signals OnActivate (sender: the control) and is
    // handled, when OnActivate is set; anything else is not handled.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // The kit's focus handling, then OnFocus or OnUnfocus.
    void HandleFocus(bool focused) override;
    // Redraws from the control's data; the base does nothing.
    virtual void Refresh();
    // Queues Refresh to run after the current event; a request still waiting
    // moves to the end of the queue instead of running twice.
    void PostRefresh();

    // The activation key; 0 means none.
    uint16_t OnGetActivateKey() { return ActivateKey_; }
    void OnSetActivateKey(uint16_t key) { ActivateKey_ = key; }
    const Kit::Class* OnGetNextState() { return NextState_; }
    void OnSetNextState(const Kit::Class* value) { NextState_ = value; }

    // Direction flags for the subclasses (which navigation arrows to show);
    // the base gives them no meaning.
    bool Right = false;
    bool Down = false;
    bool Left = false;
    bool Up = false;

    Kit::Slot OnActivate {this};
    Kit::Slot OnFocus {this};
    Kit::Slot OnUnfocus {this};

private:
    void RunRefresh(Kit::XObject* sender);

    uint16_t ActivateKey_ = Core::KEY_OK;
    const Kit::Class* NextState_ = nullptr;
};

}  // namespace Primitives
