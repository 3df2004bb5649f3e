// The carousel family's artwork: discs with a sign for each icon, the shade
// behind the carousel and the arc its icons stand on.

#include "resources/bitmaps/CarouselBitmaps.h"

#include "kit/graphics/Painter.h"
#include "resources/bitmaps/Style.h"

#include <cmath>
#include <utility>
#include <vector>

namespace Bitmaps {

namespace {

using namespace Graphics::Artwork;
using Graphics::MakeColor;

// The fourth value is alpha, so the unlit disc at 0xF0 lets a little of what lies behind it
// through.
constexpr Graphics::Color kDiscDim = MakeColor(0x22, 0x28, 0x3A, 0xF0);
constexpr Graphics::Color kEdgeDim = MakeColor(0x70, 0x78, 0x90);
constexpr Graphics::Color kSignDim = MakeColor(0xC8, 0xCC, 0xD4);
constexpr Graphics::Color kSignLit = MakeColor(0xFF, 0xFF, 0xFF);
constexpr float kPi = 3.14159265f;

// Signs are drawn in a 100 x 100 design square whose centre is the disc's.
using Signs = std::vector<Shape>;

// One picture of a disc: its diameter and whether it is lit.
struct DiscLook {
    // Diameter in pixels, which is also the length that 100 design units are scaled to when the
    // signs are placed.
    float Size;
    bool Lit;
};

// A shape of the design square placed on a disc of `size` pixels centred at
// (cx, cy).
Shape Placed(const Shape& shape, float cx, float cy, float size)
{
    // Design point (50, 50) lands on (cx, cy) and 100 design units become `size` pixels, so a sign
    // keeps its proportion to its disc: a shape 50 units wide is 26 px on the 52 px disc and 40 px
    // on the 80 px one.
    return Scaled(shape, {50.0f, 50.0f}, {cx, cy}, 100.0f, size);
}

// Draws one disc per frame, centred in the frame.
Resources::Bitmap::Generator Discs(Signs signs, std::vector<DiscLook> looks)
{
    // The generator runs after Discs has returned, so it must own its signs and looks; moving them
    // into the capture avoids a copy.
    return [signs = std::move(signs), looks = std::move(looks)](Resources::Bitmap& bitmap) {
        Graphics::Painter painter(bitmap.Pixels());
        // The loop follows `looks`, not the bitmap's own frame count, so a bitmap must be declared
        // with as many frames as its list has entries.
        for (size_t frame = 0; frame < looks.size(); ++frame) {
            const Kit::Rect area = bitmap.FrameRect(static_cast<int>(frame));
            const DiscLook look = looks[frame];
            const float cx = static_cast<float>(area.Left + area.Right) / 2.0f;
            const float cy = static_cast<float>(area.Top + area.Bottom) / 2.0f;
            const float r = look.Size / 2.0f;
            // Half the side of the square to paint: the radius rounded up plus a spare pixel for
            // the rim, such as 27 for the 52 px disc.
            const int half = static_cast<int>(std::ceil(r)) + 1;
            // The 80 px disc gives a half side of 41 in a frame that reaches only 40 px from its
            // centre. Intersecting with the frame keeps the painting out of the neighbouring
            // frames.
            const Kit::Rect disc = Kit::Rect {static_cast<int>(cx) - half, static_cast<int>(cy) - half,
                                              static_cast<int>(cx) + half, static_cast<int>(cy) + half}
                                       .Intersect(area);
            // The whole circle is painted in the rim colour first. The smaller disc painted over
            // it leaves a rim 2.5 px wide when lit and 1.5 px when dim, so the order of these two
            // fills matters.
            Fill(painter, disc, look.Lit ? Style::Accent : kEdgeDim, Circle(cx, cy, r));
            Fill(painter, disc, look.Lit ? Style::FocusFill : kDiscDim, Circle(cx, cy, r - (look.Lit ? 2.5f : 1.5f)));
            // Signs go on last and share one colour, so overlapping shapes merge into one figure.
            // A hole therefore has to be cut into a shape with Difference; it can't be painted on
            // top.
            for (const Shape& sign : signs)
                Fill(painter, disc, look.Lit ? kSignLit : kSignDim, Placed(sign, cx, cy, look.Size));
        }
    };
}

std::vector<DiscLook> OffLooks()
{
    // A look's position is its frame number, so reordering this list changes which size each frame
    // shows. The largest disc, 72 px, leaves 4 px free on each side of an 80 px frame.
    return {{52, false}, {62, false}, {72, false}, {66, false}};
}

std::vector<DiscLook> OnLooks()
{
    std::vector<DiscLook> looks;
    // The divisor is the last frame's index, so the growth ends exactly on the full size: frame 0
    // is 66 px, frame 5 about 70.7 and frame 15 is 80, which fills the frame. The start matches
    // the 66 px disc that ends OffLooks.
    for (int frame = 0; frame < 16; ++frame)
        looks.push_back({66.0f + 14.0f * static_cast<float>(frame) / 15.0f, true});
    return looks;
}

std::vector<DiscLook> FanLooks()
{
    // Only the last look is lit. Its 70 px disc leaves 10 px on each side of a 90 px frame.
    return {{46, false}, {52, false}, {58, false}, {70, true}};
}

Shape Ring(float x, float y, float outer, float inner)
{
    // `inner` must be smaller than `outer`, or the subtraction leaves nothing to draw.
    return Difference(Circle(x, y, outer), Circle(x, y, inner));
}

Signs GearSign()
{
    // The teeth stand 45 degrees apart and start at radius 15, inside the ring's outer radius of
    // 17, so no gap shows between tooth and ring. Tooth 2, at 90 degrees, runs from (50, 65) to
    // (50, 74), which is downwards because y grows towards the bottom.
    Signs signs {Ring(50, 50, 17, 8)};
    for (int tooth = 0; tooth < 8; ++tooth) {
        const float angle = static_cast<float>(tooth) * kPi / 4.0f;
        signs.push_back(Segment({50 + 15 * std::cos(angle), 50 + 15 * std::sin(angle)},
                                {50 + 24 * std::cos(angle), 50 + 24 * std::sin(angle)}, 8));
    }
    return signs;
}

Signs GlobeSign()
{
    // The two short lines lie 13 units above and below the centre and end 16 units to either side.
    // That is about 20.6 from the centre, just short of the ring's inner radius of 22.
    return {Ring(50, 50, 26, 22), Segment({50, 26}, {50, 74}, 4), Segment({26, 50}, {74, 50}, 4),
            Segment({34, 37}, {66, 37}, 3), Segment({34, 63}, {66, 63}, 3)};
}

Signs PlaySign()
{
    // The frame is a rounded box minus one inset by 4 units on each side; the corner radius drops
    // with it from 6 to 4.
    return {Difference(RoundedRect(22, 28, 78, 72, 6), RoundedRect(26, 32, 74, 68, 4)),
            Polygon({{43, 39}, {61, 50}, {43, 61}})};
}

Signs PictureSign()
{
    // One polygon forms both hills, with peaks at (44, 45) and (60, 50) and a dip at (54, 57). Its
    // base at 65 stays above the frame's inner edge at 68.
    return {Difference(RoundedRect(22, 28, 78, 72, 4), RoundedRect(26, 32, 74, 68, 2)),
            Polygon({{29, 65}, {44, 45}, {54, 57}, {60, 50}, {71, 65}}), Circle(63, 40, 5)};
}

Signs ClockSign()
{
    // The upright hand is 15 units long and the other about 12, pointing at roughly four o'clock.
    return {Ring(50, 50, 25, 20), Segment({50, 50}, {50, 35}, 4), Segment({50, 50}, {61, 55}, 4)};
}

Signs ScreenSign()
{
    return {Difference(RoundedRect(22, 28, 78, 66, 4), RoundedRect(26, 32, 74, 62, 2)), Segment({42, 74}, {58, 74}, 4),
            Segment({50, 66}, {50, 72}, 4)};
}

Signs SpeakerSign()
{
    // Subtracting a box that covers x from 0 to 50 keeps only the right-hand part of each ring.
    // The arcs so begin just right of the cone, whose wide edge is at 48.
    const Shape wave = Difference(Ring(48, 50, 22, 18), RoundedRect(0, 0, 50, 100, 0));
    return {RoundedRect(26, 42, 36, 58, 2), Polygon({{34, 42}, {48, 30}, {48, 70}, {34, 58}}), wave,
            Difference(Ring(48, 50, 13, 9), RoundedRect(0, 0, 50, 100, 0))};
}

Signs TilesSign()
{
    // The tiles mirror each other about 50 and leave a gap of 6 units, from 47 to 53, both ways.
    return {RoundedRect(26, 26, 47, 47, 4), RoundedRect(53, 26, 74, 47, 4), RoundedRect(26, 53, 47, 74, 4),
            RoundedRect(53, 53, 74, 74, 4)};
}

Signs SlidersSign()
{
    return {Segment({28, 36}, {72, 36}, 3), Segment({28, 64}, {72, 64}, 3), Circle(40, 36, 6), Circle(60, 64, 6)};
}

Signs WrenchSign()
{
    // The jaw is a disc with a wedge cut from its centre. The wedge's far corners lie about 18
    // units out, beyond the radius of 12, so the opening breaks through the rim at the upper
    // right.
    return {Segment({36, 64}, {60, 40}, 8), Difference(Circle(63, 37, 12), Polygon({{63, 37}, {80, 30}, {70, 20}})),
            Circle(34, 66, 6)};
}

Signs PowerClockSign()
{
    // The wedge runs from the ring's centre up to y 24, past the ring's top at 30, and so opens a
    // full gap there for the upright bar.
    return {Difference(Ring(50, 52, 22, 17), Polygon({{50, 52}, {40, 24}, {60, 24}})), Segment({50, 28}, {50, 50}, 5)};
}

Signs MoonSign()
{
    // The subtracted circle sits up and to the right of the first, which leaves a crescent at the
    // lower left.
    return {Difference(Circle(48, 50, 22), Circle(60, 42, 19)), Circle(66, 64, 3)};
}

Signs PadSign()
{
    // A corner radius of 14 on a box 30 units high makes the ends almost half circles. The two
    // segments cross at (38, 51) to form the direction pad.
    return {Difference(RoundedRect(22, 36, 78, 66, 14), RoundedRect(25, 39, 75, 63, 11)),
            Segment({33, 51}, {43, 51}, 4), Segment({38, 46}, {38, 56}, 4), Circle(60, 48, 3.5f), Circle(67, 55, 3.5f)};
}

Signs NetTVSign()
{
    // Both aerial lines meet at (50, 32), on the top edge of the set.
    return {Difference(RoundedRect(22, 32, 78, 70, 4), RoundedRect(26, 36, 74, 66, 2)), Segment({40, 22}, {50, 32}, 3),
            Segment({60, 22}, {50, 32}, 3), Ring(50, 51, 10, 7)};
}

Signs NodesSign()
{
    // The lines run from centre to centre; the discs share their colour, so the line ends vanish
    // inside them.
    return {Circle(50, 30, 7),
            Circle(30, 68, 7),
            Circle(70, 68, 7),
            Segment({50, 30}, {30, 68}, 3),
            Segment({50, 30}, {70, 68}, 3),
            Segment({30, 68}, {70, 68}, 3)};
}

Signs InfoSign()
{
    return {Ring(50, 50, 25, 21), Circle(50, 37, 4), Segment({50, 47}, {50, 64}, 6)};
}

Signs CameraSign()
{
    // A hole of radius 10 is cut in the body and a disc of radius 6 put back, which leaves a ring
    // 4 units wide clear around the lens. The finder reaches down to 38, past the body's top at
    // 36, so no seam shows.
    return {Difference(RoundedRect(24, 36, 76, 70, 5), Circle(50, 53, 10)), Circle(50, 53, 6),
            RoundedRect(40, 29, 56, 38, 2)};
}

Signs FilmSign()
{
    Signs signs {Difference(RoundedRect(28, 24, 72, 76, 3), RoundedRect(36, 30, 64, 70, 1))};
    for (int hole = 0; hole < 4; ++hole) {
        const float y = 30.0f + 12.0f * static_cast<float>(hole);
        signs.push_back(RoundedRect(30, y, 34, y + 5, 1));
        signs.push_back(RoundedRect(66, y, 70, y + 5, 1));
    }
    return signs;
}

Signs NoteSign()
{
    // Each stem stands 7 units right of its head's centre, within the head's radius of 8, so they
    // join. The beam rises 6 units over 24, the same slant as the two heads.
    return {Circle(38, 66, 8), Circle(62, 60, 8), Segment({45, 66}, {45, 30}, 4), Segment({69, 60}, {69, 24}, 4),
            Segment({45, 30}, {69, 24}, 6)};
}

// The shade behind the carousel: clear at the top, dark at the screen edge.
void DrawBackground(Resources::Bitmap& bitmap)
{
    Graphics::Painter painter(bitmap.Pixels());
    const Kit::Point size = bitmap.FrameSize();
    for (int y = 0; y < size.Y; ++y) {
        // Multiplying before dividing keeps the integer ramp smooth. With 241 rows, row 0 gets 0,
        // row 120 gets 108 and row 240 gets the full 216. The fallback to 1 avoids a division by
        // zero for a frame one row high.
        const int alpha = 0xD8 * y / (size.Y > 1 ? size.Y - 1 : 1);
        painter.CopyRect({0, y, size.X, y + 1}, MakeColor(0x08, 0x0A, 0x12, static_cast<uint8_t>(alpha)));
    }
}

// The arc the icons stand on: a thin accent curve, highest in the middle.
void DrawLine(Resources::Bitmap& bitmap)
{
    Graphics::Painter painter(bitmap.Pixels());
    const Kit::Point size = bitmap.FrameSize();
    const Kit::Rect area {0, 0, size.X, size.Y};
    const float w = static_cast<float>(size.X);
    const float h = static_cast<float>(size.Y);
    // A circle through both lower corners whose top touches the frame's top.
    const float sagitta = h - 8.0f;
    // From half the width and the sagitta this gives the radius of the arc: for 960 x 69 the
    // sagitta is 61 and the radius about 1919. The curve peaks at y 4 and meets the sides at y 65,
    // which leaves room for the 3 px glow above and below. The frame must be taller than 8 px, as
    // the sagitta is a divisor.
    const float radius = (w * w / 4.0f + sagitta * sagitta) / (2.0f * sagitta);
    const float cy = 4.0f + radius;
    // A translucent band 6 px wide goes down first as a glow, and the 2 px line is painted over
    // its middle.
    Fill(painter, area, MakeColor(0x28, 0xBC, 0xF9, 0x50), Ring(w / 2, cy, radius + 3.0f, radius - 3.0f));
    Fill(painter, area, Style::Accent, Ring(w / 2, cy, radius + 1.0f, radius - 1.0f));
}

}  // namespace

// The frame counts must stay in step with the look lists: 4 for OffLooks and 16 for OnLooks. Both
// bitmaps of a pair take the same sign, so only size and lighting differ between them.
Resources::Bitmap L1SettingsMenuOff {"L1SettingsMenuOff", 80, 80, 4, Discs(GearSign(), OffLooks())};
Resources::Bitmap L1SettingsMenuOn {"L1SettingsMenuOn", 80, 80, 16, Discs(GearSign(), OnLooks())};
Resources::Bitmap L1NetworkMenuOff {"L1NetworkMenuOff", 80, 80, 4, Discs(GlobeSign(), OffLooks())};
Resources::Bitmap L1NetworkMenuOn {"L1NetworkMenuOn", 80, 80, 16, Discs(GlobeSign(), OnLooks())};
Resources::Bitmap L1MediaMenuOff {"L1MediaMenuOff", 80, 80, 4, Discs(PlaySign(), OffLooks())};
Resources::Bitmap L1MediaMenuOn {"L1MediaMenuOn", 80, 80, 16, Discs(PlaySign(), OnLooks())};
Resources::Bitmap L1WallPaperMenuOff {"L1WallPaperMenuOff", 80, 80, 4, Discs(PictureSign(), OffLooks())};
Resources::Bitmap L1WallPaperMenuOn {"L1WallPaperMenuOn", 80, 80, 16, Discs(PictureSign(), OnLooks())};
Resources::Bitmap L1TimerMenuOff {"L1TimerMenuOff", 80, 80, 4, Discs(ClockSign(), OffLooks())};
Resources::Bitmap L1TimerMenuOn {"L1TimerMenuOn", 80, 80, 16, Discs(ClockSign(), OnLooks())};
Resources::Bitmap L1Background {"L1Background", 960, 241, 1, DrawBackground};
Resources::Bitmap L1BgLine {"L1BgLine", 960, 69, 1, DrawLine};

// The 4 frames here match the four entries of FanLooks.
Resources::Bitmap L2PictureMenu {"L2PictureMenu", 90, 90, 4, Discs(ScreenSign(), FanLooks())};
Resources::Bitmap L2SoundMenu {"L2SoundMenu", 90, 90, 4, Discs(SpeakerSign(), FanLooks())};
Resources::Bitmap L2ApplicationMenu {"L2ApplicationMenu", 90, 90, 4, Discs(TilesSign(), FanLooks())};
Resources::Bitmap L2PreferencesMenu {"L2PreferencesMenu", 90, 90, 4, Discs(SlidersSign(), FanLooks())};
Resources::Bitmap L2SetupMenu {"L2SetupMenu", 90, 90, 4, Discs(WrenchSign(), FanLooks())};
Resources::Bitmap L2OnTimerMenu {"L2OnTimerMenu", 90, 90, 4, Discs(PowerClockSign(), FanLooks())};
Resources::Bitmap L2SleepTimerMenu {"L2SleepTimerMenu", 90, 90, 4, Discs(MoonSign(), FanLooks())};
Resources::Bitmap L2GameTimerMenu {"L2GameTimerMenu", 90, 90, 4, Discs(PadSign(), FanLooks())};
Resources::Bitmap L2NetTVMenu {"L2NetTVMenu", 90, 90, 4, Discs(NetTVSign(), FanLooks())};
Resources::Bitmap L2NetSetupMenu {"L2NetSetupMenu", 90, 90, 4, Discs(NodesSign(), FanLooks())};
Resources::Bitmap L2InfoMenu {"L2InfoMenu", 90, 90, 4, Discs(InfoSign(), FanLooks())};
Resources::Bitmap L2PhotoMenu {"L2PhotoMenu", 90, 90, 4, Discs(CameraSign(), FanLooks())};
Resources::Bitmap L2MovieMenu {"L2MovieMenu", 90, 90, 4, Discs(FilmSign(), FanLooks())};
Resources::Bitmap L2MusicMenu {"L2MusicMenu", 90, 90, 4, Discs(NoteSign(), FanLooks())};

}  // namespace Bitmaps
