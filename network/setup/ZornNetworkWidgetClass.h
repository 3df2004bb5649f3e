#pragma once

#include "nonmenu/system/ZornWidgetClass.h"

#include <cstdint>

namespace Network {

// The base of the framed-look wireless dialogs that wait on the middleware:
// it shows the non-menu system's waiting circle while an operation runs,
// cancels the operation on the way out and hands a standby on after
// cancelling. No key passes the dialog while it is open.
class ZornNetworkWidgetClass : public NonMenuSystem::ZornWidgetClass {
    KIT_CLASS(Network, ZornNetworkWidgetClass, NonMenuSystem::ZornWidgetClass)
public:
    ZornNetworkWidgetClass();

    // Every key-down is taken and restarts the time-out: OK goes on unless
    // an operation runs; escape, exit and back cancel a running operation
    // first; up and down move between the controls. A standby reaching the
    // modal dialog cancels first and goes to the power state machine.
    Kit::XObject* HandleEvent(Core::Event* event) override;
    // Removes the circle and closes.
    virtual void DoCancel();

    int32_t OnGetShowWaiting() { return ShowWaiting; }
    // Stores the state; 0 and 1 also remove or show the circle.
    void OnSetShowWaiting(int32_t value);

    // -1 nothing started yet, 0 idle, 1 an operation runs.
    int32_t ShowWaiting = -1;
};

}  // namespace Network
