/*
 * Runs the same scan cycle as AccessPointList for a smaller dialog table, using the shared steps
 * but its own row class, key handling and join rule. Initialize shows kept results or starts a
 * scan, and GetScanResult or StopSearching ends the searching state. ConnectAP stores the choice
 * before it signals, so the owner can go on from there. GetZornApItemData builds the courier for
 * one row.
 */
#include "network/lists/ZornAccessPointList.h"

#include "core/structures/WLAN_Info.h"
#include "kit/core/Event.h"
#include "lists/listform/ForwardStep.h"
#include "lists/listform/OptionList.h"
#include "network/lists/AccessPointList.h"
#include "network/lists/AccessPointScan.h"
#include "network/lists/ZornApCourier.h"
#include "network/lists/ZornApItem.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

namespace ListForm {

namespace {

// The open join: no encryption, no key; the first byte (the key index) is
// the middleware's "none".
constexpr uint8_t NoKeyIndex = 0xFF;
constexpr uint8_t OpenNetwork = 0;
constexpr int32_t ArrowInset = 20;

}  // namespace

ZornAccessPointList::ZornAccessPointList()
{
    OnSetBounds({0, 0, 460, 210});
    OnSetItemClass(&ZornApItem::ClassOf());
    MaxItemNum = 6;
    OnSetItemYOffset(30);
    OnSetWrapAround(false);
    OnActivateOption = Kit::SlotOf(this, &ZornAccessPointList::ConnectAP);
    AddHeader(this, NameHeader, &Strings::SID_NETWORK_NAME, 0, 160, Colors::StandardTextColor);
    // Centred over the lock mark (x 175-195), so that "Seguridad" in its
    // small face ends well before the protocol heading.
    AddHeader(this, SecurityHeader, &Strings::SID_SECURITY, 150, 220, Colors::StandardTextColor);
    // Font and alignment must come after AddHeader, which sets the medium font and left alignment.
    // The centre is (150 + 220) / 2 = 185, the middle of the lock mark.
    SecurityHeader->OnSetFont(Fonts::SmallFont);
    SecurityHeader->OnSetAlignH(Views::AlignCenter);
    AddHeader(this, ProtocolHeader, &Strings::SID_PROTOCOL, 228, 320, Colors::StandardTextColor);
    AddHeader(this, SignalHeader, &Strings::SID_SIGNAL, 320, 440, Colors::StandardTextColor);
    SetUpArrows(this, UpArrow, DownArrow);
    SetUpSearching(this, Searching);
}

Kit::XObject* ZornAccessPointList::HandleKeyDown(Core::KeyEvent& key)
{
    // The increase key does not reach ListClass; StepForwardOrLeave decides alone what becomes of
    // it.
    if (key.Code == OnGetIncreaseKey())
        return StepForwardOrLeave(this);
    return ListClass::HandleKeyDown(key);
}

void ZornAccessPointList::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    if (!StartAccessPointList(this, parameter))
        StartScan();
}

void ZornAccessPointList::Refresh()
{
    ListClass::Refresh();
    const Kit::Point size = OnGetSize();
    // At 460 x 210 with offset 30 both arrows stand at x 440, where the rows end, with their tops
    // at 26 and 194.
    UpArrow->OnSetOrigin({size.X - ArrowInset, OnGetItemYOffset() - 4});
    DownArrow->OnSetOrigin({size.X - ArrowInset, size.Y - 16});
}

void ZornAccessPointList::StartScan()
{
    BeginScan(this);
    // The arrows can stay in place, since the searching line ends 20 pixels before the right edge.
    ShowSearching(this, Searching, true);
}

int32_t ZornAccessPointList::GetScanResult()
{
    const int32_t count = LoadScanResults(this);
    StopSearching();
    return count;
}

void ZornAccessPointList::StopSearching()
{
    ShowSearching(this, Searching, false);
}

void ZornAccessPointList::ConnectAP(Kit::XObject* sender)
{
    auto* row = Kit::Cast<ZornApItem>(sender);
    // An empty row has Security 0, just like an open network, so the name has to be checked before
    // the join below.
    if (!row || row->NetworkName.IsEmpty())
        return;
    SelectAccessPoint(row->Index);
    SelectedSecurity = row->Security;
    SelectedNetworkName = row->NetworkName;
    // For a secured network nothing is joined here; the owner gets the stored choice with the
    // signal.
    if (row->Security == 0) {
        auto* join = Kit::New<Structures::WLAN_Connection>();
        join->Security = OpenNetwork;
        join->KeyIndex = NoKeyIndex;
        join->KeyLength = 0;
        join->SSID = row->NetworkName;
        NetworkSetupOf()->WLAN_JoinNetwork(join);
    }
    Kit::Signal(OnConnectAP, this);
}

Kit::XObject* ListDataSource::GetZornApItemData(int32_t index)
{
    auto* courier = Kit::New<ZornApCourier>();
    courier->Index = index;
    if (Structures::WLAN_Info* ap = AccessPointAt(index)) {
        courier->Security = ap->Security;
        courier->Mode = ap->Mode;
        courier->Signal = ap->SignalLevel;
        courier->NetworkName = ap->SSID;
        courier->MacAddress = ap->BSSID;
        courier->Text = ap->SSID;
    }
    return courier;
}

}  // namespace ListForm
