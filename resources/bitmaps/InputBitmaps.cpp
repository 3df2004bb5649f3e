#include "resources/bitmaps/InputBitmaps.h"

#include "kit/graphics/Artwork.h"
#include "kit/graphics/Color.h"
#include "resources/bitmaps/BannerBitmaps.h"
#include "resources/bitmaps/Style.h"

namespace Bitmaps {

namespace {

using namespace Graphics::Artwork;
using Graphics::MakeColor;

constexpr Graphics::Color kCec = MakeColor(0x30, 0xA0, 0x60);

// The input icon of each source type that has one.
struct TypeIcon {
    int32_t Type;
    Resources::Bitmap* Icon;
};

const TypeIcon TypeIcons[] = {
    {1, &BannerRF1Input}, {12, &BannerRF2Input}, {2, &BannerVideoInput}, {3, &BannerVideoInput},
    {4, &BannerHDInput},  {5, &BannerHDMIInput}, {10, &BannerHDMIInput}, {6, &BannerPCInput},
};

}  // namespace

Resources::Bitmap InputDialogButtonFocus {"InputDialogButtonFocus", 280, 28, 1, Style::FocusedRow.Panel()};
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
    return nullptr;
}

}  // namespace Bitmaps
