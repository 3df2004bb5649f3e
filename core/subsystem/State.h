#pragma once

#include "kit/runtime/Object.h"

namespace SubSystem {

// A request to open a form: the form class, the payload its Initialize gets,
// an existing instance (null: make a new one; a request passed on to the
// owning subsystem carries the instance it created), and the form classes to
// go on to and to return to, which fill the form's own when those are empty.
class State : public Kit::XObject {
    KIT_CLASS(SubSystem, State, Kit::XObject)
public:
    explicit State(const Kit::Class* formClass = nullptr, Kit::XObject* data = nullptr)
        : FormClass(formClass), Data(this, data)
    {}

    const Kit::Class* FormClass = nullptr;
    Kit::Ref<Kit::XObject> Data;
    Kit::Ref<Kit::XObject> Form {this};
    const Kit::Class* NextState = nullptr;
    const Kit::Class* PrevState = nullptr;
};

}  // namespace SubSystem
