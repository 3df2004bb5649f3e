/*
 * Defines the shared interface bitmaps as global objects, each tying a registration name, a frame
 * width and height and a frame count to a callable that paints the pixels. Plain shapes take a
 * ready-made callable from the artwork or style helpers, while the functions at the top paint
 * those that need several shapes. A painting function opens a painter on the bitmap's pixels,
 * reads the frame size back from the bitmap and lays its shapes down in order, later ones over
 * earlier ones. Sizes are therefore set in the definitions at the bottom, and most of the drawing
 * follows from them.
 */
#include "resources/bitmaps/Bitmaps.h"

#include "kit/graphics/Artwork.h"
#include "kit/graphics/Color.h"
#include "kit/graphics/Painter.h"
#include "resources/bitmaps/BannerBitmaps.h"
#include "resources/bitmaps/Style.h"

#include <cmath>
#include <cstdint>
#include <string_view>

namespace Bitmaps {

namespace {

using namespace Graphics::Artwork;
using Graphics::MakeColor;

// These colours are compile-time constants, so they have their values before the global bitmaps
// below are constructed and pass them on.
constexpr Graphics::Color kGroove = MakeColor(0x30, 0x30, 0x34);
constexpr Graphics::Color kGrooveEdge = MakeColor(0x80, 0x80, 0x88);
constexpr Graphics::Color kKnob = MakeColor(0xE8, 0xE8, 0xE8);
constexpr Graphics::Color kRed = MakeColor(0xD0, 0x20, 0x20);
constexpr Graphics::Color kRedEdge = MakeColor(0xFF, 0x70, 0x70);
// The fourth value is the alpha: 0xC0 is 192 of 255, so the track lets about a quarter of what
// lies behind it show through.
constexpr Graphics::Color kTrack = MakeColor(0x20, 0x20, 0x24, 0xC0);
constexpr Graphics::Color kThumb = MakeColor(0x90, 0x90, 0x98);
constexpr Graphics::Color kCheck = MakeColor(0x40, 0xE0, 0x60);
// One hue per input icon.
constexpr Graphics::Color kInput[] = {
    MakeColor(0x30, 0x70, 0xC0), MakeColor(0x30, 0xA0, 0x60), MakeColor(0xC0, 0x80, 0x20), MakeColor(0xA0, 0x40, 0xA0),
    MakeColor(0x20, 0xA0, 0xA0), MakeColor(0xC0, 0x40, 0x40), MakeColor(0x70, 0x70, 0xC0), MakeColor(0x80, 0xA0, 0x30),
    MakeColor(0x90, 0x60, 0x40), MakeColor(0x60, 0x60, 0x60)};

// The badge of the n-th input or picture size: its number on a panel in its
// hue.
Resources::Bitmap::Generator Numbered(int n)
{
    // n must be 0 to 9, as this table and kInput have ten entries each. The views point at string
    // literals, which last as long as the program, so a generator may keep one after this function
    // returns.
    static constexpr std::string_view Digits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    return LetteredPanel(4, kInput[n], Style::Light, Digits[n], 12, Style::Light);
}

// Eight dots on a ring; frame n lights dot n brightest and lets the others
// fade behind it, so the frames played in order turn the ring.
void DrawWaitingCircle(Resources::Bitmap& bitmap)
{
    // The bitmap's frame count has to equal this number. With fewer frames, the step from the last
    // frame back to the first would make the bright dot jump.
    constexpr int kDots = 8;
    Graphics::Painter painter(bitmap.Pixels());
    const Kit::Point size = bitmap.FrameSize();
    // Half the width serves as the centre both ways, so the frame has to be square: 18 for 36 x
    // 36.
    const float centre = static_cast<float>(size.X) / 2;
    for (int frame = 0; frame < bitmap.FrameCount(); ++frame) {
        // The frames lie below one another in a single pixel area. With 36-pixel frames, frame 2
        // covers rows 72 up to 108.
        const Kit::Rect area {0, frame * size.Y, size.X, (frame + 1) * size.Y};
        for (int dot = 0; dot < kDots; ++dot) {
            // Steps of 45 degrees, in radians. Sine for x and minus cosine for y put dot 0 at the
            // top and run clockwise, as y grows downwards. In a 36-pixel frame the ring's radius
            // is 13: dot 0 sits at (18, 5) and dot 2 at (31, 18).
            const float angle = 6.2831853f * static_cast<float>(dot) / kDots;
            const float x = centre + std::sin(angle) * (centre - 5);
            const float y = static_cast<float>(frame * size.Y) + centre - std::cos(angle) * (centre - 5);
            // The number of frames since this dot was the brightest. Adding kDots first keeps the
            // remainder from going negative: frame 1, dot 3 gives (1 - 3 + 8) % 8 = 6.
            const int age = (frame - dot + kDots) % kDots;
            // The age is at most 7, so alpha runs from 255 down to 59 and fits the byte without
            // wrapping.
            const auto alpha = static_cast<std::uint8_t>(255 - age * 28);
            Fill(painter, area, MakeColor(0xE8, 0xE8, 0xE8, alpha), Circle(x, y, 3.5f));
        }
    }
}

constexpr Graphics::Color kBlueGroove = MakeColor(0x10, 0x28, 0x48);

// The blue groove with a short upright mark at its middle point.
void DrawMiddleMarkGroove(Resources::Bitmap& bitmap)
{
    // Panel returns a generator, which is called here at once on this bitmap. It has to run before
    // the mark is drawn, or the groove's fill would cover the mark.
    Panel(3, kBlueGroove, Style::Accent, 1)(bitmap);
    Graphics::Painter painter(bitmap.Pixels());
    const Kit::Point size = bitmap.FrameSize();
    const float middle = static_cast<float>(size.X) / 2;
    // The mark runs over the full frame height at half the width, x = 90 for a groove 180 wide.
    Fill(painter, {0, 0, size.X, size.Y}, Style::Light,
         Segment({middle, 0}, {middle, static_cast<float>(size.Y)}, 1.5f));
}

// The image slider's groove with a short upright mark at its middle point
// (the value rows' sliders of settings centred on zero).
void DrawMarkedSliderGroove(Resources::Bitmap& bitmap)
{
    // The same two steps as in DrawMiddleMarkGroove, with the grey groove colours and a corner
    // radius of 4.
    Panel(4, kGroove, kGrooveEdge, 1)(bitmap);
    Graphics::Painter painter(bitmap.Pixels());
    const Kit::Point size = bitmap.FrameSize();
    const float middle = static_cast<float>(size.X) / 2;
    Fill(painter, {0, 0, size.X, size.Y}, Style::Light,
         Segment({middle, 0}, {middle, static_cast<float>(size.Y)}, 1.5f));
}

// A red flag on a short pole.
void DrawRecordFlag(Resources::Bitmap& bitmap)
{
    Graphics::Painter painter(bitmap.Pixels());
    const Kit::Point size = bitmap.FrameSize();
    const Kit::Rect area {0, 0, size.X, size.Y};
    // The pole and flag use fixed pixel positions laid out for a 36 x 36 frame. They don't scale,
    // so a new bitmap size needs new coordinates here.
    Fill(painter, area, Style::Light, Segment({8, 4}, {8, 32}, 2.5f));
    Fill(painter, area, kRed, Polygon({{9, 5}, {30, 11}, {9, 19}}));
}

// A loudspeaker filling the frame's left two thirds, with `strokes` red
// strokes over it: 0 sound waves instead, 1 a slash (half mute), 2 a cross.
Resources::Bitmap::Generator Speaker(int strokes)
{
    // The lambda takes strokes by value because it runs later, when Speaker has already returned.
    return [strokes](Resources::Bitmap& bitmap) {
        Graphics::Painter painter(bitmap.Pixels());
        const Kit::Point size = bitmap.FrameSize();
        const Kit::Rect area {0, 0, size.X, size.Y};
        // Positions are fractions of the frame, so one drawing serves both the 32-pixel and the
        // 40-pixel icons.
        const float w = static_cast<float>(size.X);
        const float h = static_cast<float>(size.Y);
        // The points go round the outline: the small box at the left, then the cone widening to
        // 0.52 of the width. The waves and strokes start at 0.60 or beyond, which leaves them
        // clear of the cone.
        Fill(painter, area, Style::Light,
             Polygon({{w * 0.08f, h * 0.36f},
                      {w * 0.26f, h * 0.36f},
                      {w * 0.52f, h * 0.12f},
                      {w * 0.52f, h * 0.88f},
                      {w * 0.26f, h * 0.64f},
                      {w * 0.08f, h * 0.64f}}));
        // The line thickness scales too: about 2.3 for a 32-pixel frame and 2.9 for a 40-pixel
        // one.
        const float stroke = w / 14;
        if (strokes == 0) {
            // Two upright bars stand for the waves, the outer one taller: 0.52 of the height
            // against 0.28.
            Fill(painter, area, Style::Accent, Segment({w * 0.66f, h * 0.36f}, {w * 0.66f, h * 0.64f}, stroke));
            Fill(painter, area, Style::Accent, Segment({w * 0.82f, h * 0.24f}, {w * 0.82f, h * 0.76f}, stroke));
            return;
        }
        // The first stroke rises from lower left to upper right. The second joins the same box's
        // other two corners, so together they form the cross.
        Fill(painter, area, kRed, Segment({w * 0.60f, h * 0.70f}, {w * 0.92f, h * 0.30f}, stroke));
        if (strokes > 1)
            Fill(painter, area, kRed, Segment({w * 0.60f, h * 0.30f}, {w * 0.92f, h * 0.70f}, stroke));
    };
}

// A plus or a minus sign in the frame's middle.
Resources::Bitmap::Generator Sign(bool plus)
{
    return [plus](Resources::Bitmap& bitmap) {
        Graphics::Painter painter(bitmap.Pixels());
        const Kit::Point size = bitmap.FrameSize();
        const Kit::Rect area {0, 0, size.X, size.Y};
        const float cx = static_cast<float>(size.X) / 2;
        const float cy = static_cast<float>(size.Y) / 2;
        // The arm length comes from the height, the shorter side of these icons, so both bars of a
        // plus are equally long. At 30 x 20 the arm is 7: the level bar runs from x = 8 to 22, the
        // upright one from y = 3 to 17.
        const float arm = static_cast<float>(size.Y) * 0.35f;
        Fill(painter, area, Style::Accent, Segment({cx - arm, cy}, {cx + arm, cy}, 3));
        // A plus is the minus with one more bar, so the level bar sits at the same place in both
        // icons.
        if (plus)
            Fill(painter, area, Style::Accent, Segment({cx, cy - arm}, {cx, cy + arm}, 3));
    };
}

// A yellow warning triangle with a dark exclamation mark.
void DrawAlert(Resources::Bitmap& bitmap)
{
    Graphics::Painter painter(bitmap.Pixels());
    const Kit::Point size = bitmap.FrameSize();
    const Kit::Rect area {0, 0, size.X, size.Y};
    const float w = static_cast<float>(size.X);
    const float h = static_cast<float>(size.Y);
    // The triangle goes first so that the dark mark lands on top of it. The small insets keep its
    // corners inside the frame: in a 40 x 40 one they are (20, 2), (38, 37) and (2, 37).
    Fill(painter, area, MakeColor(0xF0, 0xC0, 0x20), Polygon({{w / 2, 2}, {w - 2, h - 3}, {2, h - 3}}));
    Fill(painter, area, MakeColor(0x20, 0x18, 0x08), Segment({w / 2, h * 0.3f}, {w / 2, h * 0.62f}, 3.5f));
    Fill(painter, area, MakeColor(0x20, 0x18, 0x08), Circle(w / 2, h * 0.76f, 2.2f));
}

}  // namespace

Resources::Bitmap SliderBgFrame {"SliderBgFrame", 180, 8, 1, DrawMarkedSliderGroove};
Resources::Bitmap SliderIndicator {"SliderIndicator", 12, 18, 1, Panel(4, kKnob, Style::Accent, 2)};
// One third of 12 is 4, the corner radius. The rounding thus stays inside the corner cells of
// nine-part drawing and isn't stretched.
Resources::Bitmap SliderGroove {"SliderGroove", 12, 12, 1, Panel(4, kGroove, kGrooveEdge, 1)};
Resources::Bitmap SliderIndicatorRed {"SliderIndicatorRed", 12, 12, 1, Panel(4, kRed, kRedEdge, 1)};
// The cells here are 4 x 3, which is why the radius drops to 3.
Resources::Bitmap ScanSliderBackground {"ScanSliderBackground", 12, 9, 1, Panel(3, kGroove, kGrooveEdge, 1)};
Resources::Bitmap ScanSliderIndicator {"ScanSliderIndicator", 12, 9, 1, Panel(3, Style::Accent, Style::Light, 1)};

Resources::Bitmap ScrollBackground {"ScrollBackground", 16, 331, 1, Panel(6, kTrack, kGrooveEdge, 1)};
Resources::Bitmap ScrollUp {"ScrollUp", 16, 16, 1, Arrow(Direction::Up, Style::Light, 4)};
Resources::Bitmap ScrollDown {"ScrollDown", 16, 16, 1, Arrow(Direction::Down, Style::Light, 4)};
Resources::Bitmap ScrollBar {"ScrollBar", 16, 80, 1, Panel(5, kThumb, Style::Light, 1)};

Resources::Bitmap ChBrowserCursor {"ChBrowserCursor", 24, 24, 1, RingFrame(8, 3, Style::Accent)};

Resources::Bitmap BaseColorAdjustUpArrow {"BaseColorAdjustUpArrow", 16, 6, 1, Arrow(Direction::Up, Style::Accent, 0)};
Resources::Bitmap BaseColorAdjustDownArrow {"BaseColorAdjustDownArrow", 16, 6, 1,
                                            Arrow(Direction::Down, Style::Accent, 0)};

// A button's plain and focused bitmaps share one size, so swapping them on a focus change covers
// the same area. Keep both sizes equal when changing either.
Resources::Bitmap DialogButtonNonfocus {"DialogButtonNonfocus", 110, 27, 1, Style::Button.Panel()};
Resources::Bitmap DialogButtonFocus {"DialogButtonFocus", 110, 27, 1, Style::FocusedButton.Panel()};
Resources::Bitmap PinButtonNonfocus {"PinButtonNonfocus", 32, 32, 1, Panel(6, Style::BoxFill, Style::ButtonEdge, 1)};
Resources::Bitmap PinButtonFocus {"PinButtonFocus", 32, 32, 1, Style::FocusedButton.Panel()};

// The mark's bitmap has the box's size, so both line up at one position. The focus ring is 10
// pixels larger, which leaves 5 on each side when centred.
Resources::Bitmap CheckBox {"CheckBox", 17, 17, 1, Panel(3, Style::BoxFill, Style::Light, 1)};
Resources::Bitmap CheckBoxCheck {"CheckBoxCheck", 17, 17, 1, CheckMark(kCheck)};
Resources::Bitmap CheckBoxButtonFocus {"CheckBoxButtonFocus", 27, 27, 1, RingFrame(6, 2, Style::Accent)};

Resources::Bitmap SelectButtonNonFocused {"SelectButtonNonFocused", 490, 25, 1, Panel(4, Style::RowFill)};
Resources::Bitmap SelectButtonFocused {"SelectButtonFocused", 490, 25, 1, Panel(4, Style::FocusFill, Style::Accent, 1)};
Resources::Bitmap NetworkButtonNonfocus {"NetworkButtonNonfocus", 150, 27, 1,
                                         Panel(5, Style::ButtonFill, Style::ButtonEdge, 1)};
Resources::Bitmap NetworkButtonFocus {"NetworkButtonFocus", 150, 27, 1, Style::FocusedRow.Panel()};
Resources::Bitmap OptionButtonLeftArrow {"OptionButtonLeftArrow", 13, 10, 1, Arrow(Direction::Left, Style::Light, 1)};
Resources::Bitmap OptionButtonRightArrow {"OptionButtonRightArrow", 13, 10, 1,
                                          Arrow(Direction::Right, Style::Light, 1)};
Resources::Bitmap ToggleButtonLeftArrow {"ToggleButtonLeftArrow", 9, 12, 1, Arrow(Direction::Left, Style::Accent, 1)};
Resources::Bitmap ToggleButtonRightArrow {"ToggleButtonRightArrow", 9, 12, 1,
                                          Arrow(Direction::Right, Style::Accent, 1)};

Resources::Bitmap OptionButtonUpArrow {"OptionButtonUpArrow", 20, 20, 1, Arrow(Direction::Up, Style::Accent, 5)};
Resources::Bitmap OptionButtonDownArrow {"OptionButtonDownArrow", 20, 20, 1, Arrow(Direction::Down, Style::Accent, 5)};
Resources::Bitmap TimeZoneListButtonNonfocus {"TimeZoneListButtonNonfocus", 180, 27, 1, Style::Row.Panel()};
Resources::Bitmap TimeZoneListButtonFocus {"TimeZoneListButtonFocus", 180, 27, 1, Style::FocusedRow.Panel()};
Resources::Bitmap ChannelOptionButtonFocus {"ChannelOptionButtonFocus", 402, 27, 1, Style::FocusedRow.Panel()};
// The argument picks both the digit and the hue, and matches the number at the end of the name,
// counting from 0.
Resources::Bitmap InputListSource0 {"InputListSource0", 24, 24, 1, Numbered(0)};
Resources::Bitmap InputListSource1 {"InputListSource1", 24, 24, 1, Numbered(1)};
Resources::Bitmap InputListSource2 {"InputListSource2", 24, 24, 1, Numbered(2)};
Resources::Bitmap InputListSource3 {"InputListSource3", 24, 24, 1, Numbered(3)};
Resources::Bitmap InputListSource4 {"InputListSource4", 24, 24, 1, Numbered(4)};
Resources::Bitmap InputListSource5 {"InputListSource5", 24, 24, 1, Numbered(5)};
Resources::Bitmap InputListSource6 {"InputListSource6", 24, 24, 1, Numbered(6)};
Resources::Bitmap InputListSource7 {"InputListSource7", 24, 24, 1, Numbered(7)};
Resources::Bitmap InputListSource8 {"InputListSource8", 24, 24, 1, Numbered(8)};
Resources::Bitmap InputListSource9 {"InputListSource9", 24, 24, 1, Numbered(9)};

Resources::Bitmap BlueSliderBgFrame {"BlueSliderBgFrame", 180, 9, 1, DrawMiddleMarkGroove};
// The same panel as in DrawMiddleMarkGroove without the mark. The radius, colours and border have
// to change in both places for the two grooves to keep matching.
Resources::Bitmap BlueSliderBgFrameNoY {"BlueSliderBgFrameNoY", 180, 9, 1, Panel(3, kBlueGroove, Style::Accent, 1)};
Resources::Bitmap BlueSliderIndicator {"BlueSliderIndicator", 12, 18, 1, Panel(4, kKnob, Style::Accent, 2)};
Resources::Bitmap ChannelLockButtonNonfocus {"ChannelLockButtonNonfocus", 69, 30, 1,
                                             Panel(5, Style::ButtonFill, Style::ButtonEdge, 1)};
Resources::Bitmap ChannelLockButtonFocus {"ChannelLockButtonFocus", 69, 30, 1,
                                          Panel(5, Style::FocusFill, Style::Accent, 2)};

// 102 is three times 34, which gives the 34-pixel border of nine-part drawing. Any corner rounding
// has to fit within those 34 pixels, as the radius of 12 in MediaQuickMenuBg does.
Resources::Bitmap MiniGuideBackground {"MiniGuideBackground", 102, 102, 1, Style::Dialog.Panel()};
Resources::Bitmap PopUpDivider {"PopUpDivider", 30, 3, 1, Panel(1, Style::Divider)};
Resources::Bitmap MediaQuickMenuBg {"MediaQuickMenuBg", 102, 102, 1, Panel(12, Style::BoxFill, Style::Accent, 2)};
Resources::Bitmap Alert_Large {"Alert_Large", 40, 40, 1, DrawAlert};

// The 8 is the frame count and goes with kDots in DrawWaitingCircle, so change both together.
Resources::Bitmap WaitingCircleZorn {"WaitingCircleZorn", 36, 36, 8, DrawWaitingCircle};
Resources::Bitmap RecordFlag {"RecordFlag", 36, 36, 1, DrawRecordFlag};

Resources::Bitmap VolumeBarBackground {"VolumeBarBackground", 54, 54, 1, Style::Dialog.Panel()};
Resources::Bitmap VolumeBarImage {"VolumeBarImage", 32, 32, 1, Speaker(0)};
Resources::Bitmap HalfMuteImage {"HalfMuteImage", 40, 40, 1, Speaker(1)};
Resources::Bitmap FullMuteImage {"FullMuteImage", 40, 40, 1, Speaker(2)};
Resources::Bitmap AmplifierVolumePlus {"AmplifierVolumePlus", 30, 20, 1, Sign(true)};
Resources::Bitmap AmplifierVolumeMinus {"AmplifierVolumeMinus", 30, 20, 1, Sign(false)};

}  // namespace Bitmaps
