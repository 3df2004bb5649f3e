#pragma once

#include <cstdint>

#include "kit/forms/ImageIndicator.h"
#include "kit/views/Text.h"
#include "lists/listform/ListClass.h"

namespace ListForm {

// The access points of the last wireless scan in the framed-look scan
// dialog (460 x 210, six rows, no wrap). OK on a row with a name remembers
// the choice and its security for the owner, joins an open network at once,
// and signals OnConnectAP (sender: the list). Down on the last row goes on
// to the owner.
class ZornAccessPointList : public ListClass {
    KIT_CLASS(ListForm, ZornAccessPointList, ListClass)
public:
    ZornAccessPointList();

    // Down moves one row and keeps the key, except on the last row.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // Shows the kept results once when another screen asked for them, else
    // starts a new scan. The framework's start is not used.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The rows' layout, then the arrows at the right edge.
    void Refresh() override;

    void StartScan();
    int32_t GetScanResult();
    // The activate slot of the rows.
    void ConnectAP(Kit::XObject* sender);
    // The scan ended without results (its owner's time-out): the
    // "Searching..." line goes.
    void StopSearching();

    // The chosen access point, for the owner's next step.
    int8_t SelectedSecurity = 0;
    Kit::String SelectedNetworkName;
    Kit::Slot OnConnectAP {this};
    Kit::Ref<Views::Text> NameHeader {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> SecurityHeader {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> ProtocolHeader {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> SignalHeader {this, Kit::New<Views::Text>()};
    Kit::Ref<Forms::ImageIndicator> UpArrow {this, Kit::New<Forms::ImageIndicator>()};
    Kit::Ref<Forms::ImageIndicator> DownArrow {this, Kit::New<Forms::ImageIndicator>()};
    // "Searching..." over the empty rows while a scan runs.
    Kit::Ref<Views::Text> Searching {this, Kit::New<Views::Text>()};
};

}  // namespace ListForm
