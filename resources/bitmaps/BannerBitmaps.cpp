/*
 * Draws the banner's badges and icons: words in a small stroke font, input and audio symbols, a
 * signal strip and a stopwatch. Functions such as Badge, Jacks and Stopwatch return generators
 * that keep their parameters by copy and paint when handed a bitmap; the definitions further down
 * bind them to names and sizes. Badge and LetteredPanel also note their word in a shared list as
 * soon as they are called, so BadgeWords and BadgeFontHas together allow the lettering to be
 * checked without drawing a picture.
 */
#include "resources/bitmaps/BannerBitmaps.h"

#include "kit/graphics/Artwork.h"
#include "kit/graphics/Color.h"
#include "kit/graphics/Painter.h"
#include "resources/bitmaps/Style.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Bitmaps {

namespace {

using namespace Graphics::Artwork;
using Graphics::MakeColor;

constexpr Graphics::Color kBadge = MakeColor(0x1C, 0x22, 0x30, 0xF0);
constexpr Graphics::Color kBadgeEdge = MakeColor(0x70, 0x78, 0x90);
constexpr Graphics::Color kInk = MakeColor(0xF0, 0xF0, 0xF0);
constexpr Graphics::Color kGold = MakeColor(0xE8, 0xB0, 0x30);
constexpr Graphics::Color kGreen = MakeColor(0x40, 0xC8, 0x60);
constexpr Graphics::Color kDim = MakeColor(0x58, 0x58, 0x60);
constexpr Graphics::Color kRecordRed = MakeColor(0xF0, 0x40, 0x40);
constexpr Graphics::Color kPanel = MakeColor(0x10, 0x12, 0x1C, 0xE0);

// A stroke font on a grid 4 units wide and 6 high: each glyph is a few
// polylines, drawn as round-ended strokes, so badges read at any size.
using Polyline = std::vector<PointF>;
// Points count right and down from the letter's top left corner, 0 to 4 across and 0 to 6 down. A
// closed outline has to repeat its first point, since the drawing joins neighbouring points only.
struct Glyph {
    char Letter;
    std::vector<Polyline> Strokes;
};

// Built once, on the first call, so it is ready whichever picture is drawn first. It holds the
// digits and just the capitals listed here, so a new badge word may need a new glyph.
const std::vector<Glyph>& StrokeFont()
{
    static const std::vector<Glyph> font = {
        {'0', {{{1, 0}, {3, 0}, {4, 1}, {4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 1}, {1, 0}}}},
        {'1', {{{1, 1}, {2, 0}, {2, 6}}, {{1, 6}, {3, 6}}}},
        {'2', {{{0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 2}, {0, 6}, {4, 6}}}},
        {'3', {{{0, 0}, {4, 0}, {4, 6}, {0, 6}}, {{1, 3}, {4, 3}}}},
        {'4', {{{3, 6}, {3, 0}, {0, 4}, {4, 4}}}},
        {'5', {{{4, 0}, {0, 0}, {0, 3}, {3, 3}, {4, 4}, {4, 5}, {3, 6}, {0, 6}}}},
        {'6', {{{4, 0}, {0, 0}, {0, 6}, {4, 6}, {4, 3}, {0, 3}}}},
        {'7', {{{0, 0}, {4, 0}, {1, 6}}}},
        {'8', {{{0, 0}, {4, 0}, {4, 6}, {0, 6}, {0, 0}}, {{0, 3}, {4, 3}}}},
        {'9', {{{4, 3}, {0, 3}, {0, 0}, {4, 0}, {4, 6}, {0, 6}}}},
        {'A', {{{0, 6}, {2, 0}, {4, 6}}, {{1, 4}, {3, 4}}}},
        {'C', {{{4, 0}, {0, 0}, {0, 6}, {4, 6}}}},
        {'D', {{{0, 0}, {3, 0}, {4, 1}, {4, 5}, {3, 6}, {0, 6}, {0, 0}}}},
        {'E', {{{4, 0}, {0, 0}, {0, 6}, {4, 6}}, {{0, 3}, {3, 3}}}},
        {'G', {{{4, 0}, {0, 0}, {0, 6}, {4, 6}, {4, 3}, {2, 3}}}},
        {'H', {{{0, 0}, {0, 6}}, {{4, 0}, {4, 6}}, {{0, 3}, {4, 3}}}},
        {'N', {{{0, 6}, {0, 0}, {4, 6}, {4, 0}}}},
        {'R', {{{0, 6}, {0, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}, {0, 3}}, {{2, 3}, {4, 6}}}},
        {'S', {{{4, 0}, {0, 0}, {0, 3}, {4, 3}, {4, 6}, {0, 6}}}},
        {'T', {{{0, 0}, {4, 0}}, {{2, 0}, {2, 6}}}},
        {'V', {{{0, 0}, {2, 6}, {4, 0}}}},
        {'W', {{{0, 0}, {1, 6}, {2, 3}, {3, 6}, {4, 0}}}},
        {'X', {{{0, 0}, {4, 6}}, {{4, 0}, {0, 6}}}},
    };
    return font;
}

// Compares the exact character, so a lower-case letter finds nothing. DrawText skips a letter that
// gives null, and BadgeFontHas reports it as false.
const Glyph* FindGlyph(char letter)
{
    for (const Glyph& glyph : StrokeFont())
        if (glyph.Letter == letter)
            return &glyph;
    return nullptr;
}

// Writes `text` centred in `area` with letters `height` pixels high.
void DrawText(Graphics::Painter& painter, const Kit::Rect& area, std::string_view text, float height,
              Graphics::Color ink)
{
    // A letter is 4 units wide and the next one starts 6 units on; the gap of 2 after the last
    // letter is taken off the width. "HD" at a height of 14.4 has a unit of 2.4 and a width of
    // 28.8 - 4.8 = 24, so in an area 32 px wide it starts at x 4.
    const float unit = height / 6;
    const float advance = unit * 6;
    const float width = advance * static_cast<float>(text.size()) - unit * 2;
    const float left = static_cast<float>(area.Left + area.Right) / 2 - width / 2;
    const float top = static_cast<float>(area.Top + area.Bottom) / 2 - height / 2;
    // Strokes are one unit thick but at least 1.6 px, so letters less than 9.6 px high keep a
    // visible line.
    const float pen = unit < 1.6f ? 1.6f : unit;
    for (std::size_t n = 0; n < text.size(); ++n) {
        // A letter without a glyph is left out but still takes its advance, so the letters after
        // it keep their places.
        const Glyph* glyph = FindGlyph(text[n]);
        if (!glyph)
            continue;
        const float x0 = left + advance * static_cast<float>(n);
        for (const Polyline& line : glyph->Strokes)
            for (std::size_t i = 1; i < line.size(); ++i)
                Fill(painter, area, ink,
                     Segment({x0 + line[i - 1].X * unit, top + line[i - 1].Y * unit},
                             {x0 + line[i].X * unit, top + line[i].Y * unit}, pen));
    }
}

// A function-local static exists from its first use, so the list is ready whichever file's bitmaps
// are set up first. It holds views and not copies: a text passed to Badge or LetteredPanel must
// outlive the list and the generator, as a string literal does.
std::vector<std::string_view>& MadeBadgeWords()
{
    static std::vector<std::string_view> words;
    return words;
}

// Frames are stacked from top to bottom in one pixel area: frame 2 of the 32 x 19 signal strip
// covers y 38 to 57.
Kit::Rect FrameArea(const Resources::Bitmap& bitmap, int frame)
{
    const Kit::Point size = bitmap.FrameSize();
    return {0, frame * size.Y, size.X, (frame + 1) * size.Y};
}

// A rounded badge with a word on it. The word is kept in the list of badge
// words, so that a letter the stroke font lacks is found before a viewer
// sees the word drawn with a gap.
Resources::Bitmap::Generator Badge(std::string_view text, Graphics::Color ink)
{
    // Noted when the generator is made, not when it runs, so the word is listed even if its badge
    // is never drawn. A word used twice is listed twice.
    MadeBadgeWords().push_back(text);
    return [text, ink](Resources::Bitmap& bitmap) {
        Graphics::Painter painter(bitmap.Pixels());
        const Kit::Rect area = FrameArea(bitmap, 0);
        const auto w = static_cast<float>(area.Right);
        const auto h = static_cast<float>(area.Bottom);
        Fill(painter, area, kBadgeEdge, RoundedRect(0, 0, w, h, 5));
        // The inset of 1.5 px lets the edge colour beneath show as a border.
        Fill(painter, area, kBadge, RoundedRect(1.5f, 1.5f, w - 1.5f, h - 1.5f, 4));
        // DrawText makes n letters height * (n - 1/3) wide, so this is the height at which the
        // word fills the width less 4 px on each side. "HD" in 32 x 32 gets 24 / 1.667 = 14.4,
        // below the limit of half the height, 16; "REC" in 54 x 21 would get 17.25 and is held to
        // 10.5.
        const float room = (w - 8) / (static_cast<float>(text.size()) - 1.0f / 3);
        const float letters = h * 0.5f < room ? h * 0.5f : room;
        DrawText(painter, area, text, letters, ink);
    };
}

}  // namespace

