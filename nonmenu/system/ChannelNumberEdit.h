#pragma once

#include "core/button/TextEdit.h"

namespace NonMenuSystem {

// The number field of the channel entry: up to three digits, or three
// digits, a dash and three digits; a fourth digit scrolls the oldest one
// out. After a tune the next digit other than 0 starts a new number
// (NeedClearNumber). OK confirms the number (TextChanged, then the
// activation slot).
class ChannelNumberEdit : public ::Button::TextEdit {
    KIT_CLASS(NonMenuSystem, ChannelNumberEdit, ::Button::TextEdit)
public:
    ChannelNumberEdit();

    // OK with an activation slot fires TextChanged and then the slot; a digit
    // while NeedClearNumber is set empties the text first (and clears the
    // flag unless the digit is 0); then the text field's own keys. A dash
    // the field refuses is consumed.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // The last three digits without leading zeros; with a dash, the part
    // after it the same way.
    Kit::String HandleNumber(Kit::String text) override;

    bool OnGetNeedClearNumber() { return NeedClearNumber; }
    void OnSetNeedClearNumber(bool value) { NeedClearNumber = value; }

    bool NeedClearNumber = false;
};

}  // namespace NonMenuSystem
