#include "resources/bitmaps/ChannelListBitmaps.h"

#include "kit/graphics/Artwork.h"
#include "kit/graphics/Color.h"
#include "kit/graphics/Painter.h"

namespace Bitmaps {

namespace {

using namespace Graphics::Artwork;
using Graphics::MakeColor;

constexpr Graphics::Color kFocus = MakeColor(0x18, 0x50, 0x80, 0xF0);
constexpr Graphics::Color kAccent = MakeColor(0x28, 0xBC, 0xF9);

}  // namespace

Resources::Bitmap ChannelListButtonFocus {"ChannelListButtonFocus", 321, 21, 1, Panel(5, kFocus, kAccent, 1)};
Resources::Bitmap ChannelLogoListButtonFocus {"ChannelLogoListButtonFocus", 300, 33, 1, Panel(6, kFocus, kAccent, 1)};
Resources::Bitmap LogoPanelFocus {"LogoPanelFocus", 24, 24, 1, RingFrame(6, 3, kAccent)};

}  // namespace Bitmaps
