#pragma once

#include "network/lists/AccessPointList.h"
#include "network/setup/ApInfoItem.h"
#include "network/setup/NetworkWidgetClass.h"
#include "network/setup/NoApFound.h"

namespace Network {

// "Easy Setup - PIN": the PIN the set generated and the access points
// found; OK on one starts the WPS PIN join with that PIN and opens the
// waiting page. F1 scans again.
class EasySetupPIN_ApList : public NetworkWidgetClass {
    KIT_CLASS(Network, EasySetupPIN_ApList, NetworkWidgetClass)
public:
    static constexpr int32_t ScanTimeOut = 120000;
    static constexpr int32_t PinDigits = 8;

    EasySetupPIN_ApList();

    // The widget's Initialize, the scan (or the kept results) and a new PIN.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    Kit::XObject* HandleEvent(Core::Event* event) override;
    void DoCancel() override;
    void DoConnectAP(Kit::XObject* sender);
    void ScanTimeout(Kit::XObject* sender);
    Kit::Point NoApOrigin() { return {283, 223}; }

    Kit::Ref<ListForm::AccessPointList> List {this, Kit::New<ListForm::AccessPointList>()};
    Kit::Ref<ApInfoItem> PinRow {this, Kit::New<ApInfoItem>()};
    Kit::Ref<NoApFound> NoAp {this};
};

// A WPS PIN as the set shows it: at least eight digits, zero-padded.
Kit::String PinText(int32_t pin);

}  // namespace Network
