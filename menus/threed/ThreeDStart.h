#pragma once

#include "nonmenu/system/WidgetClass.h"

#include <cstdint>

// The way into 3D viewing: a chain of small widgets of the non-menu system
// (mode chooser, important information, viewing-time question, 3D PIN, format
// chooser, start message, display-mode banner) with one invisible step
// machine, Start3DWizard, between every two of them. Each widget names the
// wizard as its next state; the wizard looks at where it came from and the
// set's 3D state and opens the next widget.
namespace ThreeD {

// The invisible step machine. It is opened after every step and decides the
// next one (CheckNextState), which it opens with a value (a message-bar,
// confirmation or PIN type) through the non-menu system.
class Start3DWizard : public NonMenuSystem::WidgetClass {
    KIT_CLASS(ThreeD, Start3DWizard, NonMenuSystem::WidgetClass)
public:
    Start3DWizard();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Closes the wizard and opens NextState (when set) with NextStateValue
    // and the non-menu system's origin tag, returning to nothing.
    void EnterNextState() override;
    // Chooses the next widget from PrevState and the 3D state, and posts
    // EnterNextState (which only closes the wizard when there is none).
    void CheckNextState();
    // Applies the 3D state, then decides again as after the format chooser.
    void PostCheckState(Kit::XObject* sender = nullptr);

    // The value handed to the next widget.
    int32_t NextStateValue = 0;

private:
    void GoTo(const Kit::Class* next);
    void EnterNextStateSlot(Kit::XObject* sender);
    // Applies the 3D state at idle, tells every receiver that 3D started and
    // clears the screen.
    void Start3DNow();
};

}  // namespace ThreeD
