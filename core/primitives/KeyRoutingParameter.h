#pragma once

#include "kit/core/Group.h"
#include "kit/runtime/Object.h"

namespace Primitives {

// The argument of a form's or group's Initialize: the group it is to open into
// (a form that embeds another form or a list passes itself) and an optional
// payload, usually the data of the request that opens the form.
class KeyRoutingParameter : public Kit::XObject {
    KIT_CLASS(Primitives, KeyRoutingParameter, Kit::XObject)
public:
    explicit KeyRoutingParameter(Core::Group* parent = nullptr, Kit::XObject* data = nullptr)
        : Parent(this, parent), Data(this, data)
    {}

    Kit::Ref<Core::Group> Parent;
    Kit::Ref<Kit::XObject> Data;
};

}  // namespace Primitives
