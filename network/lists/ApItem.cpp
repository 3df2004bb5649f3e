/*
 * Turns an access point's data into a table row and back. SetData passes the data to ListItem,
 * then fills the fields and their column texts together; GetData copies the fields into a courier.
 * Refresh places the columns from the row's current size, so the constructor only sets their
 * looks. SetUpColumnText also serves the list headers and ZornApItem.
 */
#include "network/lists/ApItem.h"

#include "network/lists/AccessPointScan.h"
#include "network/lists/ApCourier.h"
#include "network/lists/ApTexts.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"

namespace ListForm {

namespace {

// The column edges: name, MAC address, channel, then the signal to the
// row's right edge; a 2-pixel separator starts at each of the three.
constexpr int32_t NameEnd = 274;
constexpr int32_t MacEnd = 480;
constexpr int32_t ChannelEnd = 550;
// The headers in AccessPointList start at 276 and 482, that is 274 + 2 and 480 + 2, so a changed
// edge or width must be changed there too.
constexpr int32_t SeparatorWidth = 2;

}  // namespace

void SetUpColumnText(Views::Text* text, Graphics::Color color)
{
    // A fixed size keeps a long text inside its column, where the ellipsis marks the cut.
    text->OnSetAutoSize(false);
    text->OnSetEllipsis(true);
    text->OnSetFont(Fonts::MediumFont);
    text->OnSetColor(color);
    text->OnSetAlignH(Views::AlignLeft);
    text->OnSetAlignV(Views::AlignCenter);
}

ApItem::ApItem()
{
    OnSetBounds({0, 0, 682, 26});
    OnSetTextAlignH(Views::AlignLeft);
    // Only the background tells the states apart; fonts and text colours are the same in all four.
    Default_BackgroundColor = Colors::StandardBgColor;
    Nonfocused_BackgroundColor = Colors::StandardBgColor;
    Disabled_BackgroundColor = Colors::StandardBgColor;
    Focused_BackgroundColor = Colors::HighlightBgColor;
    Default_TextFont = Fonts::MediumFont;
    Nonfocused_TextFont = Fonts::MediumFont;
    Focused_TextFont = Fonts::MediumFont;
    Disabled_TextFont = Fonts::MediumFont;
    Default_TextColor = Colors::White;
    Nonfocused_TextColor = Colors::White;
    Focused_TextColor = Colors::White;
    Disabled_TextColor = Colors::White;
    BgFrame->OnSetVisible(false);
    IconImage->OnSetVisible(false);
    Caption->OnSetAutoSize(false);
    Caption->OnSetEllipsis(true);
    for (Views::Text* text : {MacText.Get(), ChannelText.Get(), SignalText.Get()}) {
        SetUpColumnText(text, Colors::White);
        Add(text);
    }
    for (Views::Rectangle* separator : {Separator1.Get(), Separator2.Get(), Separator3.Get()}) {
        separator->OnSetColor(Colors::MenuBgColor);
        Add(separator);
    }
    // The direct base call skips the PostRefresh in ApItem::OnSetText.
    ListItem::OnSetText({});
}

Kit::XObject* ApItem::GetData(Kit::XObject* data)
{
    auto* courier = Kit::Cast<ApCourier>(data);
    // Data of another kind, or none, gives a new courier; ApItem_Protocol::GetData relies on
    // getting an ApCourier back and does not check.
    if (!courier)
        courier = Kit::New<ApCourier>();
    ListItem::GetData(courier);
    courier->Signal = Signal;
    courier->Channel = Channel;
    courier->NetworkName = NetworkName;
    courier->MacAddress = MacAddress;
    return courier;
}

Kit::XObject* ApItem::SetData(Kit::XObject* data)
{
    ListItem::SetData(data);
    auto* courier = Kit::Cast<ApCourier>(data);
    OnSetNetworkName(courier ? courier->NetworkName : Kit::String());
    MacAddress = courier ? courier->MacAddress : Kit::String();
    MacText->OnSetString(MacAddress);
    // Either a name or an address is enough, so a network with an empty name still shows its
    // numbers.
    if (courier && !(NetworkName.IsEmpty() && MacAddress.IsEmpty())) {
        OnSetChannel(courier->Channel);
        OnSetSignal(courier->Signal);
    } else {
        ClearNumbers();
    }
    return courier;
}

void ApItem::ClearNumbers()
{
    // The setters are not used here, as they would show "0" and the weak text for zeros instead of
    // empty columns.
    Channel = 0;
    Signal = 0;
    ChannelText->OnSetString({});
    SignalText->OnSetString({});
}

void ApItem::Refresh()
{
    // The base layout runs first, so the caption bounds set below are the ones that stay.
    ListItem::Refresh();
    HideFocusWhileScanning(this);
    const Kit::Point size = OnGetSize();
    Caption->OnSetBounds({0, 0, NameEnd, size.Y});
    Separator1->OnSetBounds({NameEnd, 0, NameEnd + SeparatorWidth, size.Y});
    MacText->OnSetBounds({NameEnd + SeparatorWidth, 0, MacEnd, size.Y});
    Separator2->OnSetBounds({MacEnd, 0, MacEnd + SeparatorWidth, size.Y});
    ChannelText->OnSetBounds({MacEnd + SeparatorWidth, 0, ChannelEnd, size.Y});
    Separator3->OnSetBounds({ChannelEnd, 0, ChannelEnd + SeparatorWidth, size.Y});
    SignalText->OnSetBounds({ChannelEnd + SeparatorWidth, 0, size.X, size.Y});
}

void ApItem::OnSetText(Kit::String text)
{
    ListItem::OnSetText(text);
    PostRefresh();
}

void ApItem::OnSetChannel(uint8_t channel)
{
    Channel = channel;
    ChannelText->OnSetString(Kit::String::FromInt(channel));
}

void ApItem::OnSetSignal(uint8_t signal)
{
    Signal = signal;
    // The namespace is needed because the member SignalText hides the function of the same name.
    SignalText->OnSetString(ListForm::SignalText(signal));
}

void ApItem::OnSetNetworkName(Kit::String name)
{
    NetworkName = name;
    // Going through OnSetText means that a new name also posts a Refresh.
    OnSetText(name);
}

}  // namespace ListForm