// Unlike Badge, this takes the letter height as given, so the caller must choose one at which the
// word fits. The panel has to be painted before the word, which would otherwise be covered.
Resources::Bitmap::Generator LetteredPanel(int radius, Graphics::Color fill, Graphics::Color border,
                                           std::string_view text, float height, Graphics::Color ink)
{
    MadeBadgeWords().push_back(text);
    const Resources::Bitmap::Generator panel = Panel(radius, fill, border, 1);
    return [panel, text, height, ink](Resources::Bitmap& bitmap) {
        panel(bitmap);
        Graphics::Painter painter(bitmap.Pixels());
        DrawText(painter, FrameArea(bitmap, 0), text, height, ink);
    };
}

namespace {

// An aerial on a mast; the digital tuner's carries a second pair of arms.
Resources::Bitmap::Generator Aerial(Graphics::Color color, bool digital)
{
    return [color, digital](Resources::Bitmap& bitmap) {
        Graphics::Painter painter(bitmap.Pixels());
        const Kit::Rect area = FrameArea(bitmap, 0);
        // The coordinates are fixed for a frame of 31 x 23 with the mast on its middle, x 15.5;
        // they do not follow another frame size.
        Fill(painter, area, color, Segment({15.5f, 8}, {15.5f, 21}, 2.5f));
        Fill(painter, area, color, Segment({15.5f, 9}, {5, 2}, 2));
        Fill(painter, area, color, Segment({15.5f, 9}, {26, 2}, 2));
        if (digital) {
            Fill(painter, area, color, Segment({15.5f, 14}, {8, 9}, 1.6f));
            Fill(painter, area, color, Segment({15.5f, 14}, {23, 9}, 1.6f));
        }
        Fill(painter, area, color, Segment({10, 21}, {21, 21}, 2));
    };
}

// Round jacks side by side: one for composite video, three for component.
Resources::Bitmap::Generator Jacks(std::vector<Graphics::Color> colors)
{
    return [colors](Resources::Bitmap& bitmap) {
        Graphics::Painter painter(bitmap.Pixels());
        const Kit::Rect area = FrameArea(bitmap, 0);
        // The jacks share the 31 px evenly. A single one has a step of 31 and its radius is capped
        // at 8; three have a step of 10.33 and a radius of 3.67, with centres near 5.2, 15.5 and
        // 25.8.
        const float step = 31.0f / static_cast<float>(colors.size());
        const float radius = step / 2 - 1.5f < 8 ? step / 2 - 1.5f : 8;
        for (std::size_t n = 0; n < colors.size(); ++n) {
            const float x = step * (static_cast<float>(n) + 0.5f);
            Fill(painter, area, colors[n], Circle(x, 11.5f, radius));
            Fill(painter, area, kBadge, Circle(x, 11.5f, radius / 2.5f));
        }
    };
}

// The HDMI plug's face: a wide trapezoid with its contact strip.
void DrawHdmi(Resources::Bitmap& bitmap)
{
    Graphics::Painter painter(bitmap.Pixels());
    const Kit::Rect area = FrameArea(bitmap, 0);
    // Three layers from large to small: the light shell, the dark opening and the gold contact
    // strip. In another order the larger shapes would hide the smaller ones.
    Fill(painter, area, kInk, Polygon({{1, 5}, {30, 5}, {30, 12}, {25, 19}, {6, 19}, {1, 12}}));
    Fill(painter, area, kBadge, Polygon({{4, 8}, {27, 8}, {27, 11}, {23, 16}, {8, 16}, {4, 11}}));
    Fill(painter, area, kGold, RoundedRect(8, 10, 23, 12.5f, 1));
}

// A monitor on its stand.
void DrawMonitor(Resources::Bitmap& bitmap)
{
    Graphics::Painter painter(bitmap.Pixels());
    const Kit::Rect area = FrameArea(bitmap, 0);
    // The accent screen painted next is 2 px smaller on each side, which leaves this rectangle
    // visible as the monitor's frame. The foot begins at y 17, where that frame ends.
    Fill(painter, area, kInk, RoundedRect(2, 1, 29, 17, 2));
    Fill(painter, area, Style::Accent, RoundedRect(4, 3, 27, 15, 1));
    Fill(painter, area, kInk, Polygon({{13, 17}, {18, 17}, {19, 21}, {12, 21}}));
    Fill(painter, area, kInk, Segment({9, 21.5f}, {22, 21.5f}, 2));
}

// A media player: a play mark in a rounded box.
void DrawMediaPlayer(Resources::Bitmap& bitmap)
{
    Graphics::Painter painter(bitmap.Pixels());
    const Kit::Rect area = FrameArea(bitmap, 0);
    Fill(painter, area, kInk, RoundedRect(2, 1, 29, 21, 3));
    Fill(painter, area, Style::Accent, RoundedRect(4, 3, 27, 19, 2));
    Fill(painter, area, kInk, Polygon({{12, 6}, {21, 11}, {12, 16}}));
}

// A loudspeaker at `x`; `waves` arcs of sound in front of it.
void DrawSpeaker(Graphics::Painter& painter, const Kit::Rect& area, float x, float y, float scale, int waves)
{
    // `x` is the speaker's left edge and `y` its middle line; the outline is 7 times `scale` wide
    // and 14 times `scale` high.
    Fill(painter, area, kInk,
         Polygon({{x, y - 3 * scale},
                  {x + 3 * scale, y - 3 * scale},
                  {x + 7 * scale, y - 7 * scale},
                  {x + 7 * scale, y + 7 * scale},
                  {x + 3 * scale, y + 3 * scale},
                  {x, y + 3 * scale}}));
    for (int n = 1; n <= waves; ++n) {
        const float r = (7 + 3.5f * static_cast<float>(n)) * scale;
        // Each wave is a ring 1.6 px thick, from which the polygon cuts away what lies left of the
        // speaker's front, so an arc on the right remains. At a scale of 1.2 the radii are 12.6
        // and 16.8. The 99 only has to reach below the 24 px frame.
        Fill(painter, area, Style::Accent,
             Difference(Difference(Circle(x + 3 * scale, y, r), Circle(x + 3 * scale, y, r - 1.6f)),
                        Polygon({{0, 0}, {x + 8 * scale, 0}, {x + 8 * scale, 99}, {0, 99}})));
    }
}

Resources::Bitmap::Generator Speakers(int count, int waves)
{
    return [count, waves](Resources::Bitmap& bitmap) {
        Graphics::Painter painter(bitmap.Pixels());
        const Kit::Rect area = FrameArea(bitmap, 0);
        // `waves` matters for a count of 1 alone; any other count draws two smaller speakers, set
        // diagonally, without arcs.
        if (count == 1) {
            DrawSpeaker(painter, area, 2, 12, 1.2f, waves);
            return;
        }
        DrawSpeaker(painter, area, 1, 8, 0.8f, 0);
        DrawSpeaker(painter, area, 12, 16, 0.8f, 0);
    };
}

// Five bars rising to the right; frame n lights the first n of them.
void DrawSignalStrip(Resources::Bitmap& bitmap)
{
    Graphics::Painter painter(bitmap.Pixels());
    // All frames are drawn in one run, each shifted down by its own top. Frame 0 lights no bar and
    // frame 5 all five, so the strip needs the six frames that SignalIndicatorFrame counts on.
    for (int frame = 0; frame < bitmap.FrameCount(); ++frame) {
        const Kit::Rect area = FrameArea(bitmap, frame);
        const auto top = static_cast<float>(area.Top);
        for (int bar = 0; bar < 5; ++bar) {
            const float left = 1 + 6.2f * static_cast<float>(bar);
            const float height = 5 + 3.2f * static_cast<float>(bar);
            Fill(painter, area, bar < frame ? kGreen : kDim,
                 RoundedRect(left, top + 18 - height, left + 4.5f, top + 18, 1));
        }
    }
}

// A stopwatch face with its hand.
Resources::Bitmap::Generator Stopwatch(Graphics::Color color)
{
    return [color](Resources::Bitmap& bitmap) {
        Graphics::Painter painter(bitmap.Pixels());
        const Kit::Rect area = FrameArea(bitmap, 0);
        // Taking the inner circle out leaves a ring 2 px thick and an unpainted face, so whatever
        // is behind the icon shows between the hands.
        Fill(painter, area, color, Difference(Circle(19.5f, 12.5f, 9), Circle(19.5f, 12.5f, 7)));
        Fill(painter, area, color, Segment({19.5f, 12.5f}, {19.5f, 7}, 1.8f));
        Fill(painter, area, color, Segment({19.5f, 12.5f}, {23, 14}, 1.8f));
        Fill(painter, area, color, RoundedRect(17.5f, 0.5f, 21.5f, 3, 1));
    };
}

}  // namespace

