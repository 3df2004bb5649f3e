#include "resources/bitmaps/PlayerBitmaps.h"

#include "kit/graphics/Artwork.h"
#include "kit/graphics/Color.h"
#include "kit/graphics/Painter.h"

#include <algorithm>

namespace Bitmaps {

namespace {

using namespace Graphics::Artwork;
using Graphics::MakeColor;

constexpr Graphics::Color kInk = MakeColor(0xF0, 0xF0, 0xF0);
constexpr Graphics::Color kAccent = MakeColor(0x28, 0xBC, 0xF9);
constexpr Graphics::Color kRed = MakeColor(0xE0, 0x28, 0x28);
constexpr Graphics::Color kGrey = MakeColor(0x70, 0x70, 0x78);
constexpr Graphics::Color kPanel = MakeColor(0x14, 0x18, 0x24, 0xE8);

// Two triangles pointing the same way, as on a player's wind keys.
Shape Wind(bool forward)
{
    const float tip = forward ? 46.f : 14.f;
    const float middle = 30.f;
    const float back = forward ? 14.f : 46.f;
    return Union(Polygon({{back, 18}, {middle, 30}, {back, 42}}), Polygon({{middle, 18}, {tip, 30}, {middle, 42}}));
}

// A loop of two arrows round a rectangle; with `one`, a bar in the middle.
Shape Loop(bool one)
{
    Shape ring = Difference(RoundedRect(2, 3, 20, 17, 4), RoundedRect(5, 6, 17, 14, 2));
    if (one)
        ring = Union(ring, RoundedRect(10, 7, 12, 13, 0));
    return ring;
}

// The background: a vertical gradient from dark blue to near black, with a
// clear window where the browse screens show the picture.
constexpr Kit::Rect VideoWindow {465, 86, 865, 311};

void Gradient(Resources::Bitmap& bitmap)
{
    Graphics::Painter painter(bitmap.Pixels());
    const Kit::Rect area = FrameArea(bitmap);
    for (int y = area.Top; y < area.Bottom; ++y) {
        const int t = area.Bottom > 1 ? 255 * y / (area.Bottom - 1) : 0;
        auto mix = [t](int a, int b) { return static_cast<uint8_t>(a + (b - a) * t / 255); };
        const Graphics::Color color = MakeColor(mix(0x10, 0x04), mix(0x1C, 0x06), mix(0x30, 0x0C));
        // A row through the window is stored on either side of it.
        const Kit::Rect row {area.Left, y, area.Right, y + 1};
        if (y < VideoWindow.Top || y >= VideoWindow.Bottom) {
            painter.CopyRect(row, color);
            continue;
        }
        painter.CopyRect({row.Left, y, std::max(row.Left, VideoWindow.Left), y + 1}, color);
        painter.CopyRect({std::min(row.Right, VideoWindow.Right), y, row.Right, y + 1}, color);
    }
}

// "REC" on a red dot, then a rule.
Shape TitleMark()
{
    return Union(Circle(25, 25, 14), RoundedRect(48, 23, 190, 27, 2));
}

}  // namespace

Resources::Bitmap MediaStop {"MediaStop", 60, 60, 1, FilledShape(RoundedRect(18, 18, 42, 42, 3), kInk)};
Resources::Bitmap MediaPause {"MediaPause", 60, 60, 1,
                              FilledShape(Union(RoundedRect(18, 16, 26, 44, 2), RoundedRect(34, 16, 42, 44, 2)), kInk)};
Resources::Bitmap MediaPlay {"MediaPlay", 60, 60, 1, FilledShape(Polygon({{20, 14}, {46, 30}, {20, 46}}), kInk)};
Resources::Bitmap MediaForward {"MediaForward", 60, 60, 1, FilledShape(Wind(true), kInk)};
Resources::Bitmap MediaBackward {"MediaBackward", 60, 60, 1, FilledShape(Wind(false), kInk)};

Resources::Bitmap MediaRepeatAll {"MediaRepeatAll", 22, 20, 1, FilledShape(Loop(false), kAccent)};
Resources::Bitmap MediaRepeatOne {"MediaRepeatOne", 22, 20, 1, FilledShape(Loop(true), kAccent)};
Resources::Bitmap MediaRepeatOff {"MediaRepeatOff", 22, 20, 1, FilledShape(Loop(false), kGrey)};

Resources::Bitmap MediaPopUpFrame {"MediaPopUpFrame", 60, 60, 1, Panel(10, kPanel, kAccent, 1)};
Resources::Bitmap MovieBackground {"MovieBackground", 960, 540, 1, Gradient};

Resources::Bitmap VideoBorderFrame {"VideoBorderFrame", 30, 30, 1, RingFrame(6, 2, kGrey)};

Resources::Bitmap RecordTitle {"RecordTitle", 200, 50, 1, FilledShape(TitleMark(), kRed)};

}  // namespace Bitmaps
