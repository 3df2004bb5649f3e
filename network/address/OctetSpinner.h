#pragma once

#include "core/button/NumberSpinner.h"

#include <cstdint>

namespace Network {

// One octet of an address being typed (0 to 255): digits typed less than 3
// seconds apart build the number, a number above 255 is clamped and the next
// digit starts a new one; up and down do not step. Losing the focus while
// empty signals OnValueBack, so that the owner restores the octet, and the
// next digit typed after a return starts a new number.
class OctetSpinner : public ::Button::NumberSpinner {
    KIT_CLASS(Network, OctetSpinner, ::Button::NumberSpinner)
public:
    static constexpr int32_t OctetMaximum = 255;

    OctetSpinner();

    void HandleFocus(bool focused) override;
    // The caption 3 pixels below the top of the box.
    void Refresh() override;
    void processDigit(int32_t digit) override;

protected:
    // Down: the box empties and the next digit starts a new number.
    void Empty();

public:
    bool StartNewNumber = false;
    Kit::Slot OnValueBack {this};
};

// The octet box of the address entry dialog: down empties it (a change that
// restarts the dialog's time-out), OK activates it.
class ZornNumberSpinner : public OctetSpinner {
    KIT_CLASS(Network, ZornNumberSpinner, OctetSpinner)
public:
    ZornNumberSpinner();

    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
};

// The octet box of an address row: OK saves (restoring an empty box
// first), back signals OnValueBack, down empties the box.
class NumberSpinner : public OctetSpinner {
    KIT_CLASS(Network, NumberSpinner, OctetSpinner)
public:
    NumberSpinner();

    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;

    Kit::Slot OnValueSaved {this};
};

}  // namespace Network
