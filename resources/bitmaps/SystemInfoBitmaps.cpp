/*
 * Draws the logo from measures that are mostly fractions of its height, so the letter and the bars
 * keep their proportions. The size comes from the two constants and not from the bitmap, so the
 * definition at the end must use the same ones.
 */
#include "resources/bitmaps/SystemInfoBitmaps.h"

#include "kit/graphics/Artwork.h"
#include "kit/graphics/Color.h"
#include "kit/graphics/Painter.h"
#include "resources/bitmaps/Style.h"

namespace Bitmaps {

namespace {

using namespace Graphics::Artwork;
using Graphics::MakeColor;

constexpr int LogoWidth = 90;
constexpr int LogoHeight = 36;
constexpr Graphics::Color kInk = MakeColor(0xF4, 0xF4, 0xF4);

// A rounded plate with a bold "Z" on its left and three bars of falling
// length beside it.
void DrawZornLogo(Resources::Bitmap& bitmap)
{
    Graphics::Painter painter(bitmap.Pixels());
    const auto w = static_cast<float>(LogoWidth);
    const auto h = static_cast<float>(LogoHeight);
    const Kit::Rect area {0, 0, LogoWidth, LogoHeight};
    Fill(painter, area, Style::Accent, RoundedRect(0, 0, w, h, h * 0.3f));
    // Drawn over the accent plate and 1.5 smaller on each side, so that a thin accent edge
    // remains.
    Fill(painter, area, Style::FocusFill, RoundedRect(1.5f, 1.5f, w - 1.5f, h - 1.5f, h * 0.27f));
    const float left = h * 0.35f;
    const float top = h * 0.22f;
    const float size = h - 2 * top;
    const float stroke = size * 0.22f;
    // Ten corners, clockwise from the top left. The diagonal is 1.3 strokes wide measured
    // horizontally, about 5.8 against a stroke of 4.4.
    Fill(painter, area, kInk,
         Polygon({{left, top},
                  {left + size, top},
                  {left + size, top + stroke},
                  {left + stroke * 1.3f, top + size - stroke},
                  {left + size, top + size - stroke},
                  {left + size, top + size},
                  {left, top + size},
                  {left, top + size - stroke},
                  {left + size - stroke * 1.3f, top + stroke},
                  {left, top + stroke}}));
    const float barsLeft = left + size + h * 0.3f;
    const float barsRight = w - h * 0.35f;
    for (int n = 0; n < 3; ++n) {
        // Halving the free height lines the first and last bars up with the letter's top and
        // bottom strokes: 7.9, 15.8 and 23.6. Right ends step back by a quarter of the span: 77.4,
        // 68.9 and 60.5.
        const float y = top + n * (size - stroke) / 2;
        const float right = barsRight - n * (barsRight - barsLeft) * 0.25f;
        Fill(painter, area, kInk, RoundedRect(barsLeft, y, right, y + stroke, stroke / 2));
    }
}

}  // namespace

Resources::Bitmap ZornLogo {"ZornLogo", LogoWidth, LogoHeight, 1, DrawZornLogo};

}  // namespace Bitmaps
