#pragma once

// The TV middleware: wired (device 0) and wireless (device 1) networking,
// access points, WPS and the connection test. Scans, joins and tests finish
// later with the WLAN scan-complete, connect-complete, network-status and
// network-test events.

#include <cstdint>

extern "C" {

int32_t VELK_Eth_Enable(int8_t on);
int32_t VELK_WLAN_Enable(int8_t on);
// Non-zero when the device is present and enabled.
int32_t VELK_LAN_GetDeviceState(int32_t device, uint8_t* state);
// Non-zero while the device's link is up.
int32_t VELK_LAN_GetLinkStatus(int32_t device, uint8_t* up);

// Interface state, 24 bytes; addresses most significant byte first.
typedef struct VelkIfState {
    int32_t Mode;           // 0: 1 automatic address (DHCP)
    uint8_t Address[4];     // 4
    uint8_t SubnetMask[4];  // 8
    uint8_t Gateway[4];     // 12
    uint8_t Dns1[4];        // 16
    uint8_t Dns2[4];        // 20
} VelkIfState;
int32_t VELK_LAN_GetIFState(int32_t device, VelkIfState* state);
int32_t VELK_LAN_SetIFConfig(int32_t device, const VelkIfState* config);
// The interface's configuration as set (whether or not its link is up).
int32_t VELK_LAN_GetIFConfig(int32_t device, VelkIfState* config);
// MAC address text "00:11:22:33:44:55" (a VELK_MAC_TEXT_SIZE buffer).
enum { VELK_MAC_TEXT_SIZE = 48 };
int32_t VELK_LAN_GetMacAddr(int32_t device, char* text);
// Writes the interface's MAC address, given as "00:11:22:33:44:55".
// VELK_ERROR_ARGUMENT for a text of another form.
int32_t VELK_LAN_SetMacAddr(int32_t device, const char* text);
int32_t VELK_LAN_NetMonitor_Enable(int8_t on);
int32_t VELK_LAN_NetMonitor_Status(uint8_t device, int8_t* enabled);
// Tests the connection for the tests of `level`; the results come as
// network-test events of three words. Level 5 (DNS 1 and speed 4) reports
// each test as {result, test}; level 15 reports once {kbit/s, DNS, NTP};
// other levels once {link, link, internet}.
int32_t VELK_LAN_Test_Network(int32_t level);
int32_t VELK_LAN_Test_Network_Quit(void);

// Access-point record, 64 bytes.
typedef struct VelkAccessPoint {
    char Ssid[33];           // 0
    char Bssid[18];          // 33: "AA:BB:CC:DD:EE:FF" and a NUL at byte 50
    uint8_t Flags51;         // 51: not used by the set
    uint8_t SecurityMethod;  // 52: 0 open, 1 WEP, 2 WPA/AES, 3 WPA/TKIP, 4 WPA2/AES, 5 WPA2/TKIP
    uint8_t ModeBits;        // 53: 802.11 bits, 1 a, 2 b, 4 g, 8 n
    uint8_t SignalLevel;     // 54: 0 to 4
    uint8_t Flags55;         // 55: not used by the set
    uint8_t Channel;         // 56
    uint8_t Reserved[3];     // 57
    int32_t LinkRate;        // 60: in units of 500 kbit/s
} VelkAccessPoint;

// Scans for all networks (`ssid` null or empty) or one network.
int32_t VELK_WLAN_Scan(const char* ssid);
int32_t VELK_WLAN_StopScan(void);
// Copies at most `capacity` records of the last scan into `records`;
// `count` records were copied, `found` networks were seen.
int32_t VELK_WLAN_GetScanResults(VelkAccessPoint* records, int32_t capacity, int32_t* count, int32_t* found);
// The connection: state 1 connected, 0 not; the network joined.
int32_t VELK_WLAN_StatusEx(uint8_t* state, VelkAccessPoint* network);

// Join block, 104 bytes.
typedef struct VelkWlanJoin {
    char Ssid[33];       // 0
    char KeyPhrase[65];  // 33
    uint8_t KeyLength;   // 98
    uint8_t Security;    // 99: 0 none, 0xFF found by the middleware
    int32_t KeyIndex;    // 100
} VelkWlanJoin;
int32_t VELK_WLAN_JoinNetwork(const VelkWlanJoin* join);
int32_t VELK_WLAN_QuitNetwork(void);
int32_t VELK_WLAN_WPSJoinByPb(void);
int32_t VELK_WLAN_WPSJoinByPinEx(const char* ssid, const char* pin, int8_t flag);
int32_t VELK_GenerateWPSPin(int32_t* pin);
}

#include <string>

namespace Velk {

// How an access point of the line-up answers: as usual; out of reach (no
// scan finds it and nothing answers a join); or silent (scans find it but it
// never answers an association).
enum class ApReach { InReach, Away, Silent };
// False when the line-up has no access point of that name.
bool SetAccessPointReach(const std::string& ssid, ApReach reach);

}  // namespace Velk
