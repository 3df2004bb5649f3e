/*
 * Puts a colour swatch in front of a value row's caption, leaving the value handling to the base
 * row. Refresh moves the caption aside after the base layout has placed it.
 */
#include "menus/rows/RGBFilterOptionItem.h"

#include "menus/rows/RowLayout.h"
#include "resources/colors/Colors.h"
#include "resources/strings/Strings.h"

namespace MenuSystem {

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
    constexpr Kit::Point at = RowLayout::ColorSwatchOrigin;
    const Kit::Rect swatch {at.X, at.Y, at.X + SwatchSize, at.Y + SwatchSize};
    Swatch->OnSetBounds(swatch);
    SwatchBorder->OnSetBounds(swatch);
    const Kit::Rect caption = Caption->OnGetBounds();
    // The swatch ends at 7 + 20 = 27, so the caption starts at 34. Its right edge is kept, so the
    // caption gets narrower and does not run further towards the value.
    Caption->OnSetBounds({swatch.Right + RowLayout::ColorCaptionGap, caption.Top, caption.Right, caption.Bottom});
}

}  // namespace MenuSystem
