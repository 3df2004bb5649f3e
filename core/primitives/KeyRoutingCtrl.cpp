/*
 * Turns an activation key and focus changes into signals, and can post a refresh instead of
 * running it at once.
 */
#include "core/primitives/KeyRoutingCtrl.h"

#include "kit/core/Event.h"

namespace Primitives {

Kit::XObject* KeyRoutingCtrl::HandleKeyDown(Core::KeyEvent& key)
{
    // An ActivateKey_ of 0 turns activation off, even for a key whose code is 0.
    if (ActivateKey_ == 0 || key.Code != ActivateKey_ || !OnActivate)
        return nullptr;
    Kit::Signal(OnActivate, this);
    return this;
}

void KeyRoutingCtrl::HandleFocus(bool focused)
{
    Forms::Ctrl::HandleFocus(focused);
    Kit::Signal(focused ? OnFocus : OnUnfocus, this);
}

void KeyRoutingCtrl::Refresh() {}

void KeyRoutingCtrl::PostRefresh()
{
    Kit::PostSignal(Kit::SlotOf(this, &KeyRoutingCtrl::RunRefresh), this);
}

// Takes the sender argument a slot passes, which Refresh has no place for.
void KeyRoutingCtrl::RunRefresh(Kit::XObject*)
{
    Refresh();
}

}  // namespace Primitives
