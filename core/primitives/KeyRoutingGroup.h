#pragma once

#include <cstdint>

#include "core/agent/MessageReceiver.h"
#include "kit/core/Group.h"
#include "kit/runtime/Kit.h"

namespace Primitives {

class KeyRoutingParameter;

// A container that hosts forms: the power-state group, the active
// application and the UI subsystems. It opens into a parent group the way a
// form does, takes keys through HandleKeyDown and messages through
// HandleMessage, and has a one-shot time-out that runs while it is open and
// signals OnTimeOut when it expires.
class KeyRoutingGroup : public Core::Group, public Agent::MessageReceiver {
    KIT_CLASS(Primitives, KeyRoutingGroup, Core::Group)
public:
    static constexpr int32_t DefaultTimeOut = 10000;

    KeyRoutingGroup();

    // Takes the parent from the parameter (nothing when it is null).
    virtual void Initialize(KeyRoutingParameter* parameter);
    // Adds the group to Parent and starts the time-out; nothing without a
    // parent.
    void Open();
    // Stops the time-out and removes the group from Parent, when it is
    // Parent's child.
    virtual void Close();
    // The base ignores every message (and, as every view, handles no key).
    void HandleMessage(Structures::Message* message) override;

    // Counts the full TimeOutValue again when the time-out runs.
    void ResetTimeout(Kit::XObject* sender = nullptr);

    int32_t OnGetTimeOutValue() { return TimeOutValue_; }
    void OnSetTimeOutValue(int32_t value);
    Core::Group* OnGetParent() { return Parent_; }
    void OnSetParent(Core::Group* value) { Parent_ = value; }

    // True while the group is a child of its parent.
    bool IsOpen();

    Kit::Slot OnTimeOut {this};

private:
    void TimeOutSlot(Kit::XObject* sender);

    Kit::Ref<Core::Timer> TimeOutTimer_ {this};
    int32_t TimeOutValue_ = DefaultTimeOut;
    Kit::Ref<Core::Group> Parent_ {this};
};

}  // namespace Primitives
