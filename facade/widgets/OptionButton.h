#pragma once

#include "facade/widgets/Button.h"

#include <cstdint>

namespace Network {

// A field button whose value is chosen from an option of the option database
// (or in a separate state): it only carries the option id. Its owner opens
// the button's NextState on OnActivate, hands it OptionType, and writes the
// option's text onto the button when the value changes. 150 x 27.
class OptionButton : public RuziRiv::Button {
    KIT_CLASS(Network, OptionButton, RuziRiv::Button)
public:
    OptionButton();

    int32_t OnGetOptionType() { return OptionType; }
    void OnSetOptionType(int32_t value) { OptionType = value; }

    // The option id; 0 for none.
    int32_t OptionType = 0;
};

}  // namespace Network
