#pragma once

#include "kit/runtime/Object.h"
#include "kit/runtime/String.h"

#include <cstdint>

namespace Structures {

// One HDMI-CEC device: whether it is the current one and connected, its
// logical address, its name (as reported, or the default of its logical
// address), the input it is on and its physical address a.b.c.d.
class CECDeviceInfo : public Kit::XObject {
    KIT_CLASS(Structures, CECDeviceInfo, Kit::XObject)
public:
    bool Present = false;
    bool Connected = false;
    uint8_t LogicalAddress = 0;
    Kit::String Name;
    int32_t Source = 0;
    uint8_t PhysicalAddress[4] = {};
};

}  // namespace Structures
