/*
 * Keeps the receivers in a linked list and delivers a message by traversing it, Visit1 serving one
 * node at a time under the class filter that Dispatch has set.
 */
#include "core/agent/MessageAgent.h"

namespace Agent {

void MessageAgent::Register(Kit::XObject* receiver)
{
    if (receiver)
        Insert(0, receiver);
}

void MessageAgent::UnRegister(Kit::XObject* receiver)
{
    if (receiver)
        DeleteData(receiver);
}

void MessageAgent::Dispatch(Structures::Message* message, const Kit::Class* receiverClass)
{
    if (!message)
        return;
    message->Receiver = receiverClass;

    // Saved here and put back after the traversal, so a handler's nested Dispatch leaves the outer
    // delivery its own filter.
    const Kit::Class* outerFilter = Filter_;
    Filter_ = receiverClass;
    ++Depth_;
    Traverse(message, 1);
    --Depth_;
    Filter_ = outerFilter;
}

void MessageAgent::Visit1(Kit::XObject* argument, Structures::DuLinkNode* node)
{
    auto* message = Kit::Cast<Structures::Message>(argument);
    if (!message || !node)
        return;
    Kit::XObject* receiver = node->data;
    // Outside a Dispatch the message's own Receiver decides instead.
    const Kit::Class* only = Depth_ > 0 ? Filter_ : message->Receiver;
    if (only && !Kit::IsExactly(receiver, only))
        return;
    if (auto* handler = dynamic_cast<MessageReceiver*>(receiver))
        handler->HandleMessage(message);
}

}  // namespace Agent
