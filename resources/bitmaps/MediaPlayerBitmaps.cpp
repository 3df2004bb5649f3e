/*
 * Draws the photo screens' background and title, the folder icons, the thumbnail placeholders and
 * the grid's focus ring and arrows. Shape functions describe a folder, a landscape and a
 * crossed-out landscape; generators then fill them in one colour, alone or on a plate. The
 * background is the exception: it is painted row by row, with a colour worked out for each row.
 * The three placeholders share one bitmap size and one box for their mark, so replacing one with
 * another doesn't shift the picture.
 */
#include "resources/bitmaps/MediaPlayerBitmaps.h"

#include "kit/graphics/Artwork.h"
#include "kit/graphics/Color.h"
#include "kit/graphics/Painter.h"

namespace Bitmaps {

namespace {

using namespace Graphics::Artwork;
using Graphics::MakeColor;

constexpr Graphics::Color kInk = MakeColor(0xF0, 0xF0, 0xF0);
constexpr Graphics::Color kAccent = MakeColor(0x28, 0xBC, 0xF9);
constexpr Graphics::Color kFolder = MakeColor(0xF2, 0xC1, 0x4E);
constexpr Graphics::Color kPlate = MakeColor(0x2A, 0x33, 0x48);
constexpr Graphics::Color kGrey = MakeColor(0x8A, 0x8E, 0x98);
constexpr Graphics::Color kRed = MakeColor(0xE0, 0x40, 0x40);

// A folder with its tab, filling a box of w x h from (x, y).
Shape Folder(float x, float y, float w, float h)
{
    const float tab = h * 0.22f;
    // The tab extends down to twice its height so that the body overlaps its rounded lower
    // corners. Folder(1, 1, 24, 18) gives a tab from y = 1 to 8.92 and a body from 4.96 to 19.
    return Union(RoundedRect(x, y, x + w * 0.45f, y + tab * 2, tab * 0.6f),
                 RoundedRect(x, y + tab, x + w, y + h, h * 0.12f));
}

// A framed landscape: a sun over two hills.
Shape Landscape(float x, float y, float w, float h)
{
    Shape frame = Difference(RoundedRect(x, y, x + w, y + h, 3), RoundedRect(x + 3, y + 3, x + w - 3, y + h - 3, 1));
    // Both hills stand on the frame's inner edge, and their bases overlap between 0.42 and 0.62 of
    // the width, so no gap opens between them. In Landscape(18, 12, 44, 36) the base is at y = 45
    // and the peaks are at (34.72, 28.2) and (48.8, 31.8).
    Shape hills = Union(Polygon({{x + 3, y + h - 3}, {x + w * 0.38f, y + h * 0.45f}, {x + w * 0.62f, y + h - 3}}),
                        Polygon({{x + w * 0.42f, y + h - 3}, {x + w * 0.7f, y + h * 0.55f}, {x + w - 3, y + h - 3}}));
    return Union(Union(frame, hills), Circle(x + w * 0.75f, y + h * 0.3f, h * 0.11f));
}

// The photo screens' background: a vertical gradient from dark blue-grey to
// near black, opaque over the whole screen, stored a row at a time.
void Gradient(Resources::Bitmap& bitmap)
{
    Graphics::Painter painter(bitmap.Pixels());
    const Kit::Rect area = FrameArea(bitmap);
    for (int y = area.Top; y < area.Bottom; ++y) {
        // Dividing by the height less one makes the last row reach exactly 255; the test avoids a
        // division by zero in a bitmap one row high. At 540 rows, row 270 gives t = 127.
        const int t = area.Bottom > 1 ? 255 * y / (area.Bottom - 1) : 0;
        // The channels get darker, so b - a is negative and the division rounds towards zero: at t
        // = 127 the red is 24 - 8 = 16. The result stays between a and b, so it fits the byte.
        auto mix = [t](int a, int b) { return static_cast<uint8_t>(a + (b - a) * t / 255); };
        painter.CopyRect({area.Left, y, area.Right, y + 1},
                         MakeColor(mix(0x18, 0x06), mix(0x22, 0x08), mix(0x36, 0x10)));
    }
}

// A placeholder: a dark plate with a mark in the middle.
Resources::Bitmap::Generator Placeholder(Shape mark, Graphics::Color color)
{
    return [mark, color](Resources::Bitmap& bitmap) {
        Graphics::Painter painter(bitmap.Pixels());
        const Kit::Rect area = FrameArea(bitmap);
        Fill(painter, area, kPlate, RoundedRect(0, 0, float(area.Right), float(area.Bottom), 4));
        Fill(painter, area, color, mark);
    };
}

// A landscape crossed out.
Shape Broken()
{
    // The whole sign is filled in one colour, so a plain stroke would merge with the landscape. A
    // broader stroke is cut out first and the thin one is laid inside it, which leaves a clear
    // margin on both sides; both are centred on (40, 30), the middle of the 80 x 60 plate.
    return Union(Difference(Landscape(18, 12, 44, 36), Segment({16, 52}, {64, 8}, 6)), Segment({20, 48}, {60, 12}, 2));
}

}  // namespace

Resources::Bitmap MediaPlayerPhotoBackground {"MediaPlayerPhotoBackground", 960, 540, 1, Gradient};
Resources::Bitmap MediaPlayerPhotoTitle {
    "MediaPlayerPhotoTitle", 200, 50, 1,
    FilledShape(Union(Landscape(8, 8, 46, 36), RoundedRect(64, 23, 190, 27, 2)), kAccent)};

Resources::Bitmap MediaPlayerListFolderWhite {"MediaPlayerListFolderWhite", 26, 20, 1,
                                              FilledShape(Folder(1, 1, 24, 18), kInk)};
Resources::Bitmap MediaPlayerListFolderBlue {"MediaPlayerListFolderBlue", 20, 18, 1,
                                             FilledShape(Folder(1, 2, 18, 14), kAccent)};

Resources::Bitmap MediaPlayerThumbnailFolder {"MediaPlayerThumbnailFolder", 80, 60, 1,
                                              Placeholder(Folder(18, 12, 44, 36), kFolder)};
Resources::Bitmap MediaPlayerThumbnailPhoto {"MediaPlayerThumbnailPhoto", 80, 60, 1,
                                             Placeholder(Landscape(18, 12, 44, 36), kGrey)};
Resources::Bitmap MediaPlayerThumbnailBroken {"MediaPlayerThumbnailBroken", 80, 60, 1, Placeholder(Broken(), kRed)};

Resources::Bitmap MediaPlayerThumbnailCellFocus {"MediaPlayerThumbnailCellFocus", 30, 30, 1, RingFrame(6, 3, kAccent)};
Resources::Bitmap MediaPlayerArrowLeft {"MediaPlayerArrowLeft", 18, 14, 1, Arrow(Direction::Left, kAccent)};
Resources::Bitmap MediaPlayerArrowRight {"MediaPlayerArrowRight", 18, 14, 1, Arrow(Direction::Right, kAccent)};

}  // namespace Bitmaps
