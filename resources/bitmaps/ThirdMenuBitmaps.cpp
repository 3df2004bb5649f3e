// The third-level pages' rows: a dark rounded row, the focused row in the
// menus' amber, and the slider grooves in a plain and a dimmed look, with and
// without a mark at the middle point.

#include "resources/bitmaps/ThirdMenuBitmaps.h"

#include "kit/graphics/Artwork.h"
#include "kit/graphics/Color.h"
#include "kit/graphics/Painter.h"

namespace Bitmaps {

namespace {

using namespace Graphics::Artwork;
using Graphics::MakeColor;

constexpr Graphics::Color kRow = MakeColor(0x28, 0x29, 0x2A);
constexpr Graphics::Color kRowEdge = MakeColor(0x38, 0x39, 0x3B);
constexpr Graphics::Color kFocus = MakeColor(0x17, 0x56, 0x8C);
constexpr Graphics::Color kFocusEdge = MakeColor(0x4A, 0x8A, 0xC0);
constexpr Graphics::Color kGroove = MakeColor(0x30, 0x30, 0x34);
constexpr Graphics::Color kGrooveEdge = MakeColor(0x80, 0x80, 0x88);
constexpr Graphics::Color kGrayGroove = MakeColor(0x24, 0x24, 0x26);
constexpr Graphics::Color kGrayGrooveEdge = MakeColor(0x4C, 0x4C, 0x50);
constexpr Graphics::Color kGrayKnob = MakeColor(0x70, 0x70, 0x74);
constexpr Graphics::Color kGrayKnobEdge = MakeColor(0x50, 0x50, 0x54);
constexpr Graphics::Color kGrayMark = MakeColor(0x70, 0x70, 0x74);

// A groove with a short upright mark at its middle point.
Resources::Bitmap::Generator MarkedGroove(Graphics::Color fill, Graphics::Color edge, Graphics::Color mark)
{
    return [fill, edge, mark](Resources::Bitmap& bitmap) {
        Panel(4, fill, edge, 1)(bitmap);
        Graphics::Painter painter(bitmap.Pixels());
        const Kit::Point size = bitmap.FrameSize();
        const float middle = static_cast<float>(size.X) / 2;
        Fill(painter, {0, 0, size.X, size.Y}, mark, Segment({middle, 0}, {middle, static_cast<float>(size.Y)}, 1.5f));
    };
}

}  // namespace

Resources::Bitmap OptionButtonNonFocused {"OptionButtonNonFocused", 490, 25, 1, Panel(4, kRow, kRowEdge, 1)};
Resources::Bitmap OptionButtonFocused {"OptionButtonFocused", 490, 25, 1, Panel(4, kFocus, kFocusEdge, 1)};

Resources::Bitmap SliderBgFrameNoY {"SliderBgFrameNoY", 180, 8, 1, Panel(4, kGroove, kGrooveEdge, 1)};
Resources::Bitmap GraySliderBgFrame {"GraySliderBgFrame", 180, 8, 1,
                                     MarkedGroove(kGrayGroove, kGrayGrooveEdge, kGrayMark)};
Resources::Bitmap GraySliderBgFrameNoY {"GraySliderBgFrameNoY", 180, 8, 1, Panel(4, kGrayGroove, kGrayGrooveEdge, 1)};
Resources::Bitmap GraySliderIndicator {"GraySliderIndicator", 12, 18, 1, Panel(4, kGrayKnob, kGrayKnobEdge, 2)};

}  // namespace Bitmaps
