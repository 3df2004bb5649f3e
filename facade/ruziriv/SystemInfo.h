#pragma once

#include "kit/runtime/Kit.h"

namespace RuziRiv {

// The system-information data the information screens show. The settings
// object embeds one instance as its member SystemInfo; its records are added
// with those screens.
class SystemInfo : public Kit::XObject {
    KIT_CLASS(RuziRiv, SystemInfo, Kit::XObject)
};

}  // namespace RuziRiv
