/*
 * Runs the scan-and-choose cycle of a wide access-point table. Initialize either shows kept
 * results or calls StartScan, which disables the list, moves the arrows away and shows the
 * searching line. After a finished scan, GetScanResult loads what was found and hides the line;
 * StopSearching alone ends a scan without results. GetApItemData packs the access point of one
 * index from the shared network setup into a courier for a row, and ConnectAP handles the
 * activated row.
 */
#include "network/lists/AccessPointList.h"

#include "core/structures/WLAN_Info.h"
#include "facade/optiondb/OptionDataClass.h"
#include "network/lists/AccessPointScan.h"
#include "network/lists/ApCourier.h"
#include "network/lists/ApItem.h"
#include "network/lists/ApItem_Protocol.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/strings/Strings.h"

namespace ListForm {

namespace {

constexpr int32_t HeaderHeight = 28;
constexpr int32_t ArrowSize = 20;
constexpr int32_t UpArrowTop = 30;
constexpr int32_t DownArrowTop = 228;

}  // namespace

void AddHeader(ListClass* list, Views::Text* header, const Resources::StringConstant* text, int32_t left, int32_t right,
               Graphics::Color color)
{
    // The common look goes on first, so a caller may change font or alignment after AddHeader, as
    // ZornAccessPointList does.
    SetUpColumnText(header, color);
    header->OnSetBounds({left, 0, right, HeaderHeight});
    header->OnSetString(OptionDatabase::TextOf(text));
    list->Add(header);
}

AccessPointList::AccessPointList()
{
    OnSetBounds({0, 0, 710, 250});
    OnSetItemClass(&ApItem::ClassOf());
    // Eight rows of 26 pixels with 1 pixel between them end at 30 + 8 * 26 + 7 = 245, inside the
    // height of 250.
    MaxItemNum = 8;
    OnSetItemYOffset(30);
    OnSetItemInterval(1);
    OnSetListMode(true);
    OnSetWrapAround(true);
    OnActivateOption = Kit::SlotOf(this, &AccessPointList::ConnectAP);
    AddHeader(this, NameHeader, &Strings::SID_NETWORK_NAME, 0, 274, Colors::DialogInfoTextColor);
    AddHeader(this, MacHeader, &Strings::SID_MAC_ADDRESS, 276, 480, Colors::DialogInfoTextColor);
    AddHeader(this, ChannelHeader, &Strings::SID_CH, 482, 550, Colors::DialogInfoTextColor);
    AddHeader(this, SignalHeader, &Strings::SID_SIGNAL, 550, 682, Colors::DialogInfoTextColor);
    UpArrow->OnSetBitmap(&Bitmaps::OptionButtonUpArrow);
    DownArrow->OnSetBitmap(&Bitmaps::OptionButtonDownArrow);
    Add(UpArrow);
    Add(DownArrow);
    OnSetPrevIndicator(UpArrow);
    OnSetNextIndicator(DownArrow);
    MoveArrowsTo(IndicatorX);
    SetUpSearching(this, Searching);
}

void AccessPointList::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    // The row class has to be chosen before StartAccessPointList makes the row views.
    if (ProtocolMode) {
        MacHeader->OnSetString(OptionDatabase::TextOf(&Strings::SID_MODE));
        OnSetItemClass(&ApItem_Protocol::ClassOf());
    }
    if (!StartAccessPointList(this, parameter))
        StartScan();
}

void AccessPointList::StartScan()
{
    BeginScan(this);
    // The list's width as x puts the arrows at 710 to 730, just past the right edge.
    MoveArrowsTo(OnGetSize().X);
    ShowSearching(this, Searching, true);
}

int32_t AccessPointList::GetScanResult()
{
    const int32_t count = LoadScanResults(this);
    // With nothing found the arrows stay outside, but the searching line goes in either case.
    if (count > 0 && OnGetDataSource())
        MoveArrowsTo(IndicatorX);
    StopSearching();
    return count;
}

void AccessPointList::StopSearching()
{
    ShowSearching(this, Searching, false);
}

void AccessPointList::ConnectAP(Kit::XObject* sender)
{
    auto* row = Kit::Cast<ApItem>(sender);
    if (!row || row->NetworkName.IsEmpty())
        return;
    // The choice is stored before the signal, so a handler of OnConnectAP can already read it.
    SelectAccessPoint(row->Index);
    if (!PIN.IsEmpty()) {
        auto* join = Kit::New<Structures::WPS_Connection>();
        // The flag byte is handed on to the middleware's PIN join as it is.
        join->JoinFlag = 1;
        join->SSID = row->NetworkName;
        join->Pin = PIN;
        join->PushButton = 0;
        NetworkSetupOf()->WPS_Join(join);
    }
    Kit::Signal(OnConnectAP, this);
}

void AccessPointList::MoveArrowsTo(int32_t x)
{
    UpArrow->OnSetBounds({x, UpArrowTop, x + ArrowSize, UpArrowTop + ArrowSize});
    DownArrow->OnSetBounds({x, DownArrowTop, x + ArrowSize, DownArrowTop + ArrowSize});
}

Kit::XObject* ListDataSource::GetApItemData(int32_t index)
{
    auto* courier = Kit::New<ApCourier>();
    courier->Index = index;
    // Beyond the results the courier carries only its index; its empty name and address make
    // ApItem::SetData blank the row.
    if (Structures::WLAN_Info* ap = AccessPointAt(index)) {
        courier->Mode = ap->Mode;
        courier->Signal = ap->SignalLevel;
        courier->Channel = ap->Channel;
        courier->NetworkName = ap->SSID;
        courier->MacAddress = ap->BSSID;
        courier->Text = ap->SSID;
    }
    return courier;
}

}  // namespace ListForm
