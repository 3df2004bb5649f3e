/*
 * Draws the screen saver's logo as a single frame. The television's and the bars' lower edges are
 * measured from the frame's height, while horizontal positions are fixed, so another width would
 * not move them.
 */
#include "resources/bitmaps/ScreenSaverBitmaps.h"

#include "kit/graphics/Artwork.h"
#include "kit/graphics/Color.h"
#include "kit/graphics/Painter.h"
#include "resources/bitmaps/Style.h"

namespace Bitmaps {

namespace {

using namespace Graphics::Artwork;
using Graphics::MakeColor;

constexpr Graphics::Color kRim = MakeColor(0xE8, 0xE8, 0xF0);

// A television: a rounded rim with a lit screen and a small stand, beside
// three bars of growing height.
void DrawLogo(Resources::Bitmap& bitmap)
{
    Graphics::Painter painter(bitmap.Pixels());
    const Kit::Point size = bitmap.FrameSize();
    const Kit::Rect area {0, 0, size.X, size.Y};
    const float h = static_cast<float>(size.Y);
    // At a height of 59 the rim spans 2 to 47 and its opening 7 to 42. The screen then spans 9 to
    // 40, which leaves a gap of 2 all round.
    Fill(painter, area, kRim, Difference(RoundedRect(2, 2, 78, h - 12, 6), RoundedRect(7, 7, 73, h - 17, 3)));
    Fill(painter, area, Style::Accent, RoundedRect(9, 9, 71, h - 19, 2));
    Fill(painter, area, kRim, Segment({40, h - 12}, {40, h - 4}, 4));
    Fill(painter, area, kRim, Segment({26, h - 3}, {54, h - 3}, 3));
    for (int n = 0; n < 3; ++n) {
        // Left edges are 92, 118 and 144 and tops 39, 27 and 15, on a common base at 56; the last
        // bar ends at 162 of 168.
        const float left = 92.0f + 26.0f * static_cast<float>(n);
        const float top = h - 20.0f - 12.0f * static_cast<float>(n);
        Fill(painter, area, n == 2 ? Style::Accent : kRim, RoundedRect(left, top, left + 18, h - 3, 3));
    }
}

}  // namespace

Resources::Bitmap ScreenSaverLogo {"ScreenSaverLogo", 168, 59, 1, DrawLogo};

}  // namespace Bitmaps
