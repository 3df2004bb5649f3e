#pragma once

#include "core/primitives/KeyRoutingForm.h"
#include "nonmenu/keypad/KeyPadButton.h"

#include <cstdint>
#include <string_view>

namespace NonMenuSystem {

// The grid of character keys of the on-screen keyboard: the keys of one
// character set, 7 to a row 28 pixels apart. The arrows move the focus with
// wrap-around inside a row or column; OK types the focused key into the
// keypad that is the form's Parent. In accent mode the keys are the accented
// forms of the letter typed last (SelectedIndex). Only the keys the keypad
// offers are shown (KeyPad::Keeps: the characters the text's store keeps);
// each key's tag is its place in its set's table.
class KeyboardForm : public Primitives::KeyRoutingForm {
    KIT_CLASS(NonMenuSystem, KeyboardForm, Primitives::KeyRoutingForm)
public:
    static constexpr int32_t KeysPerRow = 7;
    static constexpr int32_t KeyPitch = 28;
    static constexpr int32_t MaxRows = 5;

    KeyboardForm();

    // The arrow keys (pressed) go to SelectWrap; everything else is left to
    // the keypad.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // Places the keys in creation order, 7 to a row.
    void Refresh() override;

    // Shows the keys of the present KeyboardMode again.
    void LoadKeyboard();
    uint8_t OnGetKeyboardMode() { return KeyboardMode; }
    // Replaces the keys by those of `mode` that are offered and focuses the
    // base letter (accent mode) or the key of SelectedIndex (the first when
    // nothing was typed since the last change; the one before it when that
    // key is not offered).
    void OnSetKeyboardMode(uint8_t mode);
    // Leaves accent mode, or enters it when the last letter typed in upper or
    // lower case has accented forms that are offered; answers whether the
    // mode changed.
    bool SwitchLatinMode();
    bool IsLatinMode() const;
    // The character of the key at `index` among those shown; empty outside
    // them.
    Kit::String GetItemLabel(int32_t index);
    // A key's activation: types it into the keypad (see KeyPad::TypeKey).
    void DoActivate(Kit::XObject* sender);
    // Moves the focus for an arrow key with wrap-around; answers whether the
    // key was one of the four arrows.
    bool SelectWrap(int32_t code);
    void RemoveAllButtons();
    // The key at `index`, or null.
    KeyPadButton* ButtonAt(int32_t index);
    // The index of the focused key, or -1.
    int32_t FocusedIndex();

    uint8_t KeyboardMode = 1;
    int32_t ButtonCount = 0;
    int32_t SelectedIndex = 0;
    bool HasTyped = false;
    // Signalled whenever a key press was handled; the keypad restarts its
    // time-out with it.
    Kit::Slot FocusMove {this};
    Kit::RefList<KeyPadButton> Buttons {this};

private:
    void RefreshSlot(Kit::XObject* sender);
    // The table of keys of `mode` (the accent set of SelectedIndex in accent
    // mode), before the keys not offered are left out.
    std::u16string_view TableOf(uint8_t mode);
    bool Offers(char16_t key);
    // The keys the accent set of SelectedIndex offers, the base letter
    // included; 0 outside upper and lower case or for no letter.
    int32_t OfferedLatinCount();
};

}  // namespace NonMenuSystem
