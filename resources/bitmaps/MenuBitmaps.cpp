// The main menu wheel's artwork: rounded tiles with a sign for each item, the
// band behind the wheel and the key caps of the help line.

#include "resources/bitmaps/MenuBitmaps.h"

#include "kit/graphics/Artwork.h"
#include "kit/graphics/Color.h"
#include "kit/graphics/Painter.h"

#include <cmath>
#include <utility>
#include <vector>

namespace Bitmaps {

namespace {

using namespace Graphics::Artwork;
using Graphics::MakeColor;

// The sign functions below use literal coordinates within this 84 x 60 tile, whose centre is (42,
// 30). Changing the size moves the centre and the tile's outline but not those literals, so the
// signs would have to be redrawn as well.
constexpr int kIconWidth = 84;
constexpr int kIconHeight = 60;
constexpr int kIconFrames = 8;
constexpr float kCx = kIconWidth / 2.0f;
constexpr float kCy = kIconHeight / 2.0f;

constexpr Graphics::Color kTileLit = MakeColor(0x1C, 0x5E, 0x9A);
constexpr Graphics::Color kTileEdgeLit = MakeColor(0x6C, 0xC8, 0xFA);
constexpr Graphics::Color kSignLit = MakeColor(0xFF, 0xFF, 0xFF);
constexpr Graphics::Color kTileDim = MakeColor(0x30, 0x33, 0x3A);
constexpr Graphics::Color kTileEdgeDim = MakeColor(0x60, 0x64, 0x6C);
constexpr Graphics::Color kSignDim = MakeColor(0xA8, 0xAC, 0xB4);
constexpr Graphics::Color kRecordRed = MakeColor(0xE0, 0x28, 0x28);

using Signs = std::vector<Shape>;

// A shape scaled by `scale` around the icon's centre and moved down by `dy`
// (the top of the frame in the strip).
Shape AtScale(Shape shape, float scale, float dy)
{
    // The centre is the fixed point of the scaling, so a smaller tile stays in the middle of its
    // frame. At scale 0.8 the tile's left edge moves from x = 6 to 42 - 36 * 0.8 = 13.2.
    return Graphics::Artwork::Scaled(std::move(shape), {kCx, kCy}, {kCx, kCy + dy}, 1.0f, scale);
}

// Eight frames of a tile with its signs: lit tiles grow from 80 % to full
// size; dim tiles keep one size.
Resources::Bitmap::Generator Tile(Signs signs, bool lit, Graphics::Color signColor = 0)
{
    // The generator takes ownership of the shapes, since it runs after this call has returned.
    return [signs = std::move(signs), lit, signColor](Resources::Bitmap& bitmap) {
        Graphics::Painter painter(bitmap.Pixels());
        // Zero means that no colour was given, so the sign follows the lit or dim state; a colour
        // value of zero therefore can't be requested. A given colour would replace the dim grey
        // too.
        const Graphics::Color sign = signColor ? signColor : (lit ? kSignLit : kSignDim);
        for (int frame = 0; frame < kIconFrames; ++frame) {
            const Kit::Rect area = bitmap.FrameRect(frame);
            const float dy = static_cast<float>(area.Top);
            // Dividing by the frame count less one makes the last frame reach full size: frame 0
            // has 0.8, frame 3 about 0.886 and frame 7 has 1.0. This needs at least two frames.
            // Dim tiles repeat the same picture, so a frame number is valid for either state.
            const float scale = lit ? 0.8f + 0.2f * static_cast<float>(frame) / (kIconFrames - 1) : 0.86f;
            // The edge is a larger rounded box that the tile's own box, inset by 2.5, then covers
            // except for a rim. The signs must come last to stay visible.
            Fill(painter, area, lit ? kTileEdgeLit : kTileEdgeDim,
                 AtScale(RoundedRect(6, 2, kIconWidth - 6, kIconHeight - 2, 10), scale, dy));
            Fill(painter, area, lit ? kTileLit : kTileDim,
                 AtScale(RoundedRect(8.5f, 4.5f, kIconWidth - 8.5f, kIconHeight - 4.5f, 8), scale, dy));
            // Each shape is copied into AtScale, so the stored originals stay unscaled for the
            // next frame.
            for (const Shape& shape : signs)
                Fill(painter, area, sign, AtScale(shape, scale, dy));
        }
    };
}

// A framed picture with a hill line and a sun. The frame is hollow, because the signs share one
// colour and a solid one would swallow what lies inside it.
Signs PictureSigns()
{
    return {Difference(RoundedRect(24, 16, 60, 44, 3), RoundedRect(27, 19, 57, 41, 1)),
            Polygon({{28, 40}, {38, 26}, {45, 34}, {49, 29}, {56, 40}}), Circle(50, 23, 3)};
}

// A loudspeaker with two sound waves. Each wave is a ring 2.5 thick around (42, 30), and the box
// taken away removes everything left of x = 44, which leaves only the arcs to the right of the
// cone.
Signs AudioSigns()
{
    const Shape wave1 = Difference(Difference(Circle(42, 30, 9), Circle(42, 30, 6.5f)), RoundedRect(20, 10, 44, 50, 0));
    const Shape wave2 =
        Difference(Difference(Circle(42, 30, 15), Circle(42, 30, 12.5f)), RoundedRect(20, 8, 44, 52, 0));
    return {RoundedRect(26, 24, 33, 36, 1), Polygon({{32, 24}, {41, 16}, {41, 44}, {32, 36}}), wave1, wave2};
}

// A television set with a stand line and two antenna rods that meet on its top edge at (42, 22).
Signs ChannelSigns()
{
    return {Difference(RoundedRect(24, 22, 60, 46, 4), RoundedRect(27, 25, 57, 43, 2)),
            Segment({42, 22}, {34, 12}, 2.2f), Segment({42, 22}, {50, 12}, 2.2f), Segment({36, 48}, {48, 48}, 2.5f)};
}

// A gear: a ring with eight teeth at steps of 45 degrees.
Signs SettingsSigns()
{
    Signs signs {Difference(Circle(kCx, kCy, 10), Circle(kCx, kCy, 4.5f))};
    for (int tooth = 0; tooth < 8; ++tooth) {
        const float angle = static_cast<float>(tooth) * 3.14159265f / 4.0f;
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        // Teeth start at radius 9, inside the ring's outer radius of 10, so they join it without a
        // gap. Tooth 0 runs from (51, 30) to (56, 30); tooth 2 points down, as y grows downwards.
        signs.push_back(Segment({kCx + 9 * c, kCy + 9 * s}, {kCx + 14 * c, kCy + 14 * s}, 4.5f));
    }
    return signs;
}

// A padlock. The shackle is a ring with everything below y = 27 cut away, and two short legs carry
// it on to y = 29, past the top of the body at 28, so that the parts connect.
Signs LockSigns()
{
    return {RoundedRect(31, 28, 53, 46, 3),
            Difference(Difference(Circle(kCx, 27, 9), Circle(kCx, 27, 6)), RoundedRect(20, 27, 64, 50, 0)),
            Segment({33.5f, 27}, {33.5f, 29}, 3), Segment({50.5f, 27}, {50.5f, 29}, 3)};
}

// A strip of film with its sprocket holes and a play sign in its frame: the
// item leads to the recordings, videos, photos and music of the stick.
Signs MovieSigns()
{
    Shape film = Difference(RoundedRect(22, 15, 62, 45, 3), RoundedRect(26, 22, 58, 38, 1));
    for (int hole = 0; hole < 5; ++hole) {
        // The holes start at x = 25, 32, 39, 46 and 53, each 4 wide with 3 between them. The two
        // rows sit in the solid bands above and below the window, which spans y = 22 to 38.
        const float x = 25.0f + 7.0f * static_cast<float>(hole);
        // The shape is moved into the new difference and assigned again in the same statement, so
        // it is never read in its moved-from state.
        film = Difference(std::move(film), RoundedRect(x, 17, x + 4, 20, 0.5f));
        film = Difference(std::move(film), RoundedRect(x, 40, x + 4, 43, 0.5f));
    }
    return {film, Polygon({{38, 25}, {38, 35}, {47, 30}})};
}

Signs RecordSigns()
{
    return {Circle(kCx, kCy, 11)};
}

// The band behind the wheel: dark, lighter where the current item rests.
void DrawBackground(Resources::Bitmap& bitmap)
{
    Graphics::Painter painter(bitmap.Pixels());
    const Kit::Point size = bitmap.FrameSize();
    const Kit::Rect area {0, 0, size.X, size.Y};
    const float w = static_cast<float>(size.X);
    const float h = static_cast<float>(size.Y);
    Fill(painter, area, MakeColor(0x10, 0x12, 0x16, 0xC0), RoundedRect(0, 0, w, h, 0));
    // The highlight's vertical position is fixed at y = 92 to 178 and doesn't follow the bitmap's
    // height, so it has to be kept in step with the place where the wheel rests its current item.
    // At a width of 220 it spans x = 40 to 200.
    Fill(painter, area, MakeColor(0x1C, 0x5E, 0x9A, 0x60), RoundedRect(40, 92, w - 20, 178, 12));
    Fill(painter, area, MakeColor(0x6C, 0xC8, 0xFA, 0xA0), RoundedRect(w - 3, 0, w, h, 0));
}

// A key cap of the help line with its sign.
Resources::Bitmap::Generator KeyCap(Signs signs)
{
    // Key caps have a single frame, so the signs are filled at their own coordinates within the 40
    // x 34 cap, without scaling or shifting.
    return [signs = std::move(signs)](Resources::Bitmap& bitmap) {
        Graphics::Painter painter(bitmap.Pixels());
        const Kit::Point size = bitmap.FrameSize();
        const Kit::Rect area {0, 0, size.X, size.Y};
        Fill(painter, area, MakeColor(0x90, 0x94, 0xA0), RoundedRect(1, 1, size.X - 1, size.Y - 1, 7));
        Fill(painter, area, MakeColor(0x38, 0x3C, 0x48), RoundedRect(2.5f, 2.5f, size.X - 2.5f, size.Y - 2.5f, 6));
        for (const Shape& sign : signs)
            Fill(painter, area, MakeColor(0xF0, 0xF0, 0xF0), sign);
    };
}

Shape Triangle(Direction direction, float x, float y)
{
    switch (direction) {
    case Direction::Up:
        return Polygon({{x - 5, y + 3.5f}, {x + 5, y + 3.5f}, {x, y - 4}});
    case Direction::Down:
        return Polygon({{x - 5, y - 3.5f}, {x + 5, y - 3.5f}, {x, y + 4}});
    case Direction::Left:
        return Polygon({{x + 3.5f, y - 5}, {x + 3.5f, y + 5}, {x - 4, y}});
    case Direction::Right:
        return Polygon({{x - 3.5f, y - 5}, {x - 3.5f, y + 5}, {x + 4, y}});
    }
    // Reached only by a value outside the four directions; a circle of radius 0 gives that path a
    // valid shape to return.
    return Circle(x, y, 0);
}

}  // namespace

// Each menu item has two strips built from the same signs: the plain name is the lit, growing one
// and the name ending in 0 is the dim one. Both need the same size and frame count to be
// interchangeable.
Resources::Bitmap MainMenuPicture {"MainMenuPicture", kIconWidth, kIconHeight, kIconFrames, Tile(PictureSigns(), true)};
Resources::Bitmap MainMenuPicture0 {"MainMenuPicture0", kIconWidth, kIconHeight, kIconFrames,
                                    Tile(PictureSigns(), false)};
Resources::Bitmap MainMenuAudio {"MainMenuAudio", kIconWidth, kIconHeight, kIconFrames, Tile(AudioSigns(), true)};
Resources::Bitmap MainMenuAudio0 {"MainMenuAudio0", kIconWidth, kIconHeight, kIconFrames, Tile(AudioSigns(), false)};
Resources::Bitmap MainMenuChannel {"MainMenuChannel", kIconWidth, kIconHeight, kIconFrames, Tile(ChannelSigns(), true)};
Resources::Bitmap MainMenuChannel0 {"MainMenuChannel0", kIconWidth, kIconHeight, kIconFrames,
                                    Tile(ChannelSigns(), false)};
Resources::Bitmap MainMenuSettings {"MainMenuSettings", kIconWidth, kIconHeight, kIconFrames,
                                    Tile(SettingsSigns(), true)};
Resources::Bitmap MainMenuSettings0 {"MainMenuSettings0", kIconWidth, kIconHeight, kIconFrames,
                                     Tile(SettingsSigns(), false)};
Resources::Bitmap MainMenuLock {"MainMenuLock", kIconWidth, kIconHeight, kIconFrames, Tile(LockSigns(), true)};
Resources::Bitmap MainMenuLock0 {"MainMenuLock0", kIconWidth, kIconHeight, kIconFrames, Tile(LockSigns(), false)};
Resources::Bitmap MainMenuMovie {"MainMenuMovie", kIconWidth, kIconHeight, kIconFrames, Tile(MovieSigns(), true)};
Resources::Bitmap MainMenuMovie0 {"MainMenuMovie0", kIconWidth, kIconHeight, kIconFrames, Tile(MovieSigns(), false)};
// Only the lit tile passes the red; the dim one leaves the colour out and gets the usual grey
// sign.
Resources::Bitmap MainMenuRecord {"MainMenuRecord", kIconWidth, kIconHeight, kIconFrames,
                                  Tile(RecordSigns(), true, kRecordRed)};
Resources::Bitmap MainMenuRecord0 {"MainMenuRecord0", kIconWidth, kIconHeight, kIconFrames, Tile(RecordSigns(), false)};

Resources::Bitmap MainMenuBackground {"MainMenuBackground", 220, 540, 1, DrawBackground};

Resources::Bitmap MenuHelpOk {"MenuHelpOk", 40, 34, 1,
                              KeyCap({Difference(Circle(20, 17, 9), Circle(20, 17, 6.5f)), Circle(20, 17, 3)})};
Resources::Bitmap MenuHelpUD {"MenuHelpUD", 40, 34, 1,
                              KeyCap({Triangle(Direction::Up, 20, 10), Triangle(Direction::Down, 20, 24)})};
Resources::Bitmap MenuHelpLR {"MenuHelpLR", 40, 34, 1,
                              KeyCap({Triangle(Direction::Left, 12, 17), Triangle(Direction::Right, 28, 17)})};
// The box taken away removes just the upper left quarter of the ring. The arrowhead sits on the
// lower left part of the remaining arc and points left, with its tip at x = 12.
Resources::Bitmap MenuHelpReturn {
    "MenuHelpReturn", 40, 34, 1,
    KeyCap({Difference(Difference(Circle(21, 16, 8), Circle(21, 16, 5.5f)), RoundedRect(0, 0, 21, 16, 0)),
            Triangle(Direction::Left, 16, 21.5f)})};
// Both strokes cross at (20, 17), the middle of the cap.
Resources::Bitmap MenuHelpExit {"MenuHelpExit", 40, 34, 1,
                                KeyCap({Segment({14, 11}, {26, 23}, 3), Segment({26, 11}, {14, 23}, 3)})};

Resources::Bitmap SubMenuRightArrow {"SubMenuRightArrow", 18, 21, 1, Arrow(Direction::Right, kTileEdgeLit, 2)};

}  // namespace Bitmaps
