#include "channels/channellists/ManualChannelItem.h"

#include "channels/channellists/ChannelRowLayout.h"
#include "lists/listform/ChannelTable.h"
#include "resources/bitmaps/BannerBitmaps.h"
#include "resources/bitmaps/ChannelListBitmaps.h"

namespace ListForm {

namespace {

constexpr int32_t RowWidth = 360;
constexpr int32_t RowHeight = 25;

void Place(Core::View* view, int32_t left, int32_t right)
{
    view->OnSetBounds({left, 0, right, RowHeight});
}

}  // namespace

ManualChannelItem::ManualChannelItem()
{
    OnSetBounds({0, 0, RowWidth, RowHeight});
    IconImage->OnSetVisible(false);
    Caption->OnSetAutoSize(false);
    NewMark->OnSetString("X");
    NewMark->OnSetAlignV(Views::AlignMiddle);
    NewMark->OnSetVisible(false);
    // From x 26 as the list's layout has it, but wide enough for the mark in
    // the number's font (nine pixels would cut it to the ellipsis).
    Place(NewMark, 26, 46);
    NameText->OnSetString("Name");
    NameText->OnSetAlignV(Views::AlignMiddle);
    NameText->OnSetEllipsis(true);
    Place(NameText, 125, 265);
    TypeImage->OnSetBitmap(&Bitmaps::DTV);
    TypeImage->OnSetAlignH(Views::AlignCenter);
    TypeImage->OnSetAlignV(Views::AlignMiddle);
    Place(TypeImage, 271, 315);
    Gauge->OnSetBitmap(&Bitmaps::SignalIndicator);
    Gauge->OnSetAlignV(Views::AlignMiddle);
    Gauge->OnSetVisible(false);
    Place(Gauge, 325, 357);
    Add(NewMark);
    Add(NameText);
    Add(TypeImage);
    Add(Gauge);
}

Kit::XObject* ManualChannelItem::GetData(Kit::XObject* data)
{
    auto* courier = Kit::Cast<ManualChannelCourier>(data);
    if (!courier)
        courier = Kit::New<ManualChannelCourier>();
    ListItem::GetData(courier);
    courier->Text = OnGetChName();
    courier->IsScaned = IsScaned;
    courier->IsNew = IsNew;
    courier->IsDigital = IsDigital;
    courier->Major = Major;
    courier->Minor = Minor;
    courier->SignalStrength = SignalStrength;
    return courier;
}

Kit::XObject* ManualChannelItem::SetData(Kit::XObject* data)
{
    Kit::XObject* taken = ListItem::SetData(data);
    if (auto* courier = Kit::Cast<ManualChannelCourier>(taken)) {
        Major = courier->Major;
        Minor = courier->Minor;
        OnSetText(ChannelTable::NumberText(courier->IsDigital, Major, Minor));
        OnSetIsNew(courier->IsNew);
        OnSetIsDigital(courier->IsDigital);
        OnSetIsScaned(courier->IsScaned);
        OnSetSignalStrength(courier->SignalStrength);
        OnSetChName(courier->Text);
    }
    return taken;
}

void ManualChannelItem::Refresh()
{
    ListItem::Refresh();
    Place(Caption, 60, 120);
    // The mark and the name are drawn in the number's font and colour, so
    // they follow the row's focus.
    ChannelRowLayout::FollowCaption(this, NewMark);
    ChannelRowLayout::FollowCaption(this, NameText);
}

void ManualChannelItem::OnSetIsNew(bool value)
{
    IsNew = value;
    NewMark->OnSetVisible(value);
}

void ManualChannelItem::OnSetIsDigital(bool value)
{
    IsDigital = value;
    TypeImage->OnSetBitmap(value ? &Bitmaps::DTV : &Bitmaps::ATV);
}

void ManualChannelItem::OnSetIsScaned(bool value)
{
    IsScaned = value;
    Gauge->OnSetVisible(value);
}

void ManualChannelItem::OnSetSignalStrength(uint32_t value)
{
    SignalStrength = value;
    // A negative reading, carried here as a very large number, shows no
    // bars rather than all five.
    Gauge->OnSetFrameNumber(Bitmaps::SignalIndicatorFrame(static_cast<int32_t>(value)));
}

}  // namespace ListForm
