#pragma once

#include "core/agent/MessageReceiver.h"
#include "core/structures/DuLinkList.h"
#include "core/structures/Message.h"
#include "kit/runtime/AutoObject.h"

namespace Agent {

// Delivers GUI messages to the registered forms and groups, synchronously and
// in registration order. A message with a receiver class goes only to the
// receivers of exactly that class.
//
// Receivers register in their Initialize and unregister in their Close; they
// may do so while a message is being delivered. A receiver unregistered during
// a delivery is not served by it from then on; one registered during a
// delivery gets the next message. Handlers may dispatch further messages,
// which are delivered before the outer delivery goes on.
class MessageAgent : public Structures::DuLinkList {
    KIT_CLASS(Agent, MessageAgent, Structures::DuLinkList)
public:
    // Appends receiver; null and receivers already registered are ignored.
    void Register(Kit::XObject* receiver);
    // Removes receiver; nothing when it is null or not registered.
    void UnRegister(Kit::XObject* receiver);
    // Sets message's Receiver to receiverClass (null = everyone) and delivers
    // the message. A null message is ignored.
    void Dispatch(Structures::Message* message, const Kit::Class* receiverClass);

    // Serves one registered receiver (argument: the message).
    void Visit1(Kit::XObject* argument, Structures::DuLinkNode* node) override;

private:
    // The receiver class of the delivery in progress: a handler that
    // dispatches the same message object again to another class does not
    // change who the outer delivery still serves.
    const Kit::Class* Filter_ = nullptr;
    int Depth_ = 0;
};

}  // namespace Agent

namespace MainApp {

// The one message agent of the program, created on first use.
inline constinit Kit::AutoObject<Agent::MessageAgent> MessageAgent {"MainApp::MessageAgent"};

}  // namespace MainApp
