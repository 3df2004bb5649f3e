#pragma once

#include "kit/runtime/Kit.h"

namespace RuziRiv {

// The HDMI-CEC devices connected to the set and the KELSA link's controls.
// The settings object embeds one instance as its member HdmiCec; the device
// list and the controls are added with the screens that use them.
class HdmiCecData : public Kit::XObject {
    KIT_CLASS(RuziRiv, HdmiCecData, Kit::XObject)
};

}  // namespace RuziRiv