// Gives the live list and not a snapshot: it grows when another badge or lettered panel is made.
const std::vector<std::string_view>& BadgeWords()
{
    return MadeBadgeWords();
}

bool BadgeFontHas(char letter)
{
    return FindGlyph(letter) != nullptr;
}

Resources::Bitmap BannerRF1Input {"BannerRF1Input", 31, 23, 1, Aerial(kInk, false)};
Resources::Bitmap BannerRF2Input {"BannerRF2Input", 31, 23, 1, Aerial(Style::Accent, true)};
Resources::Bitmap BannerVideoInput {"BannerVideoInput", 31, 23, 1, Jacks({kGold})};
Resources::Bitmap BannerHDInput {"BannerHDInput", 31, 23, 1,
                                 Jacks({kGreen, Style::Accent, MakeColor(0xD0, 0x30, 0x30)})};
Resources::Bitmap BannerHDMIInput {"BannerHDMIInput", 31, 23, 1, DrawHdmi};
Resources::Bitmap BannerPCInput {"BannerPCInput", 31, 23, 1, DrawMonitor};
Resources::Bitmap MediaPlayerInput {"MediaPlayerInput", 31, 23, 1, DrawMediaPlayer};

Resources::Bitmap SignalIndicator {"SignalIndicator", 32, 19, 6, DrawSignalStrip};

