#pragma once

#include "core/button/NumberSpinner.h"
#include "core/button/TextSpinner.h"
#include "facade/widgets/Button.h"

// The looks of the non-menu pop-ups' controls; they add no behaviour.
namespace NonMenuSystem {

// A value row of the one-key option pop-up: 180 x 27, no bitmap until it has
// the focus.
class OptionButton : public RuziRiv::Button {
    KIT_CLASS(NonMenuSystem, OptionButton, RuziRiv::Button)
public:
    OptionButton();
};

// The spinners of the date, time and duration dialogs: 70 x 30, wrapping.
class NumberSpinner : public ::Button::NumberSpinner {
    KIT_CLASS(NonMenuSystem, NumberSpinner, ::Button::NumberSpinner)
public:
    NumberSpinner();
};

class TextSpinner : public ::Button::TextSpinner {
    KIT_CLASS(NonMenuSystem, TextSpinner, ::Button::TextSpinner)
public:
    TextSpinner();
};

}  // namespace NonMenuSystem
