#pragma once

#include "core/structures/MessageIds.h"
#include "kit/runtime/Object.h"

#include <cstdint>

namespace Structures {

// A GUI message: what it is about (one of the MSG_* ids), an optional payload
// object, an integer parameter whose meaning depends on the id, and, when set,
// the one class whose registered receivers get it (a subclass does not
// match). The message agent delivers it.
class Message : public Kit::XObject {
    KIT_CLASS(Structures, Message, Kit::XObject)
public:
    explicit Message(int32_t id = 0, Kit::XObject* data = nullptr, int32_t param = -1)
        : Id(id), Data(this, data), Param(param)
    {}

    int32_t Id;
    Kit::Ref<Kit::XObject> Data {this};
    int32_t Param;
    const Kit::Class* Receiver = nullptr;
};

}  // namespace Structures
