#pragma once

#include <cstdint>

#include "core/button/Button.h"
#include "kit/core/KeyCodes.h"

namespace Button {

// A digit field (channel numbers, key-pad entry): digit keys append, the
// erase key removes the last character, the dot key may add DotString once.
// The caption shows the text followed by CursorString while there is room.
// At most MaxLength digits (the dot not counted); a digit beyond starts the
// text again from that digit.
class TextEdit : public Button {
    KIT_CLASS(Button, TextEdit, Button)
public:
    // Key-down only and only while EditModeEnabled: erase, digits and dot
    // change the text and fire TextChanged; anything else goes to the base.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // The text to store for a new entry: the entry itself while it fits,
    // else its last character alone.
    virtual Kit::String HandleNumber(Kit::String text);

    Kit::String OnGetTextString() { return TextString_; }
    // Stores the text (cut to the room there is) and shows it.
    void OnSetTextString(Kit::String text);
    // Empties the text and the caption (no cursor).
    void ClearText();

    bool EnableEraseKey = true;
    bool EditModeEnabled = false;
    bool SupportDot = false;
    // 0: no erase key.
    uint16_t EraseKey = Core::KEY_LEFT;
    // A negative length counts as 0.
    int32_t MaxLength = 4;
    Kit::String CursorString = "_";
    Kit::String DotString = ".";
    Kit::Slot TextChanged {this};

private:
    bool HasDot(const Kit::String& text) { return text.Find(DotString) >= 0; }
    // The room for the text: MaxLength, one more with a dot.
    int32_t Room(const Kit::String& text);

    Kit::String TextString_;
};

}  // namespace Button
