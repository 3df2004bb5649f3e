/*
 * Draws the buttons of the 3D mode and format choices, each a plate with a picture on it. Every
 * bitmap is defined by a Picture and a Look, which Draw binds into a generator. When that runs, it
 * turns the Look into two separate choices, the plate for focus and the ink for greying, paints
 * the plate and then has DrawPicture paint over it. The pictures are built from the outline and
 * cube helpers and plain shapes, at coordinates meant for one common size.
 */
#include "resources/bitmaps/ThreeDBitmaps.h"

#include "kit/graphics/Artwork.h"
#include "kit/graphics/Color.h"
#include "kit/graphics/Painter.h"
#include "resources/bitmaps/Style.h"

#include <utility>

namespace Bitmaps {

namespace {

using namespace Graphics::Artwork;
using Graphics::MakeColor;

// The pictures are laid out by hand for this size. Only the lower edge follows Height; values such
// as the centre line at 35 are literals and would have to be changed with it.
constexpr int Width = 110;
constexpr int Height = 70;

// Each value needs its own case in DrawPicture, which has no default: a value without one would
// leave a bare plate.
enum class Picture { Flat, Cube, FlatToCube, SideBySide, TopAndBottom, Native, HalfSideBySide, HalfTopAndBottom };
// Two independent properties, focus and greying, in their four combinations; Draw takes them apart
// again.
enum class Look { Plain, Focused, Greyed, GreyedFocused };

constexpr Graphics::Color kInk = MakeColor(0xE8, 0xE8, 0xE8);
constexpr Graphics::Color kGreyInk = MakeColor(0x70, 0x74, 0x80);
// One colour for each eye's view, so that the two halves of a packed picture can be told apart.
constexpr Graphics::Color kLeftEye = MakeColor(0xE0, 0x50, 0x50);
constexpr Graphics::Color kRightEye = MakeColor(0x40, 0xB0, 0xE0);

// A screen outline: a frame of the given stroke round the rectangle.
Shape ScreenOutline(float left, float top, float right, float bottom, float stroke)
{
    // The stroke lies inside the given rectangle, so the outer size stays as passed. Both sides
    // must be longer than twice the stroke, or no opening is left.
    return Difference(RoundedRect(left, top, right, bottom, 3),
                      RoundedRect(left + stroke, top + stroke, right - stroke, bottom - stroke, 2));
}

// The front and the two visible faces of a cube, drawn as outlines.
void DrawCube(Graphics::Painter& painter, const Kit::Rect& area, float left, float top, float size, Graphics::Color ink)
{
    // The rear face is shifted right and up by this depth, so the whole cube takes 1.35 times
    // `size` each way: a size of 32 covers about 43.
    const float depth = size * 0.35f;
    const float stroke = 2.5f;
    const PointF a {left, top + depth}, b {left + size, top + depth};
    const PointF c {left + size, top + depth + size}, d {left, top + depth + size};
    const PointF a2 {a.X + depth, a.Y - depth}, b2 {b.X + depth, b.Y - depth}, c2 {c.X + depth, c.Y - depth};
    // Nine of a cube's twelve edges. The three that meet at the hidden rear corner, lower left,
    // are left out, which is why no fourth rear point is computed.
    const std::pair<PointF, PointF> edges[] = {{a, b},  {b, c},  {c, d},   {d, a},  {a, a2},
                                               {b, b2}, {c, c2}, {a2, b2}, {b2, c2}};
    for (const auto& [from, to] : edges)
        Fill(painter, area, ink, Segment(from, to, stroke));
}

// Paints one picture over whatever the bitmap already holds. Greying replaces the ink and both eye
// colours with a single grey, so the shapes stay the same and only the colours change.
void DrawPicture(Graphics::Painter& painter, Picture picture, bool greyed)
{
    const Kit::Rect area {0, 0, Width, Height};
    const Graphics::Color ink = greyed ? kGreyInk : kInk;
    const Graphics::Color left = greyed ? kGreyInk : kLeftEye;
    const Graphics::Color right = greyed ? kGreyInk : kRightEye;
    const float top = 12, bottom = Height - 12.0f;
    switch (picture) {
    case Picture::Flat:
        Fill(painter, area, ink, ScreenOutline(30, top, 80, bottom, 3));
        break;
    case Picture::Cube:
        // Starting 2 higher, the cube covers 10 to 53.2 from top to bottom and 36 to 79.2 across,
        // close to the middle of the plate.
        DrawCube(painter, area, 36, top - 2, 32, ink);
        break;
    case Picture::FlatToCube:
        Fill(painter, area, ink, ScreenOutline(10, top + 6, 40, bottom - 6, 2.5f));
        // An arrow pointing right, symmetrical about y = 35, in the space between the outline's
        // end at 40 and the cube's start at 72.
        Fill(painter, area, Bitmaps::Style::Accent,
             Polygon({{46, 31}, {58, 31}, {58, 26}, {66, 35}, {58, 44}, {58, 39}, {46, 39}}));
        DrawCube(painter, area, 72, top + 2, 24, ink);
        break;
    case Picture::SideBySide:
        // Two views, each 37 wide with 4 between them. The outline starts at 12 with a stroke of
        // 2, so a gap of 2 separates it from the views.
        Fill(painter, area, left, RoundedRect(16, top + 4, 53, bottom - 4, 2));
        Fill(painter, area, right, RoundedRect(57, top + 4, 94, bottom - 4, 2));
        Fill(painter, area, ink, ScreenOutline(12, top, 98, bottom, 2));
        break;
    case Picture::TopAndBottom:
        // The same area split across: rows 16 to 33 and 37 to 54, 17 high each, with the gap
        // centred on 35.
        Fill(painter, area, left, RoundedRect(16, top + 4, 94, 33, 2));
        Fill(painter, area, right, RoundedRect(16, 37, 94, bottom - 4, 2));
        Fill(painter, area, ink, ScreenOutline(12, top, 98, bottom, 2));
        break;
    case Picture::Native:
        // One undivided area in the neutral ink, since no eye's view is set apart here.
        Fill(painter, area, ink, RoundedRect(16, top + 4, 94, bottom - 4, 2));
        Fill(painter, area, ink, ScreenOutline(12, top, 98, bottom, 2));
        break;
    case Picture::HalfSideBySide:
        // The left half, then the whole screen it is stretched over.
        Fill(painter, area, left, RoundedRect(10, top + 8, 30, bottom - 8, 2));
        Fill(painter, area, ink, Segment({34, 35}, {44, 35}, 2));
        // Filled in the same colour as the small half, to show that this one view now takes up the
        // whole screen.
        Fill(painter, area, left, RoundedRect(52, top + 4, 96, bottom - 4, 2));
        Fill(painter, area, ink, ScreenOutline(48, top, 100, bottom, 2));
        break;
    case Picture::HalfTopAndBottom:
        // Wide and low, 26 by 12, where the side-by-side half is narrow and tall, 20 by 30; the
        // enlarged screen is the same in both.
        Fill(painter, area, left, RoundedRect(8, 26, 34, 38, 2));
        Fill(painter, area, ink, Segment({38, 35}, {44, 35}, 2));
        Fill(painter, area, left, RoundedRect(52, top + 4, 96, bottom - 4, 2));
        Fill(painter, area, ink, ScreenOutline(48, top, 100, bottom, 2));
        break;
    }
}

// Returns a generator that holds its own copies of both choices, as it is called after Draw has
// returned.
Resources::Bitmap::Generator Draw(Picture picture, Look look)
{
    return [picture, look](Resources::Bitmap& bitmap) {
        const bool focused = look == Look::Focused || look == Look::GreyedFocused;
        const bool greyed = look == Look::Greyed || look == Look::GreyedFocused;
        // Greying plays no part in choosing the plate, so a greyed button still shows when it has
        // the focus.
        const Bitmaps::Style::Look& plate = focused ? Bitmaps::Style::FocusedButton : Bitmaps::Style::Button;
        // The plate has to come first: it fills the frame and would cover a picture drawn before
        // it.
        plate.Panel()(bitmap);
        Graphics::Painter painter(bitmap.Pixels());
        DrawPicture(painter, picture, greyed);
    };
}

}  // namespace

Resources::Bitmap Mode3D_2D {"Mode3D_2D", Width, Height, 1, Draw(Picture::Flat, Look::Plain)};
Resources::Bitmap Mode3D_2D_Focus {"Mode3D_2D_Focus", Width, Height, 1, Draw(Picture::Flat, Look::Focused)};
Resources::Bitmap Mode3D_3D {"Mode3D_3D", Width, Height, 1, Draw(Picture::Cube, Look::Plain)};
Resources::Bitmap Mode3D_3D_Focus {"Mode3D_3D_Focus", Width, Height, 1, Draw(Picture::Cube, Look::Focused)};
Resources::Bitmap Mode3D_2Dto3D {"Mode3D_2Dto3D", Width, Height, 1, Draw(Picture::FlatToCube, Look::Plain)};
Resources::Bitmap Mode3D_2Dto3D_Focus {"Mode3D_2Dto3D_Focus", Width, Height, 1,
                                       Draw(Picture::FlatToCube, Look::Focused)};

Resources::Bitmap Format3D_SBS {"Format3D_SBS", Width, Height, 1, Draw(Picture::SideBySide, Look::Plain)};
Resources::Bitmap Format3D_SBS_Focus {"Format3D_SBS_Focus", Width, Height, 1, Draw(Picture::SideBySide, Look::Focused)};
Resources::Bitmap Format3D_TAB {"Format3D_TAB", Width, Height, 1, Draw(Picture::TopAndBottom, Look::Plain)};
Resources::Bitmap Format3D_TAB_Focus {"Format3D_TAB_Focus", Width, Height, 1,
                                      Draw(Picture::TopAndBottom, Look::Focused)};
Resources::Bitmap Format3D_Native {"Format3D_Native", Width, Height, 1, Draw(Picture::Native, Look::Plain)};
Resources::Bitmap Format3D_Native_Focus {"Format3D_Native_Focus", Width, Height, 1,
                                         Draw(Picture::Native, Look::Focused)};

// Only these two formats also have greyed looks, with and without focus; the bitmaps above come as
// plain and focused pairs.
Resources::Bitmap Format2D_SBS {"Format2D_SBS", Width, Height, 1, Draw(Picture::HalfSideBySide, Look::Plain)};
Resources::Bitmap Format2D_SBS_Focus {"Format2D_SBS_Focus", Width, Height, 1,
                                      Draw(Picture::HalfSideBySide, Look::Focused)};
Resources::Bitmap Format2D_SBS_Disabled {"Format2D_SBS_Disabled", Width, Height, 1,
                                         Draw(Picture::HalfSideBySide, Look::Greyed)};
Resources::Bitmap Format2D_SBS_Disabled_Focus {"Format2D_SBS_Disabled_Focus", Width, Height, 1,
                                               Draw(Picture::HalfSideBySide, Look::GreyedFocused)};
Resources::Bitmap Format2D_TAB {"Format2D_TAB", Width, Height, 1, Draw(Picture::HalfTopAndBottom, Look::Plain)};
Resources::Bitmap Format2D_TAB_Focus {"Format2D_TAB_Focus", Width, Height, 1,
                                      Draw(Picture::HalfTopAndBottom, Look::Focused)};
Resources::Bitmap Format2D_TAB_Disabled {"Format2D_TAB_Disabled", Width, Height, 1,
                                         Draw(Picture::HalfTopAndBottom, Look::Greyed)};
Resources::Bitmap Format2D_TAB_Disabled_Focus {"Format2D_TAB_Disabled_Focus", Width, Height, 1,
                                               Draw(Picture::HalfTopAndBottom, Look::GreyedFocused)};

}  // namespace Bitmaps
