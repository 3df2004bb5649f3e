#pragma once

#include <cstdint>

#include "facade/widgets/Button.h"
#include "kit/forms/Form.h"
#include "kit/views/Rectangle.h"

namespace RuziRiv {

// What the product's number and time entries share: a background rectangle
// under a row of digit boxes, the digits typed with the digit keys.
//
// Only key presses count. OK confirms (Confirm), DOWN clears the boxes, a
// digit key types one more digit while fewer than MaxDigits are typed
// (LastDigit, DigitCount, then RefreshButtons), BACK signals OnCancelChange;
// each of these then signals OnResetTimeout and is consumed. Every other key
// and event is left to the owner.
class DigitEntry : public Forms::Form {
    KIT_CLASS(RuziRiv, DigitEntry, Forms::Form)
public:
    // The entry and the background take the bounds; the boxes are laid out as
    // a row centred in them, each `Gap` pixels after the previous one's right
    // edge (a negative gap overlaps them), each centred vertically.
    void OnSetBounds(Kit::Rect bounds) override;
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;

    // Shows DigitCount digits (LastDigit the newest) and moves the focus on.
    virtual void RefreshButtons() {}

    RuziRiv::Button* Box(int32_t index) { return Boxes[index]; }
    int32_t BoxCount() { return Boxes.Count(); }

    int32_t DigitCount = 0;
    int32_t MaxDigits = 3;
    Kit::String LastDigit;
    Kit::Slot OnResetTimeout {this};
    Kit::Slot OnCancelChange {this};
    Kit::Ref<Views::Rectangle> Background {this, Kit::New<Views::Rectangle>()};

protected:
    explicit DigitEntry(int32_t gap = 0);
    // Adds a digit box at `bounds` showing `text`.
    RuziRiv::Button* AddBox(Kit::Rect bounds, const char* text);
    // What OK does.
    virtual void Confirm() {}

    Kit::RefList<RuziRiv::Button> Boxes {this};

private:
    int32_t Gap_;
};

}  // namespace RuziRiv
