/*
 * Builds the grid of character keys for one keyboard mode and turns key activations into edits of
 * the keypad's text. OnSetKeyboardMode filters the mode's table through Offers, recreates the
 * buttons, posts a layout and picks the focus. SelectedIndex links the parts: DoActivate stores
 * the typed key's table place there, and later mode changes use it for the focus and the accent
 * set. Arrow keys move the focus in SelectWrap.
 */
#include "nonmenu/keypad/KeyboardForm.h"

#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "nonmenu/keypad/KeyPad.h"
#include "nonmenu/keypad/KeyboardTables.h"

#include <algorithm>

namespace NonMenuSystem {

KeyboardForm::KeyboardForm()
{
    OnSetBounds({0, 0, 195, 139});
    OnSetTimeOutValue(0);
}

bool KeyboardForm::IsLatinMode() const
{
    return (KeyboardMode & KeyboardModeLatin) != 0;
}

Kit::XObject* KeyboardForm::HandleKeyDown(Core::KeyEvent& key)
{
    if (SelectWrap(key.Code)) {
        Kit::Signal(FocusMove, this);
        return this;
    }
    return KeyRoutingForm::HandleKeyDown(key);
}

void KeyboardForm::Refresh()
{
    for (int32_t n = 0; n < Buttons.Count(); ++n) {
        const int32_t left = (n % KeysPerRow) * KeyPitch;
        const int32_t top = (n / KeysPerRow) * KeyPitch;
        Buttons.At(n)->OnSetBounds({left, top, left + KeyPadButton::Size, top + KeyPadButton::Size});
    }
}

void KeyboardForm::LoadKeyboard()
{
    OnSetKeyboardMode(KeyboardMode);
}

std::u16string_view KeyboardForm::TableOf(uint8_t mode)
{
    // The accent bit is tested first because a combined mode such as 0x11 equals none of the
    // single modes below.
    if (mode & KeyboardModeLatin)
        return KeyboardTables::LatinKeys(SelectedIndex, (mode & KeyboardModeUpper) != 0);
    if (mode == KeyboardModeNumber || mode == KeyboardModeSymbol)
        return KeyboardTables::Keys(mode);
    return KeyboardTables::Keys(mode == KeyboardModeLower ? KeyboardModeLower : KeyboardModeUpper);
}

bool KeyboardForm::Offers(char16_t key)
{
    auto* keypad = Kit::Cast<KeyPad>(OnGetParent());
    return keypad ? keypad->Keeps(key) : KeyPad::KeptAsText(key);
}

void KeyboardForm::OnSetKeyboardMode(uint8_t mode)
{
    KeyboardMode = mode;
    // The keys of the mode's table that the text's store keeps, each tagged
    // with its place in the table.
    const std::u16string_view table = TableOf(mode);
    RemoveAllButtons();
    // The limit of 35 counts the kept keys, so one that is left out leaves no gap in the grid.
    for (size_t n = 0; n < table.size() && Buttons.Count() < KeysPerRow * MaxRows; ++n) {
        if (!Offers(table[n]))
            continue;
        auto* button = Kit::New<KeyPadButton>();
        button->OnSetText(Kit::String::FromChar(table[n]));
        // This is the place in the table, not in the grid: with one key left out before it, the
        // button at index 3 has tag 4.
        button->OnSetTag(static_cast<int32_t>(n));
        button->OnActivate = Kit::SlotOf(this, &KeyboardForm::DoActivate);
        button->OnSetVisible(true);
        Buttons.Append(button);
        Add(button);
    }
    ButtonCount = Buttons.Count();
    Kit::PostSignal(Kit::SlotOf(this, &KeyboardForm::RefreshSlot), this);
    if (!HasTyped)
        SelectedIndex = 0;
    KeyPadButton* focus = ButtonAt(0);
    // Tags rise with the index, so the last match is the wanted key or the nearest one before it.
    // Accent tags count within the accent set and cannot be compared with SelectedIndex, so there
    // the first key keeps the focus.
    if (!IsLatinMode())
        for (int32_t n = 0; n < Buttons.Count(); ++n)
            if (Buttons.At(n)->OnGetTag() <= SelectedIndex)
                focus = Buttons.At(n);
    OnSetFocus(focus);
}

int32_t KeyboardForm::OfferedLatinCount()
{
    const bool letters = KeyboardMode == KeyboardModeUpper || KeyboardMode == KeyboardModeLower;
    // Place 26 in the letter tables is the space, which has no accent set.
    if (!letters || SelectedIndex < 0 || SelectedIndex >= KeyboardTables::LetterCount)
        return 0;
    const std::u16string_view keys = TableOf(static_cast<uint8_t>(KeyboardMode + KeyboardModeLatin));
    return static_cast<int32_t>(std::count_if(keys.begin(), keys.end(), [this](char16_t key) { return Offers(key); }));
}

bool KeyboardForm::SwitchLatinMode()
{
    if (IsLatinMode()) {
        OnSetKeyboardMode(static_cast<uint8_t>(KeyboardMode - KeyboardModeLatin));
        return true;
    }
    // A letter whose accented forms the text's store cannot keep has none
    // to offer: the base letter alone is no accent mode.
    if (OfferedLatinCount() <= 1)
        return false;
    OnSetKeyboardMode(static_cast<uint8_t>(KeyboardMode + KeyboardModeLatin));
    return true;
}

Kit::String KeyboardForm::GetItemLabel(int32_t index)
{
    KeyPadButton* button = ButtonAt(index);
    return button ? button->OnGetText() : Kit::String();
}

void KeyboardForm::DoActivate(Kit::XObject* sender)
{
    // Sent before any early return, so a key that types nothing still counts as activity.
    Kit::Signal(FocusMove, this);
    auto* button = Kit::Cast<KeyPadButton>(sender);
    auto* keypad = Kit::Cast<KeyPad>(OnGetParent());
    if (!button || !keypad)
        return;
    const Kit::String text = keypad->OnGetLabelString();
    // A full text takes no key, also in accent mode, where it would not grow.
    if (text.Length() >= keypad->OnGetMaxLabelLength())
        return;
    const int32_t cursor = keypad->OnGetCursorPos();
    if (!IsLatinMode()) {
        SelectedIndex = button->OnGetTag();
        // The text grows before the cursor moves: at the end of "ab", position 3 exists only once
        // the third character is in.
        keypad->OnSetLabelString(text.Insert(cursor, button->OnGetText()));
        keypad->OnSetCursorPos(cursor + 1);
        HasTyped = true;
        return;
    }
    if (cursor <= 0)
        return;
    // Swaps the character before the cursor: with "cafe" and the cursor at 4, the e at index 3
    // becomes é, and neither length nor cursor changes. SelectedIndex keeps the base letter.
    keypad->OnSetLabelString(text.Remove(cursor - 1, 1).Insert(cursor - 1, button->OnGetText()));
    // Setting the cursor where it is leaves accent mode.
    keypad->OnSetCursorPos(cursor);
    HasTyped = true;
}

bool KeyboardForm::SelectWrap(int32_t code)
{
    if (code != Core::KEY_UP && code != Core::KEY_DOWN && code != Core::KEY_LEFT && code != Core::KEY_RIGHT)
        return false;
    const int32_t count = Buttons.Count();
    if (count == 0)
        return true;
    const int32_t current = FocusedIndex();
    if (current < 0) {
        OnSetFocus(code == Core::KEY_DOWN || code == Core::KEY_RIGHT ? Buttons.First() : Buttons.Last());
        return true;
    }
    const int32_t column = current % KeysPerRow;
    const int32_t rowStart = current - column;
    const int32_t rowEnd = std::min(rowStart + KeysPerRow, count) - 1;
    // The last key of this column.
    const int32_t columnEnd = column + (count - 1 - column) / KeysPerRow * KeysPerRow;
    int32_t next = current;
    switch (code) {
    case Core::KEY_DOWN:
        next = current + KeysPerRow < count ? current + KeysPerRow : column;
        break;
    case Core::KEY_UP:
        next = current - KeysPerRow >= 0 ? current - KeysPerRow : columnEnd;
        break;
    case Core::KEY_RIGHT:
        next = current < rowEnd ? current + 1 : rowStart;
        break;
    default:
        next = current > rowStart ? current - 1 : rowEnd;
        break;
    }
    OnSetFocus(ButtonAt(next));
    return true;
}

void KeyboardForm::RemoveAllButtons()
{
    // The focus is dropped first so that it does not stay on a button taken out of the form.
    OnSetFocus(nullptr);
    for (int32_t n = 0; n < Buttons.Count(); ++n)
        Remove(Buttons.At(n));
    Buttons.Clear();
}

KeyPadButton* KeyboardForm::ButtonAt(int32_t index)
{
    return Buttons.At(index);
}

int32_t KeyboardForm::FocusedIndex()
{
    return Buttons.IndexOf(OnGetFocus());
}

void KeyboardForm::RefreshSlot(Kit::XObject*)
{
    Refresh();
}

}  // namespace NonMenuSystem
