/*
 * Builds and fills one row of the master channel list. A ChannelCourier carries the values:
 * SetData passes them through the setters, which keep each field and the view that shows it in
 * step, and GetData copies the fields back out. The constructor sets the separators, and Refresh
 * lays the columns out between them.
 */
#include "channels/channellists/ChannelItem.h"

#include "channels/channellists/ChannelRowLayout.h"
#include "facade/optiondb/OptionDataClass.h"
#include "lists/listform/ChannelTable.h"
#include "resources/bitmaps/BannerBitmaps.h"
#include "resources/bitmaps/ChannelListBitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

namespace ListForm {

namespace {

using namespace ChannelRowLayout;

constexpr int32_t RowWidth = 320;
constexpr int32_t RowHeight = 22;

}  // namespace

ChannelItem::ChannelItem()
{
    OnSetBounds({0, 0, RowWidth, RowHeight});
    Focused_Bitmap = &Bitmaps::ChannelListButtonFocus;
    // The small face: its ascent and descent fit the 22-px row.
    Focused_TextFont = Nonfocused_TextFont = Default_TextFont = Disabled_TextFont = Fonts::SmallFont;
    OnSetTextFont(Fonts::SmallFont);
    IconImage->OnSetVisible(false);
    Caption->OnSetAutoSize(false);
    // The three pairs straddle 80, 160 and 240, which cuts the 320 width into four columns of 80.
    PlaceSeparator(this, FirstSeparator, 79, 81);
    PlaceSeparator(this, SecondSeparator, 159, 161);
    PlaceSeparator(this, ThirdSeparator, 239, 241);
    SkipText->OnSetString(OptionDatabase::TextOf(&Strings::SID_SKIP));
    SkipText->OnSetColor(Colors::DialogInfoTextColor);
    SkipText->OnSetAlignH(Views::AlignCenter);
    SkipText->OnSetAlignV(Views::AlignMiddle);
    SkipText->OnSetVisible(false);
    TypeImage->OnSetBitmap(&Bitmaps::DTV);
    TypeImage->OnSetAlignH(Views::AlignCenter);
    TypeImage->OnSetAlignV(Views::AlignMiddle);
    // Matches the initial PhysicalChNum of 2, as the DTV badge and the hidden skip text match
    // IsDigital and IsSkip, so a row without data shows what its fields say.
    PhysicalText->OnSetString("2");
    PhysicalText->OnSetColor(Colors::White);
    PhysicalText->OnSetAlignH(Views::AlignCenter);
    PhysicalText->OnSetAlignV(Views::AlignMiddle);
    Add(SkipText);
    Add(TypeImage);
    Add(PhysicalText);
}

Kit::XObject* ChannelItem::GetData(Kit::XObject* data)
{
    auto* courier = Kit::Cast<ChannelCourier>(data);
    // When the argument is not a ChannelCourier, a new one is filled instead, so the caller has to
    // use the returned object.
    if (!courier)
        courier = Kit::New<ChannelCourier>();
    ListItem::GetData(courier);
    courier->IsDigital = IsDigital;
    courier->IsSkip = IsSkip;
    courier->Major = Major;
    courier->Minor = Minor;
    courier->PhysicalChNum = PhysicalChNum;
    return courier;
}

Kit::XObject* ChannelItem::SetData(Kit::XObject* data)
{
    Kit::XObject* taken = ListItem::SetData(data);
    if (auto* courier = Kit::Cast<ChannelCourier>(taken)) {
        Major = courier->Major;
        Minor = courier->Minor;
        // Takes the digital flag from the courier because the row's own IsDigital still describes
        // the previous channel until the setter below runs.
        OnSetText(ChannelTable::NumberText(courier->IsDigital, Major, Minor));
        OnSetIsSkip(courier->IsSkip);
        OnSetIsDigital(courier->IsDigital);
        OnSetPhysicalChNum(courier->PhysicalChNum);
    }
    return taken;
}

void ChannelItem::Refresh()
{
    ListItem::Refresh();
    // A null neighbour stands for the row's own edge: the number column starts at the left edge
    // and the RF column ends at the right one.
    PlaceBetween(this, Caption, nullptr, FirstSeparator);
    PlaceBetween(this, SkipText, FirstSeparator, SecondSeparator);
    PlaceBetween(this, TypeImage, SecondSeparator, ThirdSeparator);
    PlaceBetween(this, PhysicalText, ThirdSeparator, nullptr);
    FollowCaption(this, SkipText);
    FollowCaption(this, PhysicalText);
}

void ChannelItem::OnSetIsDigital(bool value)
{
    IsDigital = value;
    TypeImage->OnSetBitmap(value ? &Bitmaps::DTV : &Bitmaps::ATV);
}

void ChannelItem::OnSetIsSkip(bool value)
{
    IsSkip = value;
    SkipText->OnSetVisible(value);
}

void ChannelItem::OnSetPhysicalChNum(int32_t value)
{
    PhysicalChNum = value;
    PhysicalText->OnSetString(Kit::String::FromInt(static_cast<uint32_t>(value)));
}

}  // namespace ListForm
