/*
 * Turns calls from the network screens into VELK_ middleware calls and copies the plain C records
 * that come back into Kit strings and objects. The wireless path runs in steps: a scan is started,
 * its results are then loaded into AccessPoints and NumAccessPoints, and a join takes a filled
 * connection record. Those two members are the only state the methods here keep; everything else
 * is asked of the middleware afresh on each call. Loading also takes the current link status, so
 * that the joined network can be marked in the list. Text copied out for a key phrase or a PIN is
 * wiped as soon as it has been used.
 */
#include "facade/ruziriv/NetworkSetup.h"

#include "facade/wrapper/AnsiText.h"
#include "facade/wrapper/MiddlewareWrites.h"
#include "platform/chip/Bkni.h"

#include <sodium.h>

#include <cstdio>
#include <cstring>

namespace RuziRiv {

namespace {

// The middleware numbers the wireless interface 1 and takes every other
// device number for the wired one.
int32_t Device(int32_t device)
{
    return device == 1 ? 1 : 0;
}

constexpr int32_t TestEverything = 15;
constexpr int32_t WpsPinDigits = 8;

Kit::String SsidOf(const VelkAccessPoint& record)
{
    // The length is bounded by the field, since a name that fills it completely has no terminator
    // to stop at.
    return Kit::String::FromAnsi(std::string_view(record.Ssid, strnlen(record.Ssid, sizeof record.Ssid)));
}

// The BSSID text of the record, within its 17 characters, in upper case.
Kit::String BssidOf(const VelkAccessPoint& record)
{
    return Kit::String::FromAnsi(std::string_view(record.Bssid, strnlen(record.Bssid, sizeof record.Bssid - 1)))
        .Upper();
}

// The flag bytes of an access-point record in the order the set keeps them.
void TakeFlags(Structures::WLAN_Info& info, const VelkAccessPoint& record, bool withByte55)
{
    info.Channel = record.Channel;
    // Only the status query passes true here; entries loaded from a scan carry 0 in Byte2.
    info.Byte2 = withByte55 ? record.Flags55 : 0;
    info.SignalLevel = record.SignalLevel;
    info.Mode = record.ModeBits;
    info.Byte5 = record.Flags51;
    info.Security = static_cast<int8_t>(record.SecurityMethod);
    info.Signal = record.LinkRate;
}

}  // namespace

// Weights the digits 3, 1, 3, 1 and so on from the right, then returns what brings the sum up to a
// multiple of ten. For 1234567 the sum is 21+6+15+4+9+2+3 = 60, so the check digit is 0 and the
// full PIN 12345670.
int32_t WpsCheckDigit(int32_t body)
{
    int32_t accumulator = 0;
    for (int32_t weight = 3; body > 0; body /= 10, weight = 4 - weight)
        accumulator += weight * (body % 10);
    // The outer remainder turns 10 into 0 when the sum is already a multiple of ten.
    return (10 - accumulator % 10) % 10;
}

void NetworkSetup::LAN_Enable(bool on)
{
    Kit::Trace("Enable LAN", on);
    VELK_Eth_Enable(on ? 1 : 0);
}

void NetworkSetup::WLAN_Enable(bool on)
{
    Kit::Trace("Enable WLAN", on);
    VELK_WLAN_Enable(on ? 1 : 0);
}

// ---- Wired and wireless devices ----------------------------------------------------

int8_t NetworkSetup::LAN_GetDevState(int32_t device)
{
    uint8_t state = 0;
    if (const int32_t error = VELK_LAN_GetDeviceState(Device(device), &state); error != VELK_OK) {
        std::printf("VELK_LAN_GetDeviceState returned error %d\n", int(error));
        return 0;
    }
    return static_cast<int8_t>(state);
}

int32_t NetworkSetup::LAN_GetActivatedDev()
{
    // The wired device is asked first, so it wins when both are active.
    if (LAN_GetDevState(0) != 0)
        return 0;
    if (LAN_GetDevState(1) != 0)
        return 1;
    return -1;
}

int8_t NetworkSetup::LAN_GetLinkState(int32_t device)
{
    uint8_t up = 0;
    if (const int32_t error = VELK_LAN_GetLinkStatus(Device(device), &up); error != VELK_OK) {
        std::printf("VELK_LAN_GetLinkStatus returned error %d\n", int(error));
        return 0;
    }
    return static_cast<int8_t>(up);
}

Structures::IF_Configuration* NetworkSetup::LAN_GetIfState(int32_t device)
{
    // Made before the query, so the caller gets a record, never null, even on failure.
    auto* config = Kit::New<Structures::IF_Configuration>();
    VelkIfState state {};
    if (VELK_LAN_GetIFState(Device(device), &state) != VELK_OK)
        return config;
    config->Mode = static_cast<uint8_t>(state.Mode);
    std::memcpy(config->IPAddress, state.Address, 4);
    std::memcpy(config->SubnetMask, state.SubnetMask, 4);
    std::memcpy(config->Gateway, state.Gateway, 4);
    std::memcpy(config->DNS1, state.Dns1, 4);
    std::memcpy(config->DNS2, state.Dns2, 4);
    return config;
}

void NetworkSetup::LAN_SetIfConfig(int32_t device, Structures::IF_Configuration* config)
{
    // -1 is what LAN_GetActivatedDev returns when neither device is active. Device() would map it
    // to 0, and the wired interface would be reconfigured by mistake.
    if (device == -1 || !config)
        return;
    VelkIfState state {};
    state.Mode = static_cast<int8_t>(config->Mode);
    std::memcpy(state.Address, config->IPAddress, 4);
    std::memcpy(state.SubnetMask, config->SubnetMask, 4);
    std::memcpy(state.Gateway, config->Gateway, 4);
    std::memcpy(state.Dns1, config->DNS1, 4);
    std::memcpy(state.Dns2, config->DNS2, 4);
    if (const int32_t error = VELK_LAN_SetIFConfig(Device(device), &state); error != VELK_OK)
        std::printf(" VELK_LAN_SetIFConfig FAILED %d\n", int(error));
}

Kit::String NetworkSetup::LAN_GetMacAddr(int32_t device)
{
    ::Wrapper::AnsiText<VELK_MAC_TEXT_SIZE> text;
    if (const int32_t error = VELK_LAN_GetMacAddr(Device(device), text.Data()); error != VELK_OK) {
        std::printf("VELK_LAN_GetMacAddr returned error %d\n", int(error));
        // No address rather than a made-up one that looks real.
        return {};
    }
    return text.ToString().Upper();
}

int8_t NetworkSetup::LAN_IsMonitorEnabled(int32_t device)
{
    int8_t enabled = 0;
    if (VELK_LAN_NetMonitor_Status(static_cast<uint8_t>(device), &enabled) != VELK_OK) {
        std::printf("\n VELK_LAN_NetMonitor_Status to %d returns error!\n", int(device));
        return 0;
    }
    return enabled;
}

void NetworkSetup::LAN_EnableMonitor(bool on)
{
    if (VELK_LAN_NetMonitor_Enable(on ? 1 : 0) != VELK_OK)
        std::printf("\n VELK_LAN_NetMonitor_Enable to %d returns error!\n", on ? 1 : 0);
}

void NetworkSetup::LAN_TestConnection(int32_t level)
{
    VELK_LAN_Test_Network(level == -1 || level > TestEverything ? TestEverything : level);
}

void NetworkSetup::LAN_QuitTestConnection()
{
    VELK_LAN_Test_Network_Quit();
}

// ---- Wireless scan and status -----------------------------------------------------------

void NetworkSetup::WLAN_ScanAccessPoint(const Kit::String& ssid)
{
    // An empty name is passed on as a null pointer, which asks for every network.
    const ::Wrapper::AnsiText<33> name(ssid);
    if (VELK_WLAN_Scan(ssid.IsEmpty() ? nullptr : name.Get()) != VELK_OK)
        std::printf("VELK_WLAN_SCAN FAILED\n");
    // The old entries stay in AccessPoints, but a count of 0 keeps readers off them until the new
    // results are loaded.
    NumAccessPoints = 0;
}

void NetworkSetup::WLAN_StopScan()
{
    VELK_WLAN_StopScan();
}

int32_t NetworkSetup::WLAN_LoadAccessPoints()
{
    auto* records = static_cast<VelkAccessPoint*>(BKNI_Malloc(MaxAccessPoints * sizeof(VelkAccessPoint)));
    if (!records) {
        NumAccessPoints = 0;
        return 0;
    }
    std::memset(records, 0, MaxAccessPoints * sizeof(VelkAccessPoint));
    int32_t count = 0;
    int32_t found = 0;
    if (VELK_WLAN_GetScanResults(records, MaxAccessPoints, &count, &found) != VELK_OK) {
        // Holds the calling thread for a second before the failure is reported as an empty list.
        BKNI_Sleep(1000);
        BKNI_Free(records);
        WLAN_GetStatus();
        NumAccessPoints = 0;
        return 0;
    }
    // Only the records the buffer holds are read, whatever count the
    // middleware claims.
    count = count < 0 ? 0 : (count > MaxAccessPoints ? MaxAccessPoints : count);
    // Taken once before the loop, so that every record is compared with the same link status.
    Structures::WLAN_Info* status = WLAN_GetStatus();
    int32_t appended = 0;
    for (int32_t i = 0; i < count; ++i) {
        const VelkAccessPoint& record = records[i];
        auto* info = Kit::New<Structures::WLAN_Info>();
        info->SSID = SsidOf(record);
        info->BSSID = BssidOf(record);
        std::printf("Load AP info SSID %s\n", info->SSID.ToUtf8().c_str());
        TakeFlags(*info, record, false);
        // Name and BSSID must both match, since several access points can share one name. Entries
        // other than the current one get 0xFF.
        info->State = info->SSID == status->SSID && info->BSSID == status->BSSID ? status->State : 0xFF;
        // The index advances only for named records, so the list has no gaps: five records of
        // which two are nameless fill entries 0 to 2 and give a count of 3.
        if (!info->SSID.IsEmpty())
            AccessPoints.Set(appended++, info);
    }
    BKNI_Free(records);
    // Entries left from a longer earlier load may remain beyond this count, so readers must stop
    // at NumAccessPoints.
    NumAccessPoints = appended;
    return NumAccessPoints;
}

Structures::WLAN_Info* NetworkSetup::WLAN_GetStatus()
{
    auto* info = Kit::New<Structures::WLAN_Info>();
    uint8_t state = 0xFF;
    VelkAccessPoint record {};
    if (VELK_WLAN_StatusEx(&state, &record) == VELK_OK) {
        info->SSID = SsidOf(record);
        info->BSSID = BssidOf(record);
        TakeFlags(*info, record, true);
    } else {
        std::printf("\n VELK_WLAN_StatusEx returns error!\n");
    }
    // The wireless device's own state overrides the one from the status call: 1 with a link, 0
    // when the device is active without one. Otherwise the reported value stands.
    if (LAN_GetLinkState(1) != 0)
        state = 1;
    else if (LAN_GetDevState(1) != 0)
        state = 0;
    // A name reported in quotes loses them; a lone quote stays as it is.
    const Kit::String& ssid = info->SSID;
    const int32_t first = ssid.Find(u'"');
    const int32_t last = ssid.Length() - 1;
    // For a six-character "Home" with its quotes, first is 0 and last is 5, so Middle(1, 4) gives
    // the bare name. A lone quote has first equal to last and fails the test.
    if (first >= 0 && first < last && ssid.CharAt(last) == u'"')
        info->SSID = ssid.Middle(first + 1, last - first - 1);
    info->State = state;
    return info;
}

// ---- Joining -------------------------------------------------------------------------

bool NetworkSetup::WLAN_JoinNetwork(Structures::WLAN_Connection* connection)
{
    if (!connection)
        return false;
    VelkWlanJoin join {};
    // The buffer has exactly the size of the join field, so the copy below can take it whole.
    const ::Wrapper::AnsiText<sizeof join.Ssid> ssid(connection->SSID);
    std::memcpy(join.Ssid, ssid.Get(), sizeof join.Ssid);
    std::string key = connection->KeyPhrase.ToAnsi();
    std::memcpy(join.KeyPhrase, key.data(), key.size() < 64 ? key.size() : 64);
    // sodium_memzero is used because a plain memset on memory that is not read again may be
    // optimised away.
    sodium_memzero(key.data(), key.size());
    join.KeyLength = connection->KeyLength;
    join.Security = connection->Security;
    join.KeyIndex = static_cast<int8_t>(connection->KeyIndex);
    // The current network is left before the new one is asked for; a refused join does not bring
    // it back.
    VELK_WLAN_QuitNetwork();
    const int32_t error = VELK_WLAN_JoinNetwork(&join);
    // Wiped before the result is tested, so that both the failing and the successful return leave
    // no key on the stack.
    sodium_memzero(join.KeyPhrase, sizeof join.KeyPhrase);
    if (error != VELK_OK) {
        std::printf("VELK_WLAN_JoinNetwork fail.  Error code 0x%x\n", unsigned(error));
        return false;
    }
    return true;
}

void NetworkSetup::WLAN_QuitNetwork()
{
    VELK_WLAN_QuitNetwork();
}

void NetworkSetup::WPS_Join(Structures::WPS_Connection* request)
{
    if (!request)
        return;
    // Push-button joining needs neither name nor PIN, so the rest of the request is ignored.
    if (request->PushButton != 0) {
        VELK_WLAN_WPSJoinByPb();
        return;
    }
    const ::Wrapper::AnsiText<33> ssid(request->SSID);
    // One byte more than the digits and zeroed, so the text stays terminated even when all eight
    // are copied.
    char pin[WpsPinDigits + 1] = {};
    std::string given = request->Pin.ToAnsi();
    std::memcpy(pin, given.data(), given.size() < WpsPinDigits ? given.size() : WpsPinDigits);
    sodium_memzero(given.data(), given.size());
    const int32_t error = VELK_WLAN_WPSJoinByPinEx(ssid.Get(), pin, request->JoinFlag != 0 ? 1 : 0);
    sodium_memzero(pin, sizeof pin);
    if (error != VELK_OK)
        std::printf("VELK_WLAN_WPSJoinByPinEx to %s returns error %d\n", ssid.Get(), int(error));
}

int32_t NetworkSetup::WPS_GeneratePin()
{
    int32_t pin = 0;
    if (VELK_GenerateWPSPin(&pin) == VELK_OK)
        return pin;
    std::printf("\n VELK_GenerateWPSPin connection returns error\n");
    // A fixed fallback would let a nearby device that knows it enrol in the
    // set's place: make a fresh one instead.
    if (sodium_init() < 0)
        return 0;
    // randombytes_uniform gives 0 to 8999999, so the body runs from 1000000 to 9999999. It always
    // has seven digits, and the PIN eight without a leading zero, which an integer would lose.
    const int32_t body = 1000000 + static_cast<int32_t>(randombytes_uniform(9000000));
    return body * 10 + WpsCheckDigit(body);
}

}  // namespace RuziRiv
