#include "menus/rows/RGBFilterOptionItem.h"

#include "resources/colors/Colors.h"
#include "resources/strings/Strings.h"

namespace MenuSystem {

namespace {

constexpr Kit::Point SwatchOrigin {7, 2};
constexpr int32_t CaptionGap = 7;

}  // namespace

RGBFilterOptionItem::RGBFilterOptionItem() : BaseColor(Colors::Red)
{
    Swatch->OnSetColor(BaseColor);
    SwatchBorder->OnSetColor(Colors::StandardTextColor);
    SwatchBorder->OnSetWidth(1);
    Add(Swatch);
    Add(SwatchBorder);
    SetCaption(Strings::SID_RED);
}

void RGBFilterOptionItem::OnSetBaseColor(Graphics::Color color)
{
    BaseColor = color;
    Swatch->OnSetColor(color);
}

void RGBFilterOptionItem::Refresh()
{
    SubMenuItemValueSelect::Refresh();
    const Kit::Rect swatch {SwatchOrigin.X, SwatchOrigin.Y, SwatchOrigin.X + SwatchSize, SwatchOrigin.Y + SwatchSize};
    Swatch->OnSetBounds(swatch);
    SwatchBorder->OnSetBounds(swatch);
    const Kit::Rect caption = Caption->OnGetBounds();
    Caption->OnSetBounds({swatch.Right + CaptionGap, caption.Top, caption.Right, caption.Bottom});
}

}  // namespace MenuSystem
