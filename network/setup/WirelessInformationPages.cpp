/*
 * Displays the details of one access point as six captioned rows. WirelessInformation_ApInfo is
 * the surrounding page: its Initialize wraps the chosen access point in a new parameter and passes
 * it to the WInfo_ApInfo form, which fills its rows from that record. The record's level and mode
 * index the text tables directly, so LoadWlanInfo bounds them before any lookup.
 */
#include "network/setup/WirelessInformationPages.h"

#include "core/primitives/KeyRoutingParameter.h"
#include "facade/optiondb/OptionDataClass.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "network/setup/ApInfo.h"
#include "network/setup/AssistedSetup_ApList.h"
#include "network/setup/EasySetupPages.h"
#include "resources/strings/Strings.h"

#include <array>

namespace Network {

namespace {

using OptionDatabase::TextOf;

constexpr int32_t MaxSignalLevel = 4;
// All four mode bits together, 1 + 2 + 4 + 8. Mode 13, for example, is 1 + 4 + 8 and picks the
// text for a, g and n.
constexpr int32_t MaxModeBits = 15;

// The text of each signal level 0 to 4.
constexpr std::array<const Resources::StringConstant*, MaxSignalLevel + 1> SignalTexts {
    &Strings::SID_WEAK, &Strings::SID_WEAK, &Strings::SID_MEDIUM_U, &Strings::SID_MEDIUM_U, &Strings::SID_STRONG};

// The text of each combination of the mode bits (1 a, 2 b, 4 g, 8 n).
constexpr std::array<const Resources::StringConstant*, MaxModeBits + 1> ModeTexts {
    &Strings::SID_NONE,       &Strings::SID_WIFI_11A,     &Strings::SID_WIFI_11B,     &Strings::SID_WIFI_11A_B,
    &Strings::SID_WIFI_11G,   &Strings::SID_WIFI_11A_G,   &Strings::SID_WIFI_11B_G,   &Strings::SID_WIFI_11A_B_G,
    &Strings::SID_WIFI_11N,   &Strings::SID_WIFI_11A_N,   &Strings::SID_UNSUPPORTED,  &Strings::SID_UNSUPPORTED,
    &Strings::SID_WIFI_11G_N, &Strings::SID_WIFI_11A_G_N, &Strings::SID_WIFI_11B_G_N, &Strings::SID_WIFI_11A_B_G_N};

// The order must match the texts array in LoadWlanInfo, since rows are paired with values by index
// alone.
constexpr std::array<const Resources::StringConstant*, WInfo_ApInfo::RowCount> Captions {
    &Strings::SID_STATUS, &Strings::SID_SIGNAL,  &Strings::SID_SPEED,
    &Strings::SID_MODE,   &Strings::SID_CHANNEL, &Strings::SID_NETWORK_NAME};

}  // namespace

WInfo_ApInfo::WInfo_ApInfo()
{
    for (int32_t i = 0; i < RowCount; ++i) {
        auto* row = Kit::New<ApInfoItem>();
        // Rows are 25 high at a step of 26, which leaves a one-pixel gap; six of them make up the
        // form's height of 156.
        row->OnSetBounds({0, i * 26, 415, i * 26 + 25});
        row->OnSetText(TextOf(Captions[static_cast<size_t>(i)]));
        Rows.Append(row);
        Add(row);
    }
    OnSetBounds({0, 0, 415, 156});
}

void WInfo_ApInfo::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    KeyRoutingForm::Initialize(parameter);
    // No parameter, or a payload of another type, falls back to the empty record, so the rows
    // still get values.
    auto* info = Kit::Cast<Structures::WLAN_Info>(parameter ? parameter->Data.Get() : nullptr);
    LoadWlanInfo(info ? info : EmptyAccessPoint());
}

void WInfo_ApInfo::LoadWlanInfo(Structures::WLAN_Info* info)
{
    if (!info)
        return;
    WlanInfo = info;
    // The two limits act differently: level 7 becomes 4 and reads as strong, while mode 16 becomes
    // 0 and reads as none.
    if (info->SignalLevel > MaxSignalLevel)
        info->SignalLevel = MaxSignalLevel;
    if (info->Mode > MaxModeBits)
        info->Mode = 0;
    // The speed is half of Signal in whole numbers, so 108 shows as 54 and 11 as 5.
    const Kit::String texts[RowCount] = {
        TextOf(info->State == 1 ? &Strings::SID_CONNECTED : &Strings::SID_DISCONNECTED),
        TextOf(SignalTexts[info->SignalLevel]),
        Kit::String::FromInt(info->Signal / 2) + " " + TextOf(&Strings::SID_MBPS),
        TextOf(ModeTexts[info->Mode]),
        Kit::String::FromInt(info->Channel),
        info->SSID,
    };
    for (int32_t i = 0; i < RowCount; ++i)
        Rows[i]->OnSetValueString(texts[i]);
}

WirelessInformation_ApInfo::WirelessInformation_ApInfo()
{
    OnSetBounds({0, 0, 470, 220});
    OnSetCaption(TextOf(&Strings::SID_WIRELESS_INFORMATION));
    OnSetShowWaiting(WaitingRemoved);
    OnSetIsModal(false);
    OnSetNextState(&WirelessInformation_ApList::ClassOf());
    OnSetPrevState(&WirelessInformation_ApList::ClassOf());
    Info->OnSetEnabled(false);
    Info->OnSetOrigin({27, 45});
    Add(Info);
}

void WirelessInformation_ApInfo::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    NetworkWidgetClass::Initialize(parameter);
    Info->Initialize(Kit::New<Primitives::KeyRoutingParameter>(this, ChosenAccessPoint()));
}

Kit::XObject* WirelessInformation_ApInfo::HandleEvent(Core::Event* event)
{
    auto* key = Kit::Cast<Core::KeyEvent>(event);
    if (key && key->Down && key->Code == Core::KEY_OK) {
        ResetTimeout();
        // Returning the page marks the key as handled, so the base class doesn't act on this
        // press.
        return this;
    }
    return NetworkWidgetClass::HandleEvent(event);
}

void WirelessInformation_ApInfo::EnterPrevState()
{
    // Set before the base class leaves, so that the list finds the flag when it opens.
    Setup()->KeepScanResult = true;
    NetworkWidgetClass::EnterPrevState();
}

}  // namespace Network
