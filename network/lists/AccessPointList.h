#pragma once

#include <cstdint>

#include "kit/forms/ImageIndicator.h"
#include "kit/resources/StringTable.h"
#include "kit/views/Text.h"
#include "lists/listform/ListClass.h"

namespace ListForm {

// The access points of the last wireless scan in a 710 x 250 table under a
// header: network name, MAC address (or the 802.11 modes when ProtocolMode
// is set), channel and signal strength. OK on a row with a name remembers
// the choice, starts a WPS join with PIN when one is set, and signals
// OnConnectAP (sender: the list). The list wraps around at both ends.
class AccessPointList : public ListClass {
    KIT_CLASS(ListForm, AccessPointList, ListClass)
public:
    static constexpr int32_t IndicatorX = 690;

    AccessPointList();

    // Shows the kept results once when another screen asked for them, else
    // starts a new scan. The framework's start is not used.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;

    // A new scan for every network: first row, disabled and empty until the
    // results come; the arrows move out of sight.
    void StartScan();
    // Loads the finished scan's results and shows them when there are any;
    // their number (0: nothing found, the list stays disabled).
    int32_t GetScanResult();
    // The activate slot of the rows.
    void ConnectAP(Kit::XObject* sender);
    // The scan ended without results (its owner's time-out): the
    // "Searching..." line goes.
    void StopSearching();

    bool OnGetProtocolMode() { return ProtocolMode; }
    void OnSetProtocolMode(bool value) { ProtocolMode = value; }
    Kit::String OnGetPIN() { return PIN; }
    void OnSetPIN(Kit::String pin) { PIN = pin; }

    // Read at Initialize: the second column shows the modes.
    bool ProtocolMode = false;
    // The WPS PIN to join with; empty: no join here. Never traced.
    Kit::String PIN;
    Kit::Slot OnConnectAP {this};
    Kit::Ref<Views::Text> NameHeader {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> MacHeader {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> ChannelHeader {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> SignalHeader {this, Kit::New<Views::Text>()};
    Kit::Ref<Forms::ImageIndicator> UpArrow {this, Kit::New<Forms::ImageIndicator>()};
    Kit::Ref<Forms::ImageIndicator> DownArrow {this, Kit::New<Forms::ImageIndicator>()};
    // "Searching..." over the empty rows while a scan runs.
    Kit::Ref<Views::Text> Searching {this, Kit::New<Views::Text>()};

private:
    void MoveArrowsTo(int32_t x);
};

// Puts a header text of an access-point list at its columns, 28 pixels high.
void AddHeader(ListClass* list, Views::Text* header, const Resources::StringConstant* text, int32_t left, int32_t right,
               Graphics::Color color);

}  // namespace ListForm
