#pragma once

#include "core/button/ButtonClass.h"
#include "facade/widgets/Navigator.h"
#include "nonmenu/system/ZornWidgetClass.h"

#include <cstdint>
#include <initializer_list>

// What the date and the time editor share: their frame, the one pair of
// arrows that follows the focused spinner, and the left and right keys that
// step from spinner to spinner with wrap-around.
namespace NonMenuSystem::EditorSupport {

// 340 x 160 less the frame (frame width 0), layer 256, no caption, and a
// time-out that closes only the editor.
void SetUpEditor(ZornWidgetClass& editor);
// The shared navigator at `bounds`, its arrows over a 70 x 30 spinner.
void SetUpNavigator(ZornWidgetClass& editor, RuziRiv::Navigator& navigator, Kit::Rect bounds);
// Gives a spinner its place, the shared arrows (up and down) and adds it.
void AddSpinner(ZornWidgetClass& editor, ::Button::ButtonClass& spinner, Kit::Rect bounds,
                RuziRiv::Navigator& navigator);
// The editor's own keys (pressed): left and right move the focus to the
// previous or next of the spinners, wrapping at the ends; back closes the
// editor. Each restarts the time-out. Answers whether the key was one of
// them.
bool HandleKey(ZornWidgetClass& editor, std::initializer_list<::Button::ButtonClass*> spinners,
               const Core::KeyEvent& key);

}  // namespace NonMenuSystem::EditorSupport
