// The help bar's key icons: our own artwork, each a small dark key cap with
// the key's sign drawn on it (arrows, a ring for OK, the colour balls, the
// record dot, the return hook, the exit cross).

#include "resources/bitmaps/Bitmaps.h"

#include "kit/graphics/Artwork.h"
#include "kit/graphics/Color.h"
#include "kit/graphics/Painter.h"

#include <functional>
#include <utility>
#include <vector>

namespace Bitmaps {

namespace {

using namespace Graphics::Artwork;
using Graphics::MakeColor;

// All the icons share this size. Many signs below use plain pixel coordinates laid out for a 28 px
// square with its middle at 14, so changing the size would move the centred shapes but not those.
constexpr int kSize = 28;
constexpr float kMid = kSize / 2.0f;
constexpr Graphics::Color kCap = MakeColor(0x38, 0x3C, 0x48);
constexpr Graphics::Color kCapEdge = MakeColor(0x90, 0x94, 0xA0);
constexpr Graphics::Color kSign = MakeColor(0xF0, 0xF0, 0xF0);
constexpr Graphics::Color kRed = MakeColor(0xE0, 0x28, 0x28);
constexpr Graphics::Color kGreen = MakeColor(0x30, 0xC0, 0x40);
constexpr Graphics::Color kYellow = MakeColor(0xF0, 0xD0, 0x20);
constexpr Graphics::Color kBlue = MakeColor(0x30, 0x70, 0xE0);

using Signs = std::vector<Shape>;

// A triangle pointing in `direction` with its centre at (x, y).
Shape Pointer(Direction direction, float x, float y, float half = 4.5f)
{
    // The base lies 0.7 of `half` behind (x, y) and the tip 0.8 ahead of it, while the base is
    // twice `half` wide. With the default 4.5, an upward pointer is 9 px wide and 6.75 px high.
    switch (direction) {
    case Direction::Up:
        return Polygon({{x - half, y + half * 0.7f}, {x + half, y + half * 0.7f}, {x, y - half * 0.8f}});
    case Direction::Down:
        return Polygon({{x - half, y - half * 0.7f}, {x + half, y - half * 0.7f}, {x, y + half * 0.8f}});
    case Direction::Left:
        return Polygon({{x + half * 0.7f, y - half}, {x + half * 0.7f, y + half}, {x - half * 0.8f, y}});
    case Direction::Right:
        return Polygon({{x - half * 0.7f, y - half}, {x - half * 0.7f, y + half}, {x + half * 0.8f, y}});
    }
    // Reached only by a value outside the four directions; a circle of radius 0 gives the function
    // something to return.
    return Circle(x, y, 0);
}

// A key cap with white signs on it.
Resources::Bitmap::Generator Key(Signs signs, Graphics::Color color = kSign)
{
    // The generator outlives this call, so it owns the signs. The colour applies to the signs
    // alone; the cap keeps its own two colours.
    return [signs = std::move(signs), color](Resources::Bitmap& bitmap) {
        Graphics::Painter painter(bitmap.Pixels());
        const Kit::Point size = bitmap.FrameSize();
        const Kit::Rect area {0, 0, size.X, size.Y};
        // The lighter plate goes first and the cap is painted 1.5 px further in, which leaves a
        // light rim around the key.
        Fill(painter, area, kCapEdge, RoundedRect(1, 1, size.X - 1, size.Y - 1, 6));
        Fill(painter, area, kCap, RoundedRect(2.5f, 2.5f, size.X - 2.5f, size.Y - 2.5f, 5));
        for (const Shape& sign : signs)
            Fill(painter, area, color, sign);
    };
}

// A coloured ball with a light spot.
Resources::Bitmap::Generator Ball(Graphics::Color color)
{
    return [color](Resources::Bitmap& bitmap) {
        Graphics::Painter painter(bitmap.Pixels());
        const Kit::Point size = bitmap.FrameSize();
        const Kit::Rect area {0, 0, size.X, size.Y};
        // The ball has a radius of 10 px, leaving 4 px free around it, and is drawn without a key
        // cap.
        Fill(painter, area, color, Circle(kMid, kMid, kMid - 4));
        // Half-clear white, set 3 px up and left of the centre, reads as a reflection.
        Fill(painter, area, MakeColor(0xFF, 0xFF, 0xFF, 0x70), Circle(kMid - 3, kMid - 3, 3));
    };
}

Signs Arrows(std::vector<Direction> directions, float offset)
{
    Signs signs;
    for (Direction d : directions) {
        // Each pointer moves outwards along its own axis only. With an offset of 6 the up arrow is
        // centred on (14, 8) and its tip reaches y 4.4, still inside the cap. An offset of 0
        // centres a single arrow.
        const float dx = d == Direction::Left ? -offset : d == Direction::Right ? offset : 0;
        const float dy = d == Direction::Up ? -offset : d == Direction::Down ? offset : 0;
        signs.push_back(Pointer(d, kMid + dx, kMid + dy));
    }
    return signs;
}

Signs DigitDots()
{
    // The dots stand 5.5 px apart at 8.5, 14 and 19.5, so the middle one falls on the key's
    // centre.
    Signs signs;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            signs.push_back(Circle(8.5f + 5.5f * column, 8.5f + 5.5f * row, 1.6f));
    return signs;
}

}  // namespace

Resources::Bitmap HelpBarCursor {"HelpBarCursor", kSize, kSize, 1,
                                 Key(Arrows({Direction::Up, Direction::Down, Direction::Left, Direction::Right}, 6))};
Resources::Bitmap HelpBarNum {"HelpBarNum", kSize, kSize, 1, Key(DigitDots())};
Resources::Bitmap HelpBarLeftRight {"HelpBarLeftRight", kSize, kSize, 1,
                                    Key(Arrows({Direction::Left, Direction::Right}, 5))};
Resources::Bitmap HelpBarLeft {"HelpBarLeft", kSize, kSize, 1, Key(Arrows({Direction::Left}, 0))};
Resources::Bitmap HelpBarRight {"HelpBarRight", kSize, kSize, 1, Key(Arrows({Direction::Right}, 0))};
Resources::Bitmap HelpBarUpDown {"HelpBarUpDown", kSize, kSize, 1, Key(Arrows({Direction::Up, Direction::Down}, 5))};
Resources::Bitmap HelpBarUp {"HelpBarUp", kSize, kSize, 1, Key(Arrows({Direction::Up}, 0))};
Resources::Bitmap HelpBarDown {"HelpBarDown", kSize, kSize, 1, Key(Arrows({Direction::Down}, 0))};
// The lambda is called on the spot to add a centre dot to the four arrows. The offset of 6.5 puts
// the base of the up arrow at about y 10.7, clear of the dot, which starts at 12.
Resources::Bitmap HelpBarUpDownLeftRight {
    "HelpBarUpDownLeftRight", kSize, kSize, 1, Key([] {
        Signs signs = Arrows({Direction::Up, Direction::Down, Direction::Left, Direction::Right}, 6.5f);
        signs.push_back(Circle(kMid, kMid, 2));
        return signs;
    }())};
// The ring is 2.5 px wide and leaves a gap of the same width around the centre dot.
Resources::Bitmap HelpBarOk {
    "HelpBarOk", kSize, kSize, 1,
    Key({Difference(Circle(kMid, kMid, 7.5f), Circle(kMid, kMid, 5)), Circle(kMid, kMid, 2.5f)})};
// Three bars of equal length, 5 px apart around the middle line at 14.
Resources::Bitmap HelpBarQuick {
    "HelpBarQuick", kSize, kSize, 1,
    Key({Segment({8, 9}, {20, 9}, 2.2f), Segment({8, 14}, {20, 14}, 2.2f), Segment({8, 19}, {20, 19}, 2.2f)})};
// Two smaller pointers are stacked each way, mirrored about the middle: 7.5 pairs with 20.5 and 11
// with 17. They stand 3.5 px apart but are 5.25 px high, so each pair overlaps into one double
// arrow.
Resources::Bitmap HelpBarPageUpDown {
    "HelpBarPageUpDown", kSize, kSize, 1,
    Key({Pointer(Direction::Up, kMid, 7.5f, 3.5f), Pointer(Direction::Up, kMid, 11, 3.5f),
         Pointer(Direction::Down, kMid, 17, 3.5f), Pointer(Direction::Down, kMid, 20.5f, 3.5f)})};
Resources::Bitmap HelpBarRedBall {"HelpBarRedBall", kSize, kSize, 1, Ball(kRed)};
Resources::Bitmap HelpBarGreenBall {"HelpBarGreenBall", kSize, kSize, 1, Ball(kGreen)};
Resources::Bitmap HelpBarYellowBall {"HelpBarYellowBall", kSize, kSize, 1, Ball(kYellow)};
Resources::Bitmap HelpBarBlueBall {"HelpBarBlueBall", kSize, kSize, 1, Ball(kBlue)};
// The same layout as HelpBarPageUpDown, turned on its side.
Resources::Bitmap HelpBarPageLeftRight {
    "HelpBarPageLeftRight", kSize, kSize, 1,
    Key({Pointer(Direction::Left, 7.5f, kMid, 3.5f), Pointer(Direction::Left, 11, kMid, 3.5f),
         Pointer(Direction::Right, 17, kMid, 3.5f), Pointer(Direction::Right, 20.5f, kMid, 3.5f)})};
// The only key here that passes a colour of its own, which makes the dot red on the usual cap.
Resources::Bitmap HelpBarRecord {"HelpBarRecord", kSize, kSize, 1, Key({Circle(kMid, kMid, 6)}, kRed)};
// Cutting away the box up to (15, 14) removes the ring's upper left quarter and leaves a hook of
// three quarters. The left pointer is painted over its lower left part.
Resources::Bitmap HelpBarReturn {
    "HelpBarReturn", kSize, kSize, 1,
    Key({Difference(Difference(Circle(15, 14, 6.5f), Circle(15, 14, 4.3f)), RoundedRect(0, 0, 15, 14, 0)),
         Pointer(Direction::Left, 10, 18.4f, 4)})};
// The strokes run from 9 to 19 on both axes, so they cross at the key's centre.
Resources::Bitmap HelpBarExit {"HelpBarExit", kSize, kSize, 1,
                               Key({Segment({9, 9}, {19, 19}, 2.6f), Segment({19, 9}, {9, 19}, 2.6f)})};
// A small screen on a stand.
Resources::Bitmap HelpBarTV {"HelpBarTV", kSize, kSize, 1,
                             Key({Difference(RoundedRect(6, 7, 22, 18, 1.5f), RoundedRect(8, 9, 20, 16, 0.5f)),
                                  Segment({11, 21}, {17, 21}, 2)})};
Resources::Bitmap HelpBarPageUp {"HelpBarPageUp", kSize, kSize, 1,
                                 Key({Pointer(Direction::Up, kMid, 11, 4), Pointer(Direction::Up, kMid, 16, 4)})};
// These centres mirror those of HelpBarPageUp about the middle at 14: 12 pairs with 16 and 17 with
// 11. The two keys therefore look like one sign turned over.
Resources::Bitmap HelpBarPageDown {"HelpBarPageDown", kSize, kSize, 1,
                                   Key({Pointer(Direction::Down, kMid, 12, 4), Pointer(Direction::Down, kMid, 17, 4)})};

}  // namespace Bitmaps
