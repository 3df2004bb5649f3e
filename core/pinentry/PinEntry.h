#pragma once

#include <cstdint>

#include "core/primitives/KeyRoutingForm.h"
#include "core/primitives/SecretEntry.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"

namespace PinEntry {

// The digit-collecting part of every PIN dialog: digit keys fill a string of
// at most MaxNumDigits characters, DeleteKey removes the last one (or, on an
// empty entry, asks the owner to step back with OnPrevPin), and every digit
// or delete key asks the owner to restart its time-out. It shows nothing: a
// derived form displays the entry through refreshPin. The digits are never
// traced or printed; the owning dialog reads them with CurrentPin.
class PinEntry : public Primitives::KeyRoutingForm, public Primitives::SecretEntry {
    KIT_CLASS(PinEntry, PinEntry, Primitives::KeyRoutingForm)
public:
    // The digits typed here are always a PIN.
    bool TakesSecret() override { return true; }
    // Digits and DeleteKey are handled (then OnResetTimeout fires); every
    // other event goes on to the owner.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // Called after every change of the entered digits; shows them.
    virtual void refreshPin() {}

    Kit::String CurrentPin() { return Digits_; }
    int32_t DigitCount() { return Count_; }
    // Empties the entry and shows it; fires nothing.
    void Clear();
    // Removes the last digit; on an empty entry fires OnPrevPin instead.
    void DeleteCurrentDigit();
    // Appends the key's digit while there is room.
    void processDigitKeyEvent(Core::KeyEvent* event);

    uint16_t DeleteKey = Core::KEY_LEFT;
    int32_t MaxNumDigits = 0;
    Kit::Slot OnResetTimeout {this};
    Kit::Slot OnPrevPin {this};

private:
    Kit::String Digits_;
    int32_t Count_ = 0;
};

}  // namespace PinEntry
