#include "platform/velk/VelkNetwork.h"

#include "platform/sim/EventBus.h"
#include "platform/sim/Scheduler.h"
#include "platform/sim/VelkEvents.h"
#include "platform/velk/Sealing.h"
#include "platform/velk/Settings.h"
#include "platform/velk/VelkState.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

using Velk::Tv;

namespace {

// The state of the network devices, kept while the set runs; the address
// settings and the wireless network last joined are middleware settings.
struct NetworkState {
    std::mutex Lock;
    bool Scanned = false;
    std::string JoinedSsid;  // the wireless network joined, or empty
    bool Monitor = true;
    // Access points of the line-up that are not in reach as usual, by name:
    // the room around the set, not the set, so a restart of the middleware
    // keeps it.
    std::map<std::string, Velk::ApReach> Reach;
};

NetworkState& Network()
{
    static NetworkState* state = new NetworkState;
    return *state;
}

bool WiredOn()
{
    return Tv().Value("Net.Wired", 1) != 0;
}

bool WirelessOn()
{
    return Tv().Value("Net.Wireless", 1) != 0;
}

// The wired cable is plugged in unless a test says otherwise.
bool WiredLink()
{
    return WiredOn() && Tv().RuntimeValue("Net.Cable", 1) != 0;
}

Velk::ApReach ReachOf(const std::string& ssid)
{
    std::lock_guard lock(Network().Lock);
    const auto found = Network().Reach.find(ssid);
    return found == Network().Reach.end() ? Velk::ApReach::InReach : found->second;
}

bool WirelessLink()
{
    std::lock_guard lock(Network().Lock);
    return WirelessOn() && !Network().JoinedSsid.empty();
}

// The rate of the fastest 802.11 mode the access point offers, in units of
// 500 kbit/s: 11n 150 Mbit/s, 11a or 11g 54, 11b 11.
int32_t LinkRateOf(int32_t modeBits)
{
    if (modeBits & 8)
        return 300;
    if (modeBits & 5)
        return 108;
    return modeBits & 2 ? 22 : 0;
}

VelkAccessPoint Record(const Sim::AccessPointInfo& ap, bool connected)
{
    VelkAccessPoint record {};
    std::strncpy(record.Ssid, ap.Ssid.c_str(), sizeof record.Ssid - 1);
    std::strncpy(record.Bssid, ap.Bssid.c_str(), 17);
    record.SecurityMethod = static_cast<uint8_t>(ap.Security);
    record.ModeBits = static_cast<uint8_t>(ap.Mode);
    // Five steps of signal strength: 0 to 24 is level 0, 100 is level 4.
    record.SignalLevel = static_cast<uint8_t>(ap.Signal >= 100 ? 4 : (ap.Signal < 0 ? 0 : ap.Signal / 25));
    record.Flags51 = connected;
    record.Channel = static_cast<uint8_t>(ap.Channel);
    record.LinkRate = LinkRateOf(ap.Mode);
    return record;
}

void PostStatus(int32_t status)
{
    Sim::PayloadWriter writer;
    writer.Word(status);
    Sim::EventBus::Instance().Post(VelkEvent::NetworkStatus, writer.Take());
}

// The wireless network joined last, kept in the settings file so that the
// set joins it again when it powers up: one text of the security method, the
// sealed key phrase and the name (hexadecimal digits). The key phrase has to
// be handed to the access point again, so it is sealed, not hashed
// (platform/velk/Sealing.h).
constexpr const char* JoinedKey = "Net.Joined";

// A network the set asks to join: its name, security method and key phrase.
struct WlanJoin {
    std::string Ssid;
    int32_t Security = 0;
    std::string Key;
};

void KeepJoined(const WlanJoin& join)
{
    std::string key = "-";
    if (!join.Key.empty()) {
        key = Velk::SealToHex(join.Key);
        if (key.empty()) {
            std::fprintf(stderr, "sim: the joined wireless network cannot be kept\n");
            return;
        }
    }
    Tv().SetText(JoinedKey, std::to_string(join.Security) + " " + key + " " + Velk::Hex(join.Ssid));
}

// The network kept; one without a name when none is, or the text is not one.
WlanJoin KeptJoin()
{
    std::istringstream text(Tv().Text(JoinedKey));
    WlanJoin kept;
    std::string key, ssid;
    if (!(text >> kept.Security >> key >> ssid))
        return {};
    if (key != "-" && !Velk::OpenHex(key, kept.Key)) {
        std::fprintf(stderr, "sim: the kept wireless network's key does not open; the set forgets the network\n");
        return {};
    }
    kept.Ssid = Velk::Unhex(ssid);
    return kept;
}

// Whether the access point in reach takes the join.
bool Accepts(const WlanJoin& join)
{
    if (ReachOf(join.Ssid) != Velk::ApReach::InReach)
        return false;
    for (const auto& ap : Tv().AccessPoints())
        if (ap.Ssid == join.Ssid)
            return ap.Security == 0 || join.Key == ap.Key;
    return false;
}

// The connect-complete statuses: joined, the access point not found (no
// answer to the association, or none to the WPS search), and a refusal of
// the access point (a key or PIN it does not take).
constexpr int32_t ConnectJoinFailed = 0;
constexpr int32_t ConnectComplete = 2;
constexpr int32_t ConnectRefused = 3;

// An association answered, either way; the middleware giving up an
// association no access point answers; the WPS walk time, for which a WPS
// join looks for an access point ready to answer it.
constexpr int64_t AssociationMs = 1500;
constexpr int64_t AssociationGivenUpMs = 10000;
constexpr int64_t WpsWalkMs = 120000;

// Answers a join after `delayMs`. A join the screens asked for is answered
// with the connect-complete event; the join of power-up is not. A network
// joined is kept. A new join, or leaving the network, drops the answer still
// to come.
void AnswerJoin(WlanJoin join, int32_t status, int64_t delayMs, bool requested = true)
{
    Sim::Scheduler::Instance().Cancel("wlan-join");
    Sim::Scheduler::Instance().After(
        delayMs,
        [join = std::move(join), status, requested] {
            const bool joined = status == ConnectComplete;
            {
                std::lock_guard lock(Network().Lock);
                Network().JoinedSsid = joined ? join.Ssid : std::string();
            }
            if (joined)
                KeepJoined(join);
            if (requested) {
                Sim::PayloadWriter writer;
                writer.Word(status);
                Sim::EventBus::Instance().Deliver(VelkEvent::WlanConnectComplete, writer.Take());
            }
            if (joined)
                PostStatus(3);
        },
        "wlan-join");
}

// Joins a network of the line-up as its access point answers: joined or
// refused for its key after an association; out of reach, no answer, and the
// middleware reports the join failed once it gives up; a silent one never
// answers and the middleware keeps trying, reporting nothing, until the set
// asks for another join or leaves.
void JoinAsAnswered(WlanJoin join, bool requested = true)
{
    switch (ReachOf(join.Ssid)) {
    case Velk::ApReach::Away:
        AnswerJoin(std::move(join), ConnectJoinFailed, AssociationGivenUpMs, requested);
        return;
    case Velk::ApReach::Silent:
        Sim::Scheduler::Instance().Cancel("wlan-join");
        return;
    case Velk::ApReach::InReach:
        break;
    }
    const bool accepted = Accepts(join);
    AnswerJoin(std::move(join), accepted ? ConnectComplete : ConnectRefused, AssociationMs, requested);
}

// The join a WPS exchange with the access point makes: its name, and the
// key phrase it hands over.
WlanJoin WlanJoinOf(const Sim::AccessPointInfo& ap)
{
    return WlanJoin {ap.Ssid, ap.Security, ap.Key};
}

void AddressOf(int32_t device, VelkIfState& state)
{
    std::memset(&state, 0, sizeof state);
    const std::string prefix = "Net." + std::to_string(device) + ".";
    state.Mode = Tv().Value(prefix + "Dhcp", 1);
    auto word = [&](const char* name, uint32_t automatic) {
        const uint32_t manual = static_cast<uint32_t>(Tv().Value(prefix + name, static_cast<int32_t>(automatic)));
        return state.Mode ? automatic : manual;
    };
    const uint32_t address = word("Address", device ? 0xC0A80142u : 0xC0A80139u);  // 192.168.1.66 / .57
    const uint32_t mask = word("Mask", 0xFFFFFF00u);
    const uint32_t gateway = word("Gateway", 0xC0A80101u);
    const uint32_t dns1 = word("Dns1", 0xC0A80101u);
    const uint32_t dns2 = word("Dns2", 0x08080808u);
    auto put = [](uint8_t* target, uint32_t value) {
        for (int i = 0; i < 4; ++i)
            target[i] = static_cast<uint8_t>(value >> (24 - 8 * i));
    };
    put(state.Address, address);
    put(state.SubnetMask, mask);
    put(state.Gateway, gateway);
    put(state.Dns1, dns1);
    put(state.Dns2, dns2);
}

}  // namespace

