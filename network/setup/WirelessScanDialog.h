#pragma once

#include "network/lists/ZornAccessPointList.h"
#include "network/setup/NoApFound.h"
#include "network/setup/ZornNetworkWidgetClass.h"

#include <cstdint>

namespace Network {

// "Scan for Access Points": starts a wireless scan and lists the access
// points found; the choice continues, by the mode the menu opened it with
// (0 plain scan, 1 WPS PIN), to the WPS PIN dialogs, the key entry or the
// connection status page. F1 scans again; an empty result or no answer
// within the time-out shows "No APs found.".
class WirelessScanDialog : public ZornNetworkWidgetClass {
    KIT_CLASS(Network, WirelessScanDialog, ZornNetworkWidgetClass)
public:
    static constexpr int32_t IdleTimeOut = 60000;
    static constexpr int32_t ModeScan = 0;
    static constexpr int32_t ModeWpsPin = 1;

    WirelessScanDialog();

    // The widget's Initialize, the mode, then the scan (or the kept results).
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    Kit::XObject* HandleEvent(Core::Event* event) override;
    // Closes, then opens NextState with the mode and the chosen network's
    // name.
    void EnterNextState() override;
    // Stops the scan, then removes the circle and closes.
    void DoCancel() override;

    // Scanning: the circle and the scan time-out; idle: a minute, then
    // clear all.
    void ConfigScan(bool on);
    void ScanTimeout(Kit::XObject* sender);
    void ShowNoApFound(bool show);
    // The list's choice: the next dialog by mode and security.
    void DoSelectAP(Kit::XObject* sender);

    Kit::Ref<ListForm::ZornAccessPointList> List {this, Kit::New<ListForm::ZornAccessPointList>()};
    Kit::Ref<NoApFound> NoAp {this};
    int32_t Mode = ModeScan;

private:
    void ClearAllSlot(Kit::XObject* sender);
};

}  // namespace Network
