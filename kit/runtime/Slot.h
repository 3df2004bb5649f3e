#pragma once

#include <type_traits>

#include "kit/runtime/Object.h"

// Slots are callbacks {object, method}; the method receives the sender. A slot
// is signalled at once, posted to run after the current event, or run when the
// GUI is idle (after the next screen update).

namespace Kit {

using Method = void (XObject::*)(XObject* sender);

// A slot as a plain value (argument, local). It does not keep its object
// alive; store it in a Kit::Slot field for that.
struct SlotValue {
    XObject* Object = nullptr;
    Method Handler = nullptr;

    explicit operator bool() const noexcept { return Object && Handler; }
    friend bool operator==(const SlotValue& a, const SlotValue& b) noexcept
    {
        return a.Object == b.Object && (!a.Object || a.Handler == b.Handler);
    }
};

// Builds a slot value: `Kit::SlotOf(this, &Dialog::ResetTimeout)`.
template <class O, class C>
SlotValue SlotOf(O* object, void (C::*handler)(XObject*)) noexcept
{
    static_assert(std::is_base_of_v<C, O>, "the method must belong to the object's class");
    if (!object)
        return {};
    C* receiver = object;
    return {receiver, static_cast<Method>(handler)};
}

// A slot field: `Kit::Slot OnTimeOut{this};` It keeps its object alive.
class Slot : private RefBase {
public:
    explicit Slot(XObject* owner, SlotValue initial = {}) : RefBase(owner, initial.Object), Handler_(initial.Handler) {}
    Slot& operator=(const SlotValue& value) noexcept
    {
        Assign(value.Object);
        Handler_ = Target_ ? value.Handler : nullptr;
        return *this;
    }
    Slot& operator=(const Slot& other) noexcept { return *this = other.Value(); }

    SlotValue Value() const noexcept { return {Target_, Handler_}; }
    operator SlotValue() const noexcept { return Value(); }  // NOLINT
    explicit operator bool() const noexcept { return Target_ && Handler_; }
    XObject* Object() const noexcept { return Target_; }

private:
    Method Handler_ = nullptr;
};

// Calls the slot now; an empty slot does nothing.
inline void Signal(const SlotValue& slot, XObject* sender)
{
    if (slot)
        (slot.Object->*slot.Handler)(sender);
}

// Queues the slot to run when the signals are next processed (after the
// current event). A slot that is still waiting is moved to the end of the
// queue, with the new sender, instead of being queued twice.
void PostSignal(const SlotValue& slot, XObject* sender);

// Queues the slot to run after the next screen update. Repeated requests for a
// slot that is still waiting collapse into one (the latest sender wins).
void IdleSignal(const SlotValue& slot, XObject* sender);

// Runs the posted signals (and observer notifications) that were waiting when
// the call began; signals posted meanwhile wait for the next call.
void ProcessSignals();
// Runs the idle signals that were waiting when the call began.
void ProcessIdleSignals();
// True when a posted or idle signal is waiting.
bool IsSignalPending();

}  // namespace Kit
