#pragma once

#include "core/primitives/SecretEntry.h"
#include "kit/views/Image.h"
#include "nonmenu/keypad/KeyPadEditButton.h"
#include "nonmenu/keypad/KeyPadModeButton.h"
#include "nonmenu/keypad/KeyboardForm.h"
#include "nonmenu/keypad/KeyboardTables.h"
#include "nonmenu/system/BorderWidgetClass.h"

#include <cstdint>

namespace NonMenuSystem {

// The on-screen keyboard: a text field, four mode indicators and a grid of
// character keys. A caller opens it through ChangeState with a
// RuziRiv::UserRefInt {Value: the longest text, Text: the initial text, Flag:
// no accented letters, Withheld: characters its store cannot keep} and hears
// the result as MSG_LABEL_CHANGE, sent to every receiver: with a
// Structures::RefString holding the text after done (the blue key), without
// data after back.
//
// The keyboard offers only characters the text's store keeps: every text it
// types is kept as 8-bit text (the settings file, the middleware's texts), so
// no key offers a character beyond 8 bits (the accented forms of g, s and o
// that are not Latin-1), and no key offers a character the caller withholds
// (the settings file's values cannot hold ">").
//
// Keys: the number keys insert digits and the red key erases at the cursor;
// green switches between upper case, lower case, digits and symbols; yellow
// turns the accent mode on or off after a letter with accented forms was
// typed; previous, next, rewind and fast forward move the cursor; the arrows
// and OK work the key grid.
class KeyPad : public BorderWidgetClass, public Primitives::SecretEntry {
    KIT_CLASS(NonMenuSystem, KeyPad, BorderWidgetClass)
public:
    static constexpr int32_t DefaultMaxLength = 100;
    static constexpr int32_t KeyPadTimeOut = 60000;
    static constexpr int32_t ModeCount = 4;
    // The help bar's icons without and with the accent key.
    static constexpr int32_t HelpMask = 0xB203;
    static constexpr int32_t HelpMaskWithAccents = 0xF203;

    KeyPad();

    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // The widget's Initialize, then the caller's length, text and accent
    // choice; the cursor at the end, the help bar, and upper case with the
    // focus on "A".
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Places the children.
    void Refresh() override;
    // Closes, stops the cursor's blinking and leaves the message agent.
    void Close() override;

    // MSG_LABEL_CHANGE to every receiver, with the text or without data.
    void NotifyLabelChanged(bool withText);
    // The next normal mode: 1, 2, 4, 8, then 1 again.
    void SwitchKeyboardMode();
    // The text field's OnExitLatinMode: the keyboard leaves accent mode.
    void ExitLatinMode(Kit::XObject* sender = nullptr);
    // Sends the help bar its labels, with the accent item or without.
    void UpdateHelp(bool withAccents);
    // The text field's OnRefreshArrows: an arrow shows on each side that
    // hides text.
    void RefreshArrows(Kit::XObject* sender = nullptr);

    int32_t OnGetMaxLabelLength() { return MaxLabelLength; }
    // Also the text field's MaxLength (a negative length counts as 0).
    void OnSetMaxLabelLength(int32_t length);
    Kit::String OnGetLabelString() { return EditButton->OnGetTextString(); }
    // The text field takes the text, cut to MaxLabelLength.
    void OnSetLabelString(Kit::String text);
    int32_t OnGetCursorPos() { return EditButton->OnGetCursorPos(); }
    void OnSetCursorPos(int32_t pos) { EditButton->OnSetCursorPos(pos); }
    uint8_t OnGetKeyboardMode() { return KeyboardMode; }
    bool OnGetIsLatinMode() { return IsLatinMode; }
    // Also switches the text field's accent display.
    void OnSetIsLatinMode(bool on);
    bool OnGetLatinAllowed() { return LatinAllowed; }
    // True when the keyboard offers the character: one kept as 8-bit text
    // that the caller does not withhold.
    bool Keeps(char16_t key) { return KeptAsText(key) && Withheld.Find(key) < 0; }
    static bool KeptAsText(char16_t key) { return key <= 0xFF; }
    // The opener asked for a secret (RuziRiv::UserRefInt's Secret): a
    // network key or a password.
    bool TakesSecret() override { return Secret; }

    int32_t MaxLabelLength = DefaultMaxLength;
    uint8_t KeyboardMode = KeyboardModeUpper;
    bool IsLatinMode = false;
    bool LatinAllowed = true;
    bool Secret = false;
    // The characters the caller's store cannot keep, which no key offers.
    Kit::String Withheld;

    Kit::RefList<KeyPadModeButton> ModeButtons {this};
    Kit::Ref<KeyPadEditButton> EditButton {this, Kit::New<KeyPadEditButton>()};
    Kit::Ref<KeyboardForm> Keyboard {this, Kit::New<KeyboardForm>()};
    Kit::Ref<Views::Image> LeftArrow {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> RightArrow {this, Kit::New<Views::Image>()};

private:
    // The lit icon on the indicator of KeyboardMode, plain ones elsewhere.
    void ShowMode();
};

}  // namespace NonMenuSystem
