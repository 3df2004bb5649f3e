/*
 * Draws the backlight curve's round markers and its two grid backgrounds. Marker and Chart paint
 * nothing when called; each returns a generator that keeps its parameters by copy and paints once
 * it is handed a bitmap. The definitions at the end choose the sizes, colours and grid steps.
 */
#include "resources/bitmaps/BacklightBitmaps.h"

#include "kit/graphics/Artwork.h"
#include "kit/graphics/Color.h"
#include "kit/graphics/Painter.h"
#include "resources/bitmaps/Style.h"

namespace Bitmaps {

namespace {

using namespace Graphics::Artwork;
using Graphics::MakeColor;

constexpr Graphics::Color kMarker = MakeColor(0xE8, 0xE8, 0xE8);
constexpr Graphics::Color kMarkerRim = MakeColor(0x17, 0x56, 0x8C);
constexpr Graphics::Color kChart = MakeColor(0x14, 0x18, 0x24, 0xE0);
constexpr Graphics::Color kGrid = MakeColor(0x30, 0x38, 0x50);

// A light disc in a coloured ring.
Resources::Bitmap::Generator Marker(Graphics::Color rim)
{
    return [rim](Resources::Bitmap& bitmap) {
        Graphics::Painter painter(bitmap.Pixels());
        const Kit::Point size = bitmap.FrameSize();
        const float centre = static_cast<float>(size.X) / 2;
        const Kit::Rect area {0, 0, size.X, size.Y};
        // The full disc goes first, and the light one, 2 px smaller in radius, covers its middle:
        // a 10 px frame has radii 5 and 3. The frame must be square, as the centre comes from its
        // width alone.
        Fill(painter, area, rim, Circle(centre, centre, centre));
        Fill(painter, area, kMarker, Circle(centre, centre, centre - 2));
    };
}

// A dark panel with a line every `rowStep` pixels down and every
// `columnStep` pixels across, `inset` pixels in from the left edge.
Resources::Bitmap::Generator Chart(int inset, int columnStep, int rowStep)
{
    return [=](Resources::Bitmap& bitmap) {
        Panel(4, kChart, Style::DialogEdge, 1)(bitmap);
        Graphics::Painter painter(bitmap.Pixels());
        const Kit::Point size = bitmap.FrameSize();
        // Both steps must be above 0, or these loops never end. With a height of 136 and a step of
        // 13, the rows fall at 16, 29 and so on to 120.
        for (int y = 3 + rowStep; y < size.Y - 3; y += rowStep)
            painter.DrawLine({3, y}, {size.X - 4, y}, kGrid);
        for (int x = inset + columnStep; x < size.X - 3; x += columnStep)
            painter.DrawLine({x, 3}, {x, size.Y - 4}, kGrid);
    };
}

}  // namespace

Resources::Bitmap Point {"Point", 10, 10, 1, Marker(kMarkerRim)};
Resources::Bitmap FocusedPoint {"FocusedPoint", 14, 14, 1, Marker(Style::Accent)};
Resources::Bitmap BacklightAdjustResultBg {"BacklightAdjustResultBg", 264, 136, 1, Chart(2, 26, 13)};
Resources::Bitmap BacklightAdjustingBg {"BacklightAdjustingBg", 276, 136, 1, Chart(8, 26, 13)};

}  // namespace Bitmaps
