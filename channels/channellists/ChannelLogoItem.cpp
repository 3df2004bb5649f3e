/*
 * Builds one cell of the logo picker, a bitmap on a coloured plate, and moves that bitmap in and
 * out through a ChannelLogoCourier. The button's icon and caption are hidden, so only the logo and
 * plate show.
 */
#include "channels/channellists/ChannelLogoItem.h"

#include "kit/graphics/Color.h"

namespace ListForm {

ChannelLogoItem::ChannelLogoItem()
{
    OnSetBounds({0, 0, 55, 41});
    IconImage->OnSetVisible(false);
    OnSetText({});
    Caption->OnSetVisible(false);
    Plate->OnSetColor(Graphics::MakeColor(0x28, 0xBC, 0xF9, 240));
    // Added before the logo so that the logo is drawn on top of it.
    Add(Plate);
    Add(LogoImage);
}

Kit::XObject* ChannelLogoItem::GetData(Kit::XObject* data)
{
    auto* courier = Kit::Cast<ChannelLogoCourier>(data);
    if (!courier)
        courier = Kit::New<ChannelLogoCourier>();
    ListItem::GetData(courier);
    courier->Bitmap = OnGetBitmap();
    return courier;
}

Kit::XObject* ChannelLogoItem::SetData(Kit::XObject* data)
{
    Kit::XObject* taken = ListItem::SetData(data);
    if (auto* courier = Kit::Cast<ChannelLogoCourier>(taken))
        OnSetBitmap(courier->Bitmap);
    return taken;
}

void ChannelLogoItem::Refresh()
{
    ListItem::Refresh();
    const Kit::Point size = OnGetSize();
    Plate->OnSetBounds({0, 0, size.X, size.Y});
    LogoImage->OnSetBounds({0, 0, size.X, size.Y});
}

}  // namespace ListForm
