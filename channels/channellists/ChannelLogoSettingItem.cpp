/*
 * Draws one channel row as three columns, logo, number and name, and carries its state in and out
 * through a ChannelLogoSettingCourier. SetData lets the base copy first and then sets the numbers,
 * the number text and the logo from the courier the base returned. Refresh lays out the number and
 * the name from the two separators placed in the constructor, so moving a separator moves the
 * columns beside it.
 */
#include "channels/channellists/ChannelLogoSettingItem.h"

#include "channels/channellists/ChannelRowLayout.h"
#include "facade/ruziriv/Settings.h"
#include "lists/listform/ChannelTable.h"
#include "resources/bitmaps/ChannelListBitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"

namespace ListForm {

namespace {

using namespace ChannelRowLayout;

constexpr int32_t RowHeight = 34;
constexpr int32_t TextGap = 10;
constexpr Graphics::Color NumberColor = Graphics::MakeColor(0x7A, 0x91, 0xBD);

}  // namespace

ChannelLogoSettingItem::ChannelLogoSettingItem()
{
    OnSetBounds({0, 0, 300, RowHeight});
    Focused_Bitmap = &Bitmaps::ChannelLogoListButtonFocus;
    IconImage->OnSetVisible(false);
    Caption->OnSetAutoSize(false);
    OnSetTextAlignH(Views::AlignLeft);
    Logo->OnSetBounds({16, 3, 52, 30});
    Logo->OnSetVisible(false);
    Add(Logo);
    FirstSeparator->OnSetColor(Colors::MenuBgColor);
    SecondSeparator->OnSetColor(Colors::MenuBgColor);
    PlaceSeparator(this, FirstSeparator, 59, 61);
    PlaceSeparator(this, SecondSeparator, 149, 151);
    NumberText->OnSetFont(Fonts::MediumFont);
    NumberText->OnSetColor(NumberColor);
    NumberText->OnSetAlignV(Views::AlignMiddle);
    Add(NumberText);
}

Kit::XObject* ChannelLogoSettingItem::GetData(Kit::XObject* data)
{
    auto* courier = Kit::Cast<ChannelLogoSettingCourier>(data);
    // An argument that is not a ChannelLogoSettingCourier is replaced by a new one, so the caller
    // has to use the returned object.
    if (!courier)
        courier = Kit::New<ChannelLogoSettingCourier>();
    ListItem::GetData(courier);
    courier->IsDigital = IsDigital;
    courier->ChannelMajor = ChannelMajor;
    courier->ChannelMinor = ChannelMinor;
    courier->LogoIndex = LogoIndex;
    return courier;
}

Kit::XObject* ChannelLogoSettingItem::SetData(Kit::XObject* data)
{
    Kit::XObject* taken = ListItem::SetData(data);
    if (auto* courier = Kit::Cast<ChannelLogoSettingCourier>(taken)) {
        ChannelMajor = courier->ChannelMajor;
        ChannelMinor = courier->ChannelMinor;
        IsDigital = courier->IsDigital;
        NumberText->OnSetString(ChannelTable::NumberText(IsDigital, ChannelMajor, ChannelMinor));
        OnSetLogoIndex(courier->LogoIndex);
    }
    return taken;
}

void ChannelLogoSettingItem::Refresh()
{
    ListItem::Refresh();
    Logo->OnSetBounds({16, 3, 52, 30});
    // The gap is added on the left side only: with separators at 59 to 61 and 149 to 151, the
    // number gets x 71 to 149 and the name starts at 161.
    PlaceBetween(this, NumberText, FirstSeparator, SecondSeparator, TextGap);
    PlaceBetween(this, Caption, SecondSeparator, nullptr, TextGap);
    FollowCaption(this, NumberText);
}

void ChannelLogoSettingItem::OnSetLogoIndex(int32_t n)
{
    LogoIndex = n;
    // The index counts from 1 and the bitmaps from 0, so 3 fetches bitmap 2, and 0 is left free to
    // mean no logo.
    Resources::Bitmap* bitmap = n > 0 ? MainApp::Settings().GetBigChannelLogo(n - 1) : nullptr;
    Logo->OnSetBitmap(bitmap);
    Logo->OnSetFrameNumber(LogoFrame);
    Logo->OnSetVisible(bitmap != nullptr);
}

}  // namespace ListForm
