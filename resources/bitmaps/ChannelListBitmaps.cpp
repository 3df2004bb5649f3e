/*
 * Defines three single-frame highlights for list rows and logos, each by handing its bitmap a
 * ready generator from the shared style or the artwork kit, so no drawing code is needed here.
 */
#include "resources/bitmaps/ChannelListBitmaps.h"

#include "kit/graphics/Artwork.h"
#include "kit/graphics/Color.h"
#include "kit/graphics/Painter.h"
#include "resources/bitmaps/Style.h"

namespace Bitmaps {

namespace {

using namespace Graphics::Artwork;
using Graphics::MakeColor;

}  // namespace

Resources::Bitmap ChannelListButtonFocus {"ChannelListButtonFocus", 321, 21, 1, Style::FocusedRow.Panel()};
Resources::Bitmap ChannelLogoListButtonFocus {"ChannelLogoListButtonFocus", 300, 33, 1,
                                              Panel(6, Style::FocusFill, Style::Accent, 1)};
Resources::Bitmap LogoPanelFocus {"LogoPanelFocus", 24, 24, 1, RingFrame(6, 3, Style::Accent)};

}  // namespace Bitmaps
