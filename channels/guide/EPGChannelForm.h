#pragma once

#include "core/primitives/KeyRoutingForm.h"

namespace Channels {

// The guide's channel view: the guide channel list beside the programme
// list of the focused channel. Still to come beyond its class.
class EPGChannelForm : public Primitives::KeyRoutingForm {
    KIT_CLASS(Channels, EPGChannelForm, Primitives::KeyRoutingForm)
};

}  // namespace Channels
