/*
 * Turns key presses into a short text: each accepted key builds a candidate from the stored text,
 * HandleNumber decides what is kept of it, and OnSetTextString stores and shows the result before
 * TextChanged fires.
 */
#include "core/button/TextEdit.h"

#include <algorithm>

#include "kit/core/Event.h"

namespace Button {

int32_t TextEdit::Room(const Kit::String& text)
{
    return std::max(MaxLength, 0) + (HasDot(text) ? 1 : 0);
}

void TextEdit::OnSetTextString(Kit::String text)
{
    const int32_t maxLength = std::max(MaxLength, 0);
    TextString_ = text;
    if (text.Length() < maxLength) {
        OnSetText(text + CursorString);
    } else if (text.Length() > maxLength) {
        TextString_ = text.Left(Room(text));
        OnSetText(TextString_);
    } else {
        // At exactly MaxLength characters a dot still leaves room for one more digit: with a
        // length of 4, "12.3" keeps the cursor and "1234" loses it.
        OnSetText(HasDot(text) ? text + CursorString : text);
    }
}

void TextEdit::ClearText()
{
    TextString_ = Kit::String();
    OnSetText(Kit::String());
}

Kit::String TextEdit::HandleNumber(Kit::String text)
{
    // With MaxLength 4, typing 5 after "1234" exceeds the room of 4 and leaves "5", while "12.34"
    // fits its room of 5.
    return text.Length() <= Room(text) ? text : text.Right(1);
}

Kit::XObject* TextEdit::HandleKeyDown(Core::KeyEvent& key)
{
    if (!EditModeEnabled)
        return Button::HandleKeyDown(key);
    Kit::String text;
    if (EraseKey != 0 && key.Code == EraseKey) {
        if (!EnableEraseKey)
            return Button::HandleKeyDown(key);
        text = TextString_.Left(std::max(TextString_.Length() - 1, 0));
    } else if (key.Code >= Core::KEY_0 && key.Code <= Core::KEY_9) {
        text = TextString_ + Kit::String::FromChar(static_cast<char16_t>(u'0' + (key.Code - Core::KEY_0)));
    } else if (key.Code == Core::KEY_DOT && SupportDot && TextString_.Length() > 0 &&
               TextString_.Length() < MaxLength && !HasDot(TextString_)) {
        text = TextString_ + DotString;
    } else {
        return Button::HandleKeyDown(key);
    }
    OnSetTextString(HandleNumber(text));
    Kit::Signal(TextChanged, this);
    return this;
}

}  // namespace Button
