#pragma once

#include "kit/runtime/Kit.h"

namespace FactorySystem {

// The small message box of the factory subsystem that shows one line of text,
// such as the name of a front-panel button just pressed.
class SmallMessage : public Kit::XObject {
    KIT_CLASS(FactorySystem, SmallMessage, Kit::XObject)
};

}  // namespace FactorySystem
