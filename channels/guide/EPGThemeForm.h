#pragma once

#include "core/primitives/KeyRoutingForm.h"

namespace Channels {

// The guide's theme view: the theme list beside the programmes of the
// focused theme. Still to come beyond its class.
class EPGThemeForm : public Primitives::KeyRoutingForm {
    KIT_CLASS(Channels, EPGThemeForm, Primitives::KeyRoutingForm)
};

}  // namespace Channels
