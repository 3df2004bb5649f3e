#pragma once

#include "core/structures/WLAN_Info.h"
#include "kit/runtime/Kit.h"
#include "kit/runtime/RefList.h"

#include <cstdint>

namespace RuziRiv {

// The thin adapter through which the network screens and the network
// properties of the settings object reach the middleware's wired (device 0)
// and wireless (device 1) interfaces, the wireless scan, joins and WPS. The
// settings object embeds one instance as its member NetworkSetup.
//
// Failures give a console line and a neutral result. A network key phrase or
// a WPS PIN never appears in any line.
class NetworkSetup : public Kit::XObject {
    KIT_CLASS(RuziRiv, NetworkSetup, Kit::XObject)
public:
    static constexpr int32_t MaxAccessPoints = 20;

    // Switches the wired (LAN) or the wireless (WLAN) interface on or off.
    void LAN_Enable(bool on);
    void WLAN_Enable(bool on);

    // Non-zero when the device is present and enabled.
    int8_t LAN_GetDevState(int32_t device);
    // 0 when the wired device is active, else 1 when the wireless one is,
    // else -1.
    int32_t LAN_GetActivatedDev();
    int8_t LAN_GetLinkState(int32_t device);
    // A new record of the device's addresses; all zero when the query fails.
    Structures::IF_Configuration* LAN_GetIfState(int32_t device);
    void LAN_SetIfConfig(int32_t device, Structures::IF_Configuration* config);
    // The MAC address in upper case; empty when the middleware cannot say.
    Kit::String LAN_GetMacAddr(int32_t device);
    int8_t LAN_IsMonitorEnabled(int32_t device);
    void LAN_EnableMonitor(bool on);
    // Tests the connection up to `level` (-1 or above 15: every step).
    void LAN_TestConnection(int32_t level);
    void LAN_QuitTestConnection();

    // Scans for every network (empty ssid) or one; the results are loaded
    // after the scan-complete event.
    void WLAN_ScanAccessPoint(const Kit::String& ssid);
    void WLAN_StopScan();
    // Loads the last scan's access points that have a name; their number.
    int32_t WLAN_LoadAccessPoints();
    // A new record of the wireless link.
    Structures::WLAN_Info* WLAN_GetStatus();
    // True when the middleware accepted the join request.
    bool WLAN_JoinNetwork(Structures::WLAN_Connection* connection);
    void WLAN_QuitNetwork();
    void WPS_Join(Structures::WPS_Connection* request);
    // A new eight-digit WPS PIN (seven random digits and their check digit).
    int32_t WPS_GeneratePin();

    // Set by a screen that returns to an access-point list, so that the list
    // shows the last results once instead of scanning again.
    bool KeepScanResult = false;
    Kit::RefList<Structures::WLAN_Info> AccessPoints {this, MaxAccessPoints};
    int32_t NumAccessPoints = 0;
    // The access point an access-point list chose.
    int32_t SelectedIndex = 0;
    Kit::Ref<Structures::WLAN_Info> Connection {this};
    // The network last asked for by hand (its name and security method);
    // null until a manual setup page makes one.
    Kit::Ref<Structures::WLAN_Info> ManualAccessPoint {this};
    // The current LAN configuration, whose addresses the settings object's
    // address properties read and write; the network pages replace it with
    // LAN_GetIfState before reading. Null until then.
    Kit::Ref<Structures::IF_Configuration> CurrentIfConfig {this};
};

// The WPS check digit of a seven-digit PIN body.
int32_t WpsCheckDigit(int32_t body);

}  // namespace RuziRiv