// Picks the frame of SignalIndicator for a strength in percent. A strength above 0 lights at least
// one bar: 1 to 19 give 1, 50 gives 3, and 80 to 99 give 5.
int32_t SignalIndicatorFrame(int32_t strength)
{
    if (strength <= 0)
        return 0;
    // Has to be caught before the formula, which would turn 100 into 6, one past the last frame.
    if (strength >= 100)
        return 5;
    return strength * 5 / 100 + 1;
}

// The first number chooses one speaker or two and the second the arcs, so multi audio is told from
// mono by its two arcs.
Resources::Bitmap BannerMono {"BannerMono", 24, 24, 1, Speakers(1, 0)};
Resources::Bitmap BannerStereo {"BannerStereo", 24, 24, 1, Speakers(2, 0)};
Resources::Bitmap BannerMultiAudio {"BannerMultiAudio", 24, 24, 1, Speakers(1, 2)};
Resources::Bitmap BannerDolbyDigital {"BannerDolbyDigital", 30, 20, 1, Badge("DD", kInk)};

Resources::Bitmap BannerSD {"BannerSD", 32, 32, 1, Badge("SD", kInk)};
Resources::Bitmap BannerHD {"BannerHD", 32, 32, 1, Badge("HD", Style::Accent)};
Resources::Bitmap BannerNTSC {"BannerNTSC", 56, 32, 1, Badge("NTSC", kInk)};
Resources::Bitmap BannerCC {"BannerCC", 32, 32, 1, Badge("CC", kInk)};
Resources::Bitmap BannerRecord {"BannerRecord", 54, 21, 1, Badge("REC", kRecordRed)};
Resources::Bitmap BannerTimeshift {"BannerTimeshift", 54, 21, 1, Badge("TS", Style::Accent)};

