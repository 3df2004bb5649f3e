#pragma once

#include "kit/runtime/Kit.h"

namespace RuziRiv {

// The 3D setup state of the set. The settings object embeds one instance as
// its member Setup3D; its state is added with the 3D screens.
class Setup3D : public Kit::XObject {
    KIT_CLASS(RuziRiv, Setup3D, Kit::XObject)
};

}  // namespace RuziRiv