namespace Velk {

void ResetNetwork()
{
    Sim::Scheduler::Instance().Cancel("wlan-join");
    std::lock_guard lock(Network().Lock);
    Network().Scanned = false;
    Network().JoinedSsid.clear();
    Network().Monitor = true;
}

void RejoinNetwork()
{
    WlanJoin kept = KeptJoin();
    if (kept.Ssid.empty() || !WirelessOn())
        return;
    // Gone out of reach, or no longer taking the key: the set stays
    // without a wireless link, and keeps the network for the next time.
    if (!Accepts(kept))
        return;
    AnswerJoin(std::move(kept), ConnectComplete, AssociationMs, false);
}

bool SetAccessPointReach(const std::string& ssid, ApReach reach)
{
    bool known = false;
    for (const auto& ap : Tv().AccessPoints())
        known = known || ap.Ssid == ssid;
    if (!known)
        return false;
    bool dropped = false;
    {
        std::lock_guard lock(Network().Lock);
        if (reach == ApReach::InReach)
            Network().Reach.erase(ssid);
        else
            Network().Reach[ssid] = reach;
        // The network joined goes with its access point.
        if (reach != ApReach::InReach && Network().JoinedSsid == ssid) {
            Network().JoinedSsid.clear();
            dropped = true;
        }
    }
    if (dropped)
        PostStatus(5);
    return true;
}

}  // namespace Velk

