#pragma once

namespace Structures {
class Message;
}

namespace Agent {

// What the message agent delivers to. The key-routing form and group bases
// derive from their kit class and from this interface; a registered object
// without it is passed over. The base handler ignores every message.
class MessageReceiver {
public:
    virtual void HandleMessage(Structures::Message* message) { (void)message; }

protected:
    ~MessageReceiver() = default;
};

}  // namespace Agent