// The broadcast resolutions fit the 50 pixels the guide's panel, the mini
// guide and the timeshift banner leave between their definition and caption
// badges, 4 pixels from each.
Resources::Bitmap Banner480 {"Banner480", 46, 32, 1, Badge("480", kInk)};
Resources::Bitmap Banner720 {"Banner720", 46, 32, 1, Badge("720", Style::Accent)};
Resources::Bitmap Banner1080 {"Banner1080", 46, 32, 1, Badge("1080", Style::Accent)};
Resources::Bitmap BannerVGA {"BannerVGA", 56, 32, 1, Badge("VGA", kInk)};
Resources::Bitmap BannerSVGA {"BannerSVGA", 56, 32, 1, Badge("SVGA", kInk)};
Resources::Bitmap BannerXGA {"BannerXGA", 56, 32, 1, Badge("XGA", kInk)};
Resources::Bitmap BannerWXGA {"BannerWXGA", 56, 32, 1, Badge("WXGA", kInk)};
Resources::Bitmap BannerSXGA {"BannerSXGA", 56, 32, 1, Badge("SXGA", kInk)};

// Both states share one drawing and differ in colour alone; the width of 39 matches the dial's
// centre at x 19.5.
Resources::Bitmap BannerGameTimer {"BannerGameTimer", 39, 22, 1, Stopwatch(kDim)};
Resources::Bitmap BannerGameTimerActivated {"BannerGameTimerActivated", 39, 22, 1, Stopwatch(kGold)};

Resources::Bitmap DTV {"DTV", 40, 20, 1, Badge("DTV", Style::Accent)};
Resources::Bitmap ATV {"ATV", 40, 20, 1, Badge("ATV", kGold)};

// Three names with the same look, each a bitmap of its own, so one can be restyled without
// touching the others.
Resources::Bitmap BannerSmallTopBg {"BannerSmallTopBg", 48, 48, 1, Panel(12, kPanel, Style::DialogEdge, 2)};
Resources::Bitmap BannerSmallBottomBg {"BannerSmallBottomBg", 48, 48, 1, Panel(12, kPanel, Style::DialogEdge, 2)};
Resources::Bitmap BannerHDMIBg {"BannerHDMIBg", 48, 48, 1, Panel(12, kPanel, Style::DialogEdge, 2)};

}  // namespace Bitmaps
