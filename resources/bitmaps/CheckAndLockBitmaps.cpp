/*
 * Draws the check boxes and the padlock and defines the bitmaps that use them. Box returns a
 * generator that remembers whether to add the cross, while DrawLock serves as a generator itself.
 * Both take their measures from the frame size, and the row highlight comes ready from the shared
 * style.
 */
#include "resources/bitmaps/CheckAndLockBitmaps.h"

#include "kit/graphics/Artwork.h"
#include "kit/graphics/Color.h"
#include "kit/graphics/Painter.h"
#include "resources/bitmaps/Style.h"

namespace Bitmaps {

namespace {

using namespace Graphics::Artwork;
using Graphics::MakeColor;

constexpr Graphics::Color kCross = MakeColor(0xE0, 0x40, 0x40);
constexpr Graphics::Color kLock = MakeColor(0xE8, 0xC0, 0x40);

// An empty box, with a red cross when `crossed`.
Resources::Bitmap::Generator Box(bool crossed)
{
    return [crossed](Resources::Bitmap& bitmap) {
        // Panel returns a generator, which is called at once on this bitmap to lay down the box
        // before the cross.
        Panel(3, Style::BoxFill, Style::Light, 1)(bitmap);
        if (!crossed)
            return;
        Graphics::Painter painter(bitmap.Pixels());
        const Kit::Point size = bitmap.FrameSize();
        const float w = static_cast<float>(size.X);
        const float h = static_cast<float>(size.Y);
        const Kit::Rect area {0, 0, size.X, size.Y};
        // The strokes keep 5 px from the edges: in a 22 px box they run between 5 and 17.
        Fill(painter, area, kCross, Segment({5, 5}, {w - 5, h - 5}, 2.5f));
        Fill(painter, area, kCross, Segment({w - 5, 5}, {5, h - 5}, 2.5f));
    };
}

// A padlock: a shackle over a rounded body with a key hole.
void DrawLock(Resources::Bitmap& bitmap)
{
    Graphics::Painter painter(bitmap.Pixels());
    const Kit::Point size = bitmap.FrameSize();
    const float w = static_cast<float>(size.X);
    const float h = static_cast<float>(size.Y);
    const Kit::Rect area {0, 0, size.X, size.Y};
    const float middle = w / 2;
    Fill(painter, area, kLock, Difference(Circle(middle, h * 0.38f, w * 0.32f), Circle(middle, h * 0.38f, w * 0.2f)));
    // Painted after the shackle's ring, the body starts at 0.42 of the height and covers the
    // ring's lower part, so only the arch stands out above it.
    Fill(painter, area, kLock, Difference(RoundedRect(2, h * 0.42f, w - 2, h - 1, 3), Circle(middle, h * 0.68f, 2.0f)));
}

}  // namespace

Resources::Bitmap CheckBox_x {"CheckBox_x", 22, 22, 1, Box(true)};
Resources::Bitmap CheckBox_s {"CheckBox_s", 22, 22, 1, Box(false)};
Resources::Bitmap LockImage {"LockImage", 20, 24, 1, DrawLock};
Resources::Bitmap WiFiScanButtonFocus {"WiFiScanButtonFocus", 440, 30, 1, Style::FocusedRow.Panel()};

}  // namespace Bitmaps
