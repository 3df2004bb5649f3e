/*
 * Builds a grid of colour buttons and lets the viewer pick one as the screen saver colour. Gaining
 * the focus reads the stored position and focuses its button; the arrow keys work out a new
 * position from CurrentButton and go through FocusButton, which updates CurrentButton and the
 * focus together. Activating a button ends in SelectSlot, which stores CurrentButton with the
 * button's colour, so the two must agree by then: move the focus through FocusButton rather than
 * directly.
 */
#include "nonmenu/system/ColorPad.h"

#include "core/agent/MessageAgent.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "nonmenu/system/ScreenSaverColor.h"

#include <array>

namespace NonMenuSystem {

namespace {

using Graphics::MakeColor;

// The palette, row by row.
constexpr std::array<std::array<Graphics::Color, ColorPad::Columns>, ColorPad::Rows> Palette {{
    {MakeColor(0xEB, 0xEB, 0xEB), MakeColor(0xD9, 0xD9, 0xD9), MakeColor(0xAA, 0xAA, 0xAA), MakeColor(0x80, 0x80, 0x80),
     MakeColor(0x55, 0x55, 0x55), MakeColor(0x2B, 0x2B, 0x2B), MakeColor(0x11, 0x11, 0x11)},
    {MakeColor(0xD4, 0x19, 0x00), MakeColor(0xFE, 0x9F, 0x12), MakeColor(0xF9, 0xFF, 0x15), MakeColor(0x92, 0xE3, 0x34),
     MakeColor(0x5D, 0xCF, 0xBD), MakeColor(0x45, 0x79, 0xF7), MakeColor(0x92, 0x58, 0xE8)},
    {MakeColor(0xA7, 0x16, 0x05), MakeColor(0xCC, 0x83, 0x16), MakeColor(0xC9, 0xC8, 0x18), MakeColor(0x73, 0xB1, 0x2A),
     MakeColor(0x3E, 0x9B, 0x8C), MakeColor(0x39, 0x61, 0xBE), MakeColor(0x74, 0x47, 0xB8)},
    {MakeColor(0x79, 0x12, 0x0A), MakeColor(0x99, 0x66, 0x1B), MakeColor(0x98, 0x92, 0x18), MakeColor(0x53, 0x7E, 0x21),
     MakeColor(0x1F, 0x67, 0x5C), MakeColor(0x2C, 0x49, 0x85), MakeColor(0x57, 0x35, 0x89)},
    {MakeColor(0x4C, 0x0F, 0x0F), MakeColor(0x66, 0x49, 0x1F), MakeColor(0x66, 0x5B, 0x19), MakeColor(0x34, 0x4C, 0x17),
     MakeColor(0x00, 0x33, 0x2B), MakeColor(0x20, 0x31, 0x4C), MakeColor(0x39, 0x24, 0x59)},
}};

// The grid: 32 x 32 buttons, 40 pixels apart, from (20, 20).
constexpr int32_t GridOrigin = 20;
// Leaves 8 pixels between buttons; the last one spans 260 to 292 across and 180 to 212 down,
// inside the 380 x 300 pad.
constexpr int32_t GridPitch = 40;
constexpr int32_t ButtonSize = 32;

// An index outside the grid falls back to 0, not to the nearest edge: with 7 columns, 6 stays 6,
// but 7 and -1 become 0.
int32_t InRange(int32_t value, int32_t count)
{
    return value >= 0 && value < count ? value : 0;
}

}  // namespace

ColorPad::ColorPad()
{
    OnSetBounds({0, 0, 380, 300});
    OnSetHasCaption(false);
    OnSetFrameWidth(0);
    IsShortcut = true;
    for (int32_t row = 0; row < Rows; ++row) {
        for (int32_t column = 0; column < Columns; ++column) {
            auto* button = Kit::New<RuziRiv::ColorButton>();
            const int32_t left = GridOrigin + GridPitch * column;
            const int32_t top = GridOrigin + GridPitch * row;
            button->OnSetBounds({left, top, left + ButtonSize, top + ButtonSize});
            button->OnSetColor(Palette[row][column]);
            button->OnActivate = Kit::SlotOf(this, &ColorPad::SelectSlot);
            // Appended row by row, the order ButtonAt counts on: row 2, column 3 is index 2 * 7 +
            // 3 = 17.
            Buttons.Append(button);
            Add(button);
        }
    }
    OnSetFocus(Buttons.First());
}

RuziRiv::ColorButton* ColorPad::ButtonAt(int32_t row, int32_t column)
{
    if (row < 0 || row >= Rows || column < 0 || column >= Columns)
        return nullptr;
    return Buttons.At(row * Columns + column);
}

void ColorPad::FocusButton(int32_t row, int32_t column)
{
    CurrentButton = {row, column};
    OnSetFocus(ButtonAt(row, column));
}

void ColorPad::HandleFocus(bool focused)
{
    ZornWidgetClass::HandleFocus(focused);
    if (!focused)
        return;
    const std::optional<ScreenSaverColor> stored = ScreenSaverColor::Read();
    if (!stored) {
        OnSetFocus(Buttons.First());
        return;
    }
    Kit::Trace("get ScreenSaver Color", stored->Row, stored->Column);
    FocusButton(InRange(stored->Row, Rows), InRange(stored->Column, Columns));
}

Kit::XObject* ColorPad::HandleKeyDown(Core::KeyEvent& key)
{
    int32_t row = CurrentButton.X;
    int32_t column = CurrentButton.Y;
    switch (key.Code) {
    case Core::KEY_UP:
        // In the top row nothing moves, yet the key is still consumed and restarts the time-out.
        if (row > 0)
            FocusButton(row - 1, column);
        break;
    case Core::KEY_DOWN:
        FocusButton(row < Rows - 1 ? row + 1 : row, column);
        break;
    case Core::KEY_LEFT:
        if (column > 0) {
            --column;
        } else {
            // From row 2, column 0 the focus goes to row 1, column 6; from row 0, column 0 it goes
            // to row 4, column 6.
            column = Columns - 1;
            row = row > 0 ? row - 1 : Rows - 1;
        }
        FocusButton(row, column);
        break;
    case Core::KEY_RIGHT:
        if (column < Columns - 1) {
            ++column;
        } else {
            column = 0;
            row = row < Rows - 1 ? row + 1 : 0;
        }
        FocusButton(row, column);
        break;
    default:
        return ZornWidgetClass::HandleKeyDown(key);
    }
    ResetTimeout();
    return this;
}

void ColorPad::SelectSlot(Kit::XObject* sender)
{
    Kit::NoCollection holding;
    auto* button = Kit::Cast<RuziRiv::ColorButton>(sender);
    // The position comes from CurrentButton and the colour from the sender; a sender that is no
    // ColorButton leaves the colour out, but the position is still stored.
    const Kit::String text = ScreenSaverColor::Format(
        CurrentButton.X, CurrentButton.Y, button ? std::optional<uint32_t>(button->OnGetColor()) : std::nullopt);
    Kit::Trace("Save ScreenSaver Color " + text.ToUtf8());
    ScreenSaverColor::Write(text);
    // Sent after the write, so a receiver that reads the colour again on this message finds the
    // new one.
    MainApp::MessageAgent.Get()->Dispatch(Kit::New<Structures::Message>(Constants::MSG_OPTION_CHANGE), nullptr);
    EnterPrevState();
}

}  // namespace NonMenuSystem
