/*
 * Implements the browser tiles, which trade their contents with the list through couriers. SetData
 * copies a courier into the tile and GetData writes the tile back into one, so the two must cover
 * the same fields. Each derived tile calls the common version first and then handles its own
 * fields. The common part also sets the icon and lays out caption and label.
 */
#include "lists/browser/CBListItem.h"

#include "facade/listform/BrowserCouriers.h"
#include "facade/ruziriv/Concerns.h"
#include "facade/ruziriv/WrapperDisplayTexts.h"
#include "facade/wrapper/Wrapper.h"
#include "kit/graphics/Color.h"
#include "resources/bitmaps/InputBitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"

namespace ListForm {

namespace {

constexpr Graphics::Color TileColor = Graphics::MakeColor(90, 90, 90, 183);
// The icon starts one pixel above the tile's top edge.
constexpr Kit::Point IconAt {2, -1};
constexpr int32_t CaptionGap = 2;
constexpr int32_t LabelLeft = 8;

Kit::String ChannelNumber(bool isDigital, int32_t major, int32_t minor)
{
    return MainApp::DisplayTexts().GetChannelNumberStr(isDigital, major, minor);
}

// The courier of class C given, or a new one.
template <class C>
C* CourierOr(Kit::XObject* data)
{
    auto* courier = Kit::Cast<C>(data);
    return courier ? courier : Kit::New<C>();
}

}  // namespace

CBListItem::CBListItem()
{
    OnSetBounds({0, 0, 130, 40});
    Nonfocused_BackgroundColor = TileColor;
    Focused_BackgroundColor = TileColor;
    OnSetTextAlignH(Views::AlignLeft);
    // Two lines in a 40-px tile: the small face's ascent and descent (21 px)
    // fit each half, the second starting where the first's glyphs end.
    Focused_TextFont = Nonfocused_TextFont = Default_TextFont = Disabled_TextFont = Fonts::SmallFont;
    OnSetTextFont(Fonts::SmallFont);
    SourceImage->OnSetAutoSize(true);
    Label->OnSetFont(Fonts::SmallFont);
    Label->OnSetColor(Colors::Black);
    Label->OnSetAlignH(Views::AlignLeft);
    Label->OnSetAlignV(Views::AlignMiddle);
    Label->OnSetEllipsis(true);
    // Shown only until SetData brings the real label.
    Label->OnSetString("ABC");
    Add(SourceImage);
    Add(Label);
}

Kit::XObject* CBListItem::GetData(Kit::XObject* data)
{
    // Derived tiles pass their own courier in here, and it must also pass as a CBListCourier.
    // Otherwise the common fields would land in a new object that the derived tile does not
    // return.
    auto* courier = CourierOr<CBListCourier>(data);
    ListItem::GetData(courier);
    courier->LabelText = LabelText;
    courier->SourceType = SourceType;
    courier->SourceId = SourceId;
    return courier;
}

Kit::XObject* CBListItem::SetData(Kit::XObject* data)
{
    Kit::XObject* taken = ListItem::SetData(data);
    // With any other kind of courier the tile keeps its label, type and source.
    if (auto* courier = Kit::Cast<CBListCourier>(taken)) {
        OnSetLabelText(courier->LabelText);
        OnSetSourceType(courier->SourceType);
        SourceId = courier->SourceId;
        // Laid out at once: the row may be drawn before a posted refresh
        // would run, with its caption still under the new icon.
        Refresh();
    }
    return taken;
}

void CBListItem::Refresh()
{
    ListItem::Refresh();
    const Kit::Point size = OnGetSize();
    SourceImage->OnSetOrigin(IconAt);
    // The caption starts after the icon: one 24 pixels wide ends at 26 and puts the caption at 28.
    // Without an icon it starts at 2.
    const int32_t captionLeft = SourceImage->OnGetBitmap() ? SourceImage->OnGetBounds().Right + CaptionGap : CaptionGap;
    // In a 40-pixel tile the caption spans 0 to 21 and the label 19 to 40. Each gets the 21 pixels
    // its font needs, at the price of a 2-pixel overlap.
    Caption->OnSetBounds({captionLeft, 0, size.X, size.Y / 2 + 1});
    Label->OnSetBounds({LabelLeft, size.Y / 2 - 1, size.X, size.Y});
    // The label takes over the caption's font and colour, so this has to follow the base refresh.
    // Comparing first avoids setting a value that is already there.
    if (!(Label->OnGetFont() == Caption->OnGetFont()))
        Label->OnSetFont(Caption->OnGetFont());
    if (Label->OnGetColor() != Caption->OnGetColor())
        Label->OnSetColor(Caption->OnGetColor());
}

void CBListItem::OnSetLabelText(Kit::String text)
{
    LabelText = text;
    Label->OnSetString(text);
}

void CBListItem::OnSetSourceType(int32_t type)
{
    SourceType = type;
    // The caption's left edge depends on this bitmap, but it moves only with the next Refresh.
    SourceImage->OnSetBitmap(Bitmaps::SourceTypeIcon(type));
}

Kit::XObject* CBChannelListItem::GetData(Kit::XObject* data)
{
    auto* courier = CourierOr<CBChannelListCourier>(data);
    CBListItem::GetData(courier);
    courier->IsDigital = IsDigital;
    courier->Major = Major;
    courier->Minor = Minor;
    return courier;
}

Kit::XObject* CBChannelListItem::SetData(Kit::XObject* data)
{
    Kit::XObject* taken = CBListItem::SetData(data);
    if (auto* courier = Kit::Cast<CBChannelListCourier>(taken)) {
        IsDigital = courier->IsDigital;
        Major = courier->Major;
        Minor = courier->Minor;
        // Set after the common part, so that the channel number replaces whatever caption came
        // with the courier.
        OnSetText(ChannelNumber(IsDigital, Major, Minor));
    }
    return taken;
}

Kit::XObject* CBFavHistoryListItem::GetData(Kit::XObject* data)
{
    auto* courier = CourierOr<CBFavHistoryListCourier>(data);
    // The common fields go into the same courier, so one object carries the whole tile.
    CBListItem::GetData(courier);
    courier->IsDigital = IsDigital;
    courier->HasCecDevice = HasCecDevice;
    courier->CecLogicalAddress = CecLogicalAddress;
    courier->Major = Major;
    courier->Minor = Minor;
    return courier;
}

Kit::XObject* CBFavHistoryListItem::SetData(Kit::XObject* data)
{
    Kit::XObject* taken = CBListItem::SetData(data);
    if (auto* courier = Kit::Cast<CBFavHistoryListCourier>(taken)) {
        IsDigital = courier->IsDigital;
        HasCecDevice = courier->HasCecDevice;
        CecLogicalAddress = courier->CecLogicalAddress;
        Major = courier->Major;
        Minor = courier->Minor;
        // SourceType was updated by the common SetData just above, so this tests the new entry and
        // not the one the tile held before. Off a tuner the courier's text stays as the caption.
        if (Wrapper::Wrapper::IsTunerType(SourceType))
            OnSetText(ChannelNumber(IsDigital, Major, Minor));
    }
    return taken;
}

Kit::XObject* CBInputListItem::GetData(Kit::XObject* data)
{
    // An input tile has no fields of its own; it only makes sure that a newly made courier is of
    // the input kind.
    return CBListItem::GetData(CourierOr<CBInputListCourier>(data));
}

Kit::XObject* CBInputListItem::SetData(Kit::XObject* data)
{
    return CBListItem::SetData(data);
}

Kit::XObject* CBCECListItem::GetData(Kit::XObject* data)
{
    auto* courier = CourierOr<CBCECListCourier>(data);
    CBListItem::GetData(courier);
    // The address has to travel with the row, since the logical address and the source together
    // select the device.
    courier->CecLogicalAddress = CecLogicalAddress;
    return courier;
}

Kit::XObject* CBCECListItem::SetData(Kit::XObject* data)
{
    Kit::XObject* taken = CBListItem::SetData(data);
    if (auto* courier = Kit::Cast<CBCECListCourier>(taken))
        CecLogicalAddress = courier->CecLogicalAddress;
    return taken;
}

}  // namespace ListForm
