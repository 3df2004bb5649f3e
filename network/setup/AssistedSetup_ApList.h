#pragma once

#include "network/lists/AccessPointList.h"
#include "network/setup/NetworkWidgetClass.h"
#include "network/setup/NoApFound.h"

namespace Network {

// "Assisted Setup": scans for wireless networks and lists them; OK on one
// remembers it and opens the setup page for it. F1 scans again; an empty
// result or no answer within the time-out shows "No APs found.".
class AssistedSetup_ApList : public NetworkWidgetClass {
    KIT_CLASS(Network, AssistedSetup_ApList, NetworkWidgetClass)
public:
    static constexpr int32_t ScanTimeOut = 120000;

    AssistedSetup_ApList();

    // The widget's Initialize, then the scan (or the kept results).
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    Kit::XObject* HandleEvent(Core::Event* event) override;
    // Stops the scan, then removes the circle and closes.
    void DoCancel() override;
    // The list's choice: the next page, unless a scan runs.
    void DoSelectAP(Kit::XObject* sender);
    void ScanTimeout(Kit::XObject* sender);
    Kit::Point NoApOrigin() { return {283, 145}; }

    Kit::Ref<ListForm::AccessPointList> List {this, Kit::New<ListForm::AccessPointList>()};
    Kit::Ref<NoApFound> NoAp {this};
};

// "Wireless Information": the same list with each network's 802.11 modes;
// OK shows the chosen network's details.
class WirelessInformation_ApList : public AssistedSetup_ApList {
    KIT_CLASS(Network, WirelessInformation_ApList, AssistedSetup_ApList)
public:
    WirelessInformation_ApList();
};

}  // namespace Network
