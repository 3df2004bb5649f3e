#pragma once

#include "core/primitives/KeyRoutingForm.h"

namespace Channels {

// The mini guide's programme banner, which holds the mini guide list.
// Still to come beyond its class.
class ProgramForm : public Primitives::KeyRoutingForm {
    KIT_CLASS(Channels, ProgramForm, Primitives::KeyRoutingForm)
};

}  // namespace Channels
