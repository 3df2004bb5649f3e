/*
 * Edits one line of text with a cursor that the remote's keys move. Key handling changes the text
 * first and then calls OnSetCursorPos, which ends the accent mode, redraws and signals the arrows.
 * Refresh derives scrolling, cursor and highlight from the text and CursorPos, while a timer only
 * toggles what blinks between redraws.
 */
#include "nonmenu/keypad/KeyPadEditButton.h"

#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"

#include <algorithm>

namespace NonMenuSystem {

KeyPadEditButton::KeyPadEditButton()
{
    OnSetBounds(Bounds);
    for (Resources::FontStyle* font : {&Disabled_TextFont, &Default_TextFont, &Nonfocused_TextFont, &Focused_TextFont})
        *font = Fonts::MediumFont;
    // The field lies on the keypad's dark panel: its text and cursor are
    // drawn light so that what is typed can be read.
    for (Graphics::Color* color : {&Disabled_TextColor, &Default_TextColor, &Nonfocused_TextColor, &Focused_TextColor})
        *color = Colors::White;
    OnSetTextFont(Fonts::MediumFont);
    OnSetTextColor(Colors::White);
    OnSetTextAlignH(Views::AlignLeft);
    Caption->OnSetAlignH(Views::AlignLeft);
    CursorString = Kit::String();
    EditModeEnabled = true;
    EraseKey = Core::KEY_FUNC1;
    // A starting value only; the keypad replaces it with its caller's limit.
    MaxLength = 1000;
    OnSetTextString(Kit::String());
    // The field takes keys from the keypad only, never the focus.
    OnSetEnabled(false);

    Cursor->OnSetColor(Colors::White);
    Cursor->OnSetWidth(1);
    AccentHighlight->OnSetFont(Fonts::MediumFont);
    AccentHighlight->OnSetColor(Colors::Yellow);
    AccentHighlight->OnSetAlignH(Views::AlignLeft);
    AccentHighlight->OnSetAlignV(Views::AlignMiddle);
    AccentHighlight->OnSetVisible(false);
    Add(Cursor);
    Add(AccentHighlight);

    BlinkTimer->OnSetBegin(BlinkMs);
    BlinkTimer->OnSetPeriod(BlinkMs);
    BlinkTimer->OnTrigger = Kit::SlotOf(this, &KeyPadEditButton::CursorSlot);
    // Called last, when the caption, cursor and highlight are all set up.
    KeyPadEditButton::Refresh();
}

Kit::XObject* KeyPadEditButton::HandleKeyDown(Core::KeyEvent& key)
{
    if (!EditModeEnabled)
        return TextEdit::HandleKeyDown(key);
    const Kit::String text = OnGetTextString();
    const int32_t length = text.Length();
    const int32_t code = key.Code;
    if (code == EraseKey) {
        // Erasing takes the character before the cursor: in "abcd" with the cursor at 3, "c" goes
        // and the cursor moves to 2. At position 0 and in accent mode the key is consumed without
        // effect.
        if (length > 0 && CursorPos > 0 && !IsLatinMode) {
            const int32_t pos = CursorPos;
            OnSetTextString(text.Remove(pos - 1, 1));
            OnSetCursorPos(pos - 1);
        }
    } else if (code >= Core::KEY_0 && code <= Core::KEY_9) {
        if (length < MaxLength) {
            const int32_t pos = CursorPos;
            // Relies on the ten digit key codes being consecutive: KEY_0 + 5 gives '5'.
            const char16_t digit = static_cast<char16_t>(u'0' + (code - Core::KEY_0));
            OnSetTextString(text.Insert(pos, Kit::String::FromChar(digit)));
            OnSetCursorPos(pos + 1);
        }
    } else if (code == Core::KEY_PREVIOUS) {
        OnSetCursorPos(0);
    } else if (code == Core::KEY_NEXT) {
        OnSetCursorPos(length);
    } else if (code == Core::KEY_REWIND) {
        if (CursorPos > 0)
            OnSetCursorPos(CursorPos - 1);
    } else if (code == Core::KEY_FAST_FORWARD) {
        if (CursorPos < length)
            OnSetCursorPos(CursorPos + 1);
    } else {
        return TextEdit::HandleKeyDown(key);
    }
    // Raised for each key handled above, including cursor moves and digits refused at the limit,
    // so it does not prove that the text differs.
    Kit::Signal(TextChanged, this);
    return this;
}

void KeyPadEditButton::OnSetCursorPos(int32_t pos)
{
    // Signalled before the move, while CursorPos still marks the accented letter; the keypad
    // answers by switching the accent mode off, so the redraw below shows a plain cursor.
    if (IsLatinMode)
        Kit::Signal(OnExitLatinMode, this);
    CursorPos = std::clamp(pos, 0, OnGetTextString().Length());
    Refresh();
    // Comes after Refresh, which sets the hidden flags for the new position.
    Kit::Signal(OnRefreshArrows, this);
}

void KeyPadEditButton::OnSetIsLatinMode(bool on)
{
    IsLatinMode = on;
    // Starts in the visible phase, so the change of display shows at once instead of at the next
    // blink.
    BlinkShown_ = true;
    Refresh();
}

void KeyPadEditButton::Refresh()
{
    TextEdit::Refresh();
    const Kit::Point size = OnGetSize();
    const Kit::String text = OnGetTextString();
    // Clamped again because a new text can be shorter than CursorPos until the caller adjusts it.
    const int32_t cursor = std::clamp(CursorPos, 0, text.Length());
    const int32_t textWidth = Caption->GetPrefixWidth(text.Length());
    int32_t cursorX = Margin + Caption->GetPrefixWidth(cursor);
    // Scroll the text left until the cursor stands inside the right margin.
    const int32_t limit = size.X - Margin;
    // With a width of 194, a margin of 4 and 200 pixels of text before the cursor, the cursor
    // would stand at 204; the limit of 190 gives a scroll of 14. The text then starts at -10, so
    // the left side hides text.
    const int32_t scroll = cursorX > limit ? cursorX - limit : 0;
    cursorX -= scroll;
    const int32_t textLeft = Margin - scroll;
    Caption->OnSetBounds({textLeft, 0, textLeft + textWidth, size.Y});
    Cursor->OnSetBounds({cursorX, 0, cursorX + 1, size.Y});
    HiddenLeft_ = textLeft < 0;
    HiddenRight_ = textLeft + textWidth > size.X;

    const bool highlight = IsLatinMode && !text.IsEmpty() && cursor > 0;
    if (highlight) {
        const int32_t left = textLeft + Caption->GetPrefixWidth(cursor - 1);
        AccentHighlight->OnSetString(text.Middle(cursor - 1, 1));
        // The highlight covers the character before the cursor exactly and is at least one pixel
        // wide.
        AccentHighlight->OnSetBounds({left, 0, std::max(cursorX, left + 1), size.Y});
    }
    AccentHighlight->OnSetVisible(highlight && BlinkShown_);
    // In accent mode the highlight blinks and the cursor stays lit; otherwise the cursor blinks.
    Cursor->OnSetVisible(highlight || BlinkShown_);
}

void KeyPadEditButton::CursorSlot(Kit::XObject*)
{
    BlinkShown_ = !BlinkShown_;
    // Must stay the same condition as in Refresh, or the timer would toggle a different part than
    // the one the redraw chose.
    const bool highlight = IsLatinMode && !OnGetTextString().IsEmpty() && CursorPos > 0;
    if (highlight)
        AccentHighlight->OnSetVisible(BlinkShown_);
    else
        Cursor->OnSetVisible(BlinkShown_);
}

void KeyPadEditButton::SetBlinking(bool on)
{
    // Both starting and stopping leave the cursor shown, never caught in its dark phase.
    BlinkShown_ = true;
    BlinkTimer->OnSetEnabled(on);
    Refresh();
}

}  // namespace NonMenuSystem
