#pragma once

#include "factory/system/SmallMessage.h"

namespace FactorySystem {

// The large message box in the middle of the screen: the reports of the
// wireless, network and calibration tests.
class LargeMessage : public SmallMessage {
    KIT_CLASS(FactorySystem, LargeMessage, SmallMessage)
public:
    LargeMessage();
};

}  // namespace FactorySystem
