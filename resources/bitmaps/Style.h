#pragma once

#include "kit/graphics/Artwork.h"
#include "kit/graphics/Color.h"

// One look for the artwork we draw: the colours every bitmap family shares
// and the rounded panels of the dialog frames, buttons and focus rings. The
// bitmap files take their colours and panels from here, so that every dialog,
// button and focus ring on screen has the same corners, edges and fills.
namespace Bitmaps::Style {

using Graphics::MakeColor;

// The accent of focus rings and edges, the light of text-like marks.
inline constexpr Graphics::Color Accent = MakeColor(0x28, 0xBC, 0xF9);
inline constexpr Graphics::Color Light = MakeColor(0xC8, 0xC8, 0xC8);
// The fill of a focused button or row.
inline constexpr Graphics::Color FocusFill = MakeColor(0x18, 0x50, 0x80, 0xF0);
// The fill of a plain row of a list.
inline constexpr Graphics::Color RowFill = MakeColor(0x20, 0x24, 0x34, 0x80);
// A dialog's body, its edge, and the divider under its title.
inline constexpr Graphics::Color DialogFill = MakeColor(0x10, 0x12, 0x1C, 0xE8);
inline constexpr Graphics::Color DialogEdge = MakeColor(0x50, 0x58, 0x70);
inline constexpr Graphics::Color Divider = MakeColor(0x60, 0x68, 0x80);
// Boxes that hold a value (PIN digits, check boxes).
inline constexpr Graphics::Color BoxFill = MakeColor(0x10, 0x10, 0x14, 0xE0);
// An unfocused button.
inline constexpr Graphics::Color ButtonFill = MakeColor(0x28, 0x30, 0x48, 0xE0);
inline constexpr Graphics::Color ButtonEdge = MakeColor(0x58, 0x60, 0x78);

// A rounded panel: corner radius, fill, edge colour and width.
struct Look {
    int Radius;
    Graphics::Color Fill;
    Graphics::Color Edge;
    int EdgeWidth;

    Resources::Bitmap::Generator Panel() const { return Graphics::Artwork::Panel(Radius, Fill, Edge, EdgeWidth); }
};

// Dialog frames (nine-part).
inline constexpr Look Dialog {12, DialogFill, DialogEdge, 2};
// Buttons, unfocused and focused.
inline constexpr Look Button {6, ButtonFill, ButtonEdge, 1};
inline constexpr Look FocusedButton {6, FocusFill, Accent, 2};
// Rows of lists, plain and focused.
inline constexpr Look Row {5, RowFill, 0, 0};
inline constexpr Look FocusedRow {5, FocusFill, Accent, 1};

}  // namespace Bitmaps::Style
