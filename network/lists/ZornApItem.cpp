/*
 * Shows an access point as a dialog row with name, lock, mode words and signal bar. SetData goes
 * through setters that update a field and its view together, then decides from the list's enabled
 * state whether the bar shows. Refresh lays the parts out from left to right, each position
 * following from the lock's width, and GetData copies the fields into a courier.
 */
#include "network/lists/ZornApItem.h"

#include <algorithm>

#include "network/lists/AccessPointScan.h"
#include "network/lists/ApItem.h"
#include "network/lists/ApTexts.h"
#include "network/lists/ZornApCourier.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/bitmaps/CheckAndLockBitmaps.h"
#include "resources/colors/Colors.h"

namespace ListForm {

namespace {

constexpr int32_t NameEnd = 160;
constexpr int32_t LockLeft = 175;
constexpr int32_t ModeGap = 15;
constexpr int32_t ColumnWidth = 100;
constexpr int32_t BarGap = 5;
constexpr int32_t BarHeight = 12;
constexpr int32_t TopLevel = 4;

}  // namespace

ZornApItem::ZornApItem()
{
    OnSetBounds({0, 0, 440, 30});
    OnSetTextAlignH(Views::AlignLeft);
    Focused_Bitmap = &Bitmaps::WiFiScanButtonFocus;
    Caption->OnSetAutoSize(false);
    Caption->OnSetEllipsis(true);
    // The bar's range matches the limit that OnSetSignal puts on its value.
    SignalBar->Max = TopLevel;
    SignalBar->OnSetVisible(false);
    Add(SignalBar);
    SetUpColumnText(ModeText, Colors::White);
    Add(ModeText);
    LockImage->OnSetBitmap(&Bitmaps::LockImage);
    LockImage->OnSetAutoSize(true);
    LockImage->OnSetVisible(false);
    Add(LockImage);
    ListItem::OnSetText({});
}

Kit::XObject* ZornApItem::GetData(Kit::XObject* data)
{
    auto* courier = Kit::Cast<ZornApCourier>(data);
    if (!courier)
        courier = Kit::New<ZornApCourier>();
    ListItem::GetData(courier);
    courier->Security = Security;
    courier->Mode = Protocol;
    courier->Signal = Signal;
    courier->NetworkName = NetworkName;
    courier->MacAddress = MacAddress;
    return courier;
}

Kit::XObject* ZornApItem::SetData(Kit::XObject* data)
{
    ListItem::SetData(data);
    auto* courier = Kit::Cast<ZornApCourier>(data);
    // Without a courier the views are emptied one by one, and security 0 hides the lock.
    if (!courier) {
        OnSetNetworkName({});
        MacAddress = {};
        ModeText->OnSetString({});
        SignalBar->OnSetVisible(false);
        OnSetSecurity(0);
        return nullptr;
    }
    OnSetNetworkName(courier->NetworkName);
    MacAddress = courier->MacAddress;
    OnSetSecurity(courier->Security);
    OnSetProtocol(courier->Mode);
    OnSetSignal(courier->Signal);
    // While the list scans (disabled) its rows show no bar.
    Core::Group* list = OnGetOwner();
    // This relies on LoadScanResults enabling the list before it reloads the rows; a row without
    // an owner shows no bar either.
    SignalBar->OnSetVisible(list && list->OnGetEnabled());
    // Mode 0 has a text of its own, which an empty row must not show.
    if (NetworkName.IsEmpty() && MacAddress.IsEmpty())
        ModeText->OnSetString({});
    return courier;
}

void ZornApItem::Refresh()
{
    ListItem::Refresh();
    HideFocusWhileScanning(this);
    const Kit::Point size = OnGetSize();
    Caption->OnSetBounds({0, 0, NameEnd, size.Y});
    // The lock sizes itself to its bitmap, so a wider bitmap moves the modes and the bar to the
    // right.
    const Kit::Point lock = LockImage->OnGetSize();
    LockImage->OnSetBounds({LockLeft, 0, LockLeft + lock.X, lock.Y});
    // The modes take the name's font and colour, which follow the focus.
    if (!(ModeText->OnGetFont() == Caption->OnGetFont()))
        ModeText->OnSetFont(Caption->OnGetFont());
    if (ModeText->OnGetColor() != Caption->OnGetColor())
        ModeText->OnSetColor(Caption->OnGetColor());
    // With a lock 20 pixels wide the modes start at 175 + 20 + 15 = 210 and end at 310, and the
    // bar runs from 315 to 415. In a row 30 high its top is (30 - 12) / 2 = 9.
    const int32_t modeLeft = LockLeft + lock.X + ModeGap;
    ModeText->OnSetBounds({modeLeft, 0, modeLeft + ColumnWidth, size.Y});
    const int32_t barLeft = modeLeft + ColumnWidth + BarGap;
    const int32_t barTop = (size.Y - BarHeight) / 2;
    SignalBar->OnSetBounds({barLeft, barTop, barLeft + ColumnWidth, barTop + BarHeight});
}

void ZornApItem::OnSetSecurity(int8_t security)
{
    Security = security;
    LockImage->OnSetVisible(security != 0);
}

void ZornApItem::OnSetSignal(uint8_t signal)
{
    Signal = signal;
    // Only the bar is limited: a level of 7 shows as 4, but Signal keeps 7 and GetData hands it
    // on.
    SignalBar->OnSetValue(std::min<int32_t>(signal, TopLevel));
}

void ZornApItem::OnSetProtocol(uint8_t protocol)
{
    Protocol = protocol;
    ModeText->OnSetString(WlanModeText(protocol));
}

void ZornApItem::OnSetNetworkName(Kit::String name)
{
    // The name is kept apart from the row's text because SetData and the list's ConnectAP test
    // this field to tell an empty row.
    NetworkName = name;
    OnSetText(name);
}

}  // namespace ListForm