extern "C" {

int32_t VELK_Eth_Enable(int8_t on)
{
    Sim::Call call("VELK_Eth_Enable", on);
    if (!call.Run())
        return call.Return(VELK_OK);
    const bool was = WiredLink();
    if (!Tv().SetValue("Net.Wired", on != 0))
        return call.Return(VELK_ERROR);
    if (was != WiredLink())
        PostStatus(WiredLink() ? 1 : 0);
    return call.Return(VELK_OK);
}

int32_t VELK_WLAN_Enable(int8_t on)
{
    Sim::Call call("VELK_WLAN_Enable", on);
    if (!call.Run())
        return call.Return(VELK_OK);
    const bool was = WirelessLink();
    if (!Tv().SetValue("Net.Wireless", on != 0))
        return call.Return(VELK_ERROR);
    if (!on) {
        std::lock_guard lock(Network().Lock);
        Network().JoinedSsid.clear();
    }
    if (was && !WirelessLink())
        PostStatus(5);
    return call.Return(VELK_OK);
}

int32_t VELK_LAN_GetDeviceState(int32_t device, uint8_t* state)
{
    Sim::Call call("VELK_LAN_GetDeviceState", device, state);
    if (call.Run() && state)
        *state = device == 1 ? WirelessOn() : WiredOn();
    call.Out(state);
    return call.Return(state ? VELK_OK : VELK_ERROR_ARGUMENT);
}

int32_t VELK_LAN_GetLinkStatus(int32_t device, uint8_t* up)
{
    Sim::Call call("VELK_LAN_GetLinkStatus", device, up);
    if (call.Run() && up)
        *up = device == 1 ? WirelessLink() : WiredLink();
    call.Out(up);
    return call.Return(up ? VELK_OK : VELK_ERROR_ARGUMENT);
}

int32_t VELK_LAN_GetIFState(int32_t device, VelkIfState* state)
{
    Sim::Call call("VELK_LAN_GetIFState", device, state);
    int32_t result = VELK_OK;
    if (call.Run()) {
        const int32_t which = device == 1 ? 1 : 0;
        if (!state) {
            result = VELK_ERROR_ARGUMENT;
        } else if (!(which ? WirelessOn() : WiredOn())) {
            result = VELK_ERROR_STATE;  // no such interface
        } else {
            // An interface without a link keeps its mode and its static
            // addresses; with automatic addressing it has no lease, so no
            // address at all.
            AddressOf(which, *state);
            if (state->Mode && !(which ? WirelessLink() : WiredLink())) {
                const int32_t mode = state->Mode;
                std::memset(state, 0, sizeof *state);
                state->Mode = mode;
            }
        }
    }
    call.OutBytes(state, sizeof(VelkIfState));
    return call.Return(result);
}

int32_t VELK_LAN_SetIFConfig(int32_t device, const VelkIfState* config)
{
    Sim::Call call("VELK_LAN_SetIFConfig", device, Sim::Bytes {config, config ? sizeof *config : 0});
    if (!call.Run())
        return call.Return(VELK_OK);
    if (!config)
        return call.Return(VELK_ERROR_ARGUMENT);
    const std::string prefix = "Net." + std::to_string(device == 1 ? 1 : 0) + ".";
    auto word = [](const uint8_t* bytes) {
        return static_cast<int32_t>((uint32_t(bytes[0]) << 24) | (uint32_t(bytes[1]) << 16) |
                                    (uint32_t(bytes[2]) << 8) | uint32_t(bytes[3]));
    };
    // One configuration is one write of the settings file: a power cut
    // leaves the old configuration or the new one, never a mix of the two.
    std::vector<std::pair<std::string, int32_t>> values = {{prefix + "Dhcp", config->Mode != 0}};
    if (!config->Mode)
        values.insert(values.end(), {{prefix + "Address", word(config->Address)},
                                     {prefix + "Mask", word(config->SubnetMask)},
                                     {prefix + "Gateway", word(config->Gateway)},
                                     {prefix + "Dns1", word(config->Dns1)},
                                     {prefix + "Dns2", word(config->Dns2)}});
    if (!Tv().SetValues(values))
        return call.Return(VELK_ERROR);
    return call.Return(VELK_OK);
}

int32_t VELK_LAN_GetIFConfig(int32_t device, VelkIfState* config)
{
    Sim::Call call("VELK_LAN_GetIFConfig", device, config);
    if (call.Run() && config)
        AddressOf(device == 1 ? 1 : 0, *config);
    call.OutBytes(config, sizeof(VelkIfState));
    return call.Return(config ? VELK_OK : VELK_ERROR_ARGUMENT);
}

int32_t VELK_LAN_GetMacAddr(int32_t device, char* text)
{
    Sim::Call call("VELK_LAN_GetMacAddr", device, text);
    if (call.Run() && text) {
        std::memset(text, 0, VELK_MAC_TEXT_SIZE);
        const std::string mac = Tv().Text("Net." + std::to_string(device == 1 ? 1 : 0) + ".Mac",
                                          device == 1 ? "00:0e:8f:5a:21:c4" : "00:0e:8f:5a:21:c3");
        std::strncpy(text, mac.c_str(), VELK_MAC_TEXT_SIZE - 1);
    }
    call.OutBytes(text, VELK_MAC_TEXT_SIZE);
    return call.Return(text ? VELK_OK : VELK_ERROR_ARGUMENT);
}

int32_t VELK_LAN_SetMacAddr(int32_t device, const char* text)
{
    Sim::Call call("VELK_LAN_SetMacAddr", device, Sim::Text {text, 20});
    if (!call.Run())
        return call.Return(VELK_OK);
    // Six pairs of hexadecimal digits joined by ':'.
    const std::string mac = text ? std::string(text, strnlen(text, 20)) : std::string();
    bool valid = mac.size() == 17;
    for (size_t i = 0; valid && i < mac.size(); ++i)
        valid = i % 3 == 2 ? mac[i] == ':' : std::isxdigit(static_cast<unsigned char>(mac[i])) != 0;
    if (!valid)
        return call.Return(VELK_ERROR_ARGUMENT);
    Tv().SetText("Net." + std::to_string(device == 1 ? 1 : 0) + ".Mac", mac);
    return call.Return(VELK_OK);
}

int32_t VELK_LAN_NetMonitor_Enable(int8_t on)
{
    Sim::Call call("VELK_LAN_NetMonitor_Enable", on);
    if (call.Run()) {
        std::lock_guard lock(Network().Lock);
        Network().Monitor = on != 0;
    }
    return call.Return(VELK_OK);
}

int32_t VELK_LAN_NetMonitor_Status(uint8_t device, int8_t* enabled)
{
    Sim::Call call("VELK_LAN_NetMonitor_Status", device, enabled);
    if (call.Run() && enabled) {
        std::lock_guard lock(Network().Lock);
        *enabled = Network().Monitor;
    }
    call.Out(enabled);
    return call.Return(enabled ? VELK_OK : VELK_ERROR_ARGUMENT);
}

int32_t VELK_LAN_Test_Network(int32_t level)
{
    Sim::Call call("VELK_LAN_Test_Network", level);
    if (!call.Run())
        return call.Return(VELK_OK);
    if (level < 1 || level > 15)
        return call.Return(VELK_ERROR_ARGUMENT);
    const bool link = WiredLink() || WirelessLink();
    const bool internet = link && Tv().RuntimeValue("Net.Internet", 1) != 0;
    Sim::Scheduler::Instance().Cancel("lan-test");
    // The event's fields take the payload's words last first.
    auto report = [](int64_t delay, int32_t first, int32_t second, int32_t third) {
        Sim::Scheduler::Instance().After(
            delay,
            [first, second, third] {
                Sim::PayloadWriter writer;
                writer.Word(third).Word(second).Word(first);
                Sim::EventBus::Instance().Deliver(VelkEvent::NetworkTestResults, writer.Take());
            },
            "lan-test");
    };
    if (level == 5) {
        // The name lookup answers first, the speed test later.
        report(1000, internet ? 1 : 0, 1, 0);
        report(2500, internet ? 1 : 0, 4, 0);
    } else if (level == 15) {
        report(2500, link ? 20000 : 0, internet ? 1 : 0, internet ? 1 : 0);
    } else {
        report(2500, link ? 1 : 0, link ? 1 : 0, internet ? 1 : 0);
    }
    return call.Return(VELK_OK);
}

int32_t VELK_LAN_Test_Network_Quit(void)
{
    Sim::Call call("VELK_LAN_Test_Network_Quit");
    if (call.Run())
        Sim::Scheduler::Instance().Cancel("lan-test");
    return call.Return(VELK_OK);
}

int32_t VELK_WLAN_Scan(const char* ssid)
{
    Sim::Call call("VELK_WLAN_Scan", Sim::Text {ssid, 33});
    if (!call.Run())
        return call.Return(VELK_OK);
    if (!WirelessOn())
        return call.Return(VELK_ERROR_STATE);
    {
        std::lock_guard lock(Network().Lock);
        Network().Scanned = false;
    }
    Sim::Scheduler::Instance().After(
        2000,
        [] {
            {
                std::lock_guard lock(Network().Lock);
                Network().Scanned = true;
            }
            Sim::PayloadWriter writer;
            writer.Word(0);
            Sim::EventBus::Instance().Deliver(VelkEvent::WlanScanComplete, writer.Take());
        },
        "wlan-scan");
    return call.Return(VELK_OK);
}

int32_t VELK_WLAN_StopScan(void)
{
    Sim::Call call("VELK_WLAN_StopScan");
    if (call.Run())
        Sim::Scheduler::Instance().Cancel("wlan-scan");
    return call.Return(VELK_OK);
}

int32_t VELK_WLAN_GetScanResults(VelkAccessPoint* records, int32_t capacity, int32_t* count, int32_t* found)
{
    Sim::Call call("VELK_WLAN_GetScanResults", records, capacity, count, found);
    int32_t result = VELK_OK;
    if (call.Run()) {
        std::string joined;
        bool scanned;
        {
            std::lock_guard lock(Network().Lock);
            joined = Network().JoinedSsid;
            scanned = Network().Scanned;
        }
        if (!records || !count || !found || capacity < 0) {
            result = VELK_ERROR_ARGUMENT;
        } else if (!scanned) {
            result = VELK_ERROR_STATE;
        } else {
            // A scan finds the access points in reach; a silent one still
            // answers the scan.
            std::vector<VelkAccessPoint> seen;
            for (const auto& ap : Tv().AccessPoints())
                if (ReachOf(ap.Ssid) != Velk::ApReach::Away)
                    seen.push_back(Record(ap, ap.Ssid == joined));
            *found = static_cast<int32_t>(seen.size());
            *count = std::min(capacity, *found);
            for (int32_t i = 0; i < *count; ++i)
                records[i] = seen[static_cast<size_t>(i)];
        }
    }
    // A test may claim more records than the buffer holds.
    call.Out(count);
    call.Out(found);
    return call.Return(result);
}

int32_t VELK_WLAN_StatusEx(uint8_t* state, VelkAccessPoint* network)
{
    Sim::Call call("VELK_WLAN_StatusEx", state, network);
    int32_t result = VELK_OK;
    if (call.Run()) {
        std::string joined;
        {
            std::lock_guard lock(Network().Lock);
            joined = Network().JoinedSsid;
        }
        if (!state || !network) {
            result = VELK_ERROR_ARGUMENT;
        } else {
            *state = !joined.empty();
            std::memset(network, 0, sizeof *network);
            for (const auto& ap : Tv().AccessPoints())
                if (ap.Ssid == joined)
                    *network = Record(ap, true);
        }
    }
    call.Out(state);
    call.OutBytes(network, sizeof(VelkAccessPoint));
    return call.Return(result);
}

int32_t VELK_WLAN_JoinNetwork(const VelkWlanJoin* join)
{
    // The key phrase never reaches the call log.
    Sim::Call call("VELK_WLAN_JoinNetwork", Sim::Text {join ? join->Ssid : nullptr, 33}, join ? join->Security : 0);
    if (!call.Run())
        return call.Return(VELK_OK);
    if (!join || !WirelessOn())
        return call.Return(join ? VELK_ERROR_STATE : VELK_ERROR_ARGUMENT);
    WlanJoin request {std::string(join->Ssid, strnlen(join->Ssid, 32)), join->Security,
                      std::string(join->KeyPhrase, strnlen(join->KeyPhrase, 64))};
    bool inReach = false;
    for (const auto& ap : Tv().AccessPoints())
        if (ap.Ssid == request.Ssid) {
            inReach = true;
            request.Security = ap.Security;
        }
    if (!inReach)
        return call.Return(VELK_ERROR_NOT_FOUND);
    JoinAsAnswered(std::move(request));
    return call.Return(VELK_OK);
}

int32_t VELK_WLAN_QuitNetwork(void)
{
    Sim::Call call("VELK_WLAN_QuitNetwork");
    if (!call.Run())
        return call.Return(VELK_OK);
    bool was;
    {
        std::lock_guard lock(Network().Lock);
        was = !Network().JoinedSsid.empty();
        Network().JoinedSsid.clear();
    }
    Sim::Scheduler::Instance().Cancel("wlan-join");
    if (was)
        PostStatus(5);
    return call.Return(VELK_OK);
}

int32_t VELK_WLAN_WPSJoinByPb(void)
{
    Sim::Call call("VELK_WLAN_WPSJoinByPb");
    if (!call.Run())
        return call.Return(VELK_OK);
    if (!WirelessOn())
        return call.Return(VELK_ERROR_STATE);
    // The strongest access point in reach offering WPS answers the button;
    // with none, the search ends after the walk time with the join failed.
    const Sim::AccessPointInfo* best = nullptr;
    for (const auto& ap : Tv().AccessPoints())
        if (ap.Security >= 2 && ReachOf(ap.Ssid) == Velk::ApReach::InReach && (!best || ap.Signal > best->Signal))
            best = &ap;
    if (best)
        JoinAsAnswered(WlanJoinOf(*best));
    else
        AnswerJoin({}, ConnectJoinFailed, WpsWalkMs);
    return call.Return(VELK_OK);
}

int32_t VELK_WLAN_WPSJoinByPinEx(const char* ssid, const char* pin, int8_t flag)
{
    // The PIN never reaches the call log.
    Sim::Call call("VELK_WLAN_WPSJoinByPinEx", Sim::Text {ssid, 33}, flag);
    if (!call.Run())
        return call.Return(VELK_OK);
    if (!ssid || !pin)
        return call.Return(VELK_ERROR_ARGUMENT);
    if (!WirelessOn())
        return call.Return(VELK_ERROR_STATE);
    const std::string name(ssid, strnlen(ssid, 32));
    const std::string given(pin, strnlen(pin, 8));
    const std::string expected = std::to_string(Tv().RuntimeValue("Net.WpsPin", 0));
    const Sim::AccessPointInfo* known = nullptr;
    for (const auto& ap : Tv().AccessPoints())
        if (ap.Ssid == name && ap.Security >= 2 && ReachOf(ap.Ssid) == Velk::ApReach::InReach)
            known = &ap;
    // The access point refuses any PIN but the one the set generated last;
    // with no such access point in reach the search ends after the walk
    // time with the join failed.
    if (!known)
        AnswerJoin({}, ConnectJoinFailed, WpsWalkMs);
    else if (given != expected)
        AnswerJoin({}, ConnectRefused, AssociationMs);
    else
        JoinAsAnswered(WlanJoinOf(*known));
    return call.Return(VELK_OK);
}

int32_t VELK_GenerateWPSPin(int32_t* pin)
{
    Sim::Call call("VELK_GenerateWPSPin", pin);
    if (!call.Run()) {
        call.Out(pin);
        return call.Return(VELK_OK);
    }
    if (!pin)
        return call.Return(VELK_ERROR_ARGUMENT);
    // Seven digits and their WPS check digit, different each time.
    const int32_t serial = Tv().RuntimeValue("Net.WpsSerial", 1234567) + 7919;
    Tv().SetRuntimeValue("Net.WpsSerial", serial % 10000000);
    int32_t body = serial % 10000000;
    int32_t accumulator = 0;
    for (int32_t digits = body, weight = 3; digits > 0; digits /= 10, weight = 4 - weight)
        accumulator += weight * (digits % 10);
    const int32_t check = (10 - accumulator % 10) % 10;
    *pin = body * 10 + check;
    Tv().SetRuntimeValue("Net.WpsPin", *pin);
    return call.Return(VELK_OK);
}
}
