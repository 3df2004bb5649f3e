/*
 * Builds and fills one row of the channel lock list: number, label and lock mark. SetData spreads
 * a ChannelLockCourier over the fields and views, GetData collects them again, and Refresh lays
 * out the columns between the two separators.
 */
#include "channels/channellists/ChannelLockItem.h"

#include "channels/channellists/ChannelRowLayout.h"
#include "lists/listform/ChannelTable.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/bitmaps/ChannelListBitmaps.h"
#include "resources/bitmaps/CheckAndLockBitmaps.h"
#include "resources/colors/Colors.h"

namespace ListForm {

namespace {

using namespace ChannelRowLayout;

}  // namespace

ChannelLockItem::ChannelLockItem()
{
    OnSetBounds({0, 0, 250, 27});
    Focused_Bitmap = &Bitmaps::ChannelOptionButtonFocus;
    IconImage->OnSetVisible(false);
    Caption->OnSetAutoSize(false);
    // With separators around 75 and 216 in a 250 wide row, the columns come to about 75, 141 and
    // 34, the widest for the label.
    PlaceSeparator(this, FirstSeparator, 74, 76);
    PlaceSeparator(this, SecondSeparator, 215, 217);
    LabelText->OnSetString("--");
    LabelText->OnSetColor(Colors::White);
    LabelText->OnSetAlignV(Views::AlignMiddle);
    LabelText->OnSetEllipsis(true);
    LockImage->OnSetBitmap(&Bitmaps::LockImage);
    LockImage->OnSetAlignH(Views::AlignCenter);
    LockImage->OnSetAlignV(Views::AlignMiddle);
    LockImage->OnSetVisible(false);
    Add(LabelText);
    Add(LockImage);
}

Kit::XObject* ChannelLockItem::GetData(Kit::XObject* data)
{
    auto* courier = Kit::Cast<ChannelLockCourier>(data);
    if (!courier)
        courier = Kit::New<ChannelLockCourier>();
    ListItem::GetData(courier);
    // Set after the base copy so that Text ends up as the channel's name; the button's own text is
    // the number.
    courier->Text = OnGetChannelLabel();
    courier->IsDigital = IsDigital;
    courier->IsLocked = IsLocked;
    courier->Major = Major;
    courier->Minor = Minor;
    return courier;
}

Kit::XObject* ChannelLockItem::SetData(Kit::XObject* data)
{
    Kit::XObject* taken = ListItem::SetData(data);
    if (auto* courier = Kit::Cast<ChannelLockCourier>(taken)) {
        Major = courier->Major;
        Minor = courier->Minor;
        // Replaces any text the base copy put on the button, since the courier's Text is the name
        // and goes to the label column below.
        OnSetText(ChannelTable::NumberText(courier->IsDigital, Major, Minor));
        OnSetIsLocked(courier->IsLocked);
        // Assigned directly because no view in this row shows the flag; it only shapes the number
        // text.
        IsDigital = courier->IsDigital;
        OnSetChannelLabel(courier->Text);
    }
    return taken;
}

void ChannelLockItem::Refresh()
{
    ListItem::Refresh();
    PlaceBetween(this, Caption, nullptr, FirstSeparator);
    PlaceBetween(this, LabelText, FirstSeparator, SecondSeparator);
    PlaceBetween(this, LockImage, SecondSeparator, nullptr);
    FollowCaption(this, LabelText);
}

void ChannelLockItem::OnSetIsLocked(bool value)
{
    IsLocked = value;
    LockImage->OnSetVisible(value);
}

}  // namespace ListForm
