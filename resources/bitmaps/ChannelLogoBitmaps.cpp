/*
 * Turns a two-digit id into a logo bitmap that is created once and then reused. ChannelLogoBig
 * checks the id, looks it up in a static map and, if it is new, stores a bitmap whose generator
 * holds only the number. When that generator runs, DrawLogo paints the logo into three frames,
 * taking the hue from the remainder of the number by HueCount and the emblem from the quotient.
 * The map owns the bitmaps, so callers must not delete the pointers they get.
 */
#include "resources/bitmaps/ChannelLogoBitmaps.h"

#include <array>
#include <map>
#include <memory>
#include <string>

#include "kit/graphics/Artwork.h"
#include "kit/graphics/Color.h"
#include "kit/graphics/Painter.h"

namespace Bitmaps {

namespace {

using namespace Graphics::Artwork;
using Graphics::MakeColor;

constexpr int LogoWidth = 55;
constexpr int LogoHeight = 41;
// The size of the logo in each frame: the picker's, the banner's, the lists'.
constexpr std::array<Kit::Point, 3> FrameLogoSizes = {{{55, 41}, {42, 31}, {36, 27}}};

constexpr Graphics::Color Hues[] = {
    MakeColor(0xC0, 0x30, 0x30), MakeColor(0xD8, 0x78, 0x20), MakeColor(0xC8, 0xA8, 0x18), MakeColor(0x58, 0xA0, 0x30),
    MakeColor(0x20, 0x90, 0x70), MakeColor(0x20, 0x88, 0xB0), MakeColor(0x30, 0x58, 0xC0), MakeColor(0x68, 0x40, 0xB8),
    MakeColor(0xA0, 0x38, 0xA0), MakeColor(0xB8, 0x38, 0x68), MakeColor(0x70, 0x58, 0x40), MakeColor(0x48, 0x50, 0x60)};
// Both hue and emblem depend on this count, so adding or removing a hue changes the look of
// existing ids.
constexpr int HueCount = sizeof Hues / sizeof Hues[0];
constexpr Graphics::Color Ink = MakeColor(0xF4, 0xF4, 0xF4);
constexpr Graphics::Color Edge = MakeColor(0xFF, 0xFF, 0xFF, 0x90);

// The emblem of logo `id` (one of seven) inside a w x h box at (x, y).
Shape Emblem(int id, float x, float y, float w, float h)
{
    const float cx = x + w / 2;
    const float cy = y + h / 2;
    const float r = h * 0.3f;
    // Ids 1 to 76 give quotients 0 to 6, one for each emblem. Id 25 gives 25 / 12 = 2, the
    // diamond, and 25 % 12 = 1, the second hue. Twelve hues by seven emblems make 84 pairs, so no
    // two valid ids look the same.
    switch ((id / HueCount) % 7) {
    case 0:
        return Circle(cx, cy, r);
    case 1:
        return Polygon({{cx, cy - r}, {cx + r, cy + r * 0.8f}, {cx - r, cy + r * 0.8f}});
    case 2:
        return Polygon({{cx, cy - r}, {cx + r, cy}, {cx, cy + r}, {cx - r, cy}});
    case 3:
        return RoundedRect(x + w * 0.15f, cy - r * 0.4f, x + w * 0.85f, cy + r * 0.4f, r * 0.3f);
    case 4:
        return Difference(Circle(cx, cy, r), Circle(cx, cy, r * 0.5f));
    case 5:
        return RoundedRect(cx - r, cy - r, cx + r, cy + r, r * 0.2f);
    default:
        return Union(Segment({cx - r, cy}, {cx + r, cy}, r * 0.5f), Segment({cx, cy - r}, {cx, cy + r}, r * 0.5f));
    }
}

// A rounded plate in the logo's hue with its emblem, once per frame size.
void DrawLogo(Resources::Bitmap& bitmap, int id)
{
    Graphics::Painter painter(bitmap.Pixels());
    for (int frame = 0; frame < static_cast<int>(FrameLogoSizes.size()); ++frame) {
        const Kit::Point size = FrameLogoSizes[frame];
        // Frames are stacked downwards at the full logo height, so frame 2 starts at y 82 even
        // though its logo is only 27 px high.
        const float top = static_cast<float>(frame * LogoHeight);
        const Kit::Rect area {0, frame * LogoHeight, size.X, frame * LogoHeight + size.Y};
        const auto w = static_cast<float>(size.X);
        const auto h = static_cast<float>(size.Y);
        // The second plate is inset by 1 px, which leaves this one showing as a thin light rim.
        Fill(painter, area, Edge, RoundedRect(0, top, w, top + h, h * 0.2f));
        Fill(painter, area, Hues[id % HueCount], RoundedRect(1, top + 1, w - 1, top + h - 1, h * 0.18f));
        Fill(painter, area, Ink, Emblem(id, 0, top, w, h));
    }
}

}  // namespace

Resources::Bitmap* ChannelLogoBig(std::string_view id)
{
    // The transparent comparator lets find take the string_view without building a string.
    static std::map<std::string, std::unique_ptr<Resources::Bitmap>, std::less<>> logos;
    // The length is tested first, so the two characters are read only when they exist.
    if (id.size() != 2 || id[0] < '0' || id[0] > '9' || id[1] < '0' || id[1] > '9')
        return nullptr;
    const int number = (id[0] - '0') * 10 + (id[1] - '0');
    // Two digits can still be out of range: "00" and "77" end here.
    if (number < 1 || number > 76)
        return nullptr;
    auto found = logos.find(id);
    if (found != logos.end())
        return found->second.get();
    auto logo = std::make_unique<Resources::Bitmap>("ChannelLogoBig_" + std::string(id), LogoWidth, LogoHeight,
                                                    static_cast<int>(FrameLogoSizes.size()),
                                                    [number](Resources::Bitmap& bitmap) { DrawLogo(bitmap, number); });
    // The key is a string of its own, because the caller's view may not outlive the call.
    return logos.emplace(std::string(id), std::move(logo)).first->second.get();
}

}  // namespace Bitmaps
