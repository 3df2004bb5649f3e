#pragma once

#include "facade/widgets/Button.h"

namespace NonMenuSystem {

// One key of the on-screen keyboard (27 x 27): its caption is its character,
// its Tag its index in the keyboard's current table.
class KeyPadButton : public RuziRiv::Button {
    KIT_CLASS(NonMenuSystem, KeyPadButton, RuziRiv::Button)
public:
    static constexpr int32_t Size = 27;

    KeyPadButton();
};

}  // namespace NonMenuSystem
