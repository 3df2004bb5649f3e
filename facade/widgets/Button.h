#pragma once

#include <cstdint>

#include "core/button/Button.h"

namespace RuziRiv {

// The standard dialog push button of the product (also the digit box of the
// PIN entry): a rounded bitmap per state, the caption 2 pixels below the top.
class Button : public ::Button::Button {
    KIT_CLASS(RuziRiv, Button, ::Button::Button)
public:
    Button();

    void Refresh() override;

    // The help bar's labels and icon bits while the button has the focus;
    // the screens read them, the button only keeps them.
    Kit::String HelpString = "Help";
    int32_t HelpMask = 0;
};

}  // namespace RuziRiv
