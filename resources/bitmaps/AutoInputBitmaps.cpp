// The remote control of the auto-input page: a dark rounded body with a row
// of four mode keys, the input key to their lower right and a grid of small
// round keys; the lit pictures fill one mode key with the accent colour.

#include "resources/bitmaps/AutoInputBitmaps.h"

#include "kit/graphics/Artwork.h"
#include "kit/graphics/Color.h"
#include "kit/graphics/Painter.h"
#include "resources/bitmaps/Style.h"

namespace Bitmaps {

namespace {

using namespace Graphics::Artwork;
using Graphics::MakeColor;

constexpr Graphics::Color kBody = MakeColor(0x1C, 0x1E, 0x24);
constexpr Graphics::Color kBodyEdge = MakeColor(0x60, 0x64, 0x70);
constexpr Graphics::Color kKey = MakeColor(0x3A, 0x3E, 0x4A);
constexpr Graphics::Color kKeyEdge = MakeColor(0x70, 0x74, 0x80);
constexpr Graphics::Color kGlow = MakeColor(0x28, 0xBC, 0xF9, 0x90);

// The mode keys' left edges; each is 34 x 18 at y 14.
constexpr float kModeKeyLeft[] = {14, 56, 98, 140};

// The remote control with mode key `lit` (0 to 3) lit, or none (-1).
Resources::Bitmap::Generator Remote(int lit)
{
    return [lit](Resources::Bitmap& bitmap) {
        Graphics::Painter painter(bitmap.Pixels());
        const Kit::Point size = bitmap.FrameSize();
        const Kit::Rect all {0, 0, size.X, size.Y};
        const float w = static_cast<float>(size.X);
        const float h = static_cast<float>(size.Y);
        Fill(painter, all, kBodyEdge, RoundedRect(0, 0, w, h + 20, 20));
        Fill(painter, all, kBody, RoundedRect(2, 2, w - 2, h + 20, 18));
        for (int n = 0; n < 4; ++n) {
            const float left = kModeKeyLeft[n];
            Fill(painter, all, kKeyEdge, RoundedRect(left, 14, left + 34, 32, 5));
            Fill(painter, all, n == lit ? Style::Accent : kKey, RoundedRect(left + 1, 15, left + 33, 31, 4));
        }
        // The input key, where the lit-key overlay falls.
        Fill(painter, all, kKeyEdge, RoundedRect(137, 52, 166, 68, 5));
        Fill(painter, all, kKey, RoundedRect(138, 53, 165, 67, 4));
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                Fill(painter, all, kKey, Circle(40.0f + 32 * column, 60.0f + 24 * row, 8));
    };
}

// A soft rounded glow with a brighter rim.
void Glow(Resources::Bitmap& bitmap)
{
    Graphics::Painter painter(bitmap.Pixels());
    const Kit::Point size = bitmap.FrameSize();
    const float w = static_cast<float>(size.X);
    const float h = static_cast<float>(size.Y);
    const Kit::Rect all {0, 0, size.X, size.Y};
    Fill(painter, all, kGlow, RoundedRect(0, 0, w, h, 8));
    Fill(painter, all, Style::Accent,
         Difference(RoundedRect(3, 3, w - 3, h - 3, 6), RoundedRect(5, 5, w - 5, h - 5, 5)));
}

}  // namespace

Resources::Bitmap AutoInputBase {"AutoInputBase", 188, 130, 1, Remote(-1)};
Resources::Bitmap AutoInputTV {"AutoInputTV", 188, 130, 1, Remote(0)};
Resources::Bitmap AutoInputCable {"AutoInputCable", 188, 130, 1, Remote(1)};
Resources::Bitmap AutoInputBD {"AutoInputBD", 188, 130, 1, Remote(2)};
Resources::Bitmap AutoInputAUX {"AutoInputAUX", 188, 130, 1, Remote(3)};
Resources::Bitmap RCU_Light {"RCU_Light", 37, 24, 1, Glow};

}  // namespace Bitmaps
