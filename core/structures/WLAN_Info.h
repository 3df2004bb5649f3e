#pragma once

#include "kit/runtime/Object.h"
#include "kit/runtime/String.h"

#include <cstdint>

// Records of the network setup: wireless links and access points, join
// requests and the wired interface's addresses.

namespace Structures {

// The wireless link, or one access point of a scan.
class WLAN_Info : public Kit::XObject {
    KIT_CLASS(Structures, WLAN_Info, Kit::XObject)
public:
    // Connection state: 1 link up, 0 not connected, 0xFF no interface (in
    // scan results: not the connected network).
    uint8_t State = 0;
    uint8_t Channel = 0;
    uint8_t Byte2 = 0;
    uint8_t SignalLevel = 0;  // 0 to 4
    uint8_t Mode = 0;         // 802.11 bits: 1 a, 2 b, 4 g, 8 n
    uint8_t Byte5 = 0;
    int8_t Security = 0;  // security method
    Kit::String SSID;
    Kit::String BSSID;   // upper case
    int32_t Signal = 0;  // link rate in units of 500 kbit/s
};

// A request to join a wireless network with a key phrase.
class WLAN_Connection : public Kit::XObject {
    KIT_CLASS(Structures, WLAN_Connection, Kit::XObject)
public:
    uint8_t Security = 0;  // 0 no encryption, 0xFF left to the middleware
    uint8_t KeyIndex = 0;
    uint8_t KeyLength = 0;  // characters of the key phrase
    Kit::String SSID;
    Kit::String KeyPhrase;
};

// A request to join by WPS, by push button or by PIN.
class WPS_Connection : public Kit::XObject {
    KIT_CLASS(Structures, WPS_Connection, Kit::XObject)
public:
    uint8_t JoinFlag = 0;
    Kit::String SSID;
    Kit::String Pin;
    int32_t PushButton = 0;  // 1 = push-button method
};

// The addresses of a network interface, most significant byte first.
class IF_Configuration : public Kit::XObject {
    KIT_CLASS(Structures, IF_Configuration, Kit::XObject)
public:
    uint8_t Mode = 0;  // automatic addresses (DHCP)
    uint8_t IPAddress[4] = {};
    uint8_t SubnetMask[4] = {};
    uint8_t Gateway[4] = {};
    uint8_t DNS1[4] = {};
    uint8_t DNS2[4] = {};
};

}  // namespace Structures
