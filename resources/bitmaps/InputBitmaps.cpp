/*
 * Builds the input screens' artwork from shared drawing helpers and maps a source type to its
 * icon. Each bitmap is defined with a name, a size, one frame and a generator that paints it, so
 * nothing is loaded from an image file here. The icons belong to the banner artwork; the lookup
 * walks a constant table and hands back a pointer to the shared bitmap, without copying it.
 */
#include "resources/bitmaps/InputBitmaps.h"

#include "kit/graphics/Artwork.h"
#include "kit/graphics/Color.h"
#include "platform/velk/VelkSource.h"
#include "resources/bitmaps/BannerBitmaps.h"
#include "resources/bitmaps/Style.h"

namespace Bitmaps {

namespace {

using namespace Graphics::Artwork;
using Graphics::MakeColor;

constexpr Graphics::Color kCec = MakeColor(0x30, 0xA0, 0x60);

// The middleware's source types of composite video with S-video and of
// component video.
constexpr int32_t SourceSVideo = 3;
constexpr int32_t SourceComponent = 4;

// The input icon of each source type that has one.
struct TypeIcon {
    int32_t Type;
    Resources::Bitmap* Icon;
};

// Holds only the addresses of the banner bitmaps, so building the table doesn't depend on those
// objects being constructed first. Several types may share an icon, but a type should have one
// row, because the lookup stops at the first match.
const TypeIcon TypeIcons[] = {
    {VELK_SOURCE_TYPE_RF_TUNER, &BannerRF1Input},
    {VELK_SOURCE_TYPE_RF_DIGITAL, &BannerRF2Input},
    {VELK_SOURCE_TYPE_COMPOSITE, &BannerVideoInput},
    {SourceSVideo, &BannerVideoInput},
    {SourceComponent, &BannerHDInput},
    {VELK_SOURCE_TYPE_AV_HDMI, &BannerHDMIInput},
    {VELK_SOURCE_TYPE_AV_DVI, &BannerHDMIInput},
    {VELK_SOURCE_TYPE_AV_VGA, &BannerPCInput},
};

}  // namespace

Resources::Bitmap InputDialogButtonFocus {"InputDialogButtonFocus", 280, 28, 1, Style::FocusedRow.Panel()};
// Keep this the same size as the unfocused look below, so that a row doesn't change its extent
// when the focus moves.
Resources::Bitmap CECInputDialogButtonFocus {"CECInputDialogButtonFocus", 250, 28, 1, Style::FocusedRow.Panel()};
Resources::Bitmap CECInputDialogButtonNonfocus {"CECInputDialogButtonNonfocus", 250, 28, 1, Style::Row.Panel()};
Resources::Bitmap InputListCECImage {"InputListCECImage", 26, 14, 1, Panel(3, kCec, Style::Light, 1)};
Resources::Bitmap InputListLeftArrow {"InputListLeftArrow", 9, 12, 1, Arrow(Direction::Left, Style::Accent, 1)};
Resources::Bitmap InputLabelsListButtonFocus {"InputLabelsListButtonFocus", 321, 27, 1, Style::FocusedRow.Panel()};
Resources::Bitmap CECListTopFrame {"CECListTopFrame", 251, 9, 1, Panel(3, Style::DialogFill, Style::DialogEdge, 1)};
Resources::Bitmap CECListBottomFrame {"CECListBottomFrame", 251, 9, 1,
                                      Panel(3, Style::DialogFill, Style::DialogEdge, 1)};
Resources::Bitmap ChBrowserArrowLeft {"ChBrowserArrowLeft", 13, 10, 1, Arrow(Direction::Left, Style::Light, 1)};
Resources::Bitmap ChBrowserArrowRight {"ChBrowserArrowRight", 13, 10, 1, Arrow(Direction::Right, Style::Light, 1)};

Resources::Bitmap* SourceTypeIcon(int32_t type)
{
    for (const TypeIcon& row : TypeIcons)
        if (row.Type == type)
            return row.Icon;
    // An unlisted type ends here, so callers must check for null before they use the icon.
    return nullptr;
}

}  // namespace Bitmaps
