/*
 * Draws one channel row as four columns and lets a key press take the channel in or out of the
 * channel up/down ring. SetData fills the row from a ChannelOptionCourier and GetData writes one
 * back, with the label view itself holding the name. A flip runs from HandleKeyDown into
 * EnableChannel, which changes the check box, then the table record, then the middleware's ring.
 */
#include "channels/channellists/ChannelOptionItem.h"

#include "channels/channellists/ChannelRowLayout.h"
#include "core/structures/RefInt.h"
#include "facade/ruziriv/Concerns.h"
#include "facade/wrapper/Wrapper.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "lists/listform/ChannelTable.h"
#include "resources/bitmaps/BannerBitmaps.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/colors/Colors.h"

namespace ListForm {

namespace {

using namespace ChannelRowLayout;

}  // namespace

ChannelOptionItem::ChannelOptionItem()
{
    OnSetBounds({0, 0, 300, 27});
    Focused_Bitmap = &Bitmaps::ChannelOptionButtonFocus;
    IconImage->OnSetVisible(false);
    Caption->OnSetAutoSize(false);
    PlaceSeparator(this, FirstSeparator, 74, 76);
    PlaceSeparator(this, SecondSeparator, 130, 132);
    PlaceSeparator(this, ThirdSeparator, 261, 263);
    TypeImage->OnSetBitmap(&Bitmaps::DTV);
    TypeImage->OnSetAlignH(Views::AlignCenter);
    TypeImage->OnSetAlignV(Views::AlignMiddle);
    LabelText->OnSetString("--");
    LabelText->OnSetColor(Colors::White);
    LabelText->OnSetAlignV(Views::AlignMiddle);
    LabelText->OnSetEllipsis(true);
    CheckImage->OnSetBitmap(&Bitmaps::CheckBox);
    CheckImage->OnSetAlignH(Views::AlignCenter);
    CheckImage->OnSetAlignV(Views::AlignMiddle);
    Add(TypeImage);
    Add(LabelText);
    Add(CheckImage);
}

Kit::XObject* ChannelOptionItem::HandleKeyDown(Core::KeyEvent& key)
{
    if (key.Code != Core::KEY_FUNC1)
        return ListItem::HandleKeyDown(key);
    EnableChannel();
    // Signalled after the flip, so whoever handles it finds the new state.
    // ChannelOptionList::InitializeItems gives the slot its target.
    Kit::Signal(FocusMove, this);
    return this;
}

Kit::XObject* ChannelOptionItem::GetData(Kit::XObject* data)
{
    auto* courier = Kit::Cast<ChannelOptionCourier>(data);
    if (!courier)
        courier = Kit::New<ChannelOptionCourier>();
    ListItem::GetData(courier);
    // The row's own text is the number, so the name comes from the label. It is set after the base
    // call so that it replaces whatever the base put into Text.
    courier->Text = OnGetChannelLabel();
    courier->IsDigital = IsDigital;
    courier->IsEnabled = IsEnabled;
    courier->Major = Major;
    courier->Minor = Minor;
    return courier;
}

Kit::XObject* ChannelOptionItem::SetData(Kit::XObject* data)
{
    Kit::XObject* taken = ListItem::SetData(data);
    if (auto* courier = Kit::Cast<ChannelOptionCourier>(taken)) {
        Major = courier->Major;
        Minor = courier->Minor;
        // Text changes its role here: in the courier it is the name, on the row it is the number.
        // The courier's Text therefore goes to the label below.
        OnSetText(ChannelTable::NumberText(courier->IsDigital, Major, Minor));
        OnSetIsEnabled(courier->IsEnabled);
        OnSetIsDigital(courier->IsDigital);
        OnSetChannelLabel(courier->Text);
    }
    return taken;
}

void ChannelOptionItem::Refresh()
{
    ListItem::Refresh();
    // With the constructor's separators the number gets x 0 to 74, the badge 76 to 130, the label
    // 132 to 261 and the check box 263 to the row's right edge.
    PlaceBetween(this, Caption, nullptr, FirstSeparator);
    PlaceBetween(this, TypeImage, FirstSeparator, SecondSeparator);
    PlaceBetween(this, LabelText, SecondSeparator, ThirdSeparator);
    PlaceBetween(this, CheckImage, ThirdSeparator, nullptr);
    FollowCaption(this, LabelText);
}

void ChannelOptionItem::EnableChannel()
{
    // The flip comes first, and the rest of the method reads the new value. A row whose index has
    // no record changes only its look.
    OnSetIsEnabled(!IsEnabled);
    RuziRiv::ChannelData* record = ChannelTable::Record(Index);
    if (!record)
        return;
    // The record has to follow the check box, because GetChannelOptionItemData reads StatusFlag
    // when it fills a row again.
    record->StatusFlag = IsEnabled ? 1 : 0;
    // The channel is named by the record's numbers, not the row's, since the row's Minor came from
    // ChannelTable::ShownMinor.
    auto* channel = Kit::New<Structures::VirtualChannel>(record->Major, record->Minor);
    if (IsEnabled)
        MainApp::Facade().AddChannelToRing(ChannelTable::ChannelRing, channel);
    else
        MainApp::Facade().RemoveChannelFromRing(ChannelTable::ChannelRing, channel);
}

void ChannelOptionItem::OnSetIsDigital(bool value)
{
    IsDigital = value;
    TypeImage->OnSetBitmap(value ? &Bitmaps::DTV : &Bitmaps::ATV);
}

void ChannelOptionItem::OnSetIsEnabled(bool value)
{
    IsEnabled = value;
    CheckImage->OnSetBitmap(value ? &Bitmaps::CheckBoxCheck : &Bitmaps::CheckBox);
}

}  // namespace ListForm
