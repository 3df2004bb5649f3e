/*
 * Shows one dimension as a list row and carries its index between the list's courier and the row.
 * SetData keeps the courier's index in Dimension, which the list's activate slot reads later, and
 * GetData puts it back into the courier.
 */
#include "channels/ratinglists/ZornRRTDimensionItem.h"

#include "channels/ratinglists/RatingRowLayout.h"
#include "facade/listform/ListCourier.h"
#include "kit/graphics/Color.h"
#include "resources/colors/Colors.h"

namespace ListForm {

ZornRRTDimensionItem::ZornRRTDimensionItem()
{
    OnSetBounds({0, 0, 250, RatingRowHeight});
    OnSetTextAlignH(Views::AlignLeft);
    Default_TextColor = Graphics::MakeColor(0x84, 0x84, 0x84);
    Disabled_TextColor = Graphics::MakeColor(0x58, 0x58, 0x58);
    Nonfocused_TextColor = Graphics::MakeColor(0xC8, 0xC8, 0xC8);
    Focused_TextColor = Graphics::MakeColor(0xC8, 0xC8, 0xC8);
    // The focused row shows on a blue ground.
    Focused_BackgroundColor = Colors::HighlightBgColor;
}

Kit::XObject* ZornRRTDimensionItem::GetData(Kit::XObject* data)
{
    auto* courier = Kit::Cast<ListCourier>(ListItem::GetData(data));
    courier->Index = Dimension;
    return courier;
}

Kit::XObject* ZornRRTDimensionItem::SetData(Kit::XObject* data)
{
    auto* courier = Kit::Cast<ListCourier>(ListItem::SetData(data));
    if (courier)
        Dimension = courier->Index;
    return courier;
}

void ZornRRTDimensionItem::Refresh()
{
    ListItem::Refresh();
    Kit::Rect text = Caption->OnGetBounds();
    // Only the left edge changes and the right edge from the base layout stays, so a caption from
    // 0 to 250 would become 8 to 250.
    text.Left = 8;
    Caption->OnSetBounds(text);
}

}  // namespace ListForm
