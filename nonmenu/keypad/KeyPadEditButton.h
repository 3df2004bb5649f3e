#pragma once

#include "core/button/TextEdit.h"
#include "kit/runtime/Timer.h"
#include "kit/views/Line.h"
#include "kit/views/Text.h"

#include <cstdint>

namespace NonMenuSystem {

// The text field of the on-screen keyboard (194 x 26): the text in black,
// left-aligned 6 pixels in, with a cursor line between two characters. The
// number keys insert their digit at the cursor, the erase key removes the
// character before it, and four keys move it. A text wider than the field
// scrolls so that the cursor stays inside the right margin; the field then
// records which sides hide text, for the keypad's arrows.
//
// In accent mode the character before the cursor is highlighted and blinks
// instead of the cursor line; any cursor move first asks the keypad to leave
// accent mode (OnExitLatinMode).
class KeyPadEditButton : public ::Button::TextEdit {
    KIT_CLASS(NonMenuSystem, KeyPadEditButton, ::Button::TextEdit)
public:
    static constexpr int32_t Margin = 6;
    static constexpr int32_t BlinkMs = 600;
    static constexpr Kit::Rect Bounds {0, 0, 194, 26};

    KeyPadEditButton();

    // Key presses while EditModeEnabled: the erase key, digits and the four
    // cursor keys; other keys go to the base.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // Lays out the text, the cursor line and the accent highlight, scrolling
    // the text to keep the cursor in view.
    void Refresh() override;

    int32_t OnGetCursorPos() { return CursorPos; }
    // Leaves accent mode first (OnExitLatinMode) when it is on, then moves
    // the cursor (kept within the text), lays the field out again and
    // signals OnRefreshArrows.
    void OnSetCursorPos(int32_t pos);
    bool OnGetIsLatinMode() { return IsLatinMode; }
    // Shows or hides the accent highlight.
    void OnSetIsLatinMode(bool on);
    // The blink timer's handler: the cursor line, or in accent mode the
    // highlighted character, shows and hides in turn.
    void CursorSlot(Kit::XObject* sender);
    // Starts or stops the blinking (a running timer keeps the field alive,
    // so the keypad stops it when it closes).
    void SetBlinking(bool on);

    // Which sides hide text after the last layout.
    bool OnGetTextHiddenLeft() { return HiddenLeft_; }
    bool OnGetTextHiddenRight() { return HiddenRight_; }

    int32_t CursorPos = 0;
    bool IsLatinMode = false;
    Kit::Slot OnRefreshArrows {this};
    Kit::Slot OnExitLatinMode {this};
    Kit::Ref<Views::Line> Cursor {this, Kit::New<Views::Line>()};
    Kit::Ref<Core::Timer> BlinkTimer {this, Kit::New<Core::Timer>()};
    Kit::Ref<Views::Text> AccentHighlight {this, Kit::New<Views::Text>()};

private:
    bool HiddenLeft_ = false;
    bool HiddenRight_ = false;
    bool BlinkShown_ = true;
};

}  // namespace NonMenuSystem
